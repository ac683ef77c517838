/*
 * Fetches a page over HTTP into a temporary file and reports the outcome through the event
 * callbacks. start() opens the file and sends the request; onMetaData() and onReadyRead() enforce
 * the size limit as data comes in, and onFinished() decides between success and a reason for
 * failure. A non-null m_reply marks a transfer in progress. Stops and failures of a running
 * transfer go through finish(), which clears it before anything else, so the slots test it first.
 * The file exists only until the succeeded callback returns.
 */
#include "documents/NetworkDownload.h"

#include <QDir>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>

namespace {

// Megabytes are rounded down and kilobytes up, so 3.5 MB shows as 3 МБ, 1500 bytes as 2 КБ, and a
// single byte as 1 КБ, not 0.
QString sizeText(qint64 bytes) {
    constexpr qint64 mb = qint64(1) << 20;
    return bytes >= mb ? QStringLiteral("%1 МБ").arg(bytes / mb)
                       : QStringLiteral("%1 КБ").arg((bytes + 1023) / 1024);
}

// A Location header is outside input: shown percent-encoded and cut short, so it stays one
// plain line of text.
QString shownAddress(const QByteArray& location) {
    constexpr qsizetype kShown = 200;
    // The characters listed are left as they are; "%" is among them, so an address that is already
    // encoded is not encoded twice. The limit counts bytes before encoding, and the text can come
    // out up to three times as long.
    QString text =
        QString::fromLatin1(location.trimmed().left(kShown).toPercentEncoding(":/?#[]@!$&'()*+,;=%~"));
    if (location.trimmed().size() > kShown) text += QStringLiteral("...");
    return text;
}

// Gives 0 when there is no HTTP status, as when the connection failed before an answer.
int statusOf(QNetworkReply* reply) {
    return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

} // namespace

NetworkDownload::NetworkDownload(const Events& events)
    : m_events(events), m_net(new QNetworkAccessManager(this)) {}

// Ends a running transfer without calling any callback. Disconnecting comes first because abort()
// emits finished.
NetworkDownload::~NetworkDownload() {
    if (m_reply) {
        m_reply->disconnect(this);
        m_reply->abort();
        m_reply->deleteLater();
    }
}

// Empty unless a transfer is running.
QString NetworkDownload::partFile() const {
    return m_file && m_reply ? m_file->fileName() : QString();
}

void NetworkDownload::start(const QUrl& url, const QString& folder) {
    // Drops the previous reply and its file before the fields below are set for the new transfer.
    stop();
    m_url = url;
    m_received = 0;
    // The name is appended directly, so folder has to end with a separator. Qt replaces the X's
    // with characters that make the name unique.
    m_file = std::make_unique<QTemporaryFile>(folder + QStringLiteral("URL-XXXXXX.part"));
    if (!m_file->open()) {
        m_file.reset();
        // Nothing has started at this point, so failed comes without any runningChanged before it.
        m_events.failed(url, QStringLiteral("не удалось создать временный файл в папке %1")
                                 .arg(QDir::toNativeSeparators(folder)));
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Pagelor"));
    // Redirects from https to http are refused; the rest are followed up to the limit.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    // Limits the time without any data, not the whole transfer: a slow but steady download goes
    // on.
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply* reply = m_net->get(request);
    // The network layer holds no more than this; the rest waits in the socket until read.
    reply->setReadBufferSize(kChunkBytes);
    m_reply = reply;
    connect(reply, &QNetworkReply::metaDataChanged, this, &NetworkDownload::onMetaData);
    connect(reply, &QNetworkReply::readyRead, this, &NetworkDownload::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &NetworkDownload::onFinished);
    connect(reply, &QNetworkReply::downloadProgress, this,
            [this](qint64 received, qint64 total) { m_events.progress(received, total); });
    // Sent last, with m_reply and the file in place, so a callback that asks for partFile() gets
    // the name.
    m_events.runningChanged(true);
}

void NetworkDownload::stop() {
    // An empty reason makes finish() report only that the transfer is no longer running, without a
    // failure.
    if (m_reply) finish(QString());
    m_file.reset();
}

// Ends a running transfer early and deletes what was received. With a reason it also reports a
// failure.
void NetworkDownload::finish(const QString& reason) {
    QNetworkReply* reply = m_reply;
    // Cleared before the calls below, so anything that comes back into this object from them finds
    // no transfer to act on.
    m_reply = nullptr;
    m_file.reset(); // removes the partial body
    if (!reply) return;
    // Must precede abort(), which emits finished and would otherwise run onFinished() for a
    // transfer already given up.
    reply->disconnect(this);
    reply->abort();
    // Deletion is deferred because this may be running inside one of the reply's own signals.
    reply->deleteLater();
    // A copy, since the runningChanged callback may start another download and so change m_url
    // before failed is called.
    const QUrl url = m_url;
    m_events.runningChanged(false);
    if (!reason.isEmpty()) m_events.failed(url, reason);
}

// A size of zero or less means the full size is not known, and the message then names only the
// limit.
QString NetworkDownload::tooLarge(qint64 size) const {
    const QString limit = sizeText(m_maxBytes);
    if (size > 0)
        return QStringLiteral("страница слишком большая (%1), открываются файлы размером до %2")
            .arg(sizeText(size), limit);
    return QStringLiteral("страница слишком большая, открываются файлы размером до %1").arg(limit);
}

void NetworkDownload::onMetaData() {
    if (!m_reply) return;
    const int status = statusOf(m_reply);
    // Other statuses are left to onFinished(), which has a message for them.
    if (status < 200 || status > 299) return;
    // Refused before a byte of the body is read when the server says it is too large.
    const QVariant length = m_reply->header(QNetworkRequest::ContentLengthHeader);
    // A page of exactly m_maxBytes is accepted. Without a length the limit is enforced by the
    // count in onReadyRead().
    if (length.isValid() && length.toLongLong() > m_maxBytes) finish(tooLarge(length.toLongLong()));
}

void NetworkDownload::onReadyRead() {
    if (!m_reply || !m_file) return;
    // The body of an error page is not kept; the status says what failed.
    const int status = statusOf(m_reply);
    const bool keep = status == 0 || (status >= 200 && status <= 299);
    while (m_reply && m_reply->bytesAvailable() > 0) {
        const QByteArray chunk = m_reply->read(kChunkBytes);
        if (chunk.isEmpty()) break;
        // An unwanted body is still read and dropped: the reply's buffer is bounded, and left
        // unread it would fill up and hold back the rest of the transfer.
        if (!keep) continue;
        // Qt has already unpacked a compressed body here, so the limit applies to the unpacked
        // size and a small packed page cannot grow past it.
        m_received += chunk.size();
        if (m_received > m_maxBytes) {
            finish(tooLarge(-1));
            return;
        }
        if (m_file->write(chunk) != chunk.size()) {
            // Looked up before finish(), which destroys the file object and its error with it.
            const bool full = m_file->error() == QFileDevice::ResourceError;
            finish(QStringLiteral("не удалось записать временный файл %1%2")
                       .arg(QDir::toNativeSeparators(m_file->fileName()),
                            full ? QStringLiteral(": на диске нет места") : QString()));
            return;
        }
    }
}

// Turns a network error into the text shown to the user. Errors without a case of their own are
// given by number.
QString NetworkDownload::reasonFor(QNetworkReply* reply) const {
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("сервер отклонил соединение");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("сервер закрыл соединение до конца передачи");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("сервер не найден");
    case QNetworkReply::TimeoutError:
    // A stop requested by the program does not get here, as finish() disconnects the reply before
    // aborting it.
    case QNetworkReply::OperationCanceledError: // the transfer time-out cancels the reply
        return QStringLiteral("истекло время ожидания ответа");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("не удалось установить защищённое соединение");
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("сеть недоступна");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("слишком много перенаправлений (больше %1)").arg(kMaxRedirects);
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("перенаправление на незащищённый адрес отклонено");
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
    case QNetworkReply::ProxyAuthenticationRequiredError:
    case QNetworkReply::UnknownProxyError:
        return QStringLiteral("ошибка прокси-сервера");
    case QNetworkReply::ProtocolUnknownError:
        return QStringLiteral("протокол не поддерживается");
    case QNetworkReply::UnknownContentError:
        // Qt unpacks gzip, deflate and the rest itself; a broken stream ends here.
        if (const QByteArray packing = reply->rawHeader("Content-Encoding").trimmed(); !packing.isEmpty())
            return QStringLiteral(
                       "сжатые данные страницы (%1) повреждены или распаковываются в слишком большой объём")
                .arg(QString::fromLatin1(packing.left(40).toPercentEncoding()));
        return QStringLiteral("сервер прислал данные, которые не удалось прочитать");
    case QNetworkReply::ProtocolFailure:
        return QStringLiteral("сервер нарушил протокол HTTP");
    default:
        return QStringLiteral("ошибка сети (код %1)").arg(int(reply->error()));
    }
}

// A redirect the network layer would not follow: to another scheme, to no address, to a broken
// one, or from https to http.
QString NetworkDownload::redirectRefusal(QNetworkReply* reply) const {
    const QByteArray location = reply->rawHeader("Location").trimmed();
    if (location.isEmpty())
        return QStringLiteral("сервер ответил перенаправлением (%1) без нового адреса").arg(statusOf(reply));
    const QString shown = shownAddress(location);
    // Tested by error code, because the address is itself a valid one and only the step down from
    // https was refused.
    if (reply->error() == QNetworkReply::InsecureRedirectError)
        return QStringLiteral("перенаправление на незащищённый адрес %1 отклонено").arg(shown);
    const QUrl target = QUrl::fromEncoded(location);
    if (!target.isValid()) return QStringLiteral("перенаправление на неверный адрес %1 отклонено").arg(shown);
    // What remains is a well-formed address with a scheme that is not followed, such as ftp.
    return QStringLiteral(
               "перенаправление на адрес %1 отклонено: открываются только адреса http:// и https://")
        .arg(shown);
}

// Judges the finished reply. The order of the checks decides which reason is shown when several
// apply, going from the more specific to the more general.
void NetworkDownload::onFinished() {
    QNetworkReply* reply = m_reply;
    if (!reply) return;
    onReadyRead();        // whatever is still buffered
    if (!m_reply) return; // refused while reading it

    const QNetworkReply::NetworkError error = reply->error();
    const int status = statusOf(reply);
    if (status >= 300 && status <= 399 &&
        (error == QNetworkReply::ProtocolUnknownError || error == QNetworkReply::InsecureRedirectError))
        return finish(redirectRefusal(reply));
    // Connection and proxy failures (codes below 200) come next: the status of a redirect loop
    // is a 3xx, but the reason is the loop.
    if (error != QNetworkReply::NoError && error < QNetworkReply::ContentAccessDenied)
        return finish(reasonFor(reply));
    // Qt also reports an HTTP error status as a network error, so a 404 is handled here, where the
    // server's own answer can be quoted. Some replies carry no phrase, and trimmed() then removes
    // the trailing space.
    if (status != 0 && (status < 200 || status > 299)) {
        const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        return finish(QStringLiteral("сервер ответил %1 %2").arg(status).arg(phrase).trimmed());
    }
    // Left for errors that come with a good status, such as a compressed body that cannot be
    // unpacked.
    if (error != QNetworkReply::NoError) return finish(reasonFor(reply));
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A compressed body arrives unpacked, so its length says nothing then.
    const bool packed = !reply->rawHeader("Content-Encoding").isEmpty();
    // Catches a body that does not match its announced length: 800 bytes received of 1000 is a
    // failure, not a short page.
    if (!packed && length.isValid() && length.toLongLong() != m_received)
        return finish(QStringLiteral("получено %1 байт из %2").arg(m_received).arg(length.toLongLong()));
    // Writes are buffered, so a full disk may show only now. The receiver opens the file by name
    // and needs all the bytes to be in it.
    if (!m_file->flush())
        return finish(QStringLiteral("не удалось записать временный файл %1")
                          .arg(QDir::toNativeSeparators(m_file->fileName())));

    // Success does not go through finish(), since that would delete the file about to be handed
    // over.
    m_reply = nullptr;
    reply->disconnect(this);
    reply->deleteLater();
    // Held in a local so that a download started from a callback cannot remove it through m_file.
    // It is deleted when this method returns, so the receiver has to read it within the succeeded
    // callback.
    const std::unique_ptr<QTemporaryFile> file = std::move(m_file);
    const QUrl url = m_url;
    // Reported before the result, so that the receiver handles the page with the transfer already
    // marked as over.
    m_events.runningChanged(false);
    m_events.succeeded(url, file->fileName());
}

// C linkage keeps the name unmangled, so it can be looked up in the loaded library. The caller
// owns the returned engine.
extern "C" Q_DECL_EXPORT DownloadEngine* pagelorCreateDownloadEngine(const DownloadEngine::Events& events) {
    return new NetworkDownload(events);
}
