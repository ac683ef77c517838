<link> - связь с внешним ресурсом

Подключает к странице внешний файл: чаще всего таблицу стилей, а также
значок сайта. Стоит внутри <head>.

Синтаксис:
  <link rel="stylesheet" href="">

Атрибуты:
  rel="stylesheet"  вид связи: stylesheet, icon, alternate, ...
  href=""           адрес ресурса
  type="text/css"   тип ресурса
  media="print"     для какого устройства вывода

Пример:
  <link rel="stylesheet" href="style.css">
  <link rel="icon" href="favicon.png">

Пустой элемент: закрывающего тега нет.
