#include "settings/SettingsModule.h"
#include "core/CommandRegistry.h"
#include "core/Workbench.h"
#include "settings/MainItems.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsStore.h"

namespace {
void installCommands(Workbench& wb, SettingsDialog* o) {
    CommandRegistry& c = wb.commands();
    c.add(QStringLiteral("Settings1Click"), [o] { o->showSettingsReview(); });
    c.add(QStringLiteral("FontEditor1Click"), [o] { o->chooseEditorFont(); });
    // "Вид" > "Подсветка синтаксиса" drives the highlighting switch of the dialog.
    if (!c.has(QStringLiteral("syntpods1Click"))) {
        c.add(QStringLiteral("syntpods1Click"), [&wb, o] {
            const bool on = MainItems::isChecked(wb, QStringLiteral("syntpods1"));
            o->store().setSyntaxEnabled(on);
            MainItems::setShown(wb, QStringLiteral("ToolButtonSyntax"), on);
        });
    }
}
} // namespace

std::unique_ptr<SettingsDialog> SettingsModule::createOptions(Workbench& wb, SettingsStore& store,
                                                              StartupProgress& progress) {
    auto options = std::make_unique<SettingsDialog>(wb, store);
    installCommands(wb, options.get());
    options->loadAndApply(progress);
    return options;
}
