#pragma once
#include "documents/PreviewCopy.h"

#include <QByteArrayView>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class Workbench;

// A file the preview writes over before the user saves, kept as it was. The first preview write
// after an open or a save copies the file into PreviewBackup/ in the per-user folder; discarding
// the changes puts the copy back, a save over the file lets it go. Each process keeps its own
// copy under a lock beside it, so only copies whose owner is gone are put back at the next start
// (after the window has painted), and only over a file that still holds what the preview wrote.
class PreviewBackup : public QObject {
    Q_OBJECT
public:
    PreviewBackup(Workbench& wb, QObject* parent);
    // A program ended without the close check leaves its copy for the next start.
    ~PreviewBackup() override;

    // PreviewBackup/ in the program's writable folder, created owner-only.
    static QString folder();
    QString copyPath() const { return m_base + QStringLiteral(".copy"); }
    QString recordPath() const { return m_base + QStringLiteral(".info"); }
    // The file a copy is kept for (absolute); empty when none.
    QString heldFor() const { return m_held ? m_copy.file : QString(); }

    // Before the preview's bytes go over path: the first time a copy of the file, every time the
    // hash of what is about to be written. False, with the reason, when no copy could be kept:
    // the write must not go on then.
    bool beforeWrite(const QString& path, QByteArrayView head, QByteArrayView body, QString* error);
    // The write beforeWrite let through is on disk.
    void written();
    // The changes were discarded: the copy goes back over a file that holds the preview's text.
    // False when that failed: the user is told and the copy stays for another try.
    bool putBack();
    // The document was saved over the file: the copy has served.
    void drop();
    // Puts back the copies of owners that are gone, each line in the error console.
    void restoreLeftCopies();

signals:
    // The file holds its kept bytes again (or, made by the preview, is gone).
    void fileRestored(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool lockOwn();
    void restoreLeft(const QString& base);

    Workbench& m_wb;
    QString m_base; // folder + "<pid>-<id>"; the copy, its record and its lock add a suffix
    std::unique_ptr<QLockFile> m_lock;
    PreviewCopy m_copy;
    QByteArray m_lastWritten; // hash of the preview's last write that went through
    bool m_held = false;
    bool m_started = false;
};
