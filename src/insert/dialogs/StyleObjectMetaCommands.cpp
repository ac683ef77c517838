#include "insert/dialogs/StyleObjectMetaCommands.h"
#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "insert/dialogs/ColorPickerDialog.h"
#include "insert/dialogs/FlashDialog.h"
#include "insert/dialogs/FontDialog.h"
#include "insert/dialogs/HorizontalRuleDialog.h"
#include "insert/dialogs/MarqueeDialog.h"
#include "insert/dialogs/MetaAuthorDialog.h"
#include "insert/dialogs/MetaDescriptionDialog.h"
#include "insert/dialogs/MetaDialog.h"
#include "insert/dialogs/MetaKeywordsDialog.h"
#include "insert/dialogs/MetaRefreshDialog.h"
#include "insert/dialogs/ObjectGroupDialog.h"
#include "insert/dialogs/RightClickScriptDialog.h"
#include "insert/dialogs/ScriptDialog.h"
#include "platform/Dialogs.h"

#include <QPointer>
#include <functional>

namespace {

// Every registration goes through here: the handler's owner is the context it lives with.
void reg(Workbench& wb, QObject* context, QLatin1String handler, std::function<void()> fn) {
    wb.commands().add(QString(handler), context, std::move(fn));
}
void reg(Workbench& wb, QObject* context, const char* handler, std::function<void()> fn) {
    reg(wb, context, QLatin1String(handler), std::move(fn));
}

// A dialog made anew with its design values, shown modally and freed when it closes. `prepare`
// runs before it shows; `closed` after, however it closed.
template <class Dialog>
void runAnew(Workbench& wb, const std::function<void(Dialog&)>& prepare = {},
             const std::function<void()>& closed = {}) {
    QPointer<Dialog> dialog = new Dialog(wb, wb.window());
    if (prepare) prepare(*dialog);
    wb.dialogs().exec(dialog);
    delete dialog.data(); // gone already when its owner went during the modal loop
    if (closed) closed();
}

// The frame dialog: one instance from start-up to exit, owned by the main window.
ObjectGroupDialog* groupDialog(Workbench& wb) {
    auto* dialog =
        wb.window()->findChild<ObjectGroupDialog*>(QStringLiteral("GroupF"), Qt::FindDirectChildrenOnly);
    return dialog ? dialog : new ObjectGroupDialog(wb, wb.window());
}

void openGroupDialog(Workbench& wb) {
    ObjectGroupDialog* dialog = groupDialog(wb);
    EditorSurface& ed = wb.editor();
    // Without a selection the dialog shows what it held before.
    if (ed.hasSelection()) dialog->setContent(ed.selectedText());
    wb.dialogs().exec(dialog);
}

void recogniseColor(Workbench& wb) {
    const QString selected = wb.editor().selectedText();
    runAnew<ColorPickerDialog>(
        wb, [&](ColorPickerDialog& d) { d.offer(selected); },
        [&wb] { wb.history().append(QStringLiteral("Распознание цвета")); });
}

} // namespace

void installStyleObjectMetaCommands(Workbench& wb) {
    QObject* owner = wb.window();
    // Text style dialogs.
    reg(wb, owner, "Font1ClickWizard", [&wb] { runAnew<FontDialog>(wb); });
    reg(wb, owner, "N121Click", [&wb] { runAnew<HorizontalRuleDialog>(wb); });
    reg(wb, owner, "N30ClickWizard", [&wb] {
        const QString selected = wb.editor().selectedText();
        runAnew<MarqueeDialog>(wb, [&](MarqueeDialog& d) {
            if (!selected.isEmpty()) d.setText(selected);
        });
    });
    reg(wb, owner, "N71Click", [&wb] { recogniseColor(wb); });

    // Object dialogs; "Macromedia Flash" appends its history line before it comes here.
    reg(wb, owner, Ids::Flash1ClickWizard, [&wb] { runAnew<FlashDialog>(wb); });
    reg(wb, owner, "N124ClickWizard", [&wb] { runAnew<RightClickScriptDialog>(wb); });
    reg(wb, owner, "N177Click", [&wb] { runAnew<ScriptDialog>(wb); });
    // The start-up step makes the frame dialog in its place among the long-lived dialogs.
    reg(wb, owner, Ids::CreateGroupF, [&wb] { groupDialog(wb); });
    reg(wb, owner, "N111ClickWizard", [&wb] { openGroupDialog(wb); });

    // Meta dialogs: always a dialog, whatever WizardMode says.
    reg(wb, owner, "Meta2Click", [&wb] { runAnew<MetaDialog>(wb); });
    reg(wb, owner, "N136Click", [&wb] { runAnew<MetaDescriptionDialog>(wb); });
    reg(wb, owner, "N137Click", [&wb] { runAnew<MetaKeywordsDialog>(wb); });
    reg(wb, owner, "N138Click", [&wb] { runAnew<MetaAuthorDialog>(wb); });
    reg(wb, owner, "N139Click", [&wb] { runAnew<MetaRefreshDialog>(wb); });
}
