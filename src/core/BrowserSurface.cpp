/*
 * Puts an address box above a web view whose engine comes from a library loaded at first need.
 * Navigation or a request for the view creates the engine; most other calls do nothing or return
 * an empty value until then. The engine's events drive the state: a load's start updates the
 * address, and the end of the last pending load collects the page's text and markup before loaded
 * is emitted. Waiting and saving build on that signal and the kept markup.
 */
#include "core/BrowserSurface.h"
#include "core/BrowserEngine.h"
#include "platform/DataLibrary.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFileInfo>
#include <QLibrary>
#include <QLoggingCategory>
#include <QOpenGLContext>
#include <QSaveFile>
#include <QTimer>
#include <QVBoxLayout>
#include <unistd.h>

// Qt's own: the context every OpenGL context of the program shares with. Qt WebEngine needs
// one; made here at first need instead of by every start-up (Qt::AA_ShareOpenGLContexts).
Q_GUI_EXPORT QOpenGLContext* qt_gl_global_share_context();
Q_GUI_EXPORT void qt_gl_set_global_share_context(QOpenGLContext* context);

Q_LOGGING_CATEGORY(lcBrowser, "pagelor.browser")

namespace {
// The state last asked for, shared by all surfaces and kept here so that it can be set before the
// library is loaded.
bool g_offline = false;

QLibrary& engineLibrary() {
    return DataLibrary::library("libPagelorWeb.so", PAGELOR_WEB_LIBRARY);
}

// The static's initialiser runs once, so a failed load is remembered too: later calls return null
// without trying again. The environment and the shared OpenGL context are set up before the
// library is resolved.
BrowserEngineFactory engineFactory() {
    static BrowserEngineFactory factory = [] {
        BrowserSurface::prepareEngine();
        if (!qt_gl_global_share_context()) {
            auto* shared = new QOpenGLContext(QCoreApplication::instance());
            shared->create(); // without OpenGL the web engine draws in software
            qt_gl_set_global_share_context(shared);
        }
        QLibrary& lib = engineLibrary();
        auto f = reinterpret_cast<BrowserEngineFactory>(lib.resolve("pagelorCreateBrowserEngine"));
        if (!f) qCWarning(lcBrowser) << "web engine not loaded:" << lib.errorString();
        // Handed over before the first engine is made, so an earlier setOffline holds from the
        // first page on.
        if (auto off = reinterpret_cast<BrowserEngineOffline>(lib.resolve("pagelorSetWebOffline")))
            off(g_offline);
        return f;
    }();
    return factory;
}

// An absolute path becomes a file address whether or not the file exists. A relative name such as
// notes.html is looked for in the current directory and still taken as a file there when missing;
// text with a scheme stays a web address.
QUrl urlOf(const QString& address) {
    const QFileInfo fi(address);
    if (fi.isAbsolute() || (fi.exists() && !address.contains(QLatin1String("://"))))
        return QUrl::fromLocalFile(fi.absoluteFilePath());
    return QUrl::fromUserInput(address, QDir::currentPath(), QUrl::AssumeLocalFile);
}

// What the address box shows: a local file as its path.
QString shownAddress(const QUrl& url) {
    return url.isLocalFile() ? url.toLocalFile() : url.toString();
}
} // namespace

BrowserSurface::BrowserSurface(const QString& viewName, const QString& addressName, Agent agent,
                               QWidget* parent)
    : QWidget(parent), m_viewName(viewName), m_agent(agent) {
    setObjectName(viewName + QStringLiteral("Surface"));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(1);
    m_address = new QComboBox(this);
    m_address->setObjectName(addressName);
    m_address->setEditable(true);
    m_address->setInsertPolicy(QComboBox::NoInsert);
    m_layout->addWidget(m_address);
    // Fills the place of the view until there is one. It must stay the last item, since engine()
    // removes the last item to make room.
    m_layout->addStretch(1);
}

BrowserSurface::~BrowserSurface() {
    delete m_engine; // the view, before the widgets around it
}

void BrowserSurface::prepareEngine() {
    // Chromium does not start as root with its sandbox on. The variable is read when the engine
    // starts, so it has to be set before that.
    if (geteuid() == 0) qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
}

// Creates the engine on the first call and returns null when the library could not be loaded, so
// callers must check.
BrowserEngine* BrowserSurface::engine() {
    if (m_engine) return m_engine;
    BrowserEngineFactory factory = engineFactory();
    if (!factory) return nullptr;
    m_engine = factory(this, m_agent == Agent::Pagelor);
    QWidget* v = m_engine->widget();
    v->setObjectName(m_viewName);
    // Muting may have been asked for before there was an engine.
    m_engine->setAudioMuted(m_muted);
    delete m_layout->takeAt(m_layout->count() - 1); // the stretch
    m_layout->addWidget(v, 1);

    BrowserEngine::Events events;
    events.loadStarted = [this](const QUrl& url) {
        ++m_pendingLoads;
        m_loading = true;
        const QString address = shownAddress(url);
        setAddressText(address);
        emit beforeNavigate(address);
    };
    events.loadEnded = [this](bool ok) {
        // A load replaced by a later one ends too; only the last one counts.
        if (m_pendingLoads > 0) --m_pendingLoads;
        // If a second load starts before the first ends, the count goes to 2; the first end brings
        // it to 1 and is ignored, the second brings it to 0 and finishes the page.
        if (m_pendingLoads == 0) onLoadFinished(ok);
    };
    events.progress = [this](int percent) { emit progressChanged(percent, 100); };
    events.titleChanged = [this](const QString& title) { emit titleChanged(title); };
    m_engine->setEvents(std::move(events));
    return m_engine;
}

