// forms.js — проверка полей и сбор данных формы.
//
// Подключение: <script src="forms.js"></script>
// Пример:
//   isEmail('ivan@example.ru')           // true
//   normalizePhoneRu('8 (912) 345-67-89') // '+79123456789'
//   const data = formToObject(document.getElementById('order'));
//
// Проверка в браузере — удобство для посетителя; сервер всё равно должен
// проверять всё, что ему прислали.

function isEmail(text) {
  // Та же проверка, что у поля type="email", плюс точка в имени домена.
  return /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(String(text).trim());
}

// Российский номер в виде +7XXXXXXXXXX или null, если это не номер.
function normalizePhoneRu(text) {
  let digits = String(text).replace(/\D+/g, '');
  if (digits.length === 11 && (digits[0] === '8' || digits[0] === '7')) digits = digits.slice(1);
  return digits.length === 10 ? '+7' + digits : null;
}

// Пусто ли поле (одни пробелы тоже считаются пустотой).
function isBlank(text) {
  return String(text || '').trim() === '';
}

// Все поля формы в объект { имя: значение }; у повторяющихся имён — массив.
function formToObject(form) {
  const result = {};
  for (const [name, value] of new FormData(form)) {
    if (!(name in result)) result[name] = value;
    else if (Array.isArray(result[name])) result[name].push(value);
    else result[name] = [result[name], value];
  }
  return result;
}

// Показывает сообщение у поля (или убирает его, если text пуст) и отмечает
// поле для программ чтения с экрана.
function showFieldError(field, text) {
  let note = field.nextElementSibling;
  if (!note || !note.classList.contains('field-error')) {
    note = document.createElement('span');
    note.className = 'field-error';
    note.id = (field.id || field.name) + '-error';
    field.after(note);
  }
  note.textContent = text || '';
  field.setAttribute('aria-invalid', text ? 'true' : 'false');
  field.setAttribute('aria-describedby', note.id);
}
