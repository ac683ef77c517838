<footer>
  <p>&copy; 2024 Название сайта. Все права защищены.</p>
  <p><a href="mailto:info@example.com">info@example.com</a></p>
</footer>
