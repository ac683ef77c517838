// Settings.ini: the load that applies every key as a user change would, and the save at exit.
#include "core/CommandRegistry.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/StartupProgress.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/IniFile.h"
#include "settings/ColorButton.h"
#include "settings/MainItems.h"
#include "settings/SettingsTable.h"
#include "settings/SettingsDialog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

using namespace SettingsTable;

namespace {
QString settingsFile() { return AppPaths::writableFile(QStringLiteral("Settings.ini")); }
QString str(const char* s) { return QString::fromUtf8(s); }
} // namespace

void SettingsDialog::setRadio(QRadioButton* r, bool value) {
    if (r->isChecked() == value) return;
    if (value) {
        r->setChecked(true); // unchecks the others of its group; its handler runs
        return;
    }
    // A radio button set off by a value leaves its group with none checked.
    const bool exclusive = r->autoExclusive();
    r->setAutoExclusive(false);
    r->setChecked(false);
    r->setAutoExclusive(exclusive);
}

void SettingsDialog::placeBool(const QString& name, bool value) {
    QObject* o = m_controls.value(name);
    if (auto* r = qobject_cast<QRadioButton*>(o)) setRadio(r, value);
    else if (auto* c = qobject_cast<QCheckBox*>(o)) c->setChecked(value); // the handler runs on a change
}

void SettingsDialog::loadAndApply(StartupProgress& progress) {
    selectPage(1); // "Редактор"
    const QString section = str(SettingsTable::section());
    IniFile ini;
    QString error; // a missing file gives every default silently, one that may not be read is reported
    if (!ini.load(settingsFile(), &error) && !error.isEmpty()) {
        error += QStringLiteral(" Используются настройки по умолчанию.");
        m_wb.dialogs().message(error, Dialogs::Icon::Error);
        m_wb.errors().report(error);
    }

    for (const Row& r : loadOrder()) {
        const QString key = str(r.key), name = str(r.holderName), def = str(r.def);
        switch (r.holder) {
        case Holder::Control:
            if (r.type == Type::Bool) {
                placeBool(name, ini.readBool(section, key, def == QLatin1String("1")));
            } else if (r.type == Type::Colour) {
                if (auto* b = qobject_cast<ColorButton*>(control(name)))
                    b->setColor(ini.readInteger(section, key, def.toInt()));
            } else {
                setText(name, ini.readString(section, key, def == QLatin1String("@UserDir") ? SettingsView::userDir() : def));
            }
            break;
        case Holder::ListItem:
            if (auto* list = ctl<QListWidget>("CheckListBox1"); list && r.index < list->count())
                list->item(r.index)->setCheckState(ini.readBool(section, key, false) ? Qt::Checked : Qt::Unchecked);
            break;
        case Holder::MainVisible:
            MainItems::setShown(m_wb, name, ini.readBool(section, key, true));
            break;
        case Holder::MainCheck:
            MainItems::setChecked(m_wb, name, ini.readBool(section, key, def == QLatin1String("1")));
            break;
        case Holder::Scheme:
            m_schemeIndex = ini.readInteger(section, key, 0);
            break;
        }
        switch (r.after) {
        case After::ReadOnly:
            m_wb.commands().run(QStringLiteral("Readonly1Click"));
            break;
        case After::PopupMenu:
            if (MainItems::isChecked(m_wb, QStringLiteral("SysPM"))) m_wb.commands().run(QStringLiteral("SysPMClick"));
            break;
        case After::Font:
            m_wb.editor().setFontName(textOf(name));
            break;
        case After::None:
            break;
        }
    }

    progress.step(65, QStringLiteral("Заполнение данных..."));
    if (auto* line = ctl<ColorButton>("JvColorComboBox1")) m_wb.editor().setCurrentLineColor(line->effectiveColor());
    applyListsAndCaptions();

    refreshSchemes();
    m_skins->clearSelection();
    m_skins->setCurrentRow(-1);
    if (m_schemeIndex >= 0 && m_schemeIndex < m_skins->count()) m_skins->setCurrentRow(m_schemeIndex);
    // A bad scheme file is reported and must not cost the captions and plugins of this start.
    applyScheme();

    applyCaptions();
    if (pluginsEnabled()) {
        progress.setText(QStringLiteral("Загрузка - Плагины"));
        loadPlugins();
    }
}

bool SettingsDialog::saveTo(const QString& path, QString* error) const {
    const QString section = str(SettingsTable::section());
    IniFile ini;
    for (const Row& r : rows()) {
        const QString key = str(r.key), name = str(r.holderName);
        switch (r.holder) {
        case Holder::Control:
            if (r.type == Type::Bool) ini.writeBool(section, key, boolOf(name));
            else if (r.type == Type::Colour) {
                auto* b = qobject_cast<ColorButton*>(control(name));
                ini.writeInteger(section, key, b ? b->color() : 0);
            } else ini.writeString(section, key, textOf(name));
            break;
        case Holder::ListItem: {
            auto* list = ctl<QListWidget>("CheckListBox1");
            ini.writeBool(section, key, list && r.index < list->count() && list->item(r.index)->checkState() == Qt::Checked);
            break;
        }
        case Holder::MainVisible:
            ini.writeBool(section, key, MainItems::isShown(m_wb, name));
            break;
        case Holder::MainCheck:
            ini.writeBool(section, key, MainItems::isChecked(m_wb, name));
            break;
        case Holder::Scheme:
            ini.writeInteger(section, key, m_schemeIndex);
            break;
        }
    }
    return ini.save(path, error);
}

bool SettingsDialog::saveAtExit() {
    if (pluginsEnabled()) m_wb.commands().run(QStringLiteral("PluginsUnloadAll"));
    QString error;
    if (saveTo(settingsFile(), &error)) return true;
    // The previous file is left as it was; say so rather than lose the settings silently.
    m_wb.dialogs().message(error + QStringLiteral("\nНастройки не сохранены."), Dialogs::Icon::Error);
    return false;
}
