#include "core/Module.h"
#include "core/Workbench.h"

void DocumentsModule::install(Workbench& wb) { (void)wb; }
