#include "core/EditorSurface.h"
#include "core/Module.h"
#include "core/Workbench.h"
#include "insert/CommandInterpreter.h"
#include "insert/InsertIcons.h"
#include "insert/SpecialCommands.h"
#include "insert/TextTools.h"

#include <QMenu>
#include <QSet>
#include <QWidget>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

namespace {

void collectShortcuts(QMenu* menu, QSet<int>& keys) {
    for (QAction* a : menu->actions()) {
        if (a->menu())
            collectShortcuts(a->menu(), keys);
        else if (!a->shortcut().isEmpty())
            keys.insert(a->shortcut()[0].toCombined());
    }
}

// The editor claims every key its component has a command for before a menu shortcut sees it
// (Ctrl+U lower case, Ctrl+L line cut, Ctrl+Up/Down scrolling), so the markup shortcuts would
// never run while the editor has the focus.
void freeEditorKeys(Workbench& wb) {
    QSet<int> keys;
    for (const char* name : {"StyleMenu", "InsertMenu", "ToolsOther1"})
        if (QMenu* m = wb.menu(QString::fromLatin1(name))) collectShortcuts(m, keys);
    for (QsciCommand* c : wb.editor().widget()->standardCommands()->commands()) {
        if (keys.contains(c->key())) c->setKey(0);
        if (keys.contains(c->alternateKey())) c->setAlternateKey(0);
    }
}

} // namespace

// The table rows first; the commands with logic of their own register after them.
void InsertModule::install(Workbench& wb) {
    CommandInterpreter::registerAll(wb);
    (new SpecialCommands(wb, wb.window()))->install();
    (new TextTools(wb, wb.window()))->install();
    InsertIcons::applyMissing(wb);
    freeEditorKeys(wb);
    // The hints of the two bars themselves, shown over their empty parts.
    if (QWidget* bar = wb.widget(QStringLiteral("JvToolBar2")))
        bar->setToolTip(QStringLiteral("Панель HTML"));
    if (QWidget* panel = wb.widget(QStringLiteral("JvPanel1")))
        panel->setToolTip(QStringLiteral("Панель компонентов"));
}
