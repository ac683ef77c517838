#pragma once
#include "documents/DocumentFile.h"
#include "documents/FileStamp.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

// An unsaved document kept on disk against a crash: a short header (name, file, form) and the
// editor's UTF-8 text as it is.
struct RecoverySnapshot {
    QString name;        // CurrentFileName
    QString file;        // the file the text was read from or last written to; empty for none
    FileStamp fileStamp; // that file's stamp then
    DocumentFormat format;
    QByteArray utf8;

    QByteArray header() const;
    // Writes header and text through a temporary file and a rename, owner-only; error in Russian.
    static bool write(const QString& path, const QByteArray& header, QByteArrayView text, QString* error);
    // False for a file that is not a whole snapshot of this program.
    static bool read(const QString& path, RecoverySnapshot* out);
};
