#include "content/library/LibraryPanel.h"
#include "core/Module.h"
#include "core/Workbench.h"

void ContentModule::install(Workbench& wb) {
    LibraryPanel::install(wb);
}
