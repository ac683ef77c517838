/*
 * Builds the preview tab, the inline browser and the page printer, and ties them to the rest of
 * the program. Both browsers are created and installed first, because the hooks and command
 * handlers capture pointers to them. Hooks let other modules read, show or save the preview's
 * page, while commands map handler names to calls on these objects. The handlers run later, when a
 * command is triggered, so they read browsers and button states at that time.
 */
#include "core/BrowserSurface.h"
#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/Module.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "preview/ExternalCommands.h"
#include "preview/InlineBrowser.h"
#include "preview/PagePrinter.h"
#include "preview/PreviewTab.h"

#include <QAction>
#include <QTabWidget>

void PreviewModule::install(Workbench& wb) {
    installExternalCommands(wb);
    // The constructor makes the main window the parent, so the window deletes the tab; the same
    // holds for the inline browser.
    auto* tab = new PreviewTab(wb);
    tab->install();
    auto* inl = new InlineBrowser(wb);
    inl->install();
    // The text view and the external programs reach the preview's page through these.
    Workbench::Hooks& hooks = wb.hooks();
    hooks.previewPageText.set(tab,
                              [tab] { return tab->browser() ? tab->browser()->documentText() : QString(); });
    hooks.previewShowFile.set(tab, [tab](const QString& path) { tab->showFile(path); });
    // The address is read after waitAndSave, since a page still loading at the call has not
    // reached its finished URL. It may be null, and it is left untouched when the answer is false.
    hooks.previewSavePage.set(tab, [tab](const QString& path, QString* address) {
        BrowserSurface* b = tab->browser();
        // Nothing shown yet and nothing on its way: there is no page to save.
        if (!b || (b->finishedUrl().isEmpty() && !b->isLoading()) || !b->waitAndSave(path)) return false;
        if (address) *address = b->finishedUrl().toString();
        return true;
    });
    // Runs a function on each of the two browsers, passing over one whose install found no place
    // for it.
    auto both = [tab, inl](auto fn) {
        for (BrowserSurface* b : {tab->browser(), inl->browser()})
            if (b) fn(b);
    };
    // An action that does not exist counts as not checked.
    auto checked = [&wb](const QString& name) {
        QAction* a = wb.findAction(name);
        return a && a->isChecked();
    };

    CommandRegistry& c = wb.commands();
    auto add = [&c](const QString& name, QObject* owner, CommandRegistry::Handler fn) {
        c.add(name, owner, std::move(fn));
    };
    add(QString(Ids::TabSheet2Show), tab, [tab] { tab->showPage(); });
    add(QStringLiteral("check1Click"), tab, [tab] { tab->checkPage(); });
    // This only navigates: PageText.html has to be in Temp before the command runs.
    add(QString(Ids::PreviewShowPageText), tab, [tab] {
        tab->showFile(AppPaths::writableFile(QStringLiteral("Temp")) + QStringLiteral("/PageText.html"));
    });
    add(QStringLiteral("N67Click"), tab, [tab] { tab->browser()->back(); });
    add(QStringLiteral("N66Click"), tab, [tab] { tab->browser()->forward(); });
    add(QStringLiteral("N75Click"), tab, [tab] { tab->goToAddress(); });
    add(QStringLiteral("N68Click"), tab, [tab] { tab->browser()->stop(); });
    add(QStringLiteral("N69Click"), tab, [tab] { tab->browser()->reload(); });
    add(QStringLiteral("N78Click"), tab, [tab] { tab->findOnPage(); });
    add(QStringLiteral("N84Click"), tab, [tab] { tab->openPage(); });
    add(QStringLiteral("N83Click"), tab, [tab] { tab->savePageAs(); });
    add(QStringLiteral("N80Click"), tab, [tab] { tab->showPageProperties(); });
    add(QStringLiteral("N88Click"), tab, [tab] { tab->sendShortcut(); });
    add(QStringLiteral("N79Click"), tab, [tab] { tab->showInternetProperties(); });
    // "Вернуться в редактор" does what its namesake in the text page's menu does.
    add(QStringLiteral("N73Click"), tab, [&wb] {
        if (auto* pages = qobject_cast<QTabWidget*>(wb.widget(QStringLiteral("PageControl1"))))
            pages->setCurrentIndex(0);
    });
    // setOffline is static: the mode belongs to the BrowserSurface class and not to one of the two
    // browsers.
    add(QStringLiteral("OfflineMode1Click"), tab,
        [checked] { BrowserSurface::setOffline(checked(QStringLiteral("OfflineMode1"))); });
    // Down: background sounds are allowed.
    add(QStringLiteral("ToolButton58Click"), tab, [both, checked] {
        // The button says "allowed" and the browser takes "muted", so the state is turned round:
        // button down gives muted = false.
        const bool muted = !checked(QStringLiteral("ToolButton58"));
        both([muted](BrowserSurface* b) { b->setAudioMuted(muted); });
    });

    // One printer serves every call of the command, so its check for a print under way covers
    // repeated clicks.
    auto* printer = new PagePrinter(wb, tab);
    add(QStringLiteral("ToolButton83Click"), printer, [tab, printer] { printer->print(tab->browser()); });

    // Goes through InlineBrowser::reload, which does nothing while the panel is hidden or has no
    // view. It does not write the editor's text; the timer's refresh does that.
    add(QString(Ids::InlineBrowserRefresh), inl, [inl] { inl->reload(); });
    add(QStringLiteral("ToolButton36Click"), inl, [inl] { inl->browser()->back(); });
    add(QStringLiteral("ToolButton60Click"), inl, [inl] { inl->browser()->forward(); });
    add(QStringLiteral("ToolButton61Click"), inl, [inl] { inl->browser()->reload(); });
    add(QStringLiteral("ToolButton62Click"), inl, [inl] { inl->browser()->stop(); });
    add(QStringLiteral("ToolButton66Click"), inl, [inl] { inl->goToAddress(); });
    add(QStringLiteral("ToolButton64Click"), inl, [inl] { inl->loadSource(); });
}
