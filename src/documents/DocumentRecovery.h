#pragma once
#include <QElapsedTimer>
#include <QLockFile>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <memory>

class Documents;
class QTimer;
class Workbench;

// Unsaved work kept against a crash. A few seconds after the last change of a modified
// document its text goes to a snapshot in the per-user folder, written on a worker thread
// through a temporary file and a rename; the window's thread only copies the editor's buffer.
// Each process names its own snapshot and holds a lock beside it, so only snapshots whose owner
// is gone are offered back at the next start (after the window has painted).
class DocumentRecovery : public QObject {
    Q_OBJECT
public:
    DocumentRecovery(Workbench& wb, Documents& docs, QObject* parent = nullptr);
    // A close that passed the save prompt takes the snapshot with it; a program ended otherwise
    // (a signal, the session's end) leaves the unsaved work for the next start.
    ~DocumentRecovery() override;

    static constexpr int kDelayMs = 3000;
    // Typing without a pause still gets a snapshot this often.
    static constexpr int kMaxWaitMs = 30000;
    // Recovery/ in the program's writable folder, created owner-only.
    static QString folder();
    QString snapshotPath() const { return m_path; }

    // The close check passed (saved, or the changes discarded).
    void closeApproved() { m_closeApproved = true; }
    // Copies the text now and writes it in the background (the timer's work).
    void snapshotNow();
    // Until every background write and removal is through.
    void waitForWrites();
    // Offers each snapshot whose owner is gone: Yes restores it, No removes it.
    void offerSnapshots();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onEdited();
    void onStatus();
    void removeSnapshot();
    bool lockOwn();
    // One snapshot of a dead owner; false when the user put it off (the save prompt cancelled).
    bool offer(const QString& path, QLockFile& lock);

    Workbench& m_wb;
    Documents& m_docs;
    QTimer* m_timer = nullptr;
    QElapsedTimer m_waiting; // since the first change the timer has not yet written
    QThreadPool m_pool;      // one thread: writes and removals in the order asked
    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    bool m_live = false; // a snapshot of unsaved changes is on disk (or on its way)
    bool m_closeApproved = false;
    bool m_offered = false;
};
