#pragma once

class Workbench;

// Templates and fragments: the template dialog (made at its start-up step), "Создать по
// шаблону...", "Сохранить как шаблон..." and "Сохранить как фрагмент...".
namespace TemplatesFeature {
void install(Workbench& wb);
}
