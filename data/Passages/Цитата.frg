<blockquote cite="https://example.com/source.html">
  <p>Текст цитаты.</p>
</blockquote>
<p>&mdash; <cite>Автор цитаты</cite></p>
