#pragma once

class QWidget;
class SettingsView;
class StartupProgress;
class Workbench;

// The settings dialog: created once at start-up (it reads Settings.ini and applies it), saved
// and destroyed at exit before the main window.
namespace SettingsModule {
// Returns the settings the rest of the program reads; null when there is no dialog.
SettingsView* createOptions(Workbench& wb, StartupProgress& progress);
// Writes Settings.ini and releases the dialog; false when the write failed (already reported).
bool destroyOptions();
} // namespace SettingsModule
