<script>
// Сценарий внутри страницы: вставьте этот блок в элемент head или в конец элемента body.
document.addEventListener("DOMContentLoaded", function () {
  // Здесь пишется код, который выполняется после загрузки страницы.
});
</script>
