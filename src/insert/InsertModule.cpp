#include "core/ComponentIds.h"
#include "core/EditorSurface.h"
#include "core/Module.h"
#include "core/Workbench.h"
#include "insert/CommandInterpreter.h"
#include "insert/InsertIcons.h"
#include "insert/SpecialCommands.h"
#include "insert/TextTools.h"
#include "insert/dialogs/LinkImageCommands.h"
#include "insert/dialogs/StyleObjectMetaCommands.h"

#include <QMenu>
#include <QSet>
#include <QWidget>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qsciscintilla.h>

// The table rows first; the commands with logic of their own register after them.
void InsertModule::install(Workbench& wb) {
    CommandInterpreter::registerAll(wb);
    (new SpecialCommands(wb, wb.window()))->install();
    (new TextTools(wb, wb.window()))->install();
    installLinkImageCommands(wb);
    installStyleObjectMetaCommands(wb);
    InsertIcons::applyMissing(wb);
    // The hints of the two bars themselves, shown over their empty parts.
    if (QWidget* bar = wb.widget(Ids::JvToolBar2)) bar->setToolTip(QStringLiteral("Панель HTML"));
    if (QWidget* panel = wb.widget(Ids::JvPanel1)) panel->setToolTip(QStringLiteral("Панель компонентов"));
}
