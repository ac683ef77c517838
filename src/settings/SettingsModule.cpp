/*
 * Creates the settings dialog and makes it ready for use. The commands and the plugins page are
 * installed before loadAndApply() reads the settings and acts on them, so the load meets a dialog
 * that is fully set up. The caller becomes its only owner.
 */
#include "settings/SettingsModule.h"
#include "core/CommandRegistry.h"
#include "core/Workbench.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsStore.h"
#include "settings/integration/ShellIntegration.h"
#include "settings/plugins/PluginsPage.h"

#include <QPointer>

namespace {
// The commands reach the dialog through a plain pointer and do not own it.
void installCommands(Workbench& wb, SettingsDialog* o) {
    CommandRegistry& c = wb.commands();
    c.add(QStringLiteral("Settings1Click"), o, [o] { o->showSettingsReview(); });
    c.add(QStringLiteral("FontEditor1Click"), o, [o] { o->chooseEditorFont(); });
    ShellIntegration::install(wb, *o);
    // "Вид" > "Подсветка синтаксиса" is the documents' (syntpods1Click): it sets the dialog's
    // switch through SettingsView::setSyntaxEnabled.
}
} // namespace

std::unique_ptr<SettingsDialog> SettingsModule::createOptions(Workbench& wb, SettingsStore& store,
                                                              StartupProgress& progress) {
    auto options = std::make_unique<SettingsDialog>(wb, store);
    installCommands(wb, options.get());
    PluginsPage::install(wb, *options);
    options->loadAndApply(progress);
    return options;
}
