#pragma once

class Workbench;

// The commands of the style, object and meta dialogs: the dialogs' handlers and the WizardMode-on
// branches the command table looks up, and the frame dialog kept from start-up.
void installStyleObjectMetaCommands(Workbench& wb);
