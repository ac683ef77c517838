/*
 * Connects the document code to the rest of the program at start-up. It creates the Documents
 * object, loads the first page, then registers menu commands and workbench hooks that forward to
 * that object. Commands and hooks differ mainly in whether they ask about unsaved text before
 * replacing it.
 */
#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/EditorSurface.h"
#include "core/Module.h"
#include "core/PageDialogs.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "documents/DocumentRecovery.h"
#include "documents/Documents.h"
#include "documents/EncodingPanel.h"
#include "documents/FileTypes.h"
#include "documents/PageKinds.h"
#include "documents/RecentFiles.h"
#include "platform/Dialogs.h"

void DocumentsModule::install(Workbench& wb) {
    // Owned by the main window, which is its QObject parent, so nothing here deletes it.
    auto* docs = new Documents(wb);
    wb.setFileNameRefresh([&wb](const QString& name) { FileTypes::refresh(wb, name); });

    // The main window starts with the default page; its show handler puts the caret on line 7.
    docs->loadNewLines(Documents::defaultPage(QStringLiteral("Страница")));
    // loadNewLines sets text and format but not the highlighter, so it is chosen here.
    wb.editor().setHighlighter(EditorSurface::Highlighter::HTML);

    CommandRegistry& c = wb.commands();
    c.add(QStringLiteral("new1Click"), docs, [docs] {
        docs->setDefaultExtension(QStringLiteral("html"));
        docs->stopDownload();
        // createNewPage does not ask about the old text, so the prompt has to come first; on
        // Cancel the page stays.
        if (docs->checkFileSave()) docs->createNewPage();
    });
    c.add(QStringLiteral("open1Click"), docs, [&wb, docs] {
        // Decided once, before the dialog, so the mode command and the later show command run as a
        // pair or not at all.
        const bool wizard = wb.settings().wizardAfterOpen() && wb.commands().has(Ids::PageWizardShow);
        if (wizard) wb.commands().run(Ids::PageWizardOpenMode);
        Dialogs::FileSpec spec = PageDialogs::openPage();
        spec.directory = docs->openFolder();
        const QString path = wb.dialogs().openFile(spec);
        if (!path.isEmpty()) {
            // A running download is stopped once a file has been picked; cancelling the dialog
            // leaves it going.
            docs->stopDownload();
            docs->openFile(path);
        }
        // The wizard takes the title of the page the preview shows into its field Edit1.
        if (wizard) wb.commands().run(Ids::PageWizardShow);
    });
    c.add(QStringLiteral("URL1Click"), docs, [docs] { docs->openUrl(); });
    c.add(QStringLiteral("save1Click"), docs, [docs] { docs->save(); });
    c.add(QStringLiteral("saveas1Click"), docs, [docs] { docs->saveAs(); });
    c.add(QStringLiteral("Print1Click"), docs, [docs] { docs->print(); });
    c.add(QStringLiteral("PageSet1Click"), docs, [docs] { docs->pageSetup(); });
    c.add(QStringLiteral("properties1Click"), docs, [docs] { docs->showProperties(); });
    c.add(QStringLiteral("refresh1Click"), docs, [docs] { docs->refreshText(); });
    c.add(QStringLiteral("RefreshSyntax1Click"), docs, [docs] { docs->refreshSyntax(); });
    c.add(QStringLiteral("N135Click"), docs, [docs] { docs->refreshSyntax(); });
    c.add(QStringLiteral("syntpods1Click"), docs, [docs] { docs->toggleSyntax(); });

    c.add(QStringLiteral("RefreshFileName"), docs, [&wb] { FileTypes::refresh(wb, wb.currentFileName()); });

    Workbench::Hooks& hooks = wb.hooks();
    auto* recovery = new DocumentRecovery(wb, *docs);
    hooks.closeCheck.set(docs, [docs, recovery] {
        if (!docs->mayClose()) return false;
        // Recovery hears of the close after mayClose has agreed. Calling it earlier would announce
        // a close that the user can still cancel at the prompt.
        recovery->closeApproved();
        return true;
    });
    hooks.dropFiles.set(docs, [docs](const QStringList& paths) { docs->dropFiles(paths); });
    // No save prompt on this route, unlike the handed-over path below, which arrives while the
    // user may have unsaved text.
    hooks.openCommandLine.set(docs, [docs](const QString& path) { docs->performFileOpen(path); });
    hooks.openHandedOver.set(docs, [docs](const QString& path) { docs->openHandedOverFile(path); });
    // The result is passed back, so the caller can tell a cancelled or failed open from a finished
    // one.
    hooks.openDocument.set(docs, [docs](const QString& path) { return docs->openFile(path); });
    hooks.replaceDocument.set(docs,
                              [docs](const Workbench::Replacement& r) { return docs->replaceDocument(r); });

    PageKinds::install(wb, *docs);

    new RecentFiles(wb, *docs, wb.menu(QStringLiteral("RecentFiles1")));
    new EncodingPanel(wb, *docs);
}
