#include "core/Module.h"
#include "core/Workbench.h"

void PreviewModule::install(Workbench& wb) {
    (void)wb;
}
