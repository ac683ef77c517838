/*
 * Carries out the file browser's actions on one path: opening it as the document, handing it to
 * the system, pasting its text, or inserting a name or tag. An empty path means that no file is
 * selected, and each command treats that its own way: open and addToText warn, run and
 * showProperties return silently, and the tag builders give a tag with an empty address. Failures
 * to read or launch a file end in a message box.
 */
#include "content/files/FileCommands.h"
#include "content/files/FilePropertiesDialog.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "documents/DocumentFile.h"
#include "insert/Primitives.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/StartupFile.h"

#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <Qsci/qsciscintilla.h>

namespace FileCommands {

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

bool selected(Workbench& wb, const QString& path) {
    if (!path.isEmpty()) return true;
    wb.dialogs().message(QStringLiteral("Выберите файл в списке."), Dialogs::Icon::Warning);
    return false;
}

// A file that is gone or not a regular file is not handed on.
bool readable(Workbench& wb, const QString& path, qint64 maxBytes) {
    QString reason;
    if (StartupFile::mayRead(path, maxBytes, &reason)) return true;
    // The check can fail without filling in a reason, and the message still needs one.
    if (reason.isEmpty()) reason = QStringLiteral("файл не найден");
    wb.dialogs().message(StartupFile::message(path, reason), Dialogs::Icon::Error);
    return false;
}

void focusEditor(Workbench& wb) {
    wb.editor().widget()->setFocus();
}

// Pairs are reduced first, since replacing lone CRs first would turn one CR LF into two line
// breaks. "a CR LF b CR c" becomes "a LF b LF c", then "a CR LF b CR LF c".
QString crlf(const QString& text) {
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return out;
}

} // namespace

bool open(Workbench& wb, const QString& path) {
    if (!selected(wb, path) || !readable(wb, path, DocumentFile::kMaxBytes)) return false;
    auto& replace = wb.hooks().replaceDocument;
    // The hook may be unset or may refuse; either way the history and the focus stay as they were.
    if (!replace || !replace({path, path, {}})) return false;
    wb.history().append(QStringLiteral("Открыт документ ") + wb.currentFileName());
    focusEditor(wb);
    return true;
}

void run(Workbench& wb, const QString& path) {
    if (path.isEmpty()) return;
    const int code = Shell::current().openDocument(path);
    if (Shell::succeeded(code)) return;
    QString text;
    switch (code) {
    case Shell::FileNotFound:
    case Shell::PathNotFound:
        text = QStringLiteral("Файл %1 не найден.");
        break;
    case Shell::NoAssociation:
        text = QStringLiteral("Не найдена программа, которая открывает файлы этого типа: %1.");
        break;
    case Shell::AccessDenied:
        text = QStringLiteral("Нет доступа к файлу %1.");
        break;
    default:
        text = QStringLiteral("Не удалось открыть файл %1.");
        break;
    }
    // Every case leaves %1 in its text, so the path is filled in here once.
    wb.dialogs().message(text.arg(native(path)), Dialogs::Icon::Error);
}

void addToText(Workbench& wb, const QString& path) {
    if (!selected(wb, path)) return;
    QByteArray bytes;
    QString reason;
    if (!StartupFile::readBytes(path, kPasteBytes, &bytes, &reason)) {
        if (reason.isEmpty()) reason = QStringLiteral("файл не найден");
        wb.dialogs().message(StartupFile::message(path, reason), Dialogs::Icon::Error);
        return;
    }
    LoadedDocument doc;
    QString error;
    if (!DocumentFile::decode(bytes, path, &doc, &error)) {
        wb.dialogs().message(error, Dialogs::Icon::Error);
        return;
    }
    // The decoded document holds its text either as UTF-8 bytes or as a string; the bytes win when
    // there are any.
    const QString text = doc.utf8.isEmpty() ? doc.text : Codec::decodeUtf8(doc.utf8);
    // The text travels through the clipboard, replacing what was there.
    QGuiApplication::clipboard()->setText(crlf(text));
    wb.editor().paste();
}

void insert(Workbench& wb, const QString& text) {
    Primitives::InsertAtSelection(wb.editor(), text);
}

QString linkTag(const QString& path) {
    if (path.isEmpty()) return QStringLiteral("<A HREF=\"\"></A>");
    // Both values go in with one arg call, so a "%2" inside a file name is not taken for a
    // placeholder. Escaping keeps quotes and ampersands from breaking the attribute.
    return QStringLiteral("<A HREF=\"%1\">%2</A>")
        .arg(native(path).toHtmlEscaped(), QFileInfo(path).fileName().toHtmlEscaped());
}

QString pictureTag(const QString& path) {
    return QStringLiteral("<IMG SRC=\"%1\">").arg(native(path).toHtmlEscaped());
}

void insertPicture(Workbench& wb, const QString& path) {
    insert(wb, pictureTag(path));
    wb.history().append(QStringLiteral("Вставка ссылки (") + wb.editor().selectedText() + QLatin1Char(')'));
    focusEditor(wb);
}

void showProperties(Workbench& wb, const QString& path) {
    // A file that has gone since the list was read is passed over without a message.
    if (path.isEmpty() || !QFileInfo::exists(path)) return;
    FilePropertiesDialog dialog(path, wb.window());
    wb.dialogs().exec(&dialog);
}

} // namespace FileCommands
