#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "documents/DocumentDialogs.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>

bool Documents::writeTo(const QString& path, QString* error) {
    DocumentFormat f = m_format;
    return DocumentFile::writeUtf8(path, m_wb.editor().textView(), &f, error);
}

// Writes the document; on success the document takes the format written (a Windows-1251
// text with characters the code page lacks becomes UTF-8, and the user is told).
bool Documents::writeDocument(const QString& path) {
    m_wb.setStatusText(1, QStringLiteral("Сохранение..."));
    repaintStatusBar();
    DocumentFormat f = m_format;
    QString error;
    bool switched = false;
    const bool ok = DocumentFile::writeUtf8(path, m_wb.editor().textView(), &f, &error, &switched);
    m_wb.setStatusText(1, QString());
    if (!ok) {
        showError(error);
        return false;
    }
    m_format = f;
    if (switched)
        m_wb.dialogs().message(QStringLiteral("Документ содержит символы, которых нет в кодировке Windows-1251, "
                                              "поэтому файл %1 сохранён в кодировке UTF-8.")
                                   .arg(QDir::toNativeSeparators(path)),
                               Dialogs::Icon::Information, QStringLiteral("Информация"));
    return true;
}

bool Documents::save() {
    // An empty name (a page named with nothing) cannot be written either: ask for one.
    if (m_wb.isUntitled() || m_wb.currentFileName().isEmpty()) return saveAs();
    if (!writeDocument(m_wb.currentFileName())) return false;
    setSaveEnabled(false);
    m_wb.editor().setModified(false);
    m_wb.history().append(QStringLiteral("Сохранение"));
    return true;
}

bool Documents::saveAs() {
    const QString current = m_wb.currentFileName();
    const QString path = m_wb.dialogs().saveFile(
        DocumentDialogs::saveDialog(m_defaultExtension, m_projectFolder, QFileInfo(current).fileName()));
    if (path.isEmpty()) return false;
    if (!writeDocument(path)) return false;
    m_wb.setCurrentFileName(path);
    setSaveEnabled(false);
    m_wb.editor().setModified(false);
    m_wb.history().append(QStringLiteral("Сохранение документа в ") + m_wb.currentFileName());
    return true;
}

// Scratch copies in Temp/ for the text view and the syntax check, in the document's own
// encoding so that the browser reads them as it reads the file.
bool Documents::writeScratch(const QStringList& names) {
    const QString dir = AppPaths::writableFile(QStringLiteral("Temp"));
    QDir().mkpath(dir);
    const QByteArrayView text = m_wb.editor().textView();
    for (const QString& name : names) {
        DocumentFormat f = m_format;
        QString error;
        if (!DocumentFile::writeUtf8(dir + QLatin1Char('/') + name, text, &f, &error)) {
            showError(error);
            return false;
        }
    }
    return true;
}
