#include "core/Module.h"
#include "core/Workbench.h"
#include "insert/CommandInterpreter.h"
#include "insert/InsertIcons.h"
#include "insert/SpecialCommands.h"
#include "insert/TextTools.h"

#include <QWidget>

// The table rows first; the commands with logic of their own register after them.
void InsertModule::install(Workbench& wb) {
    CommandInterpreter::registerAll(wb);
    (new SpecialCommands(wb, wb.window()))->install();
    (new TextTools(wb, wb.window()))->install();
    InsertIcons::applyMissing(wb);
}
