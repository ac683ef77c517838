/*
 * Hooks the content features into one shared Workbench at start-up, handing each the same object
 * in a fixed sequence.
 */
#include "content/Projects.h"
#include "content/TagsFeature.h"
#include "content/TemplatesFeature.h"
#include "content/files/FileBrowserFeature.h"
#include "content/library/LibraryPanel.h"
#include "content/wizard/PageWizardFeature.h"
#include "core/Module.h"
#include "core/Workbench.h"

void ContentModule::install(Workbench& wb) {
    TagsFeature::install(wb);
    PageWizardFeature::install(wb);
    TemplatesFeature::install(wb);
    Projects::install(wb);
    LibraryPanel::install(wb);
    FileBrowserFeature::install(wb);
}
