#include "content/wizard/PageWizardFeature.h"
#include "core/Module.h"
#include "core/Workbench.h"

void ContentModule::install(Workbench& wb) {
    PageWizardFeature::install(wb);
}
