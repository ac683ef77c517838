#pragma once

class Workbench;

// The link and image dialogs: made at their start-up steps ("CreateLinkF", "CreateImageF"),
// opened by the link and image commands while WizardMode is on.
void installLinkImageCommands(Workbench& wb);
