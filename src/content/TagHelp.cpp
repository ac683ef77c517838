#include "content/TagHelp.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/StartupFile.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>

namespace {

// A help page is a screen or two of text; anything far larger is not one.
constexpr qint64 kHelpBytes = qint64(256) << 10;

} // namespace

TagHelp::TagHelp(Workbench& wb, QObject* parent) : QObject(parent), m_wb(wb) {
    if (auto* memo = qobject_cast<QPlainTextEdit*>(wb.widget(QStringLiteral("MemoTag"))))
        memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

bool TagHelp::read(const QString& tag, QString* text) {
    // The word comes from the document: it names a file in Tags and nowhere else.
    for (const QChar c : tag)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c.category() == QChar::Other_Control)
            return false;
    QByteArray bytes;
    const QString path = AppPaths::dataFile(QStringLiteral("Tags/") + tag + QStringLiteral(".tag"));
    if (!StartupFile::readBytes(path, kHelpBytes, &bytes)) return false;
    *text = Codec::splitLines(Codec::decodeDocument(bytes).text).join(QLatin1Char('\n'));
    return true;
}

void TagHelp::showForWordAtCaret() {
    EditorSurface& editor = m_wb.editor();
    editor.selectWordAtCaret();
    const QString tag = editor.selectedText();
    const QString quoted = QLatin1Char('"') + tag + QLatin1Char('"');

    QWidget* panel = m_wb.widget(QStringLiteral("PanelInfoTag"));
    auto* memo = qobject_cast<QPlainTextEdit*>(m_wb.widget(QStringLiteral("MemoTag")));
    if (!panel || !memo) return;
    panel->setVisible(true);
    if (auto* title = qobject_cast<QLabel*>(m_wb.widget(QStringLiteral("PanelInfoTagTitle"))))
        title->setText(QStringLiteral("  Справка по тегу ") + quoted);
    memo->clear();
    QString text;
    if (!read(tag, &text)) {
        notFound(quoted);
        return;
    }
    memo->setPlainText(text);
    m_wb.history().append(QStringLiteral("Справка по тегу ") + quoted);
}

void TagHelp::notFound(const QString& quoted) {
    m_wb.dialogs().beep();
    m_wb.errors().report(QStringLiteral("Справка по тегу ") + quoted + QStringLiteral(" не найдена"));
    if (QWidget* panel = m_wb.widget(QStringLiteral("PanelInfoTag"))) panel->setVisible(false);
    // The list takes the focus with no line chosen and its newest line in view.
    if (QListWidget* list = m_wb.errors().view()) {
        list->setFocus();
        list->setCurrentRow(-1);
        list->scrollToBottom();
    }
}
