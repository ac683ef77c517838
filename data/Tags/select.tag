<select> - выпадающий список

Выбор из пунктов <option>.

Синтаксис:
  <select name=""></select>

Атрибуты:
  name=""   имя значения
  multiple  можно выбрать несколько
  size="5"  видимых строк
  required  выбор обязателен

Пример:
  <select name="city">
    <option value="msk">Москва</option>
    <option value="spb" selected>Санкт-Петербург</option>
  </select>

Закрывающий тег обязателен.
