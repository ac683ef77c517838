<p><a href="#top">Наверх</a></p>
