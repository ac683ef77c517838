/*
 * Shows the templates whose name starts with the word before the caret and puts the chosen one in
 * that word's place. Typing restarts a one-shot timer, which calls popup() when a template
 * matches; Ctrl+J calls it through handleKey(). popup() keeps the word in m_word, a caret move
 * that changes the word hides the list, and insertTemplate() uses the length of m_word to select
 * what it replaces. A delegate draws the rows from the whole template kept under Qt::UserRole.
 */
#include "core/CompletionPopup.h"
#include "core/EditorSurface.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTimer>
#include <Qsci/qsciscintilla.h>

namespace {
using S = QsciScintillaBase;

// Draws an item "field0==field1==field2" as the completion list shows it.
class CompletionDelegate : public QStyledItemDelegate {
public:
    CompletionDelegate(CompletionPopup* owner) : QStyledItemDelegate(owner), m_owner(owner) {}
    void paint(QPainter* p, const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        const bool selected = opt.state & QStyle::State_Selected;
        const QRect r = opt.rect;
        p->save();
        p->fillRect(r, selected ? opt.palette.highlight() : opt.palette.base());
        p->setPen(selected ? opt.palette.highlightedText().color() : opt.palette.text().color());
        const QStringList f = index.data(Qt::UserRole).toString().split(QStringLiteral("=="));
        const QString f0 = f.value(0), f1 = f.value(1);
        const QFontMetrics fm(p->font());
        // drawText() takes the text's baseline, so the ascent is added to the row's top and a gap
        // of 2.
        const int baseline = r.top() + 2 + fm.ascent();
        if (m_owner->mode() == CompletionPopup::Mode::Templates) {
            p->drawText(r.left() + 3, baseline, f1);
            QFont bold = p->font();
            bold.setBold(true);
            p->setFont(bold);
            const int w = QFontMetrics(bold).horizontalAdvance(f0);
            p->drawText(r.right() - 6 - w, baseline, f0);
        } else {
            const int pictureWidth = 16;
            p->drawText(r.left() + pictureWidth + 9, baseline, f0);
            const QString right = f1.trimmed();
            p->drawText(r.right() - 6 - fm.horizontalAdvance(right), baseline, right);
        }
        p->restore();
    }
    QSize sizeHint(const QStyleOptionViewItem& opt, const QModelIndex& index) const override {
        return {QStyledItemDelegate::sizeHint(opt, index).width(), CompletionPopup::kItemHeight};
    }

private:
    CompletionPopup* m_owner;
};
} // namespace

CompletionPopup::CompletionPopup(EditorSurface* editor)
    : QObject(editor), m_editor(editor), m_list(new QListWidget(editor->widget())),
      m_timer(new QTimer(this)) {
    m_list->setObjectName(QStringLiteral("CompletionList"));
    // A tool-tip window floats over the editor without taking the keyboard focus, so keys reach
    // the list through handleKey().
    m_list->setWindowFlags(Qt::ToolTip);
    m_list->setItemDelegate(new CompletionDelegate(this));
    m_list->setUniformItemSizes(true);
    m_list->hide();
    m_timer->setSingleShot(true);
    m_timer->setInterval(kDelayMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        const QString w = wordBeforeCaret();
        // After a space or a sign there is no word and the timer opens nothing; popup() called
        // directly would list every template.
        if (w.isEmpty()) return;
        for (const QString& t : m_editor->completionTemplates())
            if (t.section(QStringLiteral("=="), 0, 0).startsWith(w, Qt::CaseInsensitive)) {
                popup();
                return;
            }
    });
    auto* sci = editor->widget();
    // A typed character restarts the running timer, so the delay counts from the last one.
    connect(sci, &QsciScintillaBase::SCN_CHARADDED, m_timer, qOverload<>(&QTimer::start));
    connect(sci, &QsciScintilla::cursorPositionChanged, this, [this] {
        if (isVisible() && wordBeforeCaret() != m_word) m_list->hide();
    });
    connect(m_list, &QListWidget::itemActivated, this,
            [this](QListWidgetItem* it) { insertTemplate(m_list->row(it)); });
}

