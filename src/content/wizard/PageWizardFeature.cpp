#include "content/wizard/PageWizardFeature.h"
#include "content/wizard/PageWizardDialog.h"
#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/Workbench.h"

#include <QLabel>

namespace PageWizardFeature {

namespace {

// "Новый, используя мастера..." of the file menu and of "Создать".
const char* const kMenuCommand = "N96Click";
// Section 0 of the preview's header: the title of the page it shows.
const char* const kPreviewTitle = "StatusBar2Title";

PageWizardDialog& wizard(Workbench& wb) {
    QWidget* owner = wb.window();
    auto* d = owner->findChild<PageWizardDialog*>(QStringLiteral("PageWizardF"), Qt::FindDirectChildrenOnly);
    return d ? *d : *new PageWizardDialog(wb, owner);
}

void add(Workbench& wb, QLatin1String name, std::function<void()> fn) {
    wb.commands().add(QString(name), wb.window(), std::move(fn));
}

} // namespace

void install(Workbench& wb) {
    add(wb, Ids::CreatePageWizardF, [&wb] { wizard(wb); });
    // Run by the new-page command after its save prompt.
    add(wb, Ids::PageWizardNewPageMode, [&wb] {
        PageWizardDialog& d = wizard(wb);
        d.setMode(PageWizardDialog::Mode::NewPage);
        d.noteSavePromptAnswered();
    });
    add(wb, Ids::PageWizardOpenMode, [&wb] { wizard(wb).setMode(PageWizardDialog::Mode::Open); });
    add(wb, Ids::PageWizardShow, [&wb] {
        PageWizardDialog& d = wizard(wb);
        // After an open the wizard starts from the title of the page the preview shows.
        if (d.mode() == PageWizardDialog::Mode::Open)
            if (auto* title = qobject_cast<QLabel*>(wb.findWidget(QString::fromLatin1(kPreviewTitle))))
                d.setTitle(title->text());
        d.run();
    });
    // The menu item always makes a page: after an open had left the wizard in open mode, its
    // OK would otherwise only close it.
    add(wb, QLatin1String(kMenuCommand), [&wb] {
        PageWizardDialog& d = wizard(wb);
        d.setMode(PageWizardDialog::Mode::NewPage);
        d.run();
    });
}

} // namespace PageWizardFeature
