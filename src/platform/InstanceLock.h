#pragma once
#include <QLockFile>
#include <QObject>
#include <QString>
#include <memory>

class QLocalServer;

// The named mutex and the broadcast message of a single instance: a QLockFile (stale-lock aware)
// and a local socket named per user, reachable by that user only.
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

    static QString lockPath(const QString& name);
    static QString serverName(const QString& name);

signals:
    // The first instance received the InstanceMessage.
    void messageReceived();

private:
    QString m_name;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer* m_server = nullptr;
};
