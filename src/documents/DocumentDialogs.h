#pragma once
#include "platform/Dialogs.h"

#include <QString>

// The open and save dialogs of documents (OpenDialog1, SaveDialog1).
namespace DocumentDialogs {

// Filters written as "name|masks|name|masks"; turned into Qt filter text (masks in
// parentheses, blank-separated, "*.*" meaning every file).
QString qtFilter(const QString& pairs);

Dialogs::FileSpec openDialog();
Dialogs::FileSpec saveDialog(const QString& defaultExtension, const QString& directory,
                             const QString& fileName);

} // namespace DocumentDialogs
