// strings.js — работа со строками: окончания слов, экранирование HTML,
// транслитерация для адресов страниц.
//
// Подключение: <script src="strings.js"></script>
// Пример:
//   pluralRu(5, 'товар', 'товара', 'товаров')  // 'товаров'
//   escapeHtml('<b>&</b>')                     // '&lt;b&gt;&amp;&lt;/b&gt;'
//   slugify('Новости компании 2025')           // 'novosti-kompanii-2025'

// Форма слова для числа: 1 товар, 2 товара, 5 товаров, 21 товар, 11 товаров.
function pluralRu(n, one, few, many) {
  const abs = Math.abs(n) % 100;
  const last = abs % 10;
  if (abs > 10 && abs < 20) return many;
  if (last === 1) return one;
  if (last >= 2 && last <= 4) return few;
  return many;
}

// Текст, безопасный для вставки в разметку (innerHTML, атрибуты).
function escapeHtml(text) {
  return String(text)
    .replace(/&/g, '&amp;')
    .replace(/</g, '&lt;')
    .replace(/>/g, '&gt;')
    .replace(/"/g, '&quot;')
    .replace(/'/g, '&#39;');
}

// Первая буква заглавная: 'москва' -> 'Москва'.
function capitalize(text) {
  return text ? text.charAt(0).toLocaleUpperCase('ru-RU') + text.slice(1) : text;
}

// Обрезает текст до length знаков по границе слова и ставит многоточие.
function truncate(text, length) {
  if (text.length <= length) return text;
  const cut = text.slice(0, length);
  const space = cut.lastIndexOf(' ');
  return (space > length / 2 ? cut.slice(0, space) : cut).trimEnd() + '…';
}

// Схлопывает пробелы, табуляции и переводы строк в один пробел.
function squeezeSpaces(text) {
  return text.replace(/\s+/g, ' ').trim();
}

const TRANSLIT = {
  'а': 'a', 'б': 'b', 'в': 'v', 'г': 'g', 'д': 'd', 'е': 'e', 'ё': 'e', 'ж': 'zh',
  'з': 'z', 'и': 'i', 'й': 'y', 'к': 'k', 'л': 'l', 'м': 'm', 'н': 'n', 'о': 'o',
  'п': 'p', 'р': 'r', 'с': 's', 'т': 't', 'у': 'u', 'ф': 'f', 'х': 'kh', 'ц': 'ts',
  'ч': 'ch', 'ш': 'sh', 'щ': 'shch', 'ъ': '', 'ы': 'y', 'ь': '', 'э': 'e', 'ю': 'yu',
  'я': 'ya'
};

// Латинское имя для адреса или файла: строчные буквы, цифры и дефисы.
function slugify(text) {
  return Array.from(text.toLowerCase())
    .map(ch => (ch in TRANSLIT ? TRANSLIT[ch] : ch))
    .join('')
    .replace(/[^a-z0-9]+/g, '-')
    .replace(/^-+|-+$/g, '');
}
