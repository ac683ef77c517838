<table>
  <caption>Название таблицы</caption>
  <thead>
    <tr>
      <th scope="col">Столбец 1</th>
      <th scope="col">Столбец 2</th>
      <th scope="col">Столбец 3</th>
    </tr>
  </thead>
  <tbody>
    <tr>
      <td>Ячейка</td>
      <td>Ячейка</td>
      <td>Ячейка</td>
    </tr>
    <tr>
      <td>Ячейка</td>
      <td>Ячейка</td>
      <td>Ячейка</td>
    </tr>
  </tbody>
</table>
