<?php
// Простой скрипт PHP: выводит страницу с текущей датой и временем.
$title = 'Страница PHP';
$now = date('d.m.Y H:i');
?>
<!DOCTYPE html>
<html lang="ru">
<head>
  <meta charset="windows-1251">
  <title><?php echo htmlspecialchars($title, ENT_QUOTES, 'cp1251'); ?></title>
</head>
<body>
  <h1><?php echo htmlspecialchars($title, ENT_QUOTES, 'cp1251'); ?></h1>
  <p>Сейчас <?php echo $now; ?>.</p>
</body>
</html>
