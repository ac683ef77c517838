/*
 * Keeps one callback for the whole process and passes it the path to open, or shows an error
 * message while none is set.
 */
#include "insert/OpenRoutine.h"
#include "core/Workbench.h"
#include "platform/Dialogs.h"

namespace OpenRoutine {

namespace {
Fn& hook() {
    static Fn fn;
    return fn;
}
} // namespace

void set(Fn fn) {
    // Replaces any earlier routine; an empty Fn makes available() false again.
    hook() = std::move(fn);
}

bool available() {
    return bool(hook());
}

void open(Workbench& wb, const QString& path) {
    if (hook()) {
        hook()(path);
        return;
    }
    wb.dialogs().message(
        QStringLiteral("Не удалось открыть файл \"%1\": открытие документов недоступно.").arg(path),
        Dialogs::Icon::Error, QStringLiteral("Ошибка"));
}

} // namespace OpenRoutine
