<input> - поле ввода

Поле формы; его вид задает атрибут type: text, email, password, number,
date, checkbox, radio, file, hidden, submit и другие. Значение отправляется
под именем name.

Синтаксис:
  <input type="text" name="">

Атрибуты:
  type="text"           вид поля
  name=""               имя значения при отправке
  id=""                 для связи с <label>
  value=""              значение
  placeholder=""        подсказка в пустом поле
  required              обязательное поле
  maxlength=""          наибольшая длина
  checked               отмечено (checkbox, radio)
  disabled              поле отключено
  autocomplete="email"  что подставлять при автозаполнении

Пример:
  <input type="email" name="mail" placeholder="name@example.org" required>
  <input type="checkbox" name="news" id="news" checked>

Пустой элемент: закрывающего тега нет.
