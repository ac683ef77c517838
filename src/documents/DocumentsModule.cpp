#include "core/CommandRegistry.h"
#include "core/EditorSurface.h"
#include "core/Module.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "documents/DocumentDialogs.h"
#include "documents/FileTypes.h"
#include "documents/PageKinds.h"
#include "platform/Dialogs.h"

void DocumentsModule::install(Workbench& wb) {
    auto* docs = new Documents(wb);
    wb.setFileNameRefresh([&wb](const QString& name) { FileTypes::refresh(wb, name); });

    // The main window starts with the default page; its show handler puts the caret on line 7.
    docs->loadNewLines(Documents::defaultPage(QStringLiteral("Страница")));
    wb.editor().setHighlighter(EditorSurface::Highlighter::HTML);

    CommandRegistry& c = wb.commands();
    c.add(QStringLiteral("new1Click"), [docs] {
        docs->setDefaultExtension(QStringLiteral("html"));
        docs->stopDownload();
        if (docs->checkFileSave()) docs->createNewPage();
    });
    c.add(QStringLiteral("open1Click"), [&wb, docs] {
        const bool wizard =
            wb.settings().wizardAfterOpen() && wb.commands().has(QStringLiteral("PageWizardShow"));
        if (wizard) wb.commands().run(QStringLiteral("PageWizardOpenMode"));
        const QString path = wb.dialogs().openFile(DocumentDialogs::openDialog());
        if (!path.isEmpty()) {
            docs->stopDownload();
            docs->openFile(path);
        }
        // The wizard takes the title of the page the preview shows into its field Edit1.
        if (wizard) wb.commands().run(QStringLiteral("PageWizardShow"));
    });
    c.add(QStringLiteral("URL1Click"), [docs] { docs->openUrl(); });
    c.add(QStringLiteral("save1Click"), [docs] { docs->save(); });
    c.add(QStringLiteral("saveas1Click"), [docs] { docs->saveAs(); });
    c.add(QStringLiteral("Print1Click"), [docs] { docs->print(); });
    c.add(QStringLiteral("PageSet1Click"), [docs] { docs->pageSetup(); });
    c.add(QStringLiteral("properties1Click"), [docs] { docs->showProperties(); });
    c.add(QStringLiteral("refresh1Click"), [docs] { docs->refreshText(); });
    c.add(QStringLiteral("RefreshSyntax1Click"), [docs] { docs->refreshSyntax(); });
    c.add(QStringLiteral("N135Click"), [docs] { docs->refreshSyntax(); });
    c.add(QStringLiteral("syntpods1Click"), [docs] { docs->toggleSyntax(); });

    c.add(QStringLiteral("FormCloseQuery"), [docs] { docs->closeQuery(); });
    c.add(QStringLiteral("WMDropFiles"), [docs] { docs->dropFiles(); });
    c.add(QStringLiteral("OpenCommandLineFile"), [&wb, docs] { docs->performFileOpen(wb.commandLineFile()); });
    c.add(QStringLiteral("OpenHandedOverFile"), [docs] { docs->openHandedOverFile(); });
    c.add(QStringLiteral("RefreshFileName"), [&wb] { FileTypes::refresh(wb, wb.currentFileName()); });

    PageKinds::install(wb, *docs);
}
