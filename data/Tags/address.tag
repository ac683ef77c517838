<address> - контактные сведения

Контакты автора страницы или статьи: адрес, телефон, электронная почта.

Синтаксис:
  <address></address>

Пример:
  <address><a href="mailto:info@example.org">info@example.org</a></address>

Закрывающий тег обязателен.
