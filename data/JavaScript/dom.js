// dom.js — короткие помощники для работы с элементами страницы.
//
// Подключение: <script src="dom.js"></script>
// Пример:
//   ready(function () {
//     $('#title').textContent = 'Привет!';
//     $$('.note').forEach(el => el.hidden = true);
//     on(document, 'click', 'button.delete', function (event) { ... });
//     document.body.append(make('p', { class: 'hint' }, 'Новый абзац'));
//   });

// Первый элемент по селектору CSS (или null).
function $(selector, root) {
  return (root || document).querySelector(selector);
}

// Все элементы по селектору CSS, обычным массивом.
function $$(selector, root) {
  return Array.from((root || document).querySelectorAll(selector));
}

// Обработчик событий; с селектором — для подходящих элементов внутри target,
// в том числе добавленных позже.
function on(target, type, selector, handler) {
  if (typeof selector === 'function') {
    target.addEventListener(type, selector);
    return;
  }
  target.addEventListener(type, function (event) {
    const match = event.target.closest(selector);
    if (match && target.contains(match)) handler.call(match, event);
  });
}

// Новый элемент с атрибутами и содержимым (строки становятся текстом, не разметкой).
function make(tag, attributes, ...children) {
  const el = document.createElement(tag);
  for (const [name, value] of Object.entries(attributes || {})) el.setAttribute(name, value);
  el.append(...children);
  return el;
}

// Запуск, когда разметка страницы загружена.
function ready(fn) {
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', fn);
  else fn();
}

// Показать или скрыть элемент.
function toggle(el, show) {
  el.hidden = show === undefined ? !el.hidden : !show;
}
