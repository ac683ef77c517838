#pragma once
#include <QImage>
#include <QPointF>
#include <QSize>
#include <QString>
#include <QUrl>
#include <functional>

class QWidget;

// The web engine behind a BrowserSurface. It lives in a library of its own (Data/
// libPagelorWeb.so) that is loaded on first need, so start-up neither loads nor initialises
// the web engine. Only Qt types cross: the library needs nothing of the program.
class BrowserEngine {
public:
    struct Events {
        std::function<void(const QUrl&)> loadStarted;
        std::function<void(bool ok)> loadEnded; // succeeded, failed or stopped
        std::function<void(int percent)> progress;
        std::function<void(const QString&)> titleChanged;
    };
    using TextCallback = std::function<void(const QString&)>;

    virtual ~BrowserEngine() = default;
    virtual QWidget* widget() = 0;
    virtual void setEvents(Events events) = 0;
    virtual void load(const QUrl& url) = 0;
    virtual void back() = 0;
    virtual void forward() = 0;
    virtual void reload() = 0;
    virtual void stop() = 0;
    virtual QUrl url() const = 0;
    virtual QString title() const = 0;
    virtual QPointF scrollPosition() const = 0;
    virtual void runScript(const QString& script, std::function<void()> done) = 0;
    virtual void toPlainText(TextCallback callback) = 0;
    virtual void toHtml(TextCallback callback) = 0;
    virtual void setAudioMuted(bool muted) = 0;
    virtual void findText(const QString& text) = 0;
    // complete: the page with its pictures and styles; otherwise the markup alone.
    virtual void savePage(const QString& path, bool complete) = 0;
    // Renders the page to PDF bytes (callback gets an empty array on failure).
    virtual void printToPdf(std::function<void(const QByteArray&)> callback) = 0;
    // Draws each page of a PDF as an image of the given size; false when it cannot be read.
    virtual bool renderPdf(const QByteArray& pdf, const QSize& size,
                           const std::function<void(int page, int count, const QImage& image)>& each) = 0;
};

// The library's entry points (extern "C").
using BrowserEngineFactory = BrowserEngine* (*)(QWidget* parent, bool pagelorAgent);
using BrowserEngineOffline = void (*)(bool on);
