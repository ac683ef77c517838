// ajax.js — запросы к серверу без перезагрузки страницы (fetch).
//
// Подключение: <script src="ajax.js"></script>
// Пример:
//   getJSON('/api/news.json')
//     .then(news => { ... })
//     .catch(error => alert(error.message));
//
//   postJSON('/api/order', { id: 7, count: 2 }).then(answer => { ... });
//
// Ошибки (нет сети, ответ не 2xx, истекло время ожидания) приходят в catch
// с понятным русским сообщением.

// Запрос с ограничением времени ожидания в миллисекундах.
async function request(url, options, timeout) {
  const controller = new AbortController();
  const timer = setTimeout(() => controller.abort(), timeout || 15000);
  let response;
  try {
    response = await fetch(url, Object.assign({ signal: controller.signal }, options));
  } catch (e) {
    throw new Error(e.name === 'AbortError'
      ? 'Сервер не ответил вовремя.'
      : 'Нет связи с сервером.');
  } finally {
    clearTimeout(timer);
  }
  if (!response.ok) throw new Error('Сервер ответил ошибкой ' + response.status + '.');
  return response;
}

async function getJSON(url, timeout) {
  const response = await request(url, { headers: { Accept: 'application/json' } }, timeout);
  return response.json();
}

async function getText(url, timeout) {
  const response = await request(url, {}, timeout);
  return response.text();
}

async function postJSON(url, data, timeout) {
  const response = await request(url, {
    method: 'POST',
    headers: { 'Content-Type': 'application/json', Accept: 'application/json' },
    body: JSON.stringify(data)
  }, timeout);
  const type = response.headers.get('Content-Type') || '';
  return type.includes('json') ? response.json() : response.text();
}

// Отправка формы как есть (с файлами), ответ — текстом.
async function sendForm(form, timeout) {
  const response = await request(form.action, {
    method: form.method || 'POST',
    body: new FormData(form)
  }, timeout);
  return response.text();
}
