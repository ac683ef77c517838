// url.js — параметры адреса страницы и ссылки.
//
// Подключение: <script src="url.js"></script>
// Пример (страница открыта как catalog.html?page=2&sort=price):
//   getParam('page')              // '2'
//   withParam('sort', 'name')     // 'catalog.html?page=2&sort=name'
//   markExternalLinks();          // внешние ссылки открываются в новой вкладке

function getParam(name) {
  return new URLSearchParams(location.search).get(name);
}

// Адрес текущей страницы с изменённым (или удалённым, если value === null) параметром.
function withParam(name, value) {
  const url = new URL(location.href);
  if (value === null) url.searchParams.delete(name);
  else url.searchParams.set(name, value);
  return url.pathname.split('/').pop() + url.search + url.hash;
}

// Меняет параметр в строке браузера без перезагрузки страницы.
function replaceParam(name, value) {
  history.replaceState(null, '', withParam(name, value));
}

function isExternal(link) {
  return link.protocol.startsWith('http') && link.host !== location.host;
}

// Ссылки на другие сайты открываются в новой вкладке; noopener не даёт
// открытой странице управлять нашей.
function markExternalLinks(root) {
  (root || document).querySelectorAll('a[href]').forEach(function (link) {
    if (!isExternal(link)) return;
    link.target = '_blank';
    link.rel = 'noopener noreferrer';
  });
}
