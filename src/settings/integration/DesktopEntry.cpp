/*
 * Collects a desktop entry in memory as an ordered list of groups and turns it into file text at
 * the end. New keys go to the last group, so the order of calls is the order in the file. The
 * static helpers quote command words and recognise the mark that the output carries.
 */
#include "settings/integration/DesktopEntry.h"
#include "platform/DesktopValue.h"

DesktopEntry::DesktopEntry(const QString& type) : m_type(type) {
    // The main group exists from the start, so last() in set() and setList() has a group to
    // return.
    m_groups.append({QStringLiteral("Desktop Entry"), {{QStringLiteral("Type"), type}}});
}

DesktopEntry& DesktopEntry::set(const QString& key, const QString& value) {
    m_groups.last().second.append({key, escape(value)});
    return *this;
}

DesktopEntry& DesktopEntry::setList(const QString& key, const QStringList& items) {
    QString out;
    for (QString item : items) {
        item.replace(QLatin1Char(';'), QLatin1String("\\;"));
        out += escape(item) + QLatin1Char(';');
    }
    m_groups.last().second.append({key, out});
    return *this;
}

DesktopEntry& DesktopEntry::group(const QString& name) {
    m_groups.append({name, {}});
    return *this;
}

QByteArray DesktopEntry::text() const {
    QString out;
    for (qsizetype g = 0; g < m_groups.size(); ++g) {
        if (g > 0) out += QLatin1Char('\n');
        out += QLatin1Char('[') + m_groups[g].first + QStringLiteral("]\n");
        for (const auto& kv : m_groups[g].second)
            out += kv.first + QLatin1Char('=') + kv.second + QLatin1Char('\n');
        // The mark closes the first group, whatever groups follow, so it stays out of the action
        // groups.
        if (g == 0) out += markKey() + QStringLiteral("=true\n");
    }
    return out.toUtf8();
}

QString DesktopEntry::escape(const QString& value) {
    return DesktopValue::escape(value);
}

QString DesktopEntry::quoteArgument(const QString& argument) {
    static const QString reserved = QStringLiteral(" \t\n\"'\\><~|&;$*?#()`");
    // Quoting is decided in a pass of its own, because escaping depends on it: a$b c becomes "a\$b
    // c", while 50% needs no quotes and becomes 50%%. An empty argument becomes a pair of quotes,
    // so it does not vanish between spaces.
    bool quote = argument.isEmpty();
    for (const QChar c : argument)
        if (reserved.contains(c)) quote = true;
    QString out;
    for (const QChar c : argument) {
        if (c == QLatin1Char('%')) {
            out += QLatin1String("%%");
            continue;
        }
        if (quote && (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') ||
                      c == QLatin1Char('\\')))
            out += QLatin1Char('\\');
        out += c;
    }
    return quote ? QLatin1Char('"') + out + QLatin1Char('"') : out;
}

QString DesktopEntry::exec(const QString& program, const QStringList& arguments, const QString& fieldCode) {
    QStringList words{quoteArgument(program)};
    for (const QString& a : arguments)
        words << quoteArgument(a);
    // Added raw: quoteArgument() would turn %f into %%f, a literal percent sign.
    if (!fieldCode.isEmpty()) words << fieldCode;
    return words.join(QLatin1Char(' '));
}

bool DesktopEntry::isGenerated(const QByteArray& content) {
    // The .menu file carries the same mark in a comment.
    return content.contains((markKey() + QStringLiteral("=true")).toLatin1());
}
