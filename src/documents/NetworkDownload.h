#pragma once
#include "documents/DownloadEngine.h"

#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <memory>

class QNetworkAccessManager;
class QTemporaryFile;

// The download over Qt Network (HttpUrlGrabber1): user agent "Pagelor", at most ten redirects,
// a time-out. The body goes to a temporary file piece by piece as it arrives, never more than
// the limit, and is handed over only once the response is known to be complete.
class NetworkDownload : public QObject, public DownloadEngine {
public:
    explicit NetworkDownload(const Events& events);
    ~NetworkDownload() override;

    static constexpr int kMaxRedirects = 10;
    // What the network layer may hold before it goes to the file.
    static constexpr qint64 kChunkBytes = 256 * 1024;

    void start(const QUrl& url, const QString& folder) override;
    void stop() override;
    bool running() const override { return bool(m_reply); }
    QString partFile() const override;
    void setTimeout(int ms) override { m_timeoutMs = ms; }
    void setMaxBytes(qint64 bytes) override { m_maxBytes = bytes; }

private:
    void onMetaData();
    void onReadyRead();
    void onFinished();
    // Ends the transfer; an empty reason ends it silently.
    void finish(const QString& reason);
    QString reasonFor(QNetworkReply* reply) const;
    QString redirectRefusal(QNetworkReply* reply) const;
    QString tooLarge(qint64 size) const;

    Events m_events;
    QNetworkAccessManager* m_net = nullptr;
    QPointer<QNetworkReply> m_reply;
    std::unique_ptr<QTemporaryFile> m_file;
    QUrl m_url;
    qint64 m_received = 0;
    qint64 m_maxBytes = 0;
    int m_timeoutMs = 30000;
};
