<embed> - внешнее содержимое

Файл, который показывает браузер или его модуль, например документ PDF.

Синтаксис:
  <embed src="" type="">

Атрибуты:
  src=""                  адрес файла
  type="application/pdf"  тип файла
  width=""                ширина
  height=""               высота

Пример:
  <embed src="manual.pdf" type="application/pdf" width="600" height="800">

Пустой элемент: закрывающего тега нет.
