#pragma once
#include "platform/Dialogs.h"

#include <QString>

// The save dialog of documents (SaveDialog1); the open dialog is core's PageDialogs::openPage.
namespace DocumentDialogs {

Dialogs::FileSpec saveDialog(const QString& defaultExtension, const QString& directory,
                             const QString& fileName);

} // namespace DocumentDialogs
