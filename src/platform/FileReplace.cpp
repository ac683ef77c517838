#include "platform/FileReplace.h"

#include "platform/AppPaths.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include <cerrno>
#include <climits>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace FileReplace {

namespace {

constexpr mode_t kModeBits = 07777;

QString native(const QByteArray& path) {
    return QDir::toNativeSeparators(QFile::decodeName(path));
}

// A Russian clause for what the system said, never its English text.
QString reason(int err) {
    switch (err) {
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав доступа");
    case ENOENT:
        return QStringLiteral("папка не найдена");
    case ENOTDIR:
        return QStringLiteral("часть пути не является папкой");
    case EISDIR:
        return QStringLiteral("это папка");
    case EROFS:
        return QStringLiteral("файловая система доступна только для чтения");
    case ENOSPC:
        return QStringLiteral("на диске нет места");
    case EDQUOT:
        return QStringLiteral("превышена дисковая квота");
    case EFBIG:
        return QStringLiteral("превышен допустимый размер файла");
    case ENAMETOOLONG:
        return QStringLiteral("слишком длинное имя");
    case ELOOP:
        return QStringLiteral("слишком много символических ссылок");
    case EIO:
        return QStringLiteral("ошибка ввода-вывода");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("файл занят");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("открыто слишком много файлов");
    case ENOMEM:
        return QStringLiteral("недостаточно памяти");
    default:
        return QStringLiteral("системная ошибка %1").arg(err);
    }
}

bool fail(QString* error, const QString& path, const QString& why) {
    if (error)
        *error = QStringLiteral("Не удалось записать файл %1: %2.").arg(QDir::toNativeSeparators(path), why);
    return false;
}

QByteArray folderOf(const QByteArray& path) {
    const qsizetype slash = path.lastIndexOf('/');
    if (slash < 0) return QByteArrayLiteral(".");
    if (slash == 0) return QByteArrayLiteral("/");
    return path.left(slash);
}

QByteArray nameOf(const QByteArray& path) {
    return path.mid(path.lastIndexOf('/') + 1);
}

// The file a path names: symbolic links followed to the end; a dangling link gives the file
// it would create. Not normalised, since ".." after a linked folder is the kernel's to resolve.
bool resolve(const QByteArray& path, QByteArray* target, int* err) {
    QByteArray p = path;
    for (int depth = 0; depth < 40; ++depth) {
        struct stat st {};
        if (::lstat(p.constData(), &st) != 0) {
            if (errno != ENOENT) {
                *err = errno;
                return false;
            }
            *target = p;
            return true;
        }
        if (!S_ISLNK(st.st_mode)) {
            *target = p;
            return true;
        }
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(p.constData(), buf, sizeof buf);
        if (n < 0) {
            *err = errno;
            return false;
        }
        QByteArray link(buf, n);
        if (!link.startsWith('/')) link = folderOf(p) + '/' + link;
        p = link;
    }
    *err = ELOOP;
    return false;
}

bool writable(const QByteArray& path, const struct stat& st, int how) {
    return (st.st_mode & 0222) != 0 && ::faccessat(AT_FDCWD, path.constData(), how, AT_EACCESS) == 0;
}

bool writeAll(int fd, QByteArrayView bytes, off_t at) {
    const char* p = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::pwrite(fd, p, size_t(qMin<qsizetype>(left, qsizetype(1) << 30)), at);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        at += n;
        left -= n;
    }
    return true;
}

// The new content: a head (a BOM) and a body written after it, so a caller need not join them.
struct Content {
    QByteArrayView head;
    QByteArrayView body;
    qsizetype size() const { return head.size() + body.size(); }
};

bool writeContent(int fd, const Content& c) {
    return writeAll(fd, c.head, 0) && writeAll(fd, c.body, off_t(c.head.size()));
}

bool readAll(const QByteArray& path, QByteArray* out, int* err) {
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        *err = errno;
        return false;
    }
    QByteArray data;
    char buf[64 * 1024];
    for (;;) {
        const ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0) {
            if (errno == EINTR) continue;
            *err = errno;
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        data.append(buf, n);
    }
    ::close(fd);
    *out = std::move(data);
    return true;
}

void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

QByteArray randomSuffix() {
    static const char kChars[] = "abcdefghijklmnopqrstuvwxyz0123456789";
    QByteArray s(8, Qt::Uninitialized);
    for (char& c : s)
        c = kChars[QRandomGenerator::global()->bounded(int(sizeof kChars - 1))];
    return s;
}

