/*
 * Keeps the settings in a vector parallel to the table's rows: a key is looked up as a row, and
 * the row's position gives its slot. setValue(), load() and reset() all write through place(),
 * which converts to the row's type, drops a value equal to the current one and otherwise emits
 * changed(). load() and save() pick the matching INI call by the same type.
 */
#include "settings/SettingsStore.h"
#include "platform/IniFile.h"

#include <QMetaMethod>

using namespace SettingsTable;

namespace {
// Pointer distance from the first row, so r must be an element of rows() itself; a copy of a row
// would give a meaningless index.
qsizetype indexOf(const Row& r) {
    return &r - rows().constData();
}

// With one fixed type per key, the text "1" and the number 1 given to an Int key compare equal in
// place(). Text that is no number becomes 0.
QVariant typed(Type type, const QVariant& v) {
    switch (type) {
    case Type::Bool:
        return v.toBool();
    case Type::Int:
    case Type::Colour:
        return v.toInt();
    case Type::String:
        break;
    }
    return v.toString();
}

QString latin1(const char* s) {
    return QString::fromLatin1(s);
}
} // namespace

SettingsStore::SettingsStore(QObject* parent) : QObject(parent) {
    m_values.reserve(rows().size());
    for (const Row& r : rows())
        m_values.append(defaultValue(r));
}

QVariant SettingsStore::value(const QString& key) const {
    if (const Row* r = find(key)) return m_values.at(indexOf(*r));
    qWarning("Unknown setting \"%s\"", qPrintable(key));
    return {};
}

bool SettingsStore::setValue(const QString& key, const QVariant& value) {
    const Row* r = find(key);
    if (!r) {
        qWarning("Unknown setting \"%s\"", qPrintable(key));
        return false;
    }
    place(*r, value);
    return true;
}

bool SettingsStore::place(const Row& r, const QVariant& value) {
    QVariant& slot = m_values[indexOf(r)];
    const QVariant v = typed(r.type, value);
    if (slot == v) return false;
    // Stored before the signal goes out, so a listener that sets the same value again is stopped
    // by the comparison above; otherwise store and control could answer each other without end.
    slot = v;
    emit changed(latin1(r.key), v);
    return true;
}

bool SettingsStore::showOptions(const QString& page) {
    if (!isSignalConnected(QMetaMethod::fromSignal(&SettingsStore::optionsRequested))) return false;
    emit optionsRequested(page);
    return true;
}

void SettingsStore::load(const IniFile& ini, const Placed& placed) {
    const QString section = latin1(SettingsTable::section());
    for (const Row* r : loadOrder()) {
        const Row& row = *r;
        const QString key = latin1(row.key);
        const QVariant def = defaultValue(row);
        QVariant v;
        switch (row.type) {
        case Type::Bool:
            v = ini.readBool(section, key, def.toBool());
            break;
        case Type::Int:
        case Type::Colour:
            v = ini.readInteger(section, key, def.toInt());
            break;
        case Type::String:
            v = ini.readString(section, key, def.toString());
            break;
        }
        const bool moved = place(row, v);
        if (placed) placed(row, moved);
    }
}

void SettingsStore::save(IniFile& ini) const {
    const QString section = latin1(SettingsTable::section());
    for (const Row& r : rows()) {
        const QString key = latin1(r.key);
        const QVariant& v = m_values.at(indexOf(r));
        switch (r.type) {
        case Type::Bool:
            ini.writeBool(section, key, v.toBool());
            break;
        case Type::Int:
        case Type::Colour:
            ini.writeInteger(section, key, v.toInt());
            break;
        case Type::String:
            ini.writeString(section, key, v.toString());
            break;
        }
    }
}

void SettingsStore::reset(const Placed& placed) {
    for (const Row& r : rows()) {
        if (!r.reset) continue;
        const bool moved = place(r, defaultValue(r));
        if (placed) placed(r, moved);
    }
}
