#pragma once
#include "settings/integration/IntegrationTable.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

// What goes into each file of the integration table, for one copy of the program.
namespace IntegrationEntries {

struct Target {
    QString program; // the program file, a full path
    QString folder;  // its folder, trailing '/'
    QString icon;    // an icon file, or a theme icon name
};

// Pagelor's own entry serves the applications menu (shown) and the "Open with" lists of the
// page types; either makes it exist.
struct ProgramEntry {
    bool shown = false;
    bool pageTypes = false;
};

QByteArray build(IntegrationTable::Content content, const Target& target, const ProgramEntry& entry = {});

// The types "Редактировать в Pagelor" offers itself for, and the web page types.
QStringList editTypes();
QStringList pageTypes();

// The menu file holding the given entry ids (without them: the bare folder).
QByteArray menuFile(const QStringList& ids);
// One include line of the menu file.
QString menuInclude(const QString& id);

// The address in a "Pagelor Home Page.url" shortcut ([InternetShortcut] URL=), empty if none.
QString shortcutUrl(const QString& path);

} // namespace IntegrationEntries
