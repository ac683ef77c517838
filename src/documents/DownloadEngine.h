#pragma once
#include <QString>
#include <QUrl>
#include <functional>

// The transfer behind UrlDownload. It lives in a library of its own (Data/libPagelorNet.so)
// loaded on the first download, so start-up does not load the network framework. Only Qt types
// cross; what the program decides (offline mode, the scratch folder) is decided before start().
class DownloadEngine {
public:
    struct Events {
        std::function<void(bool running)> runningChanged;
        std::function<void(qint64 received, qint64 total)> progress;
        std::function<void(const QUrl& url, const QString& file)> succeeded;
        std::function<void(const QUrl& url, const QString& reason)> failed;
    };

    virtual ~DownloadEngine() = default;
    // Stops a running download and starts this one, its body going to a temporary file in folder.
    virtual void start(const QUrl& url, const QString& folder) = 0;
    virtual void stop() = 0; // silently
    virtual bool running() const = 0;
    virtual QString partFile() const = 0;
    virtual void setTimeout(int ms) = 0;
    virtual void setMaxBytes(qint64 bytes) = 0;
};

// The library's entry point (extern "C").
using DownloadEngineFactory = DownloadEngine* (*)(const DownloadEngine::Events& events);
