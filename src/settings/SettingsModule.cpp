#include "settings/SettingsModule.h"
#include "core/CommandRegistry.h"
#include "core/Workbench.h"
#include "settings/SettingsDialog.h"

#include <QPointer>

namespace {
QPointer<SettingsDialog> g_options;

void installCommands(Workbench& wb, SettingsDialog* o) {
    CommandRegistry& c = wb.commands();
    c.add(QStringLiteral("Settings1Click"), o, [o] { o->showSettingsReview(); });
    c.add(QStringLiteral("FontEditor1Click"), o, [o] { o->chooseEditorFont(); });
    // "Вид" > "Подсветка синтаксиса" is the documents' (syntpods1Click): it sets the dialog's
    // switch through SettingsView::setSyntaxEnabled.
}
} // namespace

SettingsView* SettingsModule::createOptions(Workbench& wb, StartupProgress& progress) {
    delete g_options;
    auto* options = new SettingsDialog(wb);
    g_options = options;
    installCommands(wb, options);
    options->loadAndApply(progress);
    return options;
}

bool SettingsModule::destroyOptions() {
    if (!g_options) return true;
    const bool saved = g_options->saveAtExit();
    delete g_options;
    return saved;
}
