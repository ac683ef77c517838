/*
 * Passes a help page to a replaceable opener if one is set, and otherwise to the web browser, with
 * a warning when that fails.
 */
#include "insert/dialogs/HelpPage.h"
#include "core/Workbench.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

#include <QUrl>

namespace HelpPage {

namespace {

Fn& hook() {
    // Created on first use and empty until set() fills it; setting an empty function brings the
    // browser back.
    static Fn fn;
    return fn;
}

} // namespace

void set(Fn fn) {
    hook() = std::move(fn);
}

void open(Workbench& wb, const QString& path) {
    if (hook()) {
        hook()(path);
        return;
    }
    const QString url = QUrl::fromLocalFile(path).toString();
    if (!Shell::succeeded(Shell::current().openInBrowser(url)))
        wb.dialogs().message(QStringLiteral("Не найден веб-браузер, чтобы открыть справку \"%1\".").arg(path),
                             Dialogs::Icon::Warning);
}

} // namespace HelpPage
