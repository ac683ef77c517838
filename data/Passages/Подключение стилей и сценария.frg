<link rel="stylesheet" href="style.css">
<script src="script.js" defer></script>
