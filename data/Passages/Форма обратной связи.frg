<form action="send.php" method="post">
  <p>
    <label for="name">Имя:</label>
    <input type="text" id="name" name="name" required>
  </p>
  <p>
    <label for="email">Электронная почта:</label>
    <input type="email" id="email" name="email" required>
  </p>
  <p>
    <label for="message">Сообщение:</label><br>
    <textarea id="message" name="message" rows="6" cols="50"></textarea>
  </p>
  <p>
    <button type="submit">Отправить</button>
    <button type="reset">Очистить</button>
  </p>
</form>
