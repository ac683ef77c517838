#include "platform/InstanceLock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Longest socket path that fits sockaddr_un with room to spare.
constexpr qsizetype kMaxSocketPath = 100;

QString safeName(const QString& name) {
    QString out;
    for (const QChar c : name)
        out += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') || c == QLatin1Char('_')
                   ? c
                   : QLatin1Char('_');
    return out.isEmpty() ? QStringLiteral("instance") : out;
}

QString baseName(const QString& name) {
    return safeName(name) + QLatin1Char('-') + QString::number(::getuid());
}

// A real folder (not a link) of this user that nobody else may use.
bool isPrivateDir(const QString& dir) {
    struct stat st {};
    if (dir.isEmpty() || ::lstat(QFile::encodeName(dir).constData(), &st) != 0) return false;
    return S_ISDIR(st.st_mode) && st.st_uid == ::getuid() && (st.st_mode & 077) == 0;
}

// Creates the folder 0700 when it is missing; one of this user's with a wider mode is narrowed.
bool makePrivateDir(const QString& dir) {
    const QByteArray path = QFile::encodeName(dir);
    QDir().mkpath(QFileInfo(dir).absolutePath());
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st {};
    if (::lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == ::getuid() &&
        (st.st_mode & 077))
        ::chmod(path.constData(), 0700);
    return isPrivateDir(dir);
}

enum class Entry { Missing, Own, Foreign };

// Own: a file of the given type (not a link) that belongs to this user.
Entry entry(const QString& path, mode_t type) {
    struct stat st {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return errno == ENOENT ? Entry::Missing : Entry::Foreign;
    return (st.st_mode & S_IFMT) == type && st.st_uid == ::getuid() ? Entry::Own : Entry::Foreign;
}

// Only a peer of the same user may wake us.
bool samePeerUser(int fd) {
    ucred cred{};
    socklen_t len = sizeof(cred);
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == ::getuid();
}

bool socketAddress(const QString& path, sockaddr_un* addr) {
    const QByteArray bytes = QFile::encodeName(path);
    if (bytes.isEmpty() || size_t(bytes.size()) >= sizeof(addr->sun_path)) return false;
    std::memset(addr, 0, sizeof(*addr));
    addr->sun_family = AF_UNIX;
    std::memcpy(addr->sun_path, bytes.constData(), size_t(bytes.size()));
    return true;
}

// A connection from a second instance: read to its end, then closed.
class Peer : public QObject {
public:
    Peer(int fd, QObject* parent) : QObject(parent), m_fd(fd), m_read(fd, QSocketNotifier::Read, this) {
        connect(&m_read, &QSocketNotifier::activated, this, [this] {
            char buf[64];
            ssize_t n;
            while ((n = ::recv(m_fd, buf, sizeof(buf), MSG_DONTWAIT)) > 0) {
            }
            if (n == 0 || (errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR)) {
                m_read.setEnabled(false);
                deleteLater();
            }
        });
    }
    ~Peer() override { ::close(m_fd); }

private:
    int m_fd;
    QSocketNotifier m_read;
};

} // namespace

InstanceLock::InstanceLock(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

InstanceLock::~InstanceLock() {
    if (m_serverFd < 0) return;
    delete m_accept;
    ::close(m_serverFd);
    ::unlink(QFile::encodeName(m_serverPath).constData());
}

QString InstanceLock::runtimeDir() {
    const QString xdg = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (isPrivateDir(xdg)) return xdg;
    // Not a shared temporary folder, where another user could take the name first. One folder
    // per host, since a home folder may be shared by several machines.
    QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty()) cache = QDir::homePath() + QStringLiteral("/.cache");
    const QString dir = cache + QStringLiteral("/Pagelor/runtime-") + safeName(QSysInfo::machineHostName());
    return makePrivateDir(dir) ? dir : QString();
}

QString InstanceLock::lockPath(const QString& name) {
    const QString dir = runtimeDir();
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + baseName(name) + QStringLiteral(".lock");
}

QString InstanceLock::serverName(const QString& name) {
    const QString dir = runtimeDir();
    const QString path = dir + QLatin1Char('/') + baseName(name) + QStringLiteral(".sock");
    return dir.isEmpty() || path.size() > kMaxSocketPath ? QString() : path;
}

bool InstanceLock::isHeld() const {
    return m_lock && m_lock->isLocked();
}

bool InstanceLock::tryAcquire() {
    if (isHeld()) return true;
    const QString path = lockPath(m_name);
    // Without a folder of its own the program runs on without the lock, as a first instance.
    if (path.isEmpty()) return true;
    // Someone else's file in that folder says nothing about this user's instances.
    if (entry(path, S_IFREG) == Entry::Foreign && ::unlink(QFile::encodeName(path).constData()) != 0)
        return true;
    m_lock = std::make_unique<QLockFile>(path);
    // Stale only when the owner has died, never by age: a long session keeps its lock.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        const QLockFile::LockError error = m_lock->error();
        m_lock.reset();
        // Another live instance holds it. Any other failure (no folder, no permission) says
        // nothing about other instances: run on without the lock, as a first instance would.
        return error != QLockFile::LockFailedError;
    }

    const QString server = serverName(m_name);
    if (server.isEmpty()) return true; // still the first instance, only one that cannot be woken
    // Still the first instance when it cannot listen, only one that cannot be woken.
    listen(server);
    return true;
}

bool InstanceLock::listen(const QString& path) {
    sockaddr_un addr{};
    if (!socketAddress(path, &addr)) return false;
    const QByteArray file = QFile::encodeName(path);
    ::unlink(file.constData()); // a socket left by an instance that died
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0) return false;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 ||
        ::chmod(file.constData(), 0600) != 0 || ::listen(fd, 8) != 0) {
        ::close(fd);
        ::unlink(file.constData());
        return false;
    }
    m_serverFd = fd;
    m_serverPath = path;
    m_accept = new QSocketNotifier(fd, QSocketNotifier::Read, this);
    connect(m_accept, &QSocketNotifier::activated, this, &InstanceLock::acceptPending);
    return true;
}

void InstanceLock::acceptPending() {
    int client;
    while ((client = ::accept4(m_serverFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        if (!samePeerUser(client)) {
            ::close(client);
            continue;
        }
        new Peer(client, this);
        emit messageReceived();
    }
}

bool InstanceLock::notifyFirst(const QString& name) {
    constexpr int kBudgetMs = 500;
    QElapsedTimer clock;
    clock.start();

    // Only a socket of this user's is the first instance.
    const QString server = serverName(name);
    if (server.isEmpty() || entry(server, S_IFSOCK) != Entry::Own) return false;
    sockaddr_un addr{};
    if (!socketAddress(server, &addr)) return false;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    // A local connect and send wait at most the send time-out (a full backlog, a full buffer).
    timeval limit{0, kBudgetMs * 1000};
    ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof(limit));
    int r;
    while ((r = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr))) != 0 && errno == EINTR &&
           clock.elapsed() < kBudgetMs) {
    }
    ssize_t n = -1;
    if (r == 0) {
        while ((n = ::send(fd, "\1", 1, MSG_NOSIGNAL)) < 0 && errno == EINTR && clock.elapsed() < kBudgetMs) {
        }
    }
    const bool sent = n == 1;
    ::close(fd);
    return sent;
}
