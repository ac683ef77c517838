#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>

// Writes and removes the files the integration owns. A file is written through a temporary
// file and a rename, only when its content changes; a file that exists without the program's
// mark is the user's: it is neither replaced nor removed, and it is listed for the message.
class GeneratedFiles {
public:
    enum class Mode { Plain, Executable };

    // True when path now holds content (written or already there).
    bool put(const QString& path, const QByteArray& content, Mode mode = Mode::Plain);
    // Removes path when the program wrote it; true when it is gone or was never there.
    bool remove(const QString& path);

    static bool isOurs(const QString& path);
    // The whole file; empty with *ok false when it cannot be read or is too large to be ours.
    static QByteArray read(const QString& path, bool* ok = nullptr);
    // Replaces path with content through a temporary file; false with *error set.
    static bool replace(const QString& path, const QByteArray& content, QString* error,
                        Mode mode = Mode::Plain);

    // What the user is told after a run: files left alone, files that failed, other notes.
    void note(const QString& text) { m_notes << text; }
    void fail(const QString& text) { m_failures << text; }
    // A file of the user's where the program would have written its own.
    void keepForeign(const QString& path) {
        if (!m_foreign.contains(path)) m_foreign << path;
    }
    QStringList foreign() const { return m_foreign; }
    QStringList failures() const { return m_failures; }
    QStringList notes() const { return m_notes; }
    // The message for all of it, empty when there is nothing to say.
    QString report() const;
    void clear();

private:
    QStringList m_foreign;
    QStringList m_failures;
    QStringList m_notes;
};
