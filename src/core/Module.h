#pragma once

class Workbench;
class StartupProgress;

// Each subsystem installs its handlers into the main window's command registry and keeps its
// own state; the main window creates them in this order after its widgets exist.
namespace DocumentsModule {
void install(Workbench& wb);
}
namespace InsertModule {
void install(Workbench& wb);
}
namespace ContentModule {
void install(Workbench& wb);
}
namespace PreviewModule {
void install(Workbench& wb);
}
