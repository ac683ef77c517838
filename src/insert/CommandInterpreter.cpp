/*
 * Carries out table rows as edits of the main editor. registerAll() files each row under its
 * handler, and the registered action calls run(), which deals with the history and either hands
 * over to a wizard or calls insert(). insert() works in a fixed order: the primitive, the caret
 * move, the word selection, the key presses.
 */
#include "insert/CommandInterpreter.h"
#include "core/CommandRegistry.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "insert/Primitives.h"
#include "platform/KeySender.h"

#include <QApplication>
#include <Qsci/qsciscintilla.h>

namespace CommandInterpreter {

using namespace CommandTable;

namespace {

QString str(const char* s) {
    return QString::fromUtf8(s);
}

QStringList toList(const std::vector<const char*>& lines) {
    QStringList out;
    out.reserve(int(lines.size()));
    for (const char* l : lines)
        out.append(str(l));
    return out;
}

} // namespace

void insert(Workbench& wb, const Row& row) {
    EditorSurface& ed = wb.editor();
    // The primitive may change the selection, yet the caret rule further down still needs to know
    // how things stood at the start.
    const bool selected = ed.hasSelection(); // tested once, before anything changes
    switch (row.primitive) {
    case Primitive::Wrap:
        Primitives::WrapSelection(ed, str(row.before), str(row.after));
        break;
    case Primitive::Put:
        Primitives::InsertAtSelection(ed, str(row.text));
        break;
    case Primitive::WrapOrPut:
        if (selected)
            Primitives::WrapSelection(ed, str(row.before), str(row.after));
        else
            Primitives::InsertAtSelection(ed, str(row.text));
        break;
    case Primitive::Lines:
        Primitives::InsertLinesAtCaretLine(ed, toList(row.lines));
        break;
    }
    if (row.caret == Caret::Left || (row.caret == Caret::LeftIfPut && !selected))
        Primitives::MoveCaretLeft(ed, row.caretLeft);
    // Must follow the caret move, since the caret's place decides which word is taken.
    if (row.selectWord) ed.selectWordAtCaret();
    if (row.rightEnter) {
        // Plain presses, whatever modifier of the shortcut is still held; the focused control
        // gets them after this command returns.
        QWidget* target = QApplication::focusWidget();
        if (!target) target = ed.widget();
        KeySender::tap(Qt::Key_Right, target);
        KeySender::tap(Qt::Key_Return, target);
    }
}

void run(Workbench& wb, const Row& row) {
    // A Before entry is logged even when a wizard takes over; an After entry is skipped then,
    // because the wizard branch returns early.
    if (row.when == History::Before) wb.history().append(str(row.history));
    const QString wizard = str(row.wizard);
    // If the wizard is unnamed, switched off or not registered, the plain insertion runs instead.
    if (!wizard.isEmpty() && wb.settings().wizardMode() && wb.commands().has(wizard)) {
        wb.commands().run(wizard);
        return;
    }
    insert(wb, row);
    if (row.when == History::After) wb.history().append(str(row.history));
}

void registerAll(Workbench& wb) {
    for (const Row& row : rows()) {
        const Row* r = &row; // rows() is a static table
        wb.commands().add(str(row.handler), wb.window(), [&wb, r] { run(wb, *r); });
    }
}

} // namespace CommandInterpreter
