/*
 * Carries out open, paste, run and delete on one library file, using the workbench for the
 * document, the editor, the history and the dialogs. The first three return false on failure and
 * leave the display to the caller, while remove() talks to the user itself. Numeric codes from the
 * shell and from unlink() become short Russian phrases that end the messages.
 */
#include "content/library/LibraryCommands.h"

#include "content/library/LibraryFile.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"
#include "platform/Trash.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>

#include <cerrno>
#include <unistd.h>

namespace {

QString native(const QString& path) {
    return QDir::toNativeSeparators(path);
}

// A code without a phrase of its own is shown as a number, so an unexpected failure still tells
// something.
QString shellReason(int code) {
    switch (code) {
    case Shell::FileNotFound:
        return QStringLiteral("файл не найден");
    case Shell::PathNotFound:
        return QStringLiteral("папка не найдена");
    case Shell::AccessDenied:
        return QStringLiteral("нет доступа");
    case Shell::NoAssociation:
        return QStringLiteral("нет программы для файлов этого типа");
    default:
        return QStringLiteral("ошибка запуска (код %1)").arg(code);
    }
}

QString unlinkReason(int e) {
    switch (e) {
    case ENOENT:
        return QStringLiteral("файл не найден");
    case EACCES:
    case EPERM:
        return QStringLiteral("нет прав на изменение папки");
    case EROFS:
        return QStringLiteral("папка только для чтения");
    case EBUSY:
        return QStringLiteral("файл занят");
    case EISDIR:
        return QStringLiteral("это папка");
    default:
        return QStringLiteral("ошибка удаления (код %1)").arg(e);
    }
}

} // namespace

bool LibraryCommands::open(const QString& path, QString* error) {
    if (!LibraryFile::mayRead(path, error)) return false;
    Workbench::Hooks& hooks = m_wb.hooks();
    // A false from here leaves the error text as it was, which lets a caller tell a cancelled
    // prompt from a file that may not be read.
    if (!hooks.replaceDocument || !hooks.replaceDocument({path, path, {}})) return false;
    // The caret and the history entry follow the replacement, since both concern the new document.
    m_wb.editor().setCaret(0, 0);
    m_wb.history().append(QStringLiteral("Открыт документ ") + m_wb.currentFileName());
    return true;
}

bool LibraryCommands::addToText(const QString& path, QString* error) {
    QString text;
    if (!LibraryFile::readText(path, &text, error)) return false;
    // Whatever the user had on the clipboard is replaced by the item's text.
    QGuiApplication::clipboard()->setText(text);
    m_wb.editor().paste();
    return true;
}

bool LibraryCommands::run(const QString& path, QString* error) {
    const int code = Shell::current().openDocument(path);
    if (Shell::succeeded(code)) return true;
    if (error)
        *error = QStringLiteral("Не удалось открыть файл %1: %2.").arg(native(path), shellReason(code));
    return false;
}

void LibraryCommands::remove(const QString& path) {
    const QFileInfo fi(path);
    // exists() follows links and is false for one whose target is gone; the second test lets such
    // a broken link be deleted too.
    if (!fi.exists() && !fi.isSymLink()) {
        report(QStringLiteral("Не удалось удалить файл %1: файл не найден.").arg(native(path)));
        return;
    }
    // A shipped file of an installed copy, say: neither the trash nor a delete can take it.
    if (!AppPaths::isWritableFolder(fi.absolutePath())) {
        report(QStringLiteral("Не удалось удалить файл %1: нет прав на изменение папки.").arg(native(path)));
        return;
    }
    QString reason;
    // A successful move ends here without a message; otherwise the reason goes into the question
    // below.
    if (Trash::move(path, nullptr, &reason)) return;
    // No trash for this file: deleting it is for good, so the user decides.
    const Dialogs::Answer answer = m_wb.dialogs().ask(
        QStringLiteral("Не удалось переместить файл %1 в корзину: %2.\nУдалить его безвозвратно?")
            .arg(native(path), reason),
        Dialogs::Buttons::YesNo, Dialogs::Icon::Warning);
    if (answer != Dialogs::Yes) return;
    // unlink() takes away a link itself, not the file it points to. encodeName() gives the name in
    // the bytes the file system uses.
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        report(QStringLiteral("Не удалось удалить файл %1: %2.").arg(native(path), unlinkReason(errno)));
}

void LibraryCommands::report(const QString& text) {
    m_wb.dialogs().message(text, Dialogs::Icon::Error);
}
