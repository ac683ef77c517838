#pragma once
#include <QByteArray>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QUrl>
#include <memory>

class QNetworkAccessManager;
class QTemporaryFile;

// One page download at a time (HttpUrlGrabber1): user agent "Pagelor", at most ten redirects,
// a time-out, the body kept in a temporary file until the response is known to be complete.
class UrlDownload : public QObject {
    Q_OBJECT
public:
    explicit UrlDownload(QObject* parent = nullptr);
    ~UrlDownload() override;

    static constexpr int kMaxRedirects = 10;
    static constexpr int kTimeoutMs = 30000;

    // Parses what the user typed; false with a Russian reason for anything but http/https.
    static bool parseUrl(const QString& typed, QUrl* url, QString* error);

    // Stops a running download and starts this one.
    void start(const QUrl& url);
    // Drops a running download silently.
    void stop();
    bool running() const { return bool(m_reply); }
    void setTimeout(int ms) { m_timeoutMs = ms; }

signals:
    // Received bytes and the total (-1 when the server did not say).
    void progress(qint64 received, qint64 total);
    // The complete body of a 2xx response.
    void succeeded(const QUrl& url, const QByteArray& body);
    void failed(const QUrl& url, const QString& reason);

private:
    void onReadyRead();
    void onFinished();
    QString reasonFor(QNetworkReply* reply) const;

    QNetworkAccessManager* m_net = nullptr;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QTemporaryFile> m_file;
    QUrl m_url;
    qint64 m_received = 0;
    bool m_writeFailed = false;
    int m_timeoutMs = kTimeoutMs;
};
