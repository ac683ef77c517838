#pragma once
#include "platform/Dialogs.h"

#include <QString>

// The open-page dialog (OpenDialog1) that "Открыть" and "Открыть файл по курсору" share, and
// the filter text of the page dialogs.
namespace PageDialogs {

// Filters written as "name|masks|name|masks"; turned into Qt filter text (masks in
// parentheses, blank-separated, "*.*" meaning every file).
QString qtFilter(const QString& pairs);

Dialogs::FileSpec openPage();

} // namespace PageDialogs
