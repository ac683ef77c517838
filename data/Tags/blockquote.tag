<blockquote> - цитата-блок

Длинная цитата отдельным блоком.

Синтаксис:
  <blockquote></blockquote>

Атрибуты:
  cite=""  адрес источника цитаты

Пример:
  <blockquote cite="https://example.org/">
    <p>Текст цитаты.</p>
  </blockquote>

Закрывающий тег обязателен.
