#include "content/Projects.h"
#include "content/TemplatesFeature.h"
#include "core/Module.h"
#include "core/Workbench.h"

void ContentModule::install(Workbench& wb) {
    TemplatesFeature::install(wb);
    Projects::install(wb);
}
