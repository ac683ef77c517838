/*
 * Fronts a download engine that lives in a separately loaded library. start() ends the previous
 * download, checks offline mode, obtains the engine and passes it the address and a scratch
 * folder; the engine's callbacks come back as this object's signals. The limits are kept here too,
 * so they can be set before an engine exists.
 */
#include "documents/UrlDownload.h"
#include "core/BrowserSurface.h"
#include "documents/DownloadEngine.h"
#include "platform/AppPaths.h"
#include "platform/DataLibrary.h"

#include <QDir>
#include <QLibrary>

namespace {
QLibrary& engineLibrary() {
    return DataLibrary::library("libPagelorNet.so", PAGELOR_NET_LIBRARY);
}
} // namespace

UrlDownload::UrlDownload(QObject* parent) : QObject(parent) {}

// Defined here, where DownloadEngine is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete it.
UrlDownload::~UrlDownload() = default;

bool UrlDownload::parseUrl(const QString& typed, QUrl* url, QString* error) {
    const QString t = typed.trimmed();
    // fromUserInput() adds a scheme to a bare host name, so that passes as http; a typed ftp
    // scheme is kept and refused below.
    QUrl u = QUrl::fromUserInput(t);
    const QString scheme = u.scheme().toLower();
    if (t.isEmpty() || !u.isValid() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        if (error) *error = QStringLiteral("адрес должен начинаться с http:// или https://");
        return false;
    }
    if (u.host().isEmpty()) {
        if (error) *error = QStringLiteral("в адресе не указан сервер");
        return false;
    }
    *url = u;
    return true;
}

DownloadEngine* UrlDownload::engine(QString* error) {
    if (m_engine) return m_engine.get();
    QLibrary& lib = engineLibrary();
    auto create = reinterpret_cast<DownloadEngineFactory>(lib.resolve("pagelorCreateDownloadEngine"));
    // A failure is not remembered: m_engine stays null and the next start() tries again. The error
    // pointer must not be null here.
    if (!create) {
        *error = QStringLiteral("не удалось загрузить сетевой модуль (%1)").arg(lib.errorString());
        return nullptr;
    }
    DownloadEngine::Events events;
    events.runningChanged = [this](bool running) { emit runningChanged(running); };
    events.progress = [this](qint64 received, qint64 total) { emit progress(received, total); };
    events.succeeded = [this](const QUrl& url, const QString& file) { emit succeeded(url, file); };
    events.failed = [this](const QUrl& url, const QString& reason) { emit failed(url, reason); };
    m_engine.reset(create(events));
    // Hands over limits set before the engine existed; later changes reach it through the setters.
    m_engine->setTimeout(m_timeoutMs);
    m_engine->setMaxBytes(m_maxBytes);
    return m_engine.get();
}

bool UrlDownload::running() const {
    return m_engine && m_engine->running();
}

QString UrlDownload::partFile() const {
    return m_engine ? m_engine->partFile() : QString();
}

void UrlDownload::setTimeout(int ms) {
    m_timeoutMs = ms;
    if (m_engine) m_engine->setTimeout(ms);
}

void UrlDownload::setMaxBytes(qint64 bytes) {
    m_maxBytes = bytes;
    if (m_engine) m_engine->setMaxBytes(bytes);
}

void UrlDownload::start(const QUrl& url) {
    // Comes before the offline check, so a refused start still ends the running download.
    stop();
    // "Автономный режим" holds for the download as for the browsers.
    if (BrowserSurface::isOffline()) {
        emit failed(url, QStringLiteral("включен автономный режим"));
        return;
    }
    QString error;
    DownloadEngine* e = engine(&error);
    if (!e) {
        emit failed(url, error);
        return;
    }
    // The program's scratch folder, not /tmp, which may be memory.
    const QString folder = AppPaths::writableFile(QStringLiteral("Temp/"));
    QDir().mkpath(folder);
    e->start(url, folder);
}

void UrlDownload::stop() {
    if (m_engine) m_engine->stop();
}
