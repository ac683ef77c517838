/*
 * Fills one text box with a page's plain text and runs the save, copy and find commands on it.
 * Page text comes in through pageText, which picks its source and joins lines with CR LF, and goes
 * out through text(), which restores the CR LF that the box does not keep. The box is looked up
 * once, in the constructor; without it the commands on the box do nothing and text() is empty.
 */
#include "preview/TextView.h"
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "documents/DocumentFile.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "preview/Links.h"

#include <QDir>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTextDocument>

namespace {

// The folder is created on demand. A given name yields the same path each time, so a later write
// replaces the earlier scratch file.
QString scratchPath(const QString& name) {
    const QString dir = AppPaths::writableFile(QStringLiteral("Temp"));
    QDir().mkpath(dir);
    return dir + QLatin1Char('/') + name;
}

} // namespace

TextView::TextView(Workbench& wb, Links& links, QObject* parent) : QObject(parent), m_wb(wb), m_links(links) {
    m_memo = qobject_cast<QPlainTextEdit*>(wb.widget(QStringLiteral("MemoText")));
}

QString TextView::plainTextOf(const QString& html) {
    QTextDocument doc;
    doc.setHtml(html);
    QString text = doc.toPlainText();
    text.replace(QChar(0x2028), QLatin1Char('\n')).replace(QChar(0x2029), QLatin1Char('\n'));
    text.replace(QChar(0x00A0), QLatin1Char(' '));
    // The CR LF pair stands first so that it counts as one break: "a\r\nb\nc" splits into three
    // parts, with no empty line between a and b.
    static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
    return text.split(breaks).join(QStringLiteral("\r\n"));
}

QString TextView::pageText(const QString& fallbackFile) const {
    auto& hooks = m_wb.hooks();
    // Until the preview has shown a page, the text comes from the markup itself.
    if (hooks.previewPageText) {
        const QString shown = hooks.previewPageText();
        static const QRegularExpression breaks(QStringLiteral("\r\n|\n|\r"));
        // An empty answer from the browser counts as no page, and the markup below is used
        // instead.
        if (!shown.isEmpty()) return shown.split(breaks).join(QStringLiteral("\r\n"));
    }
    LoadedDocument page;
    QString error;
    if (!fallbackFile.isEmpty() && DocumentFile::read(fallbackFile, &page, &error))
        return plainTextOf(page.text);
    // Reached with no file name or with a file that cannot be read; the read error is dropped and
    // the editor's current text stands in.
    return plainTextOf(m_wb.editor().text());
}

QString TextView::text() const {
    // The box returns bare LF line ends, so this replacement cannot double a CR.
    return m_memo ? m_memo->toPlainText().replace(QLatin1Char('\n'), QStringLiteral("\r\n")) : QString();
}

void TextView::setText(const QString& text) {
    if (m_memo) m_memo->setPlainText(text);
}

void TextView::show() {
    // The editor's text, saved or not, goes to a scratch file that serves both the preview and
    // pageText's fallback. If the write fails, the box keeps its old text.
    const QString path = scratchPath(QStringLiteral("PageText.html"));
    DocumentFormat format;
    QString error;
    if (!DocumentFile::write(path, m_wb.editor().text(), &format, &error)) {
        m_wb.dialogs().message(error, Dialogs::Icon::Error);
        return;
    }
    // The browser loads in the background: its text is that of the page it showed until now.
    const QString text = pageText(path);
    if (m_wb.hooks().previewShowFile) m_wb.hooks().previewShowFile(path);
    setText(text);
}

void TextView::fromPreview() {
    // With no fallback file, pageText can only use the browser or the editor. The links are
    // rebuilt from the same CR LF string that fills the box.
    const QString text = pageText({});
    setText(text);
    m_links.rebuild(text);
}

void TextView::saveText() {
    Dialogs::FileSpec spec;
    spec.filter = QStringLiteral("Текстовый документ (*.txt)");
    spec.defaultSuffix = QStringLiteral("txt");
    const QString path = m_wb.dialogs().saveFile(spec);
    if (path.isEmpty()) return;
    DocumentFormat format;
    QString error;
    if (!DocumentFile::write(path, text(), &format, &error))
        m_wb.dialogs().message(error, Dialogs::Icon::Error);
}

void TextView::copy() {
    if (m_memo) m_memo->copy();
}

void TextView::copyAll() {
    if (!m_memo) return;
    m_memo->selectAll();
    m_memo->copy();
}

void TextView::selectAll() {
    if (m_memo) m_memo->selectAll();
}

void TextView::find() {
    if (!m_memo) return;
    const std::optional<QString> what =
        m_wb.dialogs().input(QStringLiteral("Найти в тексте"), QStringLiteral("Текст для поиска:"), m_find);
    // No answer or an empty one leaves the remembered search text as it was for the next prompt.
    if (!what || what->isEmpty()) return;
    m_find = *what;
    // From the caret on, then once more from the top.
    if (m_memo->find(m_find)) return;
    // A match is left selected, so the next search goes on after it. When the second pass fails
    // too, the caret stays at the top.
    QTextCursor start = m_memo->textCursor();
    start.movePosition(QTextCursor::Start);
    m_memo->setTextCursor(start);
    if (!m_memo->find(m_find))
        m_wb.dialogs().message(QStringLiteral("Текст ") + m_find + QStringLiteral(" не найден"));
}

void TextView::backToEditor() {
    // The page is switched first, so that the editor is on screen when it takes the focus.
    if (auto* pages = qobject_cast<QTabWidget*>(m_wb.widget(QStringLiteral("PageControl1"))))
        pages->setCurrentIndex(0);
    if (QWidget* editor = m_wb.widget(QStringLiteral("Memo1"))) editor->setFocus();
}
