#pragma once

class Workbench;

// Registers the commands of the external programs, the text view and the links window.
void installExternalCommands(Workbench& wb);
