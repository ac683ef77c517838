/*
 * Registers the start-up steps that make the link and image dialogs and the five wizard commands
 * that open them. Each wizard handler reads the editor's selection, finds or makes its dialog,
 * presets some fields and runs it modally. The dialogs are children of the main window and are
 * shared between commands, so a field that a handler does not preset shows what the last use left
 * there.
 */
#include "insert/dialogs/LinkImageCommands.h"
#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "insert/dialogs/ImageDialog.h"
#include "insert/dialogs/LinkDialog.h"

#include <QWidget>
#include <functional>

namespace {

// Handlers named by the wizard column of the command table.
const char* const kLinkWizard = "Link1ClickWizard";
const char* const kPictureLinkWizard = "N21ClickWizard";
const char* const kMailLinkWizard = "N22ClickWizard";
const char* const kImageWizard = "N23ClickWizard";
const char* const kSizedImageWizard = "N24ClickWizard";

// Every registration of this file goes through here; the handlers go with their owner.
void add(Workbench& wb, QObject* owner, QLatin1String name, std::function<void()> fn) {
    wb.commands().add(QString(name), owner, std::move(fn));
}
void add(Workbench& wb, QObject* owner, const char* name, std::function<void()> fn) {
    add(wb, owner, QLatin1String(name), std::move(fn));
}

// The dialog of its kind, made on first need when no start-up step made it.
template <class Dialog> Dialog& dialog(Workbench& wb, QWidget* owner, const QString& formName) {
    // The lookup works only if the dialog's constructor sets the same object name as formName. A
    // new dialog belongs to the owner, which deletes it.
    auto* d = owner->findChild<Dialog*>(formName, Qt::FindDirectChildrenOnly);
    return d ? *d : *new Dialog(wb, owner);
}

} // namespace

void installLinkImageCommands(Workbench& wb) {
    QWidget* owner = wb.window();
    // The handlers keep copies of these small lambdas, which hold the workbench by reference, so
    // it must outlive the registered commands.
    auto link = [&wb, owner]() -> LinkDialog& {
        return dialog<LinkDialog>(wb, owner, QStringLiteral("LinkF"));
    };
    auto image = [&wb, owner]() -> ImageDialog& {
        return dialog<ImageDialog>(wb, owner, QStringLiteral("ImageF"));
    };
    // The selection is read once, before the dialog changes anything.
    auto selection = [&wb] { return wb.editor().selectedText(); };

    // The reference is dropped on purpose: the call matters only for making the dialog, whose
    // controls still wait for their first use.
    add(wb, owner, Ids::CreateLinkF, [link] { link(); });
    add(wb, owner, Ids::CreateImageF, [image] { image(); });

    add(wb, owner, kLinkWizard, [link, selection] {
        const QString s = selection();
        LinkDialog& d = link();
        if (!s.isEmpty()) d.setLinkText(s);
        d.run();
    });
    add(wb, owner, kMailLinkWizard, [link, selection] {
        const QString s = selection();
        LinkDialog& d = link();
        // Resets the address to "mailto:" at each call, even when E-mail was still selected from
        // the last use.
        d.selectAddressKind(LinkDialog::AddressKind::EMail);
        if (!s.isEmpty()) d.setLinkText(s);
        d.run();
    });
    add(wb, owner, kPictureLinkWizard, [image, selection] {
        const QString s = selection();
        ImageDialog& d = image();
        // For pictures the selection becomes the address of the surrounding link, not the alt
        // text. An empty selection leaves the earlier address in place.
        if (!s.isEmpty()) d.setLinkAddress(s);
        d.setUsedAsLink(true);
        d.run();
    });
    add(wb, owner, kImageWizard, [image, selection] {
        const QString s = selection();
        ImageDialog& d = image();
        if (!s.isEmpty()) d.setLinkAddress(s);
        d.setSizesUsed(false);
        d.run();
    });
    add(wb, owner, kSizedImageWizard, [image, selection] {
        const QString s = selection();
        ImageDialog& d = image();
        d.setSizesUsed(true);
        if (!s.isEmpty()) d.setLinkAddress(s);
        d.run();
    });
}
