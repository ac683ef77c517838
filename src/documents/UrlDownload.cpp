#include "documents/UrlDownload.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTemporaryFile>

UrlDownload::UrlDownload(QObject* parent) : QObject(parent), m_net(new QNetworkAccessManager(this)) {}

UrlDownload::~UrlDownload() { stop(); }

bool UrlDownload::parseUrl(const QString& typed, QUrl* url, QString* error) {
    const QString t = typed.trimmed();
    QUrl u = QUrl::fromUserInput(t);
    const QString scheme = u.scheme().toLower();
    if (t.isEmpty() || !u.isValid() || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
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

void UrlDownload::start(const QUrl& url) {
    stop();
    m_url = url;
    m_received = 0;
    m_writeFailed = false;
    m_file = std::make_unique<QTemporaryFile>();
    if (!m_file->open()) {
        const QString reason = QStringLiteral("не удалось создать временный файл: ") + m_file->errorString();
        m_file.reset();
        emit failed(url, reason);
        return;
    }
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::UserAgentHeader, QStringLiteral("Pagelor"));
    // Redirects from https to http are refused; the rest are followed up to the limit.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(kMaxRedirects);
    request.setTransferTimeout(m_timeoutMs);
    QNetworkReply* reply = m_net->get(request);
    m_reply = reply;
    connect(reply, &QNetworkReply::readyRead, this, &UrlDownload::onReadyRead);
    connect(reply, &QNetworkReply::finished, this, &UrlDownload::onFinished);
    connect(reply, &QNetworkReply::downloadProgress, this, &UrlDownload::progress);
}

void UrlDownload::stop() {
    if (QNetworkReply* reply = m_reply) {
        m_reply = nullptr;
        reply->disconnect(this);
        reply->abort();
        reply->deleteLater();
    }
    m_file.reset();
}

void UrlDownload::onReadyRead() {
    if (!m_reply || !m_file) return;
    const QByteArray chunk = m_reply->readAll();
    m_received += chunk.size();
    if (!m_writeFailed && m_file->write(chunk) != chunk.size()) m_writeFailed = true;
}

QString UrlDownload::reasonFor(QNetworkReply* reply) const {
    switch (reply->error()) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("сервер отклонил соединение");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("сервер закрыл соединение до конца передачи");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("сервер не найден");
    case QNetworkReply::TimeoutError:
    case QNetworkReply::OperationCanceledError: // the transfer time-out cancels the reply
        return QStringLiteral("истекло время ожидания ответа");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("не удалось установить защищённое соединение");
    case QNetworkReply::TooManyRedirectsError:
        return QStringLiteral("слишком много перенаправлений (больше %1)").arg(kMaxRedirects);
    case QNetworkReply::InsecureRedirectError:
        return QStringLiteral("перенаправление на незащищённый адрес отклонено");
    case QNetworkReply::ProtocolUnknownError:
        return QStringLiteral("протокол не поддерживается");
    default:
        return reply->errorString();
    }
}

void UrlDownload::onFinished() {
    QNetworkReply* reply = m_reply;
    if (!reply) return;
    m_reply = nullptr;
    reply->deleteLater();
    onReadyRead(); // whatever is still buffered
    std::unique_ptr<QTemporaryFile> file = std::move(m_file);
    const QUrl url = m_url;

    // Connection and proxy failures (codes below 200) come first: the status of a redirect
    // loop is a 3xx, but the reason is the loop.
    if (reply->error() != QNetworkReply::NoError && reply->error() < QNetworkReply::ContentAccessDenied) {
        emit failed(url, reasonFor(reply));
        return;
    }
    const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    if (status != 0 && (status < 200 || status > 299)) {
        const QString phrase = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        emit failed(url, QStringLiteral("сервер ответил %1 %2").arg(status).arg(phrase).trimmed());
        return;
    }
    if (reply->error() != QNetworkReply::NoError) {
        emit failed(url, reasonFor(reply));
        return;
    }
    const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
    // A compressed body arrives unpacked, so its length says nothing then.
    const bool packed = !reply->rawHeader("Content-Encoding").isEmpty();
    if (!packed && length.isValid() && length.toLongLong() != m_received) {
        emit failed(url, QStringLiteral("получено %1 байт из %2").arg(m_received).arg(length.toLongLong()));
        return;
    }
    if (m_writeFailed || !file || !file->flush() || !file->seek(0)) {
        emit failed(url, QStringLiteral("не удалось записать временный файл"));
        return;
    }
    const QByteArray body = file->readAll();
    emit succeeded(url, body);
}
