#pragma once
#include "documents/DocumentFile.h"

#include <QObject>
#include <QString>
#include <QUrl>
#include <memory>

class DownloadEngine;

// One page download at a time (HttpUrlGrabber1): user agent "Pagelor", at most ten redirects,
// a time-out. The body goes to a temporary file piece by piece as it arrives, never more than
// the open limit, and is handed over only once the response is known to be complete. The
// transfer itself is NetworkDownload, in Data/libPagelorNet.so, loaded on the first start().
class UrlDownload : public QObject {
    Q_OBJECT
public:
    explicit UrlDownload(QObject* parent = nullptr);
    ~UrlDownload() override;

    static constexpr int kMaxRedirects = 10;
    static constexpr int kTimeoutMs = 30000;
    // What the network layer may hold before it goes to the file.
    static constexpr qint64 kChunkBytes = 256 * 1024;

    // Parses what the user typed; false with a Russian reason for anything but http/https.
    static bool parseUrl(const QString& typed, QUrl* url, QString* error);

    // Stops a running download and starts this one.
    void start(const QUrl& url);
    // Drops a running download silently.
    void stop();
    bool running() const;
    void setTimeout(int ms);
    // Larger bodies are refused; the open limit unless a test sets another.
    void setMaxBytes(qint64 bytes);
    qint64 maxBytes() const { return m_maxBytes; }
    // The temporary file of the running download (empty when none runs).
    QString partFile() const;

signals:
    void runningChanged(bool running);
    // Received bytes and the total (-1 when the server did not say).
    void progress(qint64 received, qint64 total);
    // The complete body of a 2xx response, in a temporary file removed when the handler returns.
    void succeeded(const QUrl& url, const QString& file);
    void failed(const QUrl& url, const QString& reason);

private:
    // Loads the library at the first need; null (with the reason) when it cannot be loaded.
    DownloadEngine* engine(QString* error);

    std::unique_ptr<DownloadEngine> m_engine;
    qint64 m_maxBytes = DocumentFile::kMaxBytes;
    int m_timeoutMs = kTimeoutMs;
};
