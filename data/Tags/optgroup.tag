<optgroup> - группа пунктов

Группа пунктов <option> внутри <select> с названием label.

Синтаксис:
  <optgroup label=""></optgroup>

Атрибуты:
  label=""  название группы

Пример:
  <optgroup label="Овощи">
    <option>Морковь</option>
  </optgroup>

Закрывающий тег можно опустить, но лучше его писать.
