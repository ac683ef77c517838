// dates.js Ч даты по-русски: вывод, разница в дн€х, прибавление дней.
//
// ѕодключение: <script src="dates.js"></script>
// ѕример:
//   formatDateRu(new Date(2025, 8, 1))   // '1 сент€бр€ 2025 г.'
//   daysBetween('2025-01-01', '2025-03-01') // 59
//   addDays(new Date(), 7)               // дата через неделю

const MONTHS_GENITIVE = ['€нвар€', 'феврал€', 'марта', 'апрел€', 'ма€', 'июн€',
  'июл€', 'августа', 'сент€бр€', 'окт€бр€', 'но€бр€', 'декабр€'];

const WEEKDAYS = ['воскресенье', 'понедельник', 'вторник', 'среда',
  'четверг', 'п€тница', 'суббота'];

function toDate(value) {
  return value instanceof Date ? value : new Date(value);
}

// '1 сент€бр€ 2025 г.'; с weekday = true Ч 'понедельник, 1 сент€бр€ 2025 г.'
function formatDateRu(value, weekday) {
  const d = toDate(value);
  const text = d.getDate() + ' ' + MONTHS_GENITIVE[d.getMonth()] + ' ' + d.getFullYear() + ' г.';
  return weekday ? WEEKDAYS[d.getDay()] + ', ' + text : text;
}

// '01.09.2025'
function formatDateShort(value) {
  const d = toDate(value);
  const pad = n => String(n).padStart(2, '0');
  return pad(d.getDate()) + '.' + pad(d.getMonth() + 1) + '.' + d.getFullYear();
}

// ѕолных календарных дней от a до b (переход на летнее врем€ не мешает).
function daysBetween(a, b) {
  const da = toDate(a), db = toDate(b);
  const utcA = Date.UTC(da.getFullYear(), da.getMonth(), da.getDate());
  const utcB = Date.UTC(db.getFullYear(), db.getMonth(), db.getDate());
  return Math.round((utcB - utcA) / 86400000);
}

// Ќова€ дата, сдвинута€ на days дней (исходна€ не мен€етс€).
function addDays(value, days) {
  const d = new Date(toDate(value).getTime());
  d.setDate(d.getDate() + days);
  return d;
}

function isLeapYear(year) {
  return (year % 4 === 0 && year % 100 !== 0) || year % 400 === 0;
}

// ѕолных лет на сегодн€ дл€ даты рождени€.
function age(birthday) {
  const b = toDate(birthday), now = new Date();
  let years = now.getFullYear() - b.getFullYear();
  if (now.getMonth() < b.getMonth() ||
      (now.getMonth() === b.getMonth() && now.getDate() < b.getDate())) years -= 1;
  return years;
}
