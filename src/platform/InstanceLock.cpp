#include "platform/InstanceLock.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QStandardPaths>

#include <sys/socket.h>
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

// Per-user folder for the lock and the socket: the runtime folder (0700, owned by the user)
// when there is one, else the temporary folder; the file names carry the uid either way.
QString runtimeDir() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty() || !QFileInfo(dir).isDir()) dir = QDir::tempPath();
    return dir;
}

QString baseName(const QString& name) {
    return safeName(name) + QLatin1Char('-') + QString::number(::getuid());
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

QString InstanceLock::lockPath(const QString& name) {
    return runtimeDir() + QLatin1Char('/') + baseName(name) + QStringLiteral(".lock");
}

QString InstanceLock::serverName(const QString& name) {
    QString path = runtimeDir() + QLatin1Char('/') + baseName(name) + QStringLiteral(".sock");
    if (path.size() > kMaxSocketPath)
        path = QDir::tempPath() + QLatin1Char('/') + baseName(name) + QStringLiteral(".sock");
    return path;
}

bool InstanceLock::isHeld() const {
    return m_lock && m_lock->isLocked();
}

bool InstanceLock::tryAcquire() {
    if (isHeld()) return true;
    m_lock = std::make_unique<QLockFile>(lockPath(m_name));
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

    QLocalSocket socket;
    socket.connectToServer(serverName(name));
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
