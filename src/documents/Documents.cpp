/*
 * Puts text into the editor and decides when the text already there may go. Opening a file passes
 * the save prompt, then replaceText, which loads through loadFile and applyLoaded; a new page is
 * built from the lines of defaultPage instead. The editor holds the text while m_format holds the
 * form it is saved in, so the two have to change together. performFileOpen and createNewPage ask
 * nothing about unsaved text, so their callers run checkFileSave first where there may be some.
 */
#include "documents/Documents.h"

#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "documents/FileTypes.h"
#include "documents/PreviewBackup.h"
#include "documents/UrlDownload.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QPageSize>
#include <QWidget>

namespace {

EditorSurface::LineEnd editorLineEnd(Codec::LineEnd e) {
    return e == Codec::LineEnd::Lf ? EditorSurface::LineEnd::Lf : EditorSurface::LineEnd::CrLf;
}

} // namespace

Documents::Documents(Workbench& wb)
    : QObject(wb.window()), m_wb(wb),
      m_pageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(25, 25, 25, 25),
                   QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0)) {
    // of() finds the object by this name among the window's direct children, so the name and the
    // parent must both stay as they are.
    setObjectName(QStringLiteral("Documents"));
    wireDownload();
    if (wb.window()) wb.window()->installEventFilter(this);
    m_previewBackup = new PreviewBackup(wb, this);
    // Put back by us, not changed by another program.
    connect(m_previewBackup, &PreviewBackup::fileRestored, this, [this](const QString& path) {
        // Takes the stamp of the restored file; with the old one, offerReload would report our own
        // write as an outside change.
        if (isDocumentFile(path)) rememberFile(path, FileStamp::of(path));
    });
}

Documents::~Documents() = default;

Documents* Documents::of(Workbench& wb) {
    return wb.window()
               ? wb.window()->findChild<Documents*>(QStringLiteral("Documents"), Qt::FindDirectChildrenOnly)
               : nullptr;
}

// The empty string is index 6, the line inside BODY where buildDefaultPage puts the caret; adding
// or removing a line above it means changing that number too.
QStringList Documents::defaultPage(const QString& title) {
    return {
        QStringLiteral("<!DOCTYPE html PUBLIC\"-//W3C//DTD HTML 4.01 Transitional//EN\">"),
        QStringLiteral("<HTML>"),
        QStringLiteral("<HEAD>"),
        QStringLiteral("<TITLE>") + title + QStringLiteral("</TITLE>"),
        QStringLiteral("</HEAD>"),
        QStringLiteral("<BODY>"),
        QString(),
        QStringLiteral("</BODY>"),
        QStringLiteral("</HTML>"),
    };
}

void Documents::showError(const QString& text) {
    m_wb.dialogs().message(text, Dialogs::Icon::Error, QStringLiteral("Ошибка"));
}

void Documents::setSaveEnabled(bool on) {
    if (QAction* a = m_wb.action(Ids::save1)) a->setEnabled(on);
}

void Documents::repaintStatusBar() {
    if (QWidget* bar = m_wb.widget(Ids::StatusBar1)) bar->repaint();
}

void Documents::runIfPresent(const QString& handler) {
    m_wb.commands().run(handler);
}

void Documents::loadNewLines(const QStringList& lines) {
    EditorSurface& ed = m_wb.editor();
    setFormat(DocumentFormat());
    ed.setLineEnd(EditorSurface::LineEnd::CrLf);
    ed.setLines(lines);
}

bool Documents::loadFile(const QString& path) {
    LoadedDocument doc;
    QString error;
    if (!DocumentFile::read(path, &doc, &error)) {
        showError(error);
        return false;
    }
    if (!applyLoaded(std::move(doc), path)) return false;
    noteDeclaredCharset(path);
    return true;
}

// The new format is stored before the signal goes out, so a slot that calls format() already gets
// the new value. Setting an equal format emits nothing.
void Documents::setFormat(const DocumentFormat& format) {
    const bool same = format.encoding == m_format.encoding && format.bom == m_format.bom &&
                      format.lineEnd == m_format.lineEnd;
    m_format = format;
    if (!same) emit formatChanged();
}

// Loads first and checks afterwards: the editor's text is measured against what was put in, and a
// shortfall brings back the old text, line ends, highlighter and modified flag. m_format is not
// touched until the check has passed, so a refused file leaves it matching the old text.
bool Documents::applyLoaded(LoadedDocument doc, const QString& path) {
    EditorSurface& ed = m_wb.editor();
    const bool wasModified = ed.isModified();
    const EditorSurface::LineEnd oldEnd = ed.lineEnd();
    // Only a text with a NUL can come out shorter in the editor; keep the old one for that case.
    const QString old = doc.hasNul ? ed.text() : QString();
    const EditorSurface::Highlighter oldKind = ed.highlighter();
    // Switching the highlighter restyles the whole text at once, so switch it while the
    // editor is empty; the file-name refresh that follows then finds the kind in place.
    const std::optional<FileTypes::Type> type = FileTypes::lookup(path);
    // A path with no known type keeps the current highlighter.
    if (type && type->highlighter != oldKind) {
        ed.setText(QString());
        ed.setHighlighter(type->highlighter);
    }
    ed.setLineEnd(editorLineEnd(doc.format.lineEnd));
    if (!doc.utf8.isEmpty())
        ed.setTextUtf8(doc.utf8);
    else
        ed.setText(doc.text);
    // Both sides are counted in UTF-8 bytes, whichever form the document came in. For example,
    // "a", NUL, "b" counts 3; an editor that kept just "a" reports 1, and the load is undone.
    const qsizetype loadedBytes = doc.utf8.isEmpty() ? doc.text.toUtf8().size() : doc.utf8.size();
    if (doc.hasNul && ed.textUtf8().size() != loadedBytes) {
        ed.setLineEnd(oldEnd);
        if (ed.highlighter() != oldKind) ed.setHighlighter(oldKind);
        ed.setText(old);
        ed.setModified(wasModified);
        showError(QStringLiteral("Файл %1 содержит нулевые байты, которые редактор не может сохранить; "
                                 "файл не открыт, чтобы не потерять его часть.")
                      .arg(QDir::toNativeSeparators(path)));
        return false;
    }
    // A caller that wants an unmodified document clears the flag itself, as replaceText does after
    // the load.
    if (wasModified) ed.setModified(true);
    setFormat(doc.format);
    return true;
}

