/*
 * Creates the inspector and the tag help as children of the window, which deletes them, and ties
 * TagHelp1Click to the help object.
 */
#include "content/TagsFeature.h"
#include "content/HelpPages.h"
#include "content/TagHelp.h"
#include "content/TagInspector.h"
#include "core/CommandRegistry.h"
#include "core/Workbench.h"

#include <QWidget>

void TagsFeature::install(Workbench& wb) {
    new TagInspector(wb, wb.window());
    auto* help = new TagHelp(wb, wb.window());
    wb.commands().add(QStringLiteral("TagHelp1Click"), help, [help] { help->showForWordAtCaret(); });
    HelpPages::install(wb);
}
