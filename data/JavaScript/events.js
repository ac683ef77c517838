// events.js — управление частотой вызовов: debounce, throttle, once.
//
// Подключение: <script src="events.js"></script>
// Пример:
//   // поиск — когда посетитель перестал печатать на 300 мс
//   input.addEventListener('input', debounce(search, 300));
//   // пересчёт при прокрутке — не чаще раза в 100 мс
//   window.addEventListener('scroll', throttle(update, 100), { passive: true });

// Вызывает fn, когда вызовы прекратились на wait миллисекунд.
function debounce(fn, wait) {
  let timer = null;
  return function (...args) {
    clearTimeout(timer);
    timer = setTimeout(() => fn.apply(this, args), wait);
  };
}

// Вызывает fn не чаще раза в wait миллисекунд (последний вызов не теряется).
function throttle(fn, wait) {
  let last = 0;
  let timer = null;
  return function (...args) {
    const now = Date.now();
    const left = wait - (now - last);
    clearTimeout(timer);
    if (left <= 0) {
      last = now;
      fn.apply(this, args);
    } else {
      timer = setTimeout(() => {
        last = Date.now();
        fn.apply(this, args);
      }, left);
    }
  };
}

// Вызывает fn только в первый раз; потом возвращает тот же результат.
function once(fn) {
  let done = false;
  let result;
  return function (...args) {
    if (!done) {
      done = true;
      result = fn.apply(this, args);
    }
    return result;
  };
}

// Обещание, которое исполняется через ms миллисекунд: await sleep(500);
function sleep(ms) {
  return new Promise(resolve => setTimeout(resolve, ms));
}