QString CompletionPopup::wordBeforeCaret() const {
    const QString line = m_editor->line(m_editor->caretLine());
    // A caret column beyond the text is cut to the line's length. In "<p ta" with the caret at 5,
    // b steps back to 3 and the word is "ta".
    int c = qMin(m_editor->caretColumn(), int(line.size()));
    int b = c;
    while (b > 0 && (line.at(b - 1).isLetterOrNumber() || line.at(b - 1) == QLatin1Char('_')))
        --b;
    return line.mid(b, c - b);
}

bool CompletionPopup::isVisible() const {
    return m_list->isVisible();
}

void CompletionPopup::popup() {
    m_word = wordBeforeCaret();
    m_list->clear();
    for (const QString& t : m_editor->completionTemplates()) {
        if (!m_word.isEmpty() &&
            !t.section(QStringLiteral("=="), 0, 0).startsWith(m_word, Qt::CaseInsensitive))
            continue;
        auto* item = new QListWidgetItem(t.section(QStringLiteral("=="), 0, 1), m_list);
        item->setData(Qt::UserRole, t);
    }
    if (m_list->count() == 0) return;
    auto* sci = m_editor->widget();
    const long p = sci->SendScintilla(S::SCI_GETCURRENTPOS);
    const int x = int(sci->SendScintilla(S::SCI_POINTXFROMPOSITION, 0UL, p));
    const int y = int(sci->SendScintilla(S::SCI_POINTYFROMPOSITION, 0UL, p));
    const int h = int(sci->SendScintilla(S::SCI_TEXTHEIGHT, 0L));
    m_list->setCurrentRow(0);
    // Three matches give 3 * 16 + 4 = 52 pixels; from eight on the height stays at 132.
    m_list->resize(360, qMin(m_list->count(), 8) * kItemHeight + 4);
    // The list is a window of its own, so the point below the caret's line is turned into screen
    // coordinates.
    m_list->move(sci->viewport()->mapToGlobal(QPoint(x, y + h)));
    m_list->show();
}

QString CompletionPopup::expand(const QString& text, const QString& lineBreak, int* caret) {
    QString t = text;
    // Line breaks go in before the bar is looked for, so that the caret counts them:
    // "<ul>/n|</ul>" with "\r\n" gives caret 6. Without a bar the caret goes to the end; a second
    // bar stays as text.
    t.replace(QStringLiteral("/n"), lineBreak);
    const int bar = t.indexOf(QLatin1Char('|'));
    if (bar >= 0) t.remove(bar, 1);
    if (caret) *caret = bar >= 0 ? bar : int(t.size());
    return t;
}

void CompletionPopup::insertTemplate(int row) {
    auto* item = m_list->item(row);
    m_list->hide();
    if (!item) return;
    // Everything from the third field on is the body, so a "==" inside it is kept.
    const QString body = item->data(Qt::UserRole).toString().section(QStringLiteral("=="), 2);
    int caret = 0;
    const QString text = expand(body, QStringLiteral("\r\n"), &caret);
    const int l = m_editor->caretLine(), c = m_editor->caretColumn();
    m_editor->select(l, c - int(m_word.size()), l, c);
    // Read while the word is still selected; expand() counted the caret from this point.
    const int start = m_editor->selectionStart();
    m_editor->replaceSelection(text);
    m_editor->setSelectionStart(start + caret);
}

bool CompletionPopup::handleKey(QKeyEvent* e) {
    if (e->key() == Qt::Key_J && e->modifiers() == Qt::ControlModifier) {
        popup();
        return true;
    }
    if (!isVisible()) return false;
    switch (e->key()) {
    case Qt::Key_Escape:
        m_list->hide();
        return true;
    case Qt::Key_Up:
        // The row stops at either end and does not wrap.
        m_list->setCurrentRow(qMax(0, m_list->currentRow() - 1));
        return true;
    case Qt::Key_Down:
        m_list->setCurrentRow(qMin(m_list->count() - 1, m_list->currentRow() + 1));
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Tab:
        insertTemplate(m_list->currentRow());
        return true;
    default:
        return false;
    }
}
