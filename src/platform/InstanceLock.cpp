#include "platform/InstanceLock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QSysInfo>

#include <cerrno>
#include <sys/socket.h>
#include <sys/stat.h>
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
bool samePeerUser(QLocalSocket* socket) {
    ucred cred{};
    socklen_t len = sizeof(cred);
    const auto fd = int(socket->socketDescriptor());
    if (fd < 0 || ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) != 0) return false;
    return cred.uid == ::getuid();
}

} // namespace

InstanceLock::InstanceLock(const QString& name, QObject* parent) : QObject(parent), m_name(name) {}

InstanceLock::~InstanceLock() {
    if (m_server) m_server->close();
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
    QLocalServer::removeServer(server);
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            if (!samePeerUser(socket)) {
                socket->abort();
                socket->deleteLater();
                continue;
            }
            connect(socket, &QLocalSocket::readyRead, socket, [socket] { socket->readAll(); });
            emit messageReceived();
        }
    });
    if (!m_server->listen(server)) {
        // Still the first instance, only one that cannot be woken.
        delete m_server;
        m_server = nullptr;
    }
    return true;
}

bool InstanceLock::notifyFirst(const QString& name) {
    constexpr int kBudgetMs = 500;
    QElapsedTimer clock;
    clock.start();
    auto left = [&] { return int(qMax<qint64>(1, kBudgetMs - clock.elapsed())); };

    // Only a socket of this user's is the first instance.
    const QString server = serverName(name);
    if (server.isEmpty() || entry(server, S_IFSOCK) != Entry::Own) return false;
    QLocalSocket socket;
    socket.connectToServer(server);
    if (!socket.waitForConnected(left())) return false;
    const bool written = socket.write("\1", 1) == 1;
    socket.flush();
    while (written && socket.bytesToWrite() > 0 && clock.elapsed() < kBudgetMs)
        socket.waitForBytesWritten(left());
    const bool sent = written && socket.bytesToWrite() == 0;
    socket.disconnectFromServer();
    if (socket.state() != QLocalSocket::UnconnectedState && clock.elapsed() < kBudgetMs)
        socket.waitForDisconnected(left());
    socket.abort();
    return sent;
}
