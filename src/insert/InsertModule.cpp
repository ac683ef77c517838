#include "core/Module.h"
#include "core/Workbench.h"

void InsertModule::install(Workbench& wb) { (void)wb; }
