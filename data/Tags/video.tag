<video> - видео

Видеофайл с кнопками проигрывателя. Варианты файла - в элементах <source>.

Синтаксис:
  <video controls></video>

Атрибуты:
  src=""     адрес файла
  controls   показать кнопки
  width=""   ширина
  height=""  высота
  poster=""  рисунок до начала показа
  muted      без звука
  loop       повторять

Пример:
  <video controls width="640" poster="clip.jpg">
    <source src="clip.mp4" type="video/mp4">
  </video>

Закрывающий тег обязателен.
