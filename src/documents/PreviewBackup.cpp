#include "documents/PreviewBackup.h"

#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QUuid>
#include <QWidget>

namespace {

const QString kRecord = QStringLiteral(".info");
const QString kCopy = QStringLiteral(".copy");
const QString kLock = QStringLiteral(".lock");

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString absolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

void removeFiles(const QString& base) {
    QFile::remove(base + kRecord);
    QFile::remove(base + kCopy);
}

QString changedLine(const QString& file) {
    return QStringLiteral("Файл %1 изменён после предварительного просмотра, поэтому его прежнее "
                          "содержимое не возвращено: файл оставлен как есть.")
        .arg(native(file));
}

QString failedLine(const QString& file, const QString& copy, const QString& why) {
    return QStringLiteral("Не удалось вернуть файлу %1 содержимое, которое он имел до предварительного "
                          "просмотра: %2 Копия сохранена в %3.")
        .arg(native(file), why, native(copy));
}

} // namespace

PreviewBackup::PreviewBackup(Workbench& wb, QObject* parent) : QObject(parent), m_wb(wb) {
    setObjectName(QStringLiteral("PreviewBackup"));
    // Named now, the folder made at the first copy: start-up writes nothing.
    m_base = AppPaths::writableFile(QStringLiteral("PreviewBackup/")) +
             QStringLiteral("%1-%2")
                 .arg(QCoreApplication::applicationPid())
                 .arg(QUuid::createUuid().toString(QUuid::Id128).left(12));
    // Left copies wait for the window's first paint.
    if (wb.window()) qApp->installEventFilter(this);
}

PreviewBackup::~PreviewBackup() {
    qApp->removeEventFilter(this);
    // A copy still kept is the next start's to put back; its owner is gone then.
    if (m_lock) m_lock->unlock();
}

