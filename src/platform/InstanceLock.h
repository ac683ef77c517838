#pragma once
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QSocketNotifier;

// The named mutex and the broadcast message of a single instance: a QLockFile (stale-lock aware)
// and a local (AF_UNIX) socket named per user, reachable by that user only; plain sockets under
// the event loop, so start-up does not load a network library for them. Both live in a folder only
// the user can use; a lock or socket there that is not the user's own is ignored.
class InstanceLock : public QObject {
    Q_OBJECT
public:
    explicit InstanceLock(const QString& name = QStringLiteral("Pagelor"), QObject* parent = nullptr);
    ~InstanceLock() override;

    // true: this process is the first instance and now holds the lock and listens.
    bool tryAcquire();
    bool isHeld() const;
    // From a second instance: wakes the first one. Does not wait for an answer.
    static bool notifyFirst(const QString& name = QStringLiteral("Pagelor"));

    // The folder for both: $XDG_RUNTIME_DIR when it is the user's own with no access for others,
    // else <cache>/Pagelor/runtime-<host>, created 0700 and checked the same way. Empty when
    // neither is safe; the program then runs without the lock.
    static QString runtimeDir();
    static QString lockPath(const QString& name);
    // Empty when there is no safe folder or the path would not fit a socket address.
    static QString serverName(const QString& name);

signals:
    // The first instance received the InstanceMessage.
    void messageReceived();

private:
    bool listen(const QString& path);
    void acceptPending();
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    int m_serverFd = -1;
    QString m_serverPath;
    QSocketNotifier* m_accept = nullptr;
};
