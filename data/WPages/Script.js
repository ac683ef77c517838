// Простой сценарий JavaScript.
// Подключается к странице строкой <script src="Script.js"></script> в конце элемента body.

"use strict";

function greet(name) {
  return "Здравствуйте, " + name + "!";
}

document.addEventListener("DOMContentLoaded", function () {
  const heading = document.querySelector("h1");
  if (heading) {
    heading.title = greet("посетитель");
  }
});
