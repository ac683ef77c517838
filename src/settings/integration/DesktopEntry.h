#pragma once
#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

// The text of a freedesktop desktop entry (also a .directory file, a KDE service menu). Values
// are escaped as the format requires, and every entry the program writes carries the key
// X-Pagelor-Generated, so a later run can tell its own files from the user's.
class DesktopEntry {
public:
    explicit DesktopEntry(const QString& type);

    // Adds a key to the current group (the main group until group() is called).
    DesktopEntry& set(const QString& key, const QString& value);
    // A list value: each item escaped, ';' inside an item escaped, ';' after each item.
    DesktopEntry& setList(const QString& key, const QStringList& items);
    // Starts another group ("Desktop Action edit").
    DesktopEntry& group(const QString& name);

    // UTF-8 with LF line ends.
    QByteArray text() const;

    // A string value: backslash, line breaks and tabs as escapes, a leading blank as \s.
    static QString escape(const QString& value);
    // One argument of an Exec line, quoted when it holds a reserved character, with '"', '`',
    // '$' and '\\' escaped inside the quotes and '%' doubled. The result still goes through
    // escape() as the Exec value.
    static QString quoteArgument(const QString& argument);
    // The Exec value for program and its arguments, then the field code when not empty
    // ("%f": the file as one argument).
    static QString exec(const QString& program, const QStringList& arguments = {},
                        const QString& fieldCode = {});

    // The key that marks a file as written by the program.
    static QString markKey() { return QStringLiteral("X-Pagelor-Generated"); }
    static bool isGenerated(const QByteArray& content);

private:
    QString m_type;
    QList<QPair<QString, QList<QPair<QString, QString>>>> m_groups;
};
