#include "preview/ExternalCommands.h"
#include "core/CommandRegistry.h"
#include "core/Workbench.h"
#include "preview/ExternalPrograms.h"

#include <QWidget>

void installExternalCommands(Workbench& wb) {
    CommandRegistry& c = wb.commands();
    auto* programs = new ExternalPrograms(wb, wb.window());
    c.add(QStringLiteral("Run1Click"), programs, [programs] { programs->runPage(); });
    for (int slot = 1; slot <= 4; ++slot) {
        c.add(QStringLiteral("b%1Click").arg(slot), programs,
              [programs, slot] { programs->openInSlot(slot); });
        c.add(QStringLiteral("u%1Click").arg(slot), programs,
              [programs, slot] { programs->runUtility(slot); });
    }
    c.add(QStringLiteral("N220Click"), programs, [programs] { programs->configure(); });
}
