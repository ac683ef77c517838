/*
 * Creates the panel, which the window owns as its parent, and wires it up.
 */
#include "content/files/FileBrowserFeature.h"
#include "content/files/FileBrowserPanel.h"

void FileBrowserFeature::install(Workbench& wb) {
    (new FileBrowserPanel(wb))->install();
}
