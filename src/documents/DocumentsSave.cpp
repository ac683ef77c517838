#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "documents/DocumentDialogs.h"
#include "documents/Documents.h"
#include "documents/PreviewBackup.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/FileReplace.h"

#include <QDir>
#include <QFileInfo>

bool Documents::writeTo(const QString& path, QString* error) {
    DocumentFormat f = m_format;
    if (!DocumentFile::writeUtf8(path, m_wb.editor().textView(), &f, error)) return false;
    // The document's own file, written by the document: no outside change.
    if (isDocumentFile(path)) rememberFile(path, FileStamp::of(path));
    return true;
}

bool Documents::writePreview(const QString& path, QString* error) {
    DocumentFormat f = m_format;
    PreviewBackup& backup = *m_previewBackup;
    const auto keepCopy = [&](QByteArrayView head, QByteArrayView body, QString* why) {
        return backup.beforeWrite(path, head, body, why);
    };
    if (!DocumentFile::writeUtf8(path, m_wb.editor().textView(), &f, error, nullptr, keepCopy)) return false;
    backup.written();
    // The document's own file, written by the document: no outside change.
    if (isDocumentFile(path)) rememberFile(path, FileStamp::of(path));
    return true;
}

void Documents::discardPreviewWrites() {
    m_previewBackup->putBack();
}

void Documents::previewFileSaved(const QString& path) {
    if (m_previewBackup->heldFor() == QDir::cleanPath(QFileInfo(path).absoluteFilePath()))
        m_previewBackup->drop();
    else
        m_previewBackup->putBack(); // saved under another name: the old file holds what was saved
}

// Writes the document; on success the document takes the format written (a Windows-1251
// text with characters the code page lacks becomes UTF-8, and the user is told).
bool Documents::writeDocument(const QString& path) {
    // The mode says nobody writes it (or this user may not): replace it only when the user says so.
    if (FileReplace::isReadOnly(path)) {
        const QString question = QStringLiteral("Файл %1 доступен только для чтения. Заменить его?")
                                     .arg(QDir::toNativeSeparators(path));
        if (m_wb.dialogs().ask(question, Dialogs::Buttons::YesNo, Dialogs::Icon::Warning,
                               QStringLiteral("Подтверждение")) != Dialogs::Yes)
            return false;
    }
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
    const Codec::Encoding was = m_format.encoding;
    setFormat(f);
    if (switched)
        m_wb.dialogs().message(QStringLiteral("Документ содержит символы, которых нет в кодировке %1, "
                                              "поэтому файл %2 сохранён в кодировке UTF-8.")
                                   .arg(Codec::label(was), QDir::toNativeSeparators(path)),
                               Dialogs::Icon::Information, QStringLiteral("Информация"));
    return true;
}

bool Documents::save() {
    // An empty name (a page named with nothing) cannot be written either: ask for one.
    if (m_wb.isUntitled() || m_wb.currentFileName().isEmpty()) return saveAs();
    // A bare name lands in the current folder: a file there that is not this document's, or
    // one changed by another program since, is replaced only when the user says so.
    const QString path = m_wb.currentFileName();
    if (!mayWriteOver(path)) return false;
    if (!writeDocument(path)) return false;
    previewFileSaved(path);
    rememberFile(path, FileStamp::of(path));
    setSaveEnabled(false);
    m_wb.editor().setModified(false);
    m_wb.history().append(QStringLiteral("Сохранение"));
    emit fileUsed(m_diskPath);
    return true;
}

bool Documents::saveAs() {
    const QString current = m_wb.currentFileName();
    const QString path = m_wb.dialogs().saveFile(
        DocumentDialogs::saveDialog(m_defaultExtension, m_projectFolder, QFileInfo(current).fileName()));
    if (path.isEmpty()) return false;
    // The dialog asks about any file that is there; its own file changed outside is asked here.
    if (isDocumentFile(path) && !mayWriteOver(path)) return false;
    if (!writeDocument(path)) return false;
    previewFileSaved(path);
    rememberFile(path, FileStamp::of(path));
    m_wb.setCurrentFileName(path);
    setSaveEnabled(false);
    m_wb.editor().setModified(false);
    m_wb.history().append(QStringLiteral("Сохранение документа в ") + m_wb.currentFileName());
    emit fileUsed(m_diskPath);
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
