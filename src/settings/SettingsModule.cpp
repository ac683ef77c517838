#include "settings/SettingsModule.h"

SettingsView* SettingsModule::createOptions(Workbench&, StartupProgress&) { return nullptr; }
bool SettingsModule::destroyOptions() { return true; }
