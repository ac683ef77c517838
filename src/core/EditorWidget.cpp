/*
 * Extends the Scintilla widget with styling driven by change notices and painting, text queries
 * for input methods, and change, caret and selection events for screen readers. Scintilla works in
 * UTF-8 byte positions while Qt counts UTF-16 units, so offsetAt() and positionAt() convert
 * between them. Text changes are noticed before they happen: a removal is reported at once, but an
 * insertion is remembered and reported at the next change or UI update, when its text can be read.
 */
#include "core/EditorWidget.h"
#include "core/BackgroundStyler.h"
#include "core/EditorAccessible.h"

#include <QAccessible>
#include <QAccessibleEvent>
#include <QPaintEvent>

namespace {
constexpr long kChangeReports =
    QsciScintillaBase::SC_MOD_BEFOREINSERT | QsciScintillaBase::SC_MOD_BEFOREDELETE;
constexpr long kUtf16 = QsciScintillaBase::SC_LINECHARACTERINDEX_UTF16;
// A change larger than this (a load, a whole replacement) is not spelled out to a screen reader,
// which reads the new text when it wants it.
constexpr long kReportedChange = 1024 * 1024;
} // namespace

EditorWidget::EditorWidget(QWidget* parent) : QsciScintilla(parent), m_styler(new BackgroundStyler(this)) {
    EditorAccessible::install();
    // Notices before a change cost nothing in the component; after a change it would convert
    // the text before it for its own accessibility events.
    SendScintilla(SCI_SETMODEVENTMASK, SendScintilla(SCI_GETMODEVENTMASK) | kChangeReports);
    // The type is a bit mask, so each kind of notice is tested by itself.
    connect(this, &QsciScintillaBase::SCN_MODIFIED, this,
            [this](int position, int type, const char*, int length, int, int line, int, int, int, int) {
                if (type & SC_MOD_CHANGESTYLE) m_styler->stylesChanged(position, length);
                if (type & SC_MOD_CHANGELINESTATE) m_styler->lineStateChanged(line);
                documentModified(position, type, length);
            });
    // This signal comes once the edit is done, so an insertion still waiting can be read from the
    // document.
    connect(this, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int) { uiUpdated(); });
}

EditorWidget::~EditorWidget() = default;

void EditorWidget::textReplaced() {
    m_styler->textReplaced();
}

void EditorWidget::paintEvent(QPaintEvent* event) {
    // The styler is told how far down the repaint reaches before the base class draws those lines.
    m_styler->beforePaint(event->rect().bottom());
    QsciScintilla::paintEvent(event);
}

// ---------- input method: the caret's line is the surrounding text

QVariant EditorWidget::inputMethodQuery(Qt::InputMethodQuery query) const {
    // This first switch sends other queries to the base class before any position is looked up.
    switch (query) {
    case Qt::ImSurroundingText:
    case Qt::ImCursorPosition:
    case Qt::ImAnchorPosition:
    case Qt::ImTextBeforeCursor:
    case Qt::ImTextAfterCursor:
        break;
    default:
        return QsciScintilla::inputMethodQuery(query);
    }
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const long line = SendScintilla(SCI_LINEFROMPOSITION, caret);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long end = SendScintilla(SCI_GETLINEENDPOSITION, line);
    // An anchor on another line stands at the near end of this one.
    const auto column = [&](long p) {
        // Counts UTF-16 units from the line start: an accented letter of two bytes counts as 1, an
        // emoji of four bytes as 2. An anchor on an earlier line is held to start and gives 0.
        return int(SendScintilla(SCI_COUNTCODEUNITS, start, qBound(start, p, end)));
    };
    switch (query) {
    case Qt::ImSurroundingText:
        return textBetween(start, end);
    case Qt::ImCursorPosition:
        return column(caret);
    case Qt::ImAnchorPosition:
        return column(SendScintilla(SCI_GETANCHOR));
    case Qt::ImTextBeforeCursor:
        return textBetween(start, caret);
    case Qt::ImTextAfterCursor:
        return textBetween(caret, end);
    default:
        return {};
    }
}

// ---------- offsets for the accessibility layer

void EditorWidget::useCharacterIndex() const {
    // Counted, so it stays while any user of the document holds it; built on first use.
    if (!(SendScintilla(SCI_GETLINECHARACTERINDEX) & kUtf16))
        SendScintilla(SCI_ALLOCATELINECHARACTERINDEX, kUtf16);
}

int EditorWidget::offsetAt(long position) const {
    useCharacterIndex();
    position = qBound(0L, position, SendScintilla(SCI_GETLENGTH));
    const long line = SendScintilla(SCI_LINEFROMPOSITION, position);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    return int(SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, kUtf16) +
               SendScintilla(SCI_COUNTCODEUNITS, start, position));
}

