<source> - источник мультимедиа

Вариант файла для <picture>, <audio> или <video>.

Синтаксис:
  <source src="" type="">

Атрибуты:
  src=""
      адрес файла (в <audio> и <video>)
  srcset=""
      адрес рисунка (в <picture>)
  type=""
      тип файла, например video/mp4
  media="(min-width: 800px)"
      условие выбора

Пример:
  <source src="clip.webm" type="video/webm">

Пустой элемент: закрывающего тега нет.
