<picture> - рисунок с вариантами

Несколько вариантов рисунка в элементах <source>; браузер выбирает
подходящий, а последний элемент <img> - запасной вариант.

Синтаксис:
  <picture></picture>

Пример:
  <picture>
    <source srcset="photo.webp" type="image/webp">
    <img src="photo.jpg" alt="Дом у реки">
  </picture>

Закрывающий тег обязателен.
