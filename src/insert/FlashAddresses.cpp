/*
 * Reads two Flash addresses either as built-in defaults from the settings table or as values from
 * the workbench's settings; both ways use the same keys, so a renamed key must change in both.
 */
#include "insert/FlashAddresses.h"
#include "core/SettingsTable.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"

namespace FlashAddresses {

QString defaultCodebase() {
    return SettingsTable::defaultValue(QStringLiteral("FlashCodebase")).toString();
}

QString defaultPluginsPage() {
    return SettingsTable::defaultValue(QStringLiteral("FlashPluginsPage")).toString();
}

QString codebase(Workbench& wb) {
    return wb.settings().stringValue(QStringLiteral("FlashCodebase"));
}

QString pluginsPage(Workbench& wb) {
    return wb.settings().stringValue(QStringLiteral("FlashPluginsPage"));
}

} // namespace FlashAddresses
