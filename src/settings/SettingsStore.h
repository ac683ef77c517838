#pragma once
#include "core/SettingsTable.h"
#include "core/SettingsView.h"

#include <QObject>
#include <QVector>
#include <functional>

class IniFile;

// The settings of one run, keyed by the settings table: each key of Settings.ini with its value,
// starting at the table's defaults. The settings dialog is a view bound to it: a control's change
// writes the store at once, and a change of the store sets the control, which then acts as after
// a change by the user. The rest of the program reads it through SettingsView.
class SettingsStore : public QObject, public SettingsView {
    Q_OBJECT
public:
    explicit SettingsStore(QObject* parent = nullptr);

    QVariant value(const QString& key) const override;
    // Takes the value in the key's type and emits changed() when it differs from the current
    // one. False for an unknown key.
    bool setValue(const QString& key, const QVariant& value) override;
    // Asks the settings dialog to show itself; false when there is none.
    bool showOptions(const QString& page) override;

    // Runs for each row once its value is placed; `changed` tells whether the value moved.
    using Placed = std::function<void(const SettingsTable::Row& row, bool changed)>;
    // Every key from the file, in load order; a missing or unreadable value gives the default.
    void load(const IniFile& ini, const Placed& placed = {});
    // Every key, in table order.
    void save(IniFile& ini) const;
    // Every key the reset covers back to its default, in table order.
    void reset(const Placed& placed = {});

signals:
    void changed(const QString& key, const QVariant& value);
    void optionsRequested(const QString& page);

private:
    bool place(const SettingsTable::Row& row, const QVariant& value);

    QVector<QVariant> m_values; // one per row of SettingsTable::rows()
};
