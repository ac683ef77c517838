#pragma once
#include <QString>

// Values of freedesktop desktop entries (.desktop, .directory, link files).
namespace DesktopValue {
// A string value: backslash, line breaks and tabs as escapes, a leading blank as \s; other
// control characters go, since the format has no escape for them.
QString escape(const QString& value);
} // namespace DesktopValue
