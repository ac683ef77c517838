#pragma once
#include <QString>
#include <QStringList>

// The per-user XDG folders and the two desktop helpers the integration runs. Every folder is
// read from the environment at each call (XDG_CONFIG_HOME, XDG_DATA_HOME, XDG_CONFIG_DIRS,
// XDG_DATA_DIRS with their defaults), so nothing is cached past a change.
namespace XdgTools {

QString configHome(); // no trailing '/'
QString dataHome();
QStringList configDirs();
QStringList dataDirs();

// The desktop folder as `xdg-user-dir DESKTOP` names it; empty when there is none (the helper
// answers the home folder itself, or a folder that does not exist).
QString desktopFolder();

// `xdg-mime default <entry> <type>`; false with a Russian *error when it did not run or failed.
bool setDefaultApplication(const QString& entry, const QString& type, QString* error);

// Runs a helper with an argument vector (no shell) and waits a few seconds for it; false when
// it is missing, hangs or fails. output gets what it printed.
bool run(const QString& program, const QStringList& arguments, QString* output, QString* error);

} // namespace XdgTools
