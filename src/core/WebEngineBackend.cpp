// The web engine behind BrowserSurface, built as Data/libPagelorWeb.so and loaded on first
// need. Only this library links Qt WebEngine.
#include "core/BrowserEngine.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfDocument>
#include <QPointer>
#include <QStringDecoder>
#include <QWebEngineDownloadRequest>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineUrlRequestInterceptor>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>
#include <QWebEngineUrlSchemeHandler>
#include <QWebEngineView>

namespace {
// Read by the interceptor at each request, so a change applies to later requests without
// reinstalling anything.
bool g_offline = false;

// Local pages are shown through a scheme of our own instead of file:, so that a page that names
// no charset is read as we read documents: for file: pages Chromium's detector, not the default
// text encoding, decides, and it takes short Cyrillic texts for CJK.
const QByteArray kLocalScheme = QByteArrayLiteral("pagelor-file");

// The scheme must be known before the web engine starts using it, so the constructor calls this
// ahead of creating the view. The static makes every later call do nothing.
void registerLocalScheme() {
    static const bool done = [] {
        QWebEngineUrlScheme scheme(kLocalScheme);
        // Path syntax has no host or port: an address is just the scheme and the path, as in
        // "pagelor-file:/tmp/a.html".
        scheme.setSyntax(QWebEngineUrlScheme::Syntax::Path);
        // These flags make the engine treat the scheme as local and let its pages reach other
        // local addresses.
        scheme.setFlags(QWebEngineUrlScheme::LocalScheme | QWebEngineUrlScheme::LocalAccessAllowed);
        QWebEngineUrlScheme::registerScheme(scheme);
        return true;
    }();
    (void)done;
}

QUrl toLocalScheme(const QUrl& url) {
    QUrl u;
    u.setScheme(QString::fromLatin1(kLocalScheme));
    u.setPath(url.toLocalFile());
    u.setQuery(url.query(QUrl::FullyEncoded), QUrl::StrictMode);
    u.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return u;
}

// What the rest of the program sees: the file.
QUrl fromLocalScheme(const QUrl& url) {
    // Other addresses pass unchanged, so the function can be applied to whatever address the
    // engine reports.
    if (url.scheme() != QLatin1String(kLocalScheme)) return url;
    QUrl u = QUrl::fromLocalFile(url.path());
    u.setQuery(url.query(QUrl::FullyEncoded), QUrl::StrictMode);
    u.setFragment(url.fragment(QUrl::FullyEncoded), QUrl::StrictMode);
    return u;
}

// Text files go through the scheme; pictures, PDF and folders stay with file:.
bool showsThroughScheme(const QUrl& url) {
    if (!url.isLocalFile()) return false;
    const QString path = url.toLocalFile();
    // A missing file fails isFile() and keeps its file: address.
    return QFileInfo(path).isFile() &&
           QMimeDatabase().mimeTypeForFile(path).inherits(QStringLiteral("text/plain"));
}

// A text that names no charset: a BOM, a META charset, an XML declaration or a style sheet's
// @charset decide themselves; otherwise valid UTF-8 is UTF-8 and the rest Windows-1251.
enum class TextKind { Declared, Utf8, Windows1251 };

TextKind textKind(const QByteArray& bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFE\xFF") || bytes.startsWith("\xFF\xFE"))
        return TextKind::Declared;
    // A declaration is looked for in the first 4096 bytes only, in lower case so that its spelling
    // does not matter. The UTF-8 test below reads the whole text.
    const QByteArray head = bytes.left(4096).toLower();
    if (head.startsWith("@charset")) return TextKind::Declared;
    if (head.startsWith("<?xml") && head.left(head.indexOf("?>")).contains("encoding"))
        return TextKind::Declared;
    // Each META tag is checked up to its own ">", so the word "charset" in the page's text does
    // not count. A tag without it, such as a description, sends the loop on to the next one.
    for (qsizetype at = head.indexOf("<meta"); at >= 0; at = head.indexOf("<meta", at + 5)) {
        const qsizetype end = head.indexOf('>', at);
        if (head.mid(at, end < 0 ? -1 : end - at).contains("charset")) return TextKind::Declared;
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString decoded = utf8(bytes); // the decoder works on conversion to QString
    // Plain ASCII decodes without error and so counts as UTF-8. The Windows-1251 bytes CF F0 do
    // not: CF announces a two-byte character, but F0 cannot continue it.
    return utf8.hasError() ? TextKind::Windows1251 : TextKind::Utf8;
}

// Answers pagelor-file: requests from the local file with that path.
class LocalFileHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    // Each way through ends the job with one fail() or one reply(). Pages reach this for their
    // relative references too, so pictures are served here as well as texts.
    void requestStarted(QWebEngineUrlRequestJob* job) override {
        const QString path = job->requestUrl().path();
        if (!QFileInfo(path).isFile()) {
            job->fail(QWebEngineUrlRequestJob::UrlNotFound);
            return;
        }
        // The engine reads the device after this method has returned, so the job owns it and it
        // goes with the job. The same holds for the buffer below.
        auto* file = new QFile(path, job);
        if (!file->open(QIODevice::ReadOnly)) {
            job->fail(QWebEngineUrlRequestJob::RequestDenied);
            return;
        }
        const QMimeType mime = QMimeDatabase().mimeTypeForFile(path);
        QByteArray type = mime.name().toLatin1();
        if (mime.inherits(QStringLiteral("text/plain"))) {
            // Style sheets and scripts too: without a charset of their own they would follow
            // the page, whatever they are written in.
            QByteArray bytes = file->readAll();
            // The content is already in memory; the file need not stay open until the job ends.
            delete file;
            const TextKind kind = textKind(bytes);
            // The type becomes, for example, "text/html; charset=windows-1251". For a declared
            // charset nothing is added, which leaves the decision to the document.
            if (kind == TextKind::Windows1251) type += "; charset=windows-1251";
            if (kind == TextKind::Utf8) type += "; charset=utf-8";
            auto* buffer = new QBuffer(job);
            // QBuffer ignores setData() while it is open, so the data goes in first.
            buffer->setData(bytes);
            buffer->open(QIODevice::ReadOnly);
            job->reply(type, buffer);
            return;
        }
        // Other files are read straight from disk by the engine, without being loaded whole.
        job->reply(type, file);
    }
};

void installLocalScheme(QWebEngineProfile* profile) {
    // One handler, owned by the application, serves all profiles. The check matters because
    // pagelorProfile() installs it and the constructor then asks again for the same profile; a
    // scheme takes one handler per profile.
    static auto* handler = new LocalFileHandler(QCoreApplication::instance());
    if (!profile->urlSchemeHandler(kLocalScheme)) profile->installUrlSchemeHandler(kLocalScheme, handler);
}

// Offline, only what needs no network loads.
class OfflineInterceptor : public QWebEngineUrlRequestInterceptor {
public:
    using QWebEngineUrlRequestInterceptor::QWebEngineUrlRequestInterceptor;
    void interceptRequest(QWebEngineUrlRequestInfo& info) override {
        if (!g_offline) return;
        // The scheme alone decides. Our own has to be in the list, or local text pages would not
        // load offline.
        static const QStringList local = {QStringLiteral("file"),  QStringLiteral("data"),
                                          QStringLiteral("qrc"),   QStringLiteral("blob"),
                                          QStringLiteral("about"), QString::fromLatin1(kLocalScheme)};
        if (!local.contains(info.requestUrl().scheme())) info.block(true);
    }
};

// Created at first use and shared by the engines that ask for this user agent. A profile made
// without a storage name is off the record, so its cookies and cache are not written to disk.
QWebEngineProfile* pagelorProfile() {
    static QWebEngineProfile* profile = [] {
        auto* p = new QWebEngineProfile(QCoreApplication::instance());
        p->setHttpUserAgent(QStringLiteral("Pagelor Browser"));
        p->setUrlRequestInterceptor(new OfflineInterceptor(p));
        installLocalScheme(p);
        return p;
    }();
    return profile;
}

// Shows pages in a web view and hides the local scheme from the caller. load() moves local text
// files to that scheme, while url(), the load events and the titles translate back, so an address
// of the local scheme must pass through fromLocalScheme() or shownTitle() before it leaves this
// class.
class WebEngineBackend : public BrowserEngine {
public:
    WebEngineBackend(QWidget* parent, bool pagelorAgent) {
        registerLocalScheme();
        m_view = new QWebEngineView(parent);
        // Without pagelorAgent the page uses Qt's default profile. Either way the view is the
        // page's parent and deletes it.
        m_page = pagelorAgent ? new QWebEnginePage(pagelorProfile(), m_view) : new QWebEnginePage(m_view);
        m_view->setPage(m_page);
        // The default profile gets its handler here, before the first load can need it.
        installLocalScheme(m_page->profile());
        QWebEngineSettings* s = m_page->settings();
        // Used for pages that name no charset and do not come through the local handler, such as
        // those from the network.
        s->setDefaultTextEncoding(QStringLiteral("windows-1251"));
        s->setAttribute(QWebEngineSettings::AutoLoadImages, true);
        s->setAttribute(QWebEngineSettings::PlaybackRequiresUserGesture, false);
        s->setAttribute(QWebEngineSettings::LocalContentCanAccessFileUrls, true);
        // With the view as context the connections end when the view is deleted, so the captured
        // this is not used through them afterwards.
        QObject::connect(
            m_page, &QWebEnginePage::loadingChanged, m_view, [this](const QWebEngineLoadingInfo& info) {
                if (info.status() == QWebEngineLoadingInfo::LoadStartedStatus) {
                    if (m_events.loadStarted) m_events.loadStarted(fromLocalScheme(info.url()));
                } else if (m_events.loadEnded) {
                    // Stopped and failed loads both arrive here and are reported as false.
                    m_events.loadEnded(info.status() == QWebEngineLoadingInfo::LoadSucceededStatus);
                }
            });
        QObject::connect(m_page, &QWebEnginePage::loadProgress, m_view, [this](int percent) {
            if (m_events.progress) m_events.progress(percent);
        });
        QObject::connect(m_page, &QWebEnginePage::titleChanged, m_view, [this](const QString& title) {
            if (m_events.titleChanged) m_events.titleChanged(shownTitle(title));
        });
    }
    ~WebEngineBackend() override { delete m_view.data(); } // the page goes before its profile

