<textarea> - многострочное поле

ѕоле дл€ длинного текста. Ќачальный текст пишетс€ между тегами.

—интаксис:
  <textarea name="" rows="4" cols="40"></textarea>

јтрибуты:
  name=""         им€ значени€
  rows="4"        видимых строк
  cols="40"       ширина в знаках
  maxlength=""    наибольша€ длина
  placeholder=""  подсказка
  required        об€зательное поле

ѕример:
  <textarea name="message" rows="5" cols="40"></textarea>

«акрывающий тег об€зателен.
