// cookies.js — запись, чтение и удаление cookies.
//
// Подключение: <script src="cookies.js"></script>
// Пример:
//   setCookie('city', 'Москва', 30);   // на 30 дней
//   const city = getCookie('city');    // 'Москва' или null
//   deleteCookie('city');
//
// Имена и значения кодируются (encodeURIComponent), поэтому в них можно
// хранить русский текст, пробелы и точки с запятой. SameSite=Lax не даёт
// отправлять cookie при запросах с чужих сайтов; на https добавляется Secure.

function setCookie(name, value, days, path) {
  let cookie = encodeURIComponent(name) + '=' + encodeURIComponent(String(value)) +
    '; path=' + (path || '/') + '; SameSite=Lax';
  if (days) cookie += '; max-age=' + Math.round(days * 86400);
  if (location.protocol === 'https:') cookie += '; Secure';
  document.cookie = cookie;
}

function getCookie(name) {
  const prefix = encodeURIComponent(name) + '=';
  for (const part of document.cookie.split('; ')) {
    if (part.startsWith(prefix)) {
      try {
        return decodeURIComponent(part.slice(prefix.length));
      } catch (e) {
        return null; // значение записано не этим сценарием и не раскодируется
      }
    }
  }
  return null;
}

function deleteCookie(name, path) {
  document.cookie = encodeURIComponent(name) + '=; path=' + (path || '/') +
    '; max-age=0; SameSite=Lax';
}

// Все cookies страницы в виде объекта { имя: значение }.
function allCookies() {
  const result = {};
  if (!document.cookie) return result;
  for (const part of document.cookie.split('; ')) {
    const eq = part.indexOf('=');
    if (eq < 0) continue;
    try {
      result[decodeURIComponent(part.slice(0, eq))] = decodeURIComponent(part.slice(eq + 1));
    } catch (e) {
      // пропускаем cookie, записанную в другой кодировке
    }
  }
  return result;
}