    QWidget* widget() override { return m_view; }
    void setEvents(Events events) override { m_events = std::move(events); }
    void load(const QUrl& url) override {
        m_view->setUrl(showsThroughScheme(url) ? toLocalScheme(url) : url);
    }
    void back() override { m_view->back(); }
    void forward() override { m_view->forward(); }
    void reload() override { m_view->reload(); }
    void stop() override { m_view->stop(); }
    QUrl url() const override { return fromLocalScheme(m_view->url()); }
    QString title() const override { return shownTitle(m_view->title()); }
    QPointF scrollPosition() const override { return m_page->scrollPosition(); }
    void runScript(const QString& script, std::function<void()> done) override {
        // The script's result is dropped. done is called without a check, so it must not be empty.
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

    // Works synchronously and calls each once per page, in order: a document of three pages gives
    // the indexes 0, 1 and 2, with the count 3 each time. Every page is rendered at the same size.
    bool renderPdf(const QByteArray& pdf, const QSize& size,
                   const std::function<void(int, int, const QImage&)>& each) override {
        // The document reads from the buffer while it renders; declared first, the buffer is
        // destroyed last.
        QBuffer buffer;
        buffer.setData(pdf);
        buffer.open(QIODevice::ReadOnly);
        QPdfDocument doc;
        doc.load(&buffer);
        // A QBuffer is random-access, so loading has finished when load() returns, and a status
        // other than Ready means that it failed.
        if (doc.status() != QPdfDocument::Status::Ready) return false;
        const int count = doc.pageCount();
        for (int i = 0; i < count; ++i)
            each(i, count, doc.render(i, size));
        return true;
    }

private:
    // A page without a title is called by its address; as for file:, by the file's name.
    QString shownTitle(const QString& title) const {
        // "pagelor-file:/tmp/a.html" is shown as "a.html"; a real title is returned unchanged.
        if (!title.startsWith(QLatin1String(kLocalScheme) + QLatin1Char(':'))) return title;
        return QFileInfo(QUrl(title).path()).fileName();
    }

    // The parent widget may delete the view before this object goes. The pointer is then null, and
    // the delete in the destructor does nothing.
    QPointer<QWebEngineView> m_view;
    // Owned by the view, so it is valid only as long as the view is.
    QWebEnginePage* m_page = nullptr;
    // The callbacks are empty until setEvents() is called, which is why each one is tested before
    // use.
    Events m_events;
};
} // namespace

// The parent owns the view, not the returned object, so the caller has to delete that. C linkage
// keeps the name plain, so it can be looked up in the loaded library.
extern "C" Q_DECL_EXPORT BrowserEngine* pagelorCreateBrowserEngine(QWidget* parent, bool pagelorAgent) {
    return new WebEngineBackend(parent, pagelorAgent);
}

// A plain flag for the whole library: it can be set before the first engine exists.
extern "C" Q_DECL_EXPORT void pagelorSetWebOffline(bool on) {
    g_offline = on;
}
