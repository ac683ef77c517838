<nav>
  <ul>
    <li><a href="index.html">Главная</a></li>
    <li><a href="news.html">Новости</a></li>
    <li><a href="about.html">О нас</a></li>
    <li><a href="contacts.html">Контакты</a></li>
  </ul>
</nav>