QString PreviewBackup::folder() {
    const QString dir = AppPaths::writableFile(QStringLiteral("PreviewBackup/"));
    if (!QFileInfo::exists(dir)) {
        QDir().mkpath(dir);
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return dir;
}

bool PreviewBackup::eventFilter(QObject* watched, QEvent* event) {
    if (!m_started && event->type() == QEvent::Paint && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == m_wb.window()) {
        m_started = true;
        qApp->removeEventFilter(this);
        // After the paint has reached the screen.
        QTimer::singleShot(0, this, &PreviewBackup::restoreLeftCopies);
    }
    return QObject::eventFilter(watched, event);
}

bool PreviewBackup::lockOwn() {
    if (m_lock) return true;
    folder();
    auto lock = std::make_unique<QLockFile>(m_base + kLock);
    lock->setStaleLockTime(0); // a live owner is never stale, however long it runs
    if (!lock->tryLock(0)) return false;
    m_lock = std::move(lock);
    return true;
}

bool PreviewBackup::beforeWrite(const QString& path, QByteArrayView head, QByteArrayView body,
                                QString* error) {
    const QString file = absolute(path);
    auto fail = [&](const QString& why) {
        if (error)
            *error = QStringLiteral("Предварительный просмотр не записан в файл %1: не удалось сохранить "
                                    "копию файла. %2")
                         .arg(native(file), why);
        return false;
    };
    // The document left that file without an open or a save (a new name): it gets its copy back.
    if (m_held && m_copy.file != file && !putBack())
        return fail(QStringLiteral("Копия файла %1 ещё не возвращена.").arg(native(m_copy.file)));
    if (!m_held) {
        if (!lockOwn()) return fail(QStringLiteral("Папка %1 занята.").arg(native(folder())));
        PreviewCopy c;
        c.file = file;
        c.existed = QFileInfo::exists(file);
        QString why;
        if (c.existed && !PreviewCopy::copyFile(file, copyPath(), &c.original, &why)) return fail(why);
        if (!c.existed) QFile::remove(copyPath());
        m_copy = c;
        m_lastWritten.clear();
    }
    // Written before the file, so that after a crash mid-write either of the preview's texts
    // counts as its own.
    m_copy.previous = m_lastWritten;
    m_copy.written = PreviewCopy::hashOf(head, body);
    QString why;
    if (!m_copy.write(recordPath(), &why)) {
        if (!m_held) QFile::remove(copyPath());
        return fail(why);
    }
    m_held = true;
    return true;
}

void PreviewBackup::written() {
    if (m_held) m_lastWritten = m_copy.written;
}

void PreviewBackup::drop() {
    if (!m_held) return;
    m_held = false;
    m_lastWritten.clear();
    removeFiles(m_base);
}

bool PreviewBackup::putBack() {
    if (!m_held) return true;
    const QString file = m_copy.file;
    switch (m_copy.stateOfFile()) {
    case PreviewCopy::State::Original:
        break;
    case PreviewCopy::State::Changed:
        m_wb.errors().report(changedLine(file));
        break;
    case PreviewCopy::State::Preview: {
        QString why;
        if (!m_copy.putBack(copyPath(), &why)) {
            const QString text = failedLine(file, copyPath(), why);
            m_wb.errors().report(text);
            m_wb.dialogs().message(text, Dialogs::Icon::Error, QStringLiteral("Ошибка"));
            return false;
        }
        emit fileRestored(file);
        break;
    }
    }
    drop();
    return true;
}

void PreviewBackup::restoreLeftCopies() {
    m_started = true;
    const QString where = AppPaths::writableFile(QStringLiteral("PreviewBackup/"));
    if (!QFileInfo::exists(where)) return; // nothing was ever kept
    const QDir dir(where);
    auto leftBehind = [&](const QString& base, QLockFile& lock) {
        lock.setStaleLockTime(0);
        // Held: its owner still runs. Taken: the owner is gone (a lock left by a dead process
        // counts as stale at once).
        return base != m_base && lock.tryLock(0);
    };
    for (const QString& name : dir.entryList({QStringLiteral("*") + kRecord}, QDir::Files, QDir::Time)) {
        const QString base = dir.filePath(name).chopped(kRecord.size());
        QLockFile lock(base + kLock);
        if (leftBehind(base, lock)) restoreLeft(base);
    }
    // Copies whose owner died before it wrote their record, and locks whose copy is gone.
    for (const QString& name :
         dir.entryList({QStringLiteral("*") + kCopy, QStringLiteral("*") + kLock}, QDir::Files)) {
        const QString base = dir.filePath(name).chopped(5);
        if (QFileInfo::exists(base + kRecord)) continue;
        QLockFile lock(base + kLock);
        if (leftBehind(base, lock)) QFile::remove(base + kCopy);
    }
}

void PreviewBackup::restoreLeft(const QString& base) {
    PreviewCopy c;
    if (!PreviewCopy::read(base + kRecord, &c)) {
        removeFiles(base); // not a whole record: there is no telling whose file it was
        return;
    }
    switch (c.stateOfFile()) {
    case PreviewCopy::State::Original:
        break;
    case PreviewCopy::State::Changed:
        m_wb.errors().report(changedLine(c.file));
        break;
    case PreviewCopy::State::Preview: {
        if (c.existed && PreviewCopy::hashOfFile(base + kCopy) != c.original) {
            // Another try would fail the same way.
            m_wb.errors().report(QStringLiteral("Не удалось вернуть файлу %1 содержимое, которое он имел до "
                                                "предварительного просмотра: копия %2 повреждена и удалена.")
                                     .arg(native(c.file), native(base + kCopy)));
            break;
        }
        QString why;
        if (!c.putBack(base + kCopy, &why)) {
            m_wb.errors().report(failedLine(c.file, base + kCopy, why));
            return; // kept for another try
        }
        m_wb.errors().report(
            c.existed ? QStringLiteral("Восстановлен файл %1: после аварийного завершения в нём оставался "
                                       "несохранённый текст предварительного просмотра.")
                            .arg(native(c.file))
                      : QStringLiteral("Удалён файл %1: его создал предварительный просмотр несохранённого "
                                       "документа перед аварийным завершением.")
                            .arg(native(c.file)));
        emit fileRestored(c.file);
        break;
    }
    }
    removeFiles(base);
}