QWidget* BrowserSurface::view() {
    BrowserEngine* e = engine();
    return e ? e->widget() : nullptr;
}

void BrowserSurface::navigate(const QString& address) {
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty()) return;
    BrowserEngine* e = engine();
    if (!e) return;
    const QUrl url = urlOf(trimmed);
    // The same page again (a refresh while typing): come back to where the reader was.
    m_restoreScroll = !e->url().isEmpty() && e->url().adjusted(QUrl::RemoveFragment) == url;
    // Read before load() replaces the page. Only the current address lost its fragment in the
    // comparison, so a target with a fragment counts as different and its own position is kept.
    if (m_restoreScroll) m_scroll = e->scrollPosition();
    // Makes text callbacks still on their way from the previous page drop their results.
    ++m_generation;
    // Set without waiting for the engine's start event, so a waitForLoad right after this call
    // really waits.
    m_loading = true;
    e->load(url);
}

void BrowserSurface::back() {
    if (m_engine) m_engine->back();
}
void BrowserSurface::forward() {
    if (m_engine) m_engine->forward();
}
void BrowserSurface::reload() {
    if (!m_engine) return;
    m_restoreScroll = true;
    m_scroll = m_engine->scrollPosition();
    m_engine->reload();
}
void BrowserSurface::stop() {
    if (m_engine) m_engine->stop();
}

// Runs a chain of asynchronous steps: scroll back if wanted, fetch the text, then the markup.
// Text, markup and address are stored together at the end, so they belong to the same page, and
// m_loading stays true until then.
void BrowserSurface::onLoadFinished(bool ok) {
    BrowserEngine* e = m_engine;
    const int generation = ++m_generation;
    const QUrl url = e->url();
    auto keepText = [this, e, generation, url, ok] {
        e->toPlainText([this, e, generation, url, ok](const QString& text) {
            // A newer navigation or finished load has raised the number, so this result is out of
            // date.
            if (generation != m_generation) return;
            e->toHtml([this, generation, url, ok, text](const QString& markup) {
                if (generation != m_generation) return;
                m_text = text;
                m_markup = markup;
                m_finishedUrl = url;
                m_loading = false;
                emit loaded(ok);
            });
        });
    };
    // A null position is the top of the page, where a fresh load starts anyway.
    const bool restore = m_restoreScroll && ok && !m_scroll.isNull();
    // Cleared even after a failed load, so the next page does not inherit the scroll.
    m_restoreScroll = false;
    if (restore)
        e->runScript(QStringLiteral("window.scrollTo(%1, %2);").arg(m_scroll.x()).arg(m_scroll.y()),
                     keepText);
    else
        keepText();
}

// Runs a nested event loop, so other events of the program are handled meanwhile. True means the
// load ended, even if it failed; false means the time ran out first.
bool BrowserSurface::waitForLoad(int timeoutMs) {
    if (!m_loading) return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    connect(this, &BrowserSurface::loaded, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    loop.exec();
    return !m_loading;
}

bool BrowserSurface::waitAndSave(const QString& path, int timeoutMs) {
    if (!waitForLoad(timeoutMs)) return false;
    // QSaveFile writes to a temporary file and replaces the target in commit(), so a failed write
    // leaves an existing file as it was.
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly)) return false;
    f.write(m_markup.toUtf8());
    return f.commit();
}

QString BrowserSurface::addressText() const {
    return m_address->currentText();
}

void BrowserSurface::setAddressText(const QString& text) {
    m_address->setEditText(text);
}

QString BrowserSurface::title() const {
    return m_engine ? m_engine->title() : QString();
}

QPointF BrowserSurface::scrollPosition() const {
    return m_engine ? m_engine->scrollPosition() : QPointF();
}

void BrowserSurface::setAudioMuted(bool muted) {
    // Remembered for an engine created later.
    m_muted = muted;
    if (m_engine) m_engine->setAudioMuted(muted);
}

void BrowserSurface::findText(const QString& text) {
    if (m_engine) m_engine->findText(text);
}

void BrowserSurface::savePage(const QString& path, bool complete) {
    if (m_engine) m_engine->savePage(path, complete);
}

void BrowserSurface::setOffline(bool on) {
    g_offline = on;
    // Only once the library is there: it reads the state when it is loaded.
    QLibrary& lib = engineLibrary();
    // resolve() would load the library by itself, so without this check going offline would bring
    // in the whole web engine.
    if (lib.isLoaded())
        if (auto off = reinterpret_cast<BrowserEngineOffline>(lib.resolve("pagelorSetWebOffline"))) off(on);
}

bool BrowserSurface::isOffline() {
    return g_offline;
}
