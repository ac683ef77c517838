/*
 * Registers one command per help page, tying a handler name to a file.
 */
#include "content/HelpPages.h"
#include "core/CommandRegistry.h"
#include "core/Workbench.h"
#include "insert/dialogs/HelpPage.h"
#include "platform/AppPaths.h"

#include <QWidget>

void HelpPages::install(Workbench& wb) {
    struct Page {
        const char* handler;
        const char* file;
    };
    static constexpr Page kPages[] = {
        {"Help2Click", "HTML-tags/index.html"},
        {"N207Click", "HlpColors.htm"},
        {"N115Click", "HlpSymbol.htm"},
    };
    for (const Page& p : kPages) {
        const QString file = QString::fromLatin1(p.file);
        // The file name is captured by value because it ends with the loop pass; the Workbench is
        // captured by reference and must outlive the command.
        wb.commands().add(QString::fromLatin1(p.handler), wb.window(),
                          [&wb, file] { HelpPage::open(wb, AppPaths::dataFile(file)); });
    }
}
