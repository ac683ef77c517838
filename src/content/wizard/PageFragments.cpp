/*
 * Builds the lines of a new HTML page from settings made one by one. The setters store ready
 * pieces of markup, empty when a setting is off, and page() joins them without changing any, so
 * the setters may come in any order and page() can be called repeatedly.
 */
#include "content/wizard/PageFragments.h"
#include "content/wizard/CharsetLines.h"

namespace {

// Indexed by Colour, so the names must keep the order of that enum.
const char* const kColourAttributes[PageFragments::ColourCount] = {"bgcolor", "text", "link", "vlink",
                                                                   "alink"};

QString quoted(const QString& s) {
    return QLatin1Char('"') + s + QLatin1Char('"');
}

} // namespace

void PageFragments::setColour(Colour which, const std::optional<QString>& hex) {
    // The leading blank is part of the piece, so pieces can be joined directly: #FF0000 for index
    // 0 is stored as a blank and bgcolor="#FF0000".
    m_colours[which] =
        hex ? QLatin1Char(' ') + QLatin1String(kColourAttributes[which]) + QLatin1Char('=') + quoted(*hex)
            : QString();
}

void PageFragments::setPicture(const QString& path) {
    m_picture = path.isEmpty() ? QString() : QStringLiteral(" background=") + quoted(path);
}

void PageFragments::setSound(const QString& path, const QString& repeats, int volume, int balance) {
    // No blank before "loop=": pages made by earlier versions read so.
    m_sound = path.isEmpty() ? QString()
                             : QStringLiteral("<bgsound src=") + quoted(path) + QStringLiteral("loop=") +
                                   repeats + QStringLiteral(" volume=") + QString::number(volume) +
                                   QStringLiteral(" balance=") + QString::number(balance) + QLatin1Char('>');
}

void PageFragments::setCharset(const QString& boxText) {
    // A text outside the table leaves the earlier charset line in force; a known entry without a
    // line clears it.
    if (const std::optional<QString> line = CharsetLines::line(boxText)) m_charset = *line;
}

QStringList PageFragments::page(const QString& title) const {
    QStringList lines{QStringLiteral("<HTML>"), QStringLiteral("<HEAD>"),
                      QStringLiteral(" <TITLE>") + title + QStringLiteral("</TITLE>")};
    if (!m_charset.isEmpty()) lines << m_charset;
    QString body = QStringLiteral("<BODY ");
    for (const QString& c : m_colours)
        body += c;
    // The sound line is added even when empty, so a page without sound has two empty lines in its
    // body.
    lines << QStringLiteral("</HEAD>") << body + m_picture + QLatin1Char('>') << m_sound << QString()
          << QStringLiteral("</BODY>") << QStringLiteral("</HTML>");
    return lines;
}
