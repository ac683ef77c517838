<figure> - иллюстрация с подписью

Самостоятельный рисунок, схема, фрагмент кода с подписью <figcaption>.

Синтаксис:
  <figure></figure>

Пример:
  <figure>
    <img src="map.png" alt="Схема проезда">
    <figcaption>Схема проезда</figcaption>
  </figure>

Закрывающий тег обязателен.
