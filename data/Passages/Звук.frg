<audio controls>
  <source src="sound/music.mp3" type="audio/mpeg">
  <source src="sound/music.ogg" type="audio/ogg">
  <p>Ваш браузер не воспроизводит звук. <a href="sound/music.mp3">Скачайте файл</a>.</p>
</audio>
