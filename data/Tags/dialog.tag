<dialog> - диалоговое окно

Окно поверх страницы; сценарий показывает его методами show() и showModal().

Синтаксис:
  <dialog></dialog>

Атрибуты:
  open  показано сразу

Пример:
  <dialog id="hint">
    <p>Сохранено.</p>
    <form method="dialog"><button>OK</button></form>
  </dialog>

Закрывающий тег обязателен.
