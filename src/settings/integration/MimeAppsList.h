#pragma once
#include <QString>
#include <QStringList>

// A mimeapps.list file: the groups "Default Applications", "Added Associations" and "Removed
// Associations" with one list of desktop entry ids per MIME type. Only the keys changed are
// rewritten; every other line stays as it was.
class MimeAppsList {
public:
    explicit MimeAppsList(const QString& path);

    // A missing file reads as empty. False with *error for a file that exists but cannot be read.
    bool load(QString* error);
    bool save(QString* error) const; // through a temporary file and a rename
    bool changed() const { return m_changed; }

    QStringList values(const QString& group, const QString& type) const;
    // An empty list removes the key.
    void setValues(const QString& group, const QString& type, const QStringList& ids);

    static QString defaultsGroup() { return QStringLiteral("Default Applications"); }
    static QString addedGroup() { return QStringLiteral("Added Associations"); }

    // The user's own file, $XDG_CONFIG_HOME/mimeapps.list.
    static QString userFile();
    // The default application for type along the freedesktop lookup order (desktop-
    // specific files first, then the user's, the system's and the data folders'): the first id
    // listed whose desktop entry is installed; empty when none is.
    static QString defaultApplication(const QString& type);
    // The file of an installed desktop entry id, empty when there is none.
    static QString desktopEntryFile(const QString& id);

private:
    QString m_path;
    QStringList m_lines;
    bool m_changed = false;
};
