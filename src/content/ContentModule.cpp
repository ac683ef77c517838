#include "core/Module.h"
#include "core/Workbench.h"

void ContentModule::install(Workbench& wb) {
    (void)wb;
}
