// storage.js — хранение данных в браузере посетителя (localStorage).
//
// Подключение: <script src="storage.js"></script>
// Пример:
//   saveData('cart', [{ id: 7, count: 2 }]);
//   const cart = loadData('cart', []);   // [] если ничего не сохранено
//   removeData('cart');
//
// Хранилище может быть недоступно (частный режим, запрет в настройках) или
// переполнено; тогда функции не падают, а сообщают об этом результатом.

// Сохраняет значение любого типа, который понимает JSON. true, если удалось.
function saveData(key, value) {
  try {
    localStorage.setItem(key, JSON.stringify(value));
    return true;
  } catch (e) {
    return false;
  }
}

// Сохранённое значение или fallback, если его нет или оно испорчено.
function loadData(key, fallback) {
  try {
    const text = localStorage.getItem(key);
    return text === null ? fallback : JSON.parse(text);
  } catch (e) {
    return fallback;
  }
}

function removeData(key) {
  try {
    localStorage.removeItem(key);
  } catch (e) {
    // хранилище недоступно — удалять нечего
  }
}

// Значение со сроком годности в минутах: после него loadFresh вернёт fallback.
function saveFresh(key, value, minutes) {
  return saveData(key, { value: value, until: Date.now() + minutes * 60000 });
}

function loadFresh(key, fallback) {
  const item = loadData(key, null);
  if (!item || typeof item.until !== 'number' || item.until < Date.now()) return fallback;
  return item.value;
}
