// numbers.js — числа и деньги по-русски, случайные числа, ограничение диапазона.
//
// Подключение: <script src="numbers.js"></script>
// Пример:
//   formatNumber(1234567.891, 2)   // '1 234 567,89'
//   formatMoney(1500)              // '1 500,00' и знак рубля
//   randomInt(1, 6)                // от 1 до 6 включительно

// Число с пробелами между разрядами и запятой перед дробной частью.
function formatNumber(value, digits) {
  return new Intl.NumberFormat('ru-RU', {
    minimumFractionDigits: digits || 0,
    maximumFractionDigits: digits || 0
  }).format(value);
}

// Сумма в рублях (или в другой валюте: 'USD', 'EUR').
function formatMoney(value, currency) {
  return new Intl.NumberFormat('ru-RU', {
    style: 'currency',
    currency: currency || 'RUB'
  }).format(value);
}

// Число из текста, введённого человеком: '1 234,5' -> 1234.5; NaN, если это не число.
function parseNumberRu(text) {
  const clean = String(text).replace(/[\s\u00a0]/g, '').replace(',', '.');
  return /^[-+]?\d*\.?\d+$/.test(clean) ? Number(clean) : NaN;
}

// Округление до digits знаков после запятой без ошибок вида 1.005 -> 1.00.
function roundTo(value, digits) {
  const factor = Math.pow(10, digits);
  return Math.round((value + Number.EPSILON) * factor) / factor;
}

// Целое от min до max включительно.
function randomInt(min, max) {
  return Math.floor(Math.random() * (max - min + 1)) + min;
}

function clamp(value, min, max) {
  return Math.min(max, Math.max(min, value));
}

// Процент part от whole, округлённый до целого: percent(1, 3) -> 33.
function percent(part, whole) {
  return whole ? Math.round((part / whole) * 100) : 0;
}
