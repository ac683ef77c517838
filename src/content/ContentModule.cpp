#include "content/files/FileBrowserFeature.h"
#include "core/Module.h"
#include "core/Workbench.h"

void ContentModule::install(Workbench& wb) {
    FileBrowserFeature::install(wb);
}
