<meta charset="windows-1251">
<meta name="viewport" content="width=device-width, initial-scale=1">
<meta name="description" content="Краткое описание страницы">
<meta name="keywords" content="ключевые, слова">
<meta name="author" content="Имя автора">