// Does the file carry anything a new inode would not get (ACLs, other extended attributes)?
bool hasExtendedAttributes(const QByteArray& path) {
    const ssize_t n = ::listxattr(path.constData(), nullptr, 0);
    return n > 0;
}

enum class Renamed { Done, Failed, NotKept };

// The temporary file beside the target, synced with the target's owner, group and mode, then
// renamed over it. NotKept when the folder takes no new file or the new file cannot carry the
// old one's owner, group and mode: the caller writes in place instead.
Renamed writeByRename(const QByteArray& target, const Content& bytes, const struct stat* old, int* err) {
    const QByteArray folder = folderOf(target);
    QByteArray temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = folder + "/." + nameOf(target) + '.' + randomSuffix();
        // A private file until it has the old mode: its content may be private too.
        fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOCTTY, old ? 0600 : 0666);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        *err = errno;
        return old ? Renamed::NotKept : Renamed::Failed;
    }
    auto discard = [&](Renamed r, int e) {
        ::close(fd);
        ::unlink(temp.constData());
        *err = e;
        return r;
    };
    if (!writeContent(fd, bytes)) return discard(Renamed::Failed, errno);
    if (old) {
        // Owner and group before the mode: a change of owner clears the set-id bits.
        struct stat now {};
        if (::fstat(fd, &now) != 0) return discard(Renamed::Failed, errno);
        const uid_t uid = now.st_uid == old->st_uid ? uid_t(-1) : old->st_uid;
        const gid_t gid = now.st_gid == old->st_gid ? gid_t(-1) : old->st_gid;
        if ((uid != uid_t(-1) || gid != gid_t(-1)) && ::fchown(fd, uid, gid) != 0)
            return discard(Renamed::NotKept, errno);
        if (::fchmod(fd, old->st_mode & kModeBits) != 0) return discard(Renamed::NotKept, errno);
        // The system may drop a set-group-id bit it does not allow; then the rename would lose it.
        if (::fstat(fd, &now) != 0) return discard(Renamed::Failed, errno);
        if ((now.st_mode & kModeBits) != (old->st_mode & kModeBits) || now.st_uid != old->st_uid ||
            now.st_gid != old->st_gid)
            return discard(Renamed::NotKept, EPERM);
    }
    if (::fsync(fd) != 0) return discard(Renamed::Failed, errno);
    if (::close(fd) != 0) {
        *err = errno;
        ::unlink(temp.constData());
        return Renamed::Failed;
    }
    if (::rename(temp.constData(), target.constData()) != 0) {
        *err = errno;
        ::unlink(temp.constData());
        return old ? Renamed::NotKept : Renamed::Failed;
    }
    syncFolder(folder);
    return Renamed::Done;
}

// A copy of the old bytes, complete and synced before the file is touched.
bool keepCopy(const QByteArray& target, const QByteArray& old, QByteArray* copy, int* err) {
    const QByteArray folder = QFile::encodeName(backupFolder());
    const QByteArray base =
        folder + '/' + nameOf(target) + '.' +
        QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")).toLatin1();
    int fd = -1;
    for (int n = 0; n < 1000 && fd < 0; ++n) {
        *copy = n == 0 ? base : base + '-' + QByteArray::number(n);
        fd = ::open(copy->constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW | O_NOCTTY, 0600);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        *err = errno;
        return false;
    }
    if (!writeAll(fd, old, 0) || ::fsync(fd) != 0) {
        *err = errno;
        ::close(fd);
        ::unlink(copy->constData());
        return false;
    }
    ::close(fd);
    syncFolder(folder);
    return true;
}

