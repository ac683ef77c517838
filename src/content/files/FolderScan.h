#pragma once
#include <QString>
#include <QStringList>

// One look at a folder for a file list: the names of its regular files that match a mask
// ("*.html;*.htm", "*.*" = every file; case-insensitive), sorted. Safe to run off the window's
// thread: it touches no widget.
namespace FolderScan {

struct Result {
    QStringList names; // sorted by lessName()
    QString error;     // Russian, when the folder could not be read; names is then empty
};

Result scan(const QString& folder, const QString& mask);

// The lists' order: case-insensitive, then case-sensitive so that the order is total.
bool lessName(const QString& a, const QString& b);

} // namespace FolderScan
