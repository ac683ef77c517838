#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "documents/UrlDownload.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QDir>

namespace {
const QString kUrlFile = QStringLiteral("URL.html");
} // namespace

void Documents::stopDownload() {
    if (!m_download->running()) return;
    m_download->stop();
    m_wb.setStatusText(1, QString());
}

void Documents::openUrl() {
    stopDownload();
    const std::optional<QString> typed =
        m_wb.dialogs().input(QStringLiteral("Открытие URL"), QStringLiteral("URL:"), QStringLiteral("http://"));
    if (!typed) return;
    QUrl url;
    QString reason;
    if (!UrlDownload::parseUrl(*typed, &url, &reason)) {
        showError(QStringLiteral("Не удалось открыть URL %1: %2.").arg(typed->trimmed(), reason));
        return;
    }
    m_wb.setStatusText(1, QStringLiteral("Загрузка URL..."));
    m_download->start(url);
}

// Only a complete response gets here; URL.html is replaced atomically and the document
// loaded from the same bytes.
void Documents::onDownloaded(const QByteArray& body) {
    m_wb.setStatusText(1, QString());
    LoadedDocument doc;
    QString error;
    const QString path = QDir::current().absoluteFilePath(kUrlFile);
    if (!DocumentFile::decode(body, path, &doc, &error) || !TextFile::writeBytes(path, body, &error)) {
        showError(error);
        return;
    }
    if (!applyLoaded(std::move(doc), path)) return;
    m_wb.setCurrentFileName(kUrlFile);
    m_wb.history().append(QStringLiteral("Открытие URL"));
}
