<video controls width="640" height="360" poster="video/poster.jpg">
  <source src="video/film.mp4" type="video/mp4">
  <source src="video/film.webm" type="video/webm">
  <p>Ваш браузер не показывает видео. <a href="video/film.mp4">Скачайте файл</a>.</p>
</video>
