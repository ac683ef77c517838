/*
 * Keeps track of which file on disk the document belongs to and notices when another program
 * changes it. rememberFile stores the path with a stamp, and later checks compare a fresh stamp
 * with it: mayWriteOver before a save, offerReload when the window is activated. A third stamp
 * records a change the user has declined, so it is not offered again.
 */
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QWidget>

namespace {

// Gives paths one spelling so they can be compared as strings: in /w, "docs/../a.html" becomes
// "/w/a.html".
QString absolute(const QString& path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

const QString kConfirm = QStringLiteral("Подтверждение");

} // namespace

void Documents::rememberFile(const QString& path, const FileStamp& stamp) {
    m_diskPath = absolute(path);
    m_diskStamp = stamp;
    // A refusal belonged to the previous stamp; a newly read or written file starts without one.
    m_declinedStamp = FileStamp();
}

void Documents::forgetFile() {
    m_diskPath.clear();
    m_diskStamp = FileStamp();
    m_declinedStamp = FileStamp();
}

bool Documents::isDocumentFile(const QString& path) const {
    return !m_diskPath.isEmpty() && absolute(path) == m_diskPath;
}

bool Documents::mayWriteOver(const QString& path) {
    const FileStamp now = FileStamp::of(path);
    if (!now.exists) return true;
    const QString file = absolute(path);
    const bool ours = isDocumentFile(path);
    // Both parts are needed: a matching path with another stamp means an outside change, and that
    // gets its own question.
    if (ours && now == m_diskStamp) return true;
    const QString text =
        ours ? QStringLiteral("Файл %1 изменён другой программой после того, как Pagelor его прочитал "
                              "или записал. Перезаписать его?")
             : QStringLiteral("Файл %1 уже существует. Заменить его?");
    return m_wb.dialogs().ask(text.arg(QDir::toNativeSeparators(file)), Dialogs::Buttons::YesNo,
                              Dialogs::Icon::Warning, kConfirm) == Dialogs::Yes;
}

bool Documents::eventFilter(QObject* watched, QEvent* event) {
    // After the event: a question box shown from inside the activation would fight it.
    if (event->type() == QEvent::WindowActivate && watched == m_wb.window() && !m_reloadQueued) {
        m_reloadQueued = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Reset before the question opens, so later activations can queue again;
                // m_askingReload turns those away while the box is up.
                m_reloadQueued = false;
                offerReload();
            },
            Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void Documents::offerReload() {
    EditorSurface& ed = m_wb.editor();
    // A modified document is not offered: its save asks before it overwrites the file.
    if (m_askingReload || m_diskPath.isEmpty() || ed.isModified()) return;
    const FileStamp now = FileStamp::of(m_diskPath);
    if (!now.exists || now == m_diskStamp || now == m_declinedStamp) return;
    m_askingReload = true;
    const Dialogs::Answer a =
        m_wb.dialogs().ask(QStringLiteral("Файл %1 изменён другой программой. Загрузить его заново?")
                               .arg(QDir::toNativeSeparators(m_diskPath)),
                           Dialogs::Buttons::YesNo, Dialogs::Icon::Question, kConfirm);
    m_askingReload = false;
    if (a != Dialogs::Yes) {
        m_declinedStamp = now; // asked once per change
        return;
    }
    // Read before the reload, which replaces the text and with it the caret position.
    const int line = ed.caretLine(), column = ed.caretColumn();
    if (!replaceText({m_wb.currentFileName(), m_diskPath, {}})) {
        m_declinedStamp = now; // the error was shown; not again at every focus
        return;
    }
    ed.setCaret(line, column);
}
