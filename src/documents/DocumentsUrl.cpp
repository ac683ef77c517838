/*
 * Opens a web page as the current document. openUrl() asks for an address, checks it and starts
 * the transfer; the connections made by wireDownload() then show progress in status panel 1 and
 * lead either to an error message or to onDownloaded(), which turns the received temporary file
 * into the document. The other methods use m_download without a null check, so wireDownload() has
 * to run first. While a transfer runs, an application-wide event filter turns Escape into the
 * cancel action.
 */
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "documents/UrlDownload.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QKeyEvent>
#include <QWidget>

namespace {

const QString kUrlFile = QStringLiteral("URL.html");
const QString kCancelHint = QStringLiteral(" (Esc — отменить)");

// While a download runs, Escape pressed anywhere in the main window cancels it. Installed on
// the application, since the editor takes Escape for itself before any shortcut sees it.
class EscapeCancels : public QObject {
public:
    // Made a child of the action, so the filter goes away together with the action it triggers.
    EscapeCancels(QWidget* window, QAction* cancel) : QObject(cancel), m_window(window), m_cancel(cancel) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Qt offers a key press to the window object before the widget. The cast lets that first
        // delivery pass, and the press is handled when it reaches a widget. A dialog has its own
        // window(), so Escape still closes it.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier || !widget ||
            widget->window() != m_window)
            return false;
        m_cancel->trigger();
        // Consumes the key, so the editor does not act on the same press.
        return true;
    }

private:
    QWidget* m_window;
    QAction* m_cancel;
};

} // namespace

void Documents::wireDownload() {
    m_download = new UrlDownload(this);
    m_download->setObjectName(QStringLiteral("HttpUrlGrabber1"));

    auto* cancel = new QAction(QStringLiteral("Отменить загрузку URL"), this);
    cancel->setObjectName(QStringLiteral("UrlCancel1"));
    cancel->setEnabled(false);
    connect(cancel, &QAction::triggered, this, &Documents::cancelDownload);
    auto* escape = new EscapeCancels(m_wb.window(), cancel);
    // The filter sees the events of the whole application, so it is installed only for the length
    // of a transfer. The action is enabled over the same span, since trigger() does nothing on a
    // disabled action.
    connect(m_download, &UrlDownload::runningChanged, this, [cancel, escape](bool running) {
        cancel->setEnabled(running);
        if (running)
            qApp->installEventFilter(escape);
        else
            qApp->removeEventFilter(escape);
    });

    connect(m_download, &UrlDownload::progress, this, [this](qint64 received, qint64 total) {
        // A late report would otherwise write over the text left by a stop or a cancel.
        if (!m_download->running()) return;
        // 300 of 1200 bytes shows 25%. With an unknown or zero total there is nothing to divide
        // by, so 5000 bytes received shows 4 КБ.
        const QString text = total > 0 ? QStringLiteral("Загрузка URL... %1%").arg(received * 100 / total)
                                       : QStringLiteral("Загрузка URL... %1 КБ").arg(received / 1024);
        m_wb.setStatusText(1, text + kCancelHint);
    });
    connect(m_download, &UrlDownload::succeeded, this,
            [this](const QUrl&, const QString& file) { onDownloaded(file); });
    connect(m_download, &UrlDownload::failed, this, [this](const QUrl& url, const QString& reason) {
        // Takes the progress text and its Escape hint away before the message appears.
        m_wb.setStatusText(1, QString());
        showError(QStringLiteral("Не удалось открыть URL %1: %2.").arg(url.toDisplayString(), reason));
    });
}

// Ends a transfer that is about to be superseded: the panel is cleared and no notice is left,
// unlike cancelDownload().
void Documents::stopDownload() {
    if (!m_download->running()) return;
    m_download->stop();
    m_wb.setStatusText(1, QString());
}

void Documents::cancelDownload() {
    if (!m_download->running()) return;
    m_download->stop();
    m_wb.setStatusText(1, QStringLiteral("Загрузка URL отменена"));
}

void Documents::openUrl() {
    // Comes before the question, so the earlier transfer stays stopped even when the dialog gives
    // no address.
    stopDownload();
    const std::optional<QString> typed = m_wb.dialogs().input(
        QStringLiteral("Открытие URL"), QStringLiteral("URL:"), QStringLiteral("http://"));
    if (!typed) return;
    QUrl url;
    QString reason;
    if (!UrlDownload::parseUrl(*typed, &url, &reason)) {
        showError(QStringLiteral("Не удалось открыть URL %1: %2.").arg(typed->trimmed(), reason));
        return;
    }
    // Set before start(), so a failure reported at once can still clear it; the other order would
    // leave the panel announcing a load that is over.
    m_wb.setStatusText(1, QStringLiteral("Загрузка URL...") + kCancelHint);
    m_download->start(url);
}

// Only a complete response gets here, already within the open limit. The page replaces the
// document, so the save prompt comes first; URL.html is then replaced atomically (asking first
// when it is not this document's file) and the document loaded from the same bytes.
void Documents::onDownloaded(const QString& file) {
    m_wb.setStatusText(1, QString());
    QByteArray body;
    LoadedDocument doc;
    QString error;
    const QString path = QDir::current().absoluteFilePath(kUrlFile);
    // Reading and decoding come before any prompt or write, so a page that cannot be decoded
    // leaves both the document and the existing URL.html untouched.
    if (!TextFile::readBytes(file, &body, &error) || !DocumentFile::decode(body, path, &doc, &error)) {
        showError(error);
        return;
    }
    if (!checkFileSave() || !mayWriteOver(path)) return;
    if (!TextFile::writeBytes(path, body, &error)) {
        showError(error);
        return;
    }
    // Taken right after the write and before loading, so a change another program makes in the
    // meantime gives a different stamp.
    const FileStamp written = FileStamp::of(path);
    // The decoded text is in doc by now; the raw bytes are released before it is applied.
    body.clear();
    if (!applyLoaded(std::move(doc), path)) return;
    rememberFile(path, written);
    m_wb.setCurrentFileName(kUrlFile);
    // The document has just been loaded from what was written to disk, so there is nothing to
    // save.
    m_wb.editor().setModified(false);
    m_wb.history().append(QStringLiteral("Открытие URL"));
}