long EditorWidget::positionAt(int offset) const {
    useCharacterIndex();
    offset = qBound(0, offset, characterCount());
    const long line = SendScintilla(SCI_LINEFROMINDEXPOSITION, static_cast<unsigned long>(offset), kUtf16);
    const long start = SendScintilla(SCI_POSITIONFROMLINE, line);
    const long within = offset - SendScintilla(SCI_INDEXPOSITIONFROMLINE, line, kUtf16);
    if (within <= 0) return start;
    return SendScintilla(SCI_POSITIONRELATIVECODEUNITS, start, within);
}

int EditorWidget::characterCount() const {
    useCharacterIndex();
    // The line count is one past the last line index, and the index entry there is the length of
    // the whole text.
    return int(SendScintilla(SCI_INDEXPOSITIONFROMLINE, SendScintilla(SCI_GETLINECOUNT), kUtf16));
}

QString EditorWidget::textBetween(long start, long end) const {
    start = qMax(0L, start);
    end = qMin(end, SendScintilla(SCI_GETLENGTH));
    if (end <= start) return {};
    // Scintilla writes a closing NUL after the range, so three bytes of text need a buffer of
    // four; the extra byte is cut off before decoding.
    QByteArray bytes(end - start + 1, '\0');
    SendScintilla(SCI_GETTEXTRANGE, start, end, bytes.data());
    bytes.truncate(end - start);
    return QString::fromUtf8(bytes);
}

QString EditorWidget::lineText(int line) const {
    return textBetween(SendScintilla(SCI_POSITIONFROMLINE, line),
                       SendScintilla(SCI_GETLINEENDPOSITION, line));
}

// ---------- accessibility events

void EditorWidget::documentModified(int position, int type, int length) {
    if (!(type & kChangeReports)) return;
    // The styler hears of each insertion and removal, whether or not accessibility is active, and
    // while the document still holds the old text.
    m_styler->textChanging(type & SC_MOD_BEFOREINSERT, position, length);
    if (!QAccessible::isActive()) {
        // A position kept from before would be out of date by the time accessibility is active
        // again.
        m_insertPosition = -1;
        return;
    }
    // The earlier insertion has to be read now, before this change moves or removes its text.
    reportPendingInsert();
    if (length > kReportedChange) {
        // No real offset is -1, so the next uiUpdated() is certain to report the caret again.
        m_cursorOffset = m_selectionStart = m_selectionEnd = -1;
    } else if (type & SC_MOD_BEFOREINSERT) {
        m_insertPosition = position;
        m_insertLength = length;
    } else {
        // The text to be removed is still in the document here, so both its offset and its content
        // can be read.
        QAccessibleTextRemoveEvent removed(this, offsetAt(position),
                                           textBetween(position, position + length));
        QAccessible::updateAccessibility(&removed);
    }
}

void EditorWidget::reportPendingInsert() {
    if (m_insertPosition < 0) return;
    const long position = m_insertPosition;
    // Cleared before the event goes out, so that a call coming back in during the update does not
    // report the same insertion twice.
    m_insertPosition = -1;
    QAccessibleTextInsertEvent inserted(this, offsetAt(position),
                                        textBetween(position, position + m_insertLength));
    QAccessible::updateAccessibility(&inserted);
}

void EditorWidget::uiUpdated() {
    if (!QAccessible::isActive()) return;
    // The insertion goes first, since the caret offset reported below already counts the inserted
    // text.
    reportPendingInsert();
    const long caret = SendScintilla(SCI_GETCURRENTPOS);
    const int cursor = offsetAt(caret);
    if (cursor != m_cursorOffset) {
        m_cursorOffset = cursor;
        QAccessibleTextCursorEvent moved(this, cursor);
        QAccessible::updateAccessibility(&moved);
    }
    const long a = SendScintilla(SCI_GETSELECTIONSTART), b = SendScintilla(SCI_GETSELECTIONEND);
    // An end of the selection that is also the caret reuses the offset already worked out.
    const int start = a == caret ? cursor : offsetAt(a);
    const int end = b == caret ? cursor : offsetAt(b);
    if (start != m_selectionStart || end != m_selectionEnd) {
        // Read before the old values are overwritten. A bare caret going from 5 to 6 sends no
        // selection event, while a selection 3 to 8 collapsing to 8 does, so the reader learns
        // that it is gone.
        const bool wasSelection = m_selectionStart != m_selectionEnd;
        m_selectionStart = start;
        m_selectionEnd = end;
        if (start != end || wasSelection) {
            QAccessibleTextSelectionEvent selected(this, start, end);
            QAccessible::updateAccessibility(&selected);
        }
    }
}
