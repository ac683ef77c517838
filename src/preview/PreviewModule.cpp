#include "core/Module.h"
#include "core/Workbench.h"
#include "preview/ExternalCommands.h"

void PreviewModule::install(Workbench& wb) {
    installExternalCommands(wb);
}
