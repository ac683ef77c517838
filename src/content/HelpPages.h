#pragma once

class Workbench;

// "Справка по тегам", "Справка по цветам" and "Справка по символам": help pages of the data
// folder, shown in the desktop's web browser.
namespace HelpPages {
void install(Workbench& wb);
}
