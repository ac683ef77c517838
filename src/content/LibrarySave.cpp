/*
 * Saves a copy of the editor text as a template or a fragment. The kind selects a set of texts,
 * the user picks a file, and the document writes itself there. A history line is added only after
 * a successful write.
 */
#include "content/LibrarySave.h"
#include "content/ContentFolders.h"
#include "core/ComponentIds.h"
#include "core/HistoryLog.h"
#include "core/PageDialogs.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QFileInfo>
#include <QWidget>

namespace LibrarySave {

namespace {

// The texts that set the two kinds apart; the rest of the code is shared. They hold UTF-8, hence
// the fromUtf8() calls.
struct Words {
    const char* title;
    const char* fileName;
    const char* suffix;
    const char* filter;
    const char* folder; // under DataDir, and in the per-user folder
    const char* history;
};

const Words kTemplate = {"Сохранение шаблона",
                         "Шаблон Pagelor.html",
                         "html",
                         "Шаблон веб-страницы|*.html|Все файлы|*.*",
                         "UserTemplates",
                         "Сохранение документа как шаблон ["};
const Words kFragment = {"Сохранение фрагмента",
                         "Фрагмент текста.frg",
                         "frg",
                         "Фрагмент текста Pagelor|*.frg|Все файлы|*.*",
                         "Passages",
                         "Сохранение документа как фрагмент ["};

// The file the user chose; asks before an existing file is replaced and shows the dialog again
// on No. Empty on Cancel.
QString chooseFile(Workbench& wb, const Words& w) {
    const QString folderName = QString::fromUtf8(w.folder);
    Dialogs::FileSpec spec;
    spec.title = QString::fromUtf8(w.title);
    spec.filter = PageDialogs::qtFilter(QString::fromUtf8(w.filter));
    spec.defaultSuffix = QString::fromUtf8(w.suffix);
    // When the shipped folder is not writable, this creates the per-user folder if missing, even
    // if the user then cancels.
    spec.directory = ContentFolders::saveFolder(ContentFolders::shippedFolder(folderName), folderName);
    spec.fileName = QString::fromUtf8(w.fileName);
    spec.dialogAsksOverwrite = false; // asked below, in the program's own words
    for (;;) {
        const QString path = wb.dialogs().saveFile(spec);
        // A new name needs no question, and an empty one means Cancel.
        if (path.isEmpty() || !QFileInfo::exists(path)) return path;
        const QString question = QStringLiteral("Файл %1 уже существует. Заменить его?")
                                     .arg(QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath()));
        if (wb.dialogs().ask(question, Dialogs::Buttons::YesNo, Dialogs::Icon::Warning,
                             QStringLiteral("Подтверждение")) == Dialogs::Yes)
            return path;
        // The dialog reopens on the declined file, so the user can alter its name instead of
        // starting over.
        spec.directory = QFileInfo(path).absolutePath();
        spec.fileName = QFileInfo(path).fileName();
    }
}

} // namespace

bool saveEditorText(Workbench& wb, Kind kind) {
    const Words& w = kind == Kind::Template ? kTemplate : kFragment;
    const QString path = chooseFile(wb, w);
    if (path.isEmpty()) return false;
    // Fetched after the dialog; without a document set nothing is written and the answer is false.
    Documents* docs = Documents::of(wb);
    if (!docs) return false;
    wb.setStatusText(1, QStringLiteral("Сохранение..."));
    // Painted at once, because the write that follows keeps the event loop from doing it.
    if (QWidget* bar = wb.findWidget(Ids::StatusBar1)) bar->repaint();
    QString error;
    // The whole text, in the document's own encoding and line ends.
    const bool written = docs->writeTo(path, &error);
    // Cleared before the result is checked, so the "Сохранение..." text does not stay behind the
    // error message.
    wb.setStatusText(1, QString());
    if (!written) {
        wb.dialogs().message(error, Dialogs::Icon::Error, QStringLiteral("Ошибка"));
        return false;
    }
    // The history text ends with an open bracket: for "a.html" the line ends in "[a.html]". It
    // names the document, not the new file.
    wb.history().append(QString::fromUtf8(w.history) + wb.currentFileName() + QLatin1Char(']'));
    return true;
}

} // namespace LibrarySave
