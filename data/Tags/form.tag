<form> - форма

Поля для ввода и кнопка отправки. Данные уходят по адресу action способом
method: get - в адресе страницы (для поиска), post - в теле запроса (для
всего остального). Проверка в браузере только помогает пользователю: сервер
проверяет данные сам.

Синтаксис:
  <form action="" method="post"></form>

Атрибуты:
  action=""
      адрес обработчика
  method="post"
      способ отправки: get или post
  enctype="multipart/form-data"
      для отправки файлов
  autocomplete="off"
      без автозаполнения
  novalidate
      не проверять поля в браузере

Пример:
  <form action="/feedback" method="post">
    <label for="mail">Почта</label>
    <input type="email" id="mail" name="mail" required>
    <button type="submit">Отправить</button>
  </form>

Закрывающий тег обязателен.
