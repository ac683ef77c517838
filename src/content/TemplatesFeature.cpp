/*
 * Registers four commands on the window that make or run the template dialog, or save the editor
 * text as a template or a fragment. No pointer to the dialog is kept: it is looked up among the
 * window's direct children by object name each time.
 */
#include "content/TemplatesFeature.h"
#include "content/ContentFolders.h"
#include "content/LibrarySave.h"
#include "content/TemplateDialog.h"
#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"

#include <QWidget>

namespace {

TemplateDialog* findDialog(QWidget* owner) {
    return owner->findChild<TemplateDialog*>(QStringLiteral("NewForTemplateF"), Qt::FindDirectChildrenOnly);
}

// Made once, with the user folder and mask of the settings as they are now; made on first
// need when no start-up step made it.
TemplateDialog& dialog(Workbench& wb) {
    QWidget* owner = wb.window();
    if (TemplateDialog* d = findDialog(owner)) return *d;
    const QStringList folders =
        ContentFolders::listedFolders(wb.settings().userDir(), QStringLiteral("UserTemplates"));
    // The dialog has to sit directly under owner with the name findDialog looks for, otherwise the
    // next call would make a second one.
    return *new TemplateDialog(wb, owner, folders, wb.settings().userMask());
}

} // namespace

void TemplatesFeature::install(Workbench& wb) {
    QWidget* owner = wb.window();
    CommandRegistry& c = wb.commands();
    // Only makes the dialog without running it, so a later click finds it ready.
    c.add(QString(Ids::CreateNewForTemplateF), owner, [&wb] { dialog(wb); });
    c.add(QStringLiteral("NewForTemplate1Click"), owner, [&wb] { dialog(wb).run(); });
    c.add(QStringLiteral("N164Click"), owner,
          [&wb] { LibrarySave::saveEditorText(wb, LibrarySave::Kind::Template); });
    c.add(QStringLiteral("N20Click"), owner,
          [&wb] { LibrarySave::saveEditorText(wb, LibrarySave::Kind::Fragment); });
}
