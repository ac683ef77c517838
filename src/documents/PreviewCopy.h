#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

// What is known about a file the preview writes over before the user saves: its bytes before
// the first such write are kept beside this record, and the hashes of what the preview wrote
// tell whether the file still holds only the preview's text when the copy is to go back.
struct PreviewCopy {
    QString file;        // absolute
    bool existed = true; // false: the preview's write made the file
    QByteArray original; // BLAKE2b-256 of the kept bytes
    QByteArray previous; // of the preview's last write that went through; empty before it
    QByteArray written;  // of the preview's latest write (through, or under way at a crash)

    enum class State { Original, Preview, Changed };
    // Compares the file on disk with the hashes above.
    State stateOfFile() const;
    // Puts the kept bytes (copyPath) back over the file through the save's own write, or
    // removes a file the preview made. Only a file in State::Preview is touched; a kept copy
    // whose bytes do not match its hash is refused. The error is Russian.
    bool putBack(const QString& copyPath, QString* error) const;

    // Through a temporary file and a rename, owner-only.
    bool write(const QString& path, QString* error) const;
    // False for a file that is not a whole record of this program.
    static bool read(const QString& path, PreviewCopy* out);

    // Of bytes in two parts (as the preview writes them).
    static QByteArray hashOf(QByteArrayView head, QByteArrayView body);
    // Of a device read to its end; empty when reading fails.
    static QByteArray hashOf(QIODevice* device);
    // Of a file; empty for a missing or unreadable one.
    static QByteArray hashOfFile(const QString& path);
    // Copies a file to copyPath (temporary file and rename, owner-only) and gives the hash of
    // the bytes copied.
    static bool copyFile(const QString& path, const QString& copyPath, QByteArray* hash, QString* error);
};
