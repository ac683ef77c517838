#pragma once
#include <memory>

class SettingsDialog;
class SettingsStore;
class StartupProgress;
class Workbench;

// The settings dialog: created once at start-up over the settings store (it reads Settings.ini
// into the store and applies it); its owner saves it with saveAtExit() and destroys it at exit,
// before the main window.
namespace SettingsModule {
std::unique_ptr<SettingsDialog> createOptions(Workbench& wb, SettingsStore& store, StartupProgress& progress);
} // namespace SettingsModule
