<address>
  <strong>Название организации</strong><br>
  Улица, дом, город, индекс<br>
  Телефон: <a href="tel:+70000000000">+7 000 000-00-00</a><br>
  Почта: <a href="mailto:info@example.com">info@example.com</a>
</address>
