#pragma once
#include "core/SettingsTable.h"

#include <QHash>
#include <QObject>
#include <QVariant>

class QRadioButton;
class SettingsStore;
class Workbench;

// Keeps the settings dialog's controls and the main-window items of the settings table in step
// with the store. A control's change writes the store at once; a change of the store sets the
// control, whose own handlers then run as after a change by the user. The main window's items
// (tool-bar visibility, check marks) write the store when they change as well.
class SettingsBinding : public QObject {
public:
    SettingsBinding(Workbench& wb, SettingsStore& store, QObject* parent);

    // Binds a control the table names (by its objectName; a check list binds its items), which
    // takes the store's value. Other controls are left alone.
    void bind(QObject* control);
    // Sets a main-window item to the store's value, whether or not that changed.
    void applyToMainItem(const SettingsTable::Row& row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // A radio button set off by a value leaves its group with none checked.
    static void setRadio(QRadioButton* r, bool value);
    void followMainItems();
    void show(const SettingsTable::Row& row, const QVariant& value);

    Workbench& m_wb;
    SettingsStore& m_store;
    QHash<QString, QObject*> m_controls;                     // key -> control (the list for its items)
    QHash<QObject*, const SettingsTable::Row*> m_visibility; // main-window widget -> its row
};
