// The web engine behind BrowserSurface, built as Data/libPagelorWeb.so and loaded on first
// need. Only this library links Qt WebEngine.
#include "core/BrowserEngine.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfDocument>
#include <QPointer>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineView>

namespace {
bool g_offline = false;

// Offline, only what needs no network loads.
class OfflineInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (!g_offline) return;
        static const QStringList local = {QStringLiteral("file"), QStringLiteral("data"),
                                          QStringLiteral("qrc"), QStringLiteral("blob"),
                                          QStringLiteral("about")};
        if (!local.contains(info.requestUrl().scheme())) info.block(true);
    }
};

QWebEngineProfile* pagelorProfile() {
    static QWebEngineProfile* profile = [] {
        auto* p = new QWebEngineProfile(QCoreApplication::instance());
        p->setHttpUserAgent(QStringLiteral("Pagelor Browser"));
        p->setUrlRequestInterceptor(new OfflineInterceptor(p));
        return p;
    }();
    return profile;
}

class WebEngineBackend : public BrowserEngine {
public:
    WebEngineBackend(QWidget* parent, bool pagelorAgent) {
        m_view = new QWebEngineView(parent);
        m_page = pagelorAgent ? new QWebEnginePage(pagelorProfile(), m_view) : new QWebEnginePage(m_view);
        m_view->setPage(m_page);
        QWebEngineSettings* s = m_page->settings();
        s->setDefaultTextEncoding(QStringLiteral("windows-1251"));
        s->setAttribute(QWebEngineSettings::AutoLoadImages, true);
        s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        QObject::connect(
            m_page, &QWebEnginePage::loadingChanged, m_view, [this](const QWebEngineLoadingInfo& info) {
                if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
                    if (m_events.loadStarted) m_events.loadStarted(info.url());
                } else if (m_events.loadEnded) {
                    m_events.loadEnded(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
                }
            });
        QObject::connect(m_page, &QWebEnginePage::loadProgress, m_view, [this](int percent) {
            if (m_events.progress) m_events.progress(percent);
        });
        QObject::connect(m_page, &QWebEnginePage::titleChanged, m_view, [this](const QString& title) {
            if (m_events.titleChanged) m_events.titleChanged(title);
        });
    }
    ~WebEngineBackend() override { delete m_view.data(); } // the page goes before its profile

    QWidget* widget() override { return m_view; }
    void setEvents(Events events) override { m_events = std::move(events); }
    void load(const QUrl& url) override { m_view->setUrl(url); }
    void back() override { m_view->back(); }
    void forward() override { m_view->forward(); }
    void reload() override { m_view->reload(); }
    void stop() override { m_view->stop(); }
    QUrl url() const override { return m_view->url(); }
    QString title() const override { return m_view->title(); }
    QPointF scrollPosition() const override { return m_page->scrollPosition(); }
    void runScript(const QString& script, std::function<void()> done) override {
        m_page->runJavaScript(script, [done](const QVariant&) { done(); });
    }
    void toPlainText(TextCallback callback) override { m_page->toPlainText(std::move(callback)); }
    void toHtml(TextCallback callback) override { m_page->toHtml(std::move(callback)); }
    void setAudioMuted(bool muted) override { m_page->setAudioMuted(muted); }
    void findText(const QString& text) override { m_page->findText(text); }
    void savePage(const QString& path, bool complete) override {
        m_page->save(path, complete ? QWebEngineDownloadRequest::CompleteHtmlSaveFormat
                                    : QWebEngineDownloadRequest::SingleHtmlSaveFormat);
    }
    void printToPdf(std::function<void(const QByteArray&)> callback) override {
        // Portrait, 19.05 mm on every side.
        const QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                 QMarginsF(19.05, 19.05, 19.05, 19.05), QPageLayout::Millimeter);
        m_page->printToPdf(std::move(callback), layout);
    }

    bool renderPdf(const QByteArray& pdf, const QSize& size,
                   const std::function<void(int, int, const QImage&)>& each) override {
        QBuffer buffer;
        buffer.setData(pdf);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument doc;
        doc.load(&buffer);
        if (doc.status() != QPdfDocument::Status::Ready) return false;
        const int count = doc.pageCount();
        for (int i = 0; i < count; ++i)
            each(i, count, doc.render(i, size));
        return true;
    }

private:
    QPointer<QWebEngineView> m_view;
    QWebEnginePage* m_page = nullptr;
    Events m_events;
};
} // namespace

extern "C" Q_DECL_EXPORT BrowserEngine* pagelorCreateBrowserEngine(QWidget* parent, bool pagelorAgent) {
    return new WebEngineBackend(parent, pagelorAgent);
}

extern "C" Q_DECL_EXPORT void pagelorSetWebOffline(bool on) {
    g_offline = on;
}
