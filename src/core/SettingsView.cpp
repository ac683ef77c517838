/*
 * Answers each setting with its default from the settings table, for when no subclass supplies
 * stored values. The slot getters turn a slot number into that slot's key and then read it through
 * the virtual value(), so a subclass that overrides value() changes their answers too.
 */
#include "core/SettingsView.h"
#include "core/SettingsTable.h"

#include <QtGlobal>

using namespace SettingsTable;

QVariant SettingsView::value(const QString& key) const {
    if (const Row* r = find(key)) return defaultValue(*r);
    qWarning("Unknown setting \"%s\"", qPrintable(key));
    return {};
}

// The default table cannot be written, so the change is dropped and false tells the caller so.
bool SettingsView::setValue(const QString&, const QVariant&) {
    return false;
}

QString SettingsView::utilityName(int slot) const {
    // A slot outside 1..4 gives null here, which ends as an empty string.
    const ProgramSlot* s = utility(slot);
    return s ? stringValue(QString::fromLatin1(s->name)) : QString();
}
QString SettingsView::utilityPath(int slot) const {
    const ProgramSlot* s = utility(slot);
    return s ? stringValue(QString::fromLatin1(s->path)) : QString();
}
QString SettingsView::browserName(int slot) const {
    const ProgramSlot* s = browser(slot);
    return s ? stringValue(QString::fromLatin1(s->name)) : QString();
}
QString SettingsView::browserPath(int slot) const {
    const ProgramSlot* s = browser(slot);
    return s ? stringValue(QString::fromLatin1(s->path)) : QString();
}
bool SettingsView::utilityEnabled(int slot) const {
    const ProgramSlot* s = utility(slot);
    return s && boolValue(QString::fromLatin1(s->enabled));
}
bool SettingsView::browserEnabled(int slot) const {
    const ProgramSlot* s = browser(slot);
    return s && boolValue(QString::fromLatin1(s->enabled));
}
