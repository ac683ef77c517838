/*
 * Decides whether a path may be read at start-up and reads it within a byte limit, turning each
 * refusal into a short Russian clause. The check runs twice: mayRead() judges the path, then
 * readBytes() opens it and judges the open descriptor, since the path may lead to something else
 * by then. Both use judge(), so they refuse for the same reasons. An empty reason beside false
 * means the file is missing, which callers can treat as normal.
 */
#include "platform/StartupFile.h"

#include "platform/Codec.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace StartupFile {

namespace {

QString sizeText(qint64 bytes) {
    // Whole megabytes are shown as such and the rest as kilobytes rounded up: 1048576 gives "1
    // МБ", 65536 gives "64 КБ", and 1500 gives (1500 + 1023) / 1024 = "2 КБ".
    constexpr qint64 mb = qint64(1) << 20;
    if (bytes >= mb && bytes % mb == 0) return QStringLiteral("%1 МБ").arg(bytes / mb);
    return QStringLiteral("%1 КБ").arg((bytes + 1023) / 1024);
}

QString tooLarge(qint64 maxBytes) {
    return QStringLiteral("файл больше %1").arg(sizeText(maxBytes));
}

QString errnoReason(int e) {
    switch (e) {
    case ENOENT:
        return QStringLiteral("файл не найден");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на чтение");
    case ELOOP:
        return QStringLiteral("слишком много символических ссылок");
    case ENOTDIR:
        return QStringLiteral("часть пути не является папкой");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя");
    case EISDIR:
        return QStringLiteral("это папка, а не обычный файл");
    default:
        return QStringLiteral("ошибка чтения (код %1)").arg(e);
    }
}

// What stat() says about a file read at start-up: empty when it may be read.
QString judge(const struct stat& st, qint64 maxBytes) {
    if (!S_ISREG(st.st_mode)) {
        QString kind = QStringLiteral("не обычный файл");
        if (S_ISDIR(st.st_mode))
            kind = QStringLiteral("это папка");
        else if (S_ISFIFO(st.st_mode))
            kind = QStringLiteral("это именованный канал");
        else if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode))
            kind = QStringLiteral("это устройство");
        else if (S_ISSOCK(st.st_mode))
            kind = QStringLiteral("это сокет");
        return kind + QStringLiteral(", а не обычный файл");
    }
    if (st.st_size > maxBytes) return tooLarge(maxBytes);
    return {};
}

void set(QString* reason, const QString& text) {
    if (reason) *reason = text;
}

} // namespace

bool mayRead(const QString& path, qint64 maxBytes, QString* reason) {
    set(reason, QString());
    struct stat st {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0) {
        // An empty path never reaches stat(), so errno would be stale; it counts as a missing file
        // and leaves the reason empty.
        const int e = path.isEmpty() ? ENOENT : errno;
        if (e != ENOENT) set(reason, errnoReason(e));
        return false;
    }
    const QString why = judge(st, maxBytes);
    set(reason, why);
    return why.isEmpty();
}

bool readBytes(const QString& path, qint64 maxBytes, QByteArray* out, QString* reason) {
    if (!mayRead(path, maxBytes, reason)) return false;
    // O_NONBLOCK: should a pipe take the file's place after the check, the open still returns.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        const int e = errno;
        set(reason, e == ENOENT ? QString() : errnoReason(e));
        return false;
    }
    struct stat st {};
    // fstat() describes the file actually opened, whatever the path names by now.
    QString why = ::fstat(fd, &st) != 0 ? errnoReason(errno) : judge(st, maxBytes);
    QByteArray data;
    if (why.isEmpty()) {
        // The size may change while it is read: read to the end, but never past the limit.
        data.resize(qsizetype(qMin<qint64>(st.st_size, maxBytes) + 1));
        qsizetype got = 0;
        for (;;) {
            // The buffer starts one byte larger than the file, so an unchanged file meets its end
            // without growing it: 100 bytes fill 101, and the next read returns 0. A full buffer
            // means the file grew; 101 becomes 101 * 2 + 4096 = 4298, capped at maxBytes + 1.
            // Filling that last byte proves the file is over the limit.
            if (got == data.size()) {
                if (got > maxBytes) {
                    why = tooLarge(maxBytes);
                    break;
                }
                data.resize(qsizetype(qMin<qint64>(qint64(got) * 2 + 4096, maxBytes + 1)));
            }
            const ssize_t n = ::read(fd, data.data() + got, size_t(data.size() - got));
            // A signal interrupted the read before any data came, so it is tried again.
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                why = errnoReason(errno);
                break;
            }
            if (n == 0) break;
            got += n;
        }
        data.truncate(got);
    }
    ::close(fd);
    set(reason, why);
    // On failure *out keeps its old value; partial data is never handed over.
    if (!why.isEmpty()) return false;
    if (out) *out = std::move(data);
    return true;
}

bool readLines1251(const QString& path, qint64 maxBytes, QStringList* lines, QString* reason) {
    QByteArray bytes;
    if (!readBytes(path, maxBytes, &bytes, reason)) return false;
    if (lines) *lines = Codec::splitLines(Codec::decode1251(bytes));
    return true;
}

QString message(const QString& path, const QString& reason) {
    return QStringLiteral("Не удалось прочитать файл %1: %2.").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace StartupFile
