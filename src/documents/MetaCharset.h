#pragma once
#include "platform/Codec.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

// The charset a page declares in its head: <meta charset="..."> or the content of
// <meta http-equiv="Content-Type" content="text/html; charset=...">.
namespace MetaCharset {

// How far into the page a declaration counts (browsers look about this far).
constexpr qsizetype kHeadBytes = 4096;

// The declared label as written, lower case; empty when the head declares none.
QString declared(QByteArrayView head);
// The encoding a label names, when it is one the program knows ("cp1251", "utf8", "koi8-r", ...).
std::optional<Codec::Encoding> encodingOf(const QString& label);
// Whether text read in `read` agrees with a page that declares `declared`. An ASCII-only text
// agrees with every ASCII-compatible label.
bool agrees(Codec::Encoding declared, Codec::Encoding read, bool asciiOnly);

} // namespace MetaCharset
