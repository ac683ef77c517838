// Settings.ini: the load that applies every key as a user change would, and the save at exit.
#include "core/ColorButton.h"
#include "core/CommandRegistry.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/StartupProgress.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "settings/MainItems.h"
#include "settings/SettingsBinding.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsStore.h"

#include <QListWidget>

using namespace SettingsTable;

namespace {
QString settingsFile() {
    return AppPaths::writableFile(QStringLiteral("Settings.ini"));
}
} // namespace

void SettingsDialog::loadAndApply(StartupProgress& progress) {
    selectPage(1); // "Редактор"
    IniFile ini;
    QString error; // a missing file gives every default silently, one that may not be read is reported
    if (!ini.load(settingsFile(), &error) && !error.isEmpty()) {
        error += QStringLiteral(" Используются настройки по умолчанию.");
        m_wb.dialogs().message(error, Dialogs::Icon::Error);
        m_wb.errors().report(error);
    }

    // A control whose value changes acts on it; the main-window items take theirs in any case.
    m_store.load(ini, [this](const Row& r, bool) {
        if (r.holder == Holder::MainVisible || r.holder == Holder::MainCheck) m_binding->applyToMainItem(r);
        switch (r.after) {
        case After::ReadOnly:
            m_wb.commands().run(QStringLiteral("Readonly1Click"));
            break;
        case After::PopupMenu:
            if (m_store.boolValue(QStringLiteral("PopupMenuSys")))
                m_wb.commands().run(QStringLiteral("SysPMClick"));
            break;
        case After::Font:
            m_wb.editor().setFontName(m_store.editorFontName());
            break;
        case After::None:
            break;
        }
    });

    progress.step(65, QStringLiteral("Заполнение данных..."));
    if (auto* line = controlOf<ColorButton>("ColorCurLine"))
        m_wb.editor().setCurrentLineColor(line->effectiveColor());
    applyListsAndCaptions();

    refreshSchemes();
    m_skins->clearSelection();
    m_skins->setCurrentRow(-1);
    const int scheme = schemeIndex();
    if (scheme >= 0 && scheme < m_skins->count()) m_skins->setCurrentRow(scheme);
    // A bad scheme file is reported and must not cost the captions and plugins of this start.
    applyScheme();

    applyCaptions();
    if (m_store.pluginsEnabled()) {
        progress.setText(QStringLiteral("Загрузка - Плагины"));
        loadPlugins();
    }
}

bool SettingsDialog::saveTo(const QString& path, QString* error) const {
    IniFile ini;
    m_store.save(ini);
    // Sections and keys the program does not own (another version's, a plugin's) stay.
    IniFile old;
    if (old.load(path)) ini.addMissingFrom(old);
    return ini.save(path, error);
}

bool SettingsDialog::saveAtExit() {
    if (m_store.pluginsEnabled()) m_wb.commands().run(QStringLiteral("PluginsUnloadAll"));
    QString error;
    if (saveTo(settingsFile(), &error)) return true;
    // The previous file is left as it was; say so rather than lose the settings silently.
    m_wb.dialogs().message(error + QStringLiteral("\nНастройки не сохранены."), Dialogs::Icon::Error);
    return false;
}