bool writeInPlace(const QString& path, const QByteArray& target, const Content& bytes, const struct stat& st,
                  ReadOnly readOnly, QString* error) {
    int fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    // A read-only file of one's own that the user agreed to replace: writable for the open only.
    if (fd < 0 && errno == EACCES && readOnly == ReadOnly::Replace && st.st_uid == ::geteuid() &&
        ::chmod(target.constData(), (st.st_mode & kModeBits) | S_IWUSR) == 0) {
        fd = ::open(target.constData(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
        const int e = errno;
        ::chmod(target.constData(), st.st_mode & kModeBits);
        errno = e;
    }
    if (fd < 0) return fail(error, path, reason(errno));

    QByteArray old;
    QByteArray copy;
    int err = 0;
    if (!readAll(target, &old, &err)) {
        ::close(fd);
        return fail(error, path,
                    QStringLiteral("не удалось прочитать прежнее содержимое, чтобы сохранить его копию (%1)")
                        .arg(reason(err)));
    }
    if (!old.isEmpty() && !keepCopy(target, old, &copy, &err)) {
        ::close(fd);
        return fail(error, path,
                    QStringLiteral("не удалось сохранить копию прежнего содержимого в папке %1 (%2)")
                        .arg(QDir::toNativeSeparators(backupFolder()), reason(err)));
    }

    if (!writeContent(fd, bytes) || ::ftruncate(fd, off_t(bytes.size())) != 0 || ::fsync(fd) != 0) {
        err = errno;
        // Put the old bytes back; only when that fails too does the copy stay.
        const bool restored =
            writeAll(fd, old, 0) && ::ftruncate(fd, off_t(old.size())) == 0 && ::fsync(fd) == 0;
        ::close(fd);
        if (restored || copy.isEmpty()) {
            if (!copy.isEmpty()) ::unlink(copy.constData());
            return fail(error, path, reason(err));
        }
        return fail(
            error, path,
            QStringLiteral("%1. Прежнее содержимое файла сохранено в %2").arg(reason(err), native(copy)));
    }
    // A write by a user without the right to keep them clears the set-id bits; the owner may set them again.
    struct stat now {};
    if (::fstat(fd, &now) == 0 && (now.st_mode & kModeBits) != (st.st_mode & kModeBits) &&
        (now.st_uid == ::geteuid() || ::geteuid() == 0))
        ::fchmod(fd, st.st_mode & kModeBits);
    ::close(fd);
    if (!copy.isEmpty()) ::unlink(copy.constData());
    return true;
}

} // namespace

QString backupFolder() {
    const QString folder = AppPaths::writableFile(QStringLiteral("Backup"));
    const QByteArray f = QFile::encodeName(folder);
    if (::mkdir(f.constData(), 0700) != 0 && errno == EEXIST) {
        struct stat st {};
        // The copies may hold private text: the folder stays the user's own.
        if (::lstat(f.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::geteuid() &&
            (st.st_mode & 077) != 0)
            ::chmod(f.constData(), 0700);
    }
    return folder;
}

bool isReadOnly(const QString& path) {
    QByteArray target;
    int err = 0;
    if (!resolve(QFile::encodeName(path), &target, &err)) return false;
    struct stat st {};
    if (::stat(target.constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    return !writable(target, st, W_OK);
}

bool write(const QString& path, const QByteArray& bytes, QString* error, ReadOnly readOnly) {
    return write(path, QByteArrayView(), QByteArrayView(bytes), error, readOnly);
}

bool write(const QString& path, QByteArrayView head, QByteArrayView body, QString* error, ReadOnly readOnly) {
    const Content bytes{head, body};
    QByteArray target;
    int err = 0;
    if (!resolve(QFile::encodeName(path), &target, &err)) return fail(error, path, reason(err));
    struct stat st {};
    const bool exists = ::stat(target.constData(), &st) == 0;
    if (!exists && errno != ENOENT) return fail(error, path, reason(errno));
    if (!exists) {
        if (writeByRename(target, bytes, nullptr, &err) == Renamed::Done) return true;
        return fail(error, path, reason(err));
    }
    if (S_ISDIR(st.st_mode)) return fail(error, path, reason(EISDIR));
    if (!S_ISREG(st.st_mode)) return fail(error, path, QStringLiteral("это не обычный файл"));
    if (readOnly == ReadOnly::Refuse && !writable(target, st, W_OK))
        return fail(error, path, QStringLiteral("файл доступен только для чтения"));

    // A rename gives a new inode: the other names of a hard link would keep the old bytes, and
    // what the new file cannot carry (another user's ownership, extended attributes) would go.
    struct stat folder {};
    const QByteArray folderPath = folderOf(target);
    const bool renameKeeps = st.st_nlink == 1 && (::geteuid() == 0 || st.st_uid == ::geteuid()) &&
                             ::stat(folderPath.constData(), &folder) == 0 &&
                             writable(folderPath, folder, W_OK | X_OK) && !hasExtendedAttributes(target);
    if (renameKeeps) {
        switch (writeByRename(target, bytes, &st, &err)) {
        case Renamed::Done:
            return true;
        case Renamed::Failed:
            return fail(error, path, reason(err));
        case Renamed::NotKept:
            break;
        }
    }
    return writeInPlace(path, target, bytes, st, readOnly, error);
}

} // namespace FileReplace
