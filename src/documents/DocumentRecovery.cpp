#include "documents/DocumentRecovery.h"

#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "documents/RecoverySnapshot.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QUuid>
#include <QWidget>

namespace {

const QString kSuffix = QStringLiteral(".snapshot");

QString lockPathOf(const QString& snapshot) {
    return snapshot.left(snapshot.size() - kSuffix.size()) + QStringLiteral(".lock");
}

} // namespace

DocumentRecovery::DocumentRecovery(Workbench& wb, Documents& docs, QObject* parent)
    : QObject(parent ? parent : &docs), m_wb(wb), m_docs(docs) {
    setObjectName(QStringLiteral("DocumentRecovery"));
    m_pool.setMaxThreadCount(1);
    m_timer = new QTimer(this);
    m_timer->setSingleShot(true);
    m_timer->setInterval(kDelayMs);
    connect(m_timer, &QTimer::timeout, this, &DocumentRecovery::snapshotNow);
    EditorSurface& ed = wb.editor();
    connect(&ed, &EditorSurface::textEdited, this, &DocumentRecovery::onEdited);
    connect(&ed, &EditorSurface::statusChanged, this, &DocumentRecovery::onStatus);
    connect(&docs, &Documents::formatChanged, this, &DocumentRecovery::onEdited);
    // Per process: two running copies never write, or offer, each other's snapshot.
    // Named now, the folder made at the first snapshot: start-up writes nothing.
    m_path = AppPaths::writableFile(QStringLiteral("Recovery/")) +
             QStringLiteral("%1-%2%3")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QUuid::createUuid().toString(QUuid::Id128).left(12), kSuffix);
    // The offer waits for the window's first paint.
    if (wb.window()) qApp->installEventFilter(this);
}

DocumentRecovery::~DocumentRecovery() {
    qApp->removeEventFilter(this);
    if (!m_live || m_closeApproved) removeSnapshot();
    m_pool.waitForDone();
    // A snapshot left for the next start needs no lock: its owner is gone then.
    if (m_lock) m_lock->unlock();
}

QString DocumentRecovery::folder() {
    const QString dir = AppPaths::writableFile(QStringLiteral("Recovery/"));
    if (!QFileInfo::exists(dir)) {
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return dir;
}

bool DocumentRecovery::eventFilter(QObject* watched, QEvent* event) {
    if (!m_offered && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == m_wb.window()) {
        m_offered = true;
        qApp->removeEventFilter(this);
        // After the paint has reached the screen.
        QTimer::singleShot(0, this, &DocumentRecovery::offerSnapshots);
    }
    return QObject::eventFilter(watched, event);
}

void DocumentRecovery::onEdited() {
    if (!m_wb.editor().isModified()) return;
    if (!m_waiting.isValid()) m_waiting.start();
    if (m_waiting.elapsed() >= kMaxWaitMs)
        snapshotNow();
    else
        m_timer->start();
}

void DocumentRecovery::onStatus() {
    // Saved, or replaced by a text that is not modified: the snapshot has served.
    if (m_live && !m_wb.editor().isModified()) {
        m_timer->stop();
        removeSnapshot();
    }
}

bool DocumentRecovery::lockOwn() {
    if (m_lock) return true;
    folder();
    auto lock = std::make_unique<QLockFile>(lockPathOf(m_path));
    lock->setStaleLockTime(0); // a live owner is never stale, however long it runs
    if (!lock->tryLock(0)) return false;
    m_lock = std::move(lock);
    return true;
}

void DocumentRecovery::snapshotNow() {
    m_timer->stop();
    m_waiting.invalidate();
    EditorSurface& ed = m_wb.editor();
    if (!ed.isModified()) {
        if (m_live) removeSnapshot();
        return;
    }
    if (!lockOwn()) return; // no safe place to write: the work stays only in memory
    RecoverySnapshot s;
    s.name = m_wb.currentFileName();
    s.file = m_docs.diskPath();
    s.fileStamp = m_docs.diskStamp();
    s.format = m_docs.format();
    const QByteArray header = s.header();
    // The one cost on the window's thread: the editor's buffer copied in one piece.
    QByteArray text = ed.textView().toByteArray();
    const QString path = m_path;
    m_live = true;
    m_pool.start([path, header, text = std::move(text)] {
        QString error;
        if (!RecoverySnapshot::write(path, header, text, &error)) qWarning("%s", qPrintable(error));
    });
}

void DocumentRecovery::removeSnapshot() {
    m_live = false;
    const QString path = m_path;
    m_pool.start([path] { QFile::remove(path); });
}

void DocumentRecovery::waitForWrites() {
    m_pool.waitForDone();
}

void DocumentRecovery::offerSnapshots() {
    m_offered = true;
    const QString where = AppPaths::writableFile(QStringLiteral("Recovery/"));
    if (!QFileInfo::exists(where)) return; // nothing was ever kept
    const QDir dir(where);
    const QStringList names = dir.entryList({QStringLiteral("*") + kSuffix}, QDir::Files, QDir::Time);
    for (const QString& name : names) {
        const QString path = dir.filePath(name);
        if (path == m_path) continue;
        QLockFile lock(lockPathOf(path));
        lock.setStaleLockTime(0);
        // Held: its owner still runs. Taken: the owner is gone (a lock left by a dead process
        // counts as stale at once).
        if (!lock.tryLock(0)) continue;
        if (!offer(path, lock)) break;
    }
    // Locks whose snapshot went with their owner's crash.
    for (const QString& name : dir.entryList({QStringLiteral("*.lock")}, QDir::Files)) {
        const QString path = dir.filePath(name);
        if (path == lockPathOf(m_path) || QFileInfo::exists(path.left(path.size() - 5) + kSuffix)) continue;
        QLockFile lock(path);
        lock.setStaleLockTime(0);
        if (lock.tryLock(0)) lock.unlock();
    }
}

bool DocumentRecovery::offer(const QString& path, QLockFile& lock) {
    RecoverySnapshot s;
    if (!RecoverySnapshot::read(path, &s)) {
        QFile::remove(path); // not a whole snapshot: nothing to bring back
        return true;
    }
    const QString when = QFileInfo(path).lastModified().toString(QStringLiteral("dd.MM.yyyy HH:mm"));
    const Dialogs::Answer a = m_wb.dialogs().ask(
        QStringLiteral("Работа Pagelor завершилась аварийно. Остались несохранённые изменения документа "
                       "%1 (%2). Восстановить их?\n\nДа: документ откроется с изменениями, и его можно "
                       "будет сохранить. Нет: изменения будут удалены.")
            .arg(QDir::toNativeSeparators(s.name), when),
        Dialogs::Buttons::YesNo, Dialogs::Icon::Question, QStringLiteral("Восстановление документа"));
    if (a == Dialogs::No) {
        QFile::remove(path);
        return true;
    }
    if (a != Dialogs::Yes) return true; // the box closed without an answer: ask next time
    if (!m_docs.checkFileSave()) return false;
    m_docs.restoreText(s.name, s.file, s.fileStamp, s.format, s.utf8);
    m_wb.history().append(QStringLiteral("Восстановлен документ ") + s.name);
    // Ours now: written under this process's name before the old one goes.
    snapshotNow();
    waitForWrites();
    QFile::remove(path);
    lock.unlock();
    return true;
}
