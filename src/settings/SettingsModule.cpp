#include "settings/SettingsModule.h"
#include "core/CommandRegistry.h"
#include "core/Workbench.h"
#include "settings/MainItems.h"
#include "settings/SettingsDialog.h"

#include <QCheckBox>
#include <QPointer>

namespace {
QPointer<SettingsDialog> g_options;

void installCommands(Workbench& wb, SettingsDialog* o) {
    CommandRegistry& c = wb.commands();
    c.add(QStringLiteral("Settings1Click"), [o] { o->showSettingsReview(); });
    c.add(QStringLiteral("FontEditor1Click"), [o] { o->chooseEditorFont(); });
    // "Вид" > "Подсветка синтаксиса" drives the highlighting switch of the dialog.
    if (!c.has(QStringLiteral("syntpods1Click"))) {
        c.add(QStringLiteral("syntpods1Click"), [&wb, o] {
            const bool on = MainItems::isChecked(wb, QStringLiteral("syntpods1"));
            if (auto* box = o->ctl<QCheckBox>("CheckBox1")) box->setChecked(on);
            MainItems::setShown(wb, QStringLiteral("ToolButtonSyntax"), on);
        });
    }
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
