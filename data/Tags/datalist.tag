<datalist> - список подсказок

Варианты для поля <input list="...">; пользователь может ввести и свое
значение.

Синтаксис:
  <datalist id=""></datalist>

Атрибуты:
  id=""  имя, на которое ссылается атрибут list поля

Пример:
  <input list="colors" name="color">
  <datalist id="colors">
    <option value="Красный">
    <option value="Синий">
  </datalist>

Закрывающий тег обязателен.