void Documents::buildDefaultPage(const QString& title) {
    EditorSurface& ed = m_wb.editor();
    loadNewLines(defaultPage(title));
    // With no file remembered, a first save under a name that already exists on disk asks before
    // replacing it.
    forgetFile();
    setSaveEnabled(true);
    ed.setHighlighter(EditorSurface::Highlighter::HTML);
    m_wb.settings().setSyntaxType(QStringLiteral("HTML"));
    ed.setCaret(6, 0);
    // Comes after the text is in, so an untouched new page brings up no save prompt.
    ed.setModified(false);
}

bool Documents::createNewPage() {
    runIfPresent(Ids::PageWizardNewPageMode);
    // Without a registered wizard command the setting is ignored and the page is made by one of
    // the two branches below.
    const bool wizard = m_wb.settings().startWithWizard() && m_wb.commands().has(Ids::PageWizardShow);
    if (wizard) {
        m_wb.commands().run(Ids::PageWizardShow);
    } else if (!m_wb.settings().askPageName()) {
        m_wb.setCurrentFileName(Workbench::untitledName());
        buildDefaultPage(QStringLiteral("Страница"));
    } else {
        const std::optional<QString> name =
            m_wb.dialogs().input(QStringLiteral("Новая страница"),
                                 QStringLiteral("Введите имя вашей страницы:"), QStringLiteral("Страница"));
        // Cancel gives no value and leaves the document as it was. An empty name is accepted here;
        // save() later sends it to the save-as dialog.
        if (!name) return false;
        m_wb.setCurrentFileName(*name);
        buildDefaultPage(*name);
    }
    m_wb.history().append(QStringLiteral("Создан новый документ ") + m_wb.currentFileName());
    return true;
}

// Yes leads to saveAs even for a document that has a file, so its dialog can still be cancelled,
// and the caller then gets false and must keep the text.
bool Documents::checkFileSave() {
    if (!m_wb.editor().isModified()) {
        // Undone back to the saved text: the file still should hold what was saved.
        discardPreviewWrites();
        return true;
    }
    const QString name = QFileInfo(m_wb.currentFileName()).fileName();
    const Dialogs::Answer a =
        m_wb.dialogs().ask(QStringLiteral("Сохранить изменения в файле %1?").arg(name),
                           Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Question, QStringLiteral("Confirm"));
    if (a == Dialogs::Yes) return saveAs();
    if (a != Dialogs::No) return false;
    // The unsaved text is being given up, so a file the preview wrote it into gets its earlier
    // content back.
    discardPreviewWrites();
    return true;
}

bool Documents::openFile(const QString& path) {
    if (!checkFileSave()) return false;
    m_wb.setStatusText(1, QStringLiteral("Открывается..."));
    // repaint() draws at once; the load that follows blocks the event loop, and a queued update
    // would show the message too late.
    repaintStatusBar();
    // The name sets status panel 0, the title and the file-name refresh.
    const bool opened = replaceText({path, path, {}});
    // Cleared before the result is looked at, so a failed load does not leave the message
    // standing.
    m_wb.setStatusText(1, QString());
    if (!opened) return false;
    setSaveEnabled(true);
    m_wb.editor().setCaret(0, 0);
    m_wb.history().append(QStringLiteral("Открыт файл - ") + m_wb.currentFileName());
    return true;
}

bool Documents::performFileOpen(const QString& path) {
    return replaceText({path, path, {}});
}

void Documents::dropFiles(const QStringList& paths) {
    // The prompt is the last condition, so a drop that is switched off or carries no path asks
    // nothing.
    if (!m_wb.settings().dragDropOpens() || paths.isEmpty() || !checkFileSave()) return;
    performFileOpen(paths.first());
}

void Documents::openHandedOverFile(const QString& path) {
    if (!path.isEmpty()) openFile(path);
}

bool Documents::mayClose() {
    if (!m_wb.settings().closeQuery()) {
        // No question is asked here, but closing still drops unsaved text, so the preview's writes
        // are undone as after a No.
        discardPreviewWrites();
        return true;
    }
    // Cancel, or a save-as that was cancelled or failed, keeps the program and the text.
    return checkFileSave();
}
