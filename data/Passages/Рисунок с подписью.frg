<figure>
  <img src="images/picture.jpg" alt="Описание рисунка" width="400" height="300">
  <figcaption>Подпись к рисунку</figcaption>
</figure>
