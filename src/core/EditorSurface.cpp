/*
 * Gives the program line, column and offset calls over a Scintilla editor that itself counts in
 * UTF-8 bytes. Calls are turned into byte positions with the help of m_offsets and sent to the
 * component, and changes are announced through signals. Edits made by code report through
 * notifyChanged, typed ones through the notifications wired in the constructor, and m_knownLength
 * keeps one edit from being reported by both. m_updateDepth quiets notifyChanged's status signal
 * during grouped work, while m_userCommandDepth decides whether a change to the line list can be
 * undone or counts as a load.
 */
#include "core/EditorSurface.h"
#include "core/CompletionPopup.h"
#include "core/EditorBookmarks.h"
#include "core/EditorLexers.h"
#include "core/EditorMenuTexts.h"
#include "core/EditorOffsets.h"
#include "core/EditorWidget.h"
#include "core/TagPairMatcher.h"
#include "core/TextSearch.h"
#include "platform/Codec.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <Qsci/qscidocument.h>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

namespace {
using S = QsciScintillaBase;
constexpr int kMaxColumn = 1024;
} // namespace

EditorSurface::EditorSurface(QWidget* parent, const QString& name, bool mainEditor) : QObject(parent) {
    EditorMenuTexts::install();
    m_sci = new EditorWidget(parent);
    m_offsets = std::make_unique<EditorOffsets>(m_sci);
    m_sci->setObjectName(name);
    setObjectName(name + QStringLiteral("Surface"));
    // The whole class relies on this: texts are passed as toUtf8() bytes, and a position is a byte
    // offset into them.
    m_sci->setUtf8(true);
    m_sci->SendScintilla(S::SCI_SETEOLMODE, S::SC_EOL_CRLF);
    // Insert and delete notifications make the component convert the text before the change
    // to UTF-16 for its accessibility events: a whole-document pass per keystroke. Changes are
    // reported from our own operations and from the content-update notification instead; the
    // editor widget learns of them from the notices sent before a change.
    m_sci->SendScintilla(S::SCI_SETMODEVENTMASK,
                         long(S::SC_MOD_CHANGEFOLD | S::SC_MOD_CHANGESTYLE | S::SC_MOD_CHANGEMARKER |
                              S::SC_MOD_CHANGEINDICATOR | S::SC_MOD_CHANGELINESTATE | S::SC_MOD_BEFOREINSERT |
                              S::SC_MOD_BEFOREDELETE));
    // Key bindings of the component that collide with the program's shortcuts.
    static const int freed[] = {'D', 'L', 'U', 'Y', 'T', 'W', 'K', 'J', 'E',
                                'B', 'I', 'P', 'R', 'G', 'H', 'Q', 'M'};
    for (int k : freed) {
        // The key sits in the low 16 bits and the modifiers above them: Ctrl+D is 68 + (2 << 16),
        // or 131140.
        m_sci->SendScintilla(S::SCI_CLEARCMDKEY, k + (S::SCMOD_CTRL << 16));
        m_sci->SendScintilla(S::SCI_CLEARCMDKEY, k + ((S::SCMOD_CTRL | S::SCMOD_SHIFT) << 16));
    }
    for (int k : {int(S::SCK_UP), int(S::SCK_DOWN), int('['), int(']'), int('/'), int('\\')}) {
        m_sci->SendScintilla(S::SCI_CLEARCMDKEY, k + (S::SCMOD_CTRL << 16));
        m_sci->SendScintilla(S::SCI_CLEARCMDKEY, k + ((S::SCMOD_CTRL | S::SCMOD_SHIFT) << 16));
    }
    m_sci->SendScintilla(S::SCI_CLEARCMDKEY, 'Z' + ((S::SCMOD_CTRL | S::SCMOD_ALT) << 16));

    // Design configuration: font, gutter, right margin, selection colours, tab stops.
    m_sci->setMarginType(0, QsciScintilla::NumberMargin);
    m_sci->setMarginWidth(0, 30);
    m_sci->setMarginWidth(1, 0);
    m_bookmarks = new EditorBookmarks(m_sci, this);
    m_sci->setEdgeMode(QsciScintilla::EdgeLine);
    m_sci->setEdgeColumn(120);
    m_sci->setEdgeColor(QColor(192, 192, 192));
    m_sci->setSelectionForegroundColor(QColor(0, 217, 0));
    m_sci->setSelectionBackgroundColor(QApplication::palette().color(QPalette::Highlight));
    m_sci->setTabWidth(3);
    m_sci->setIndentationsUseTabs(true);
    m_sci->setAutoIndent(true);
    m_sci->setCaretLineVisible(true);
    m_sci->setCaretLineBackgroundColor(QColor(255, 255, 128));
    m_sci->SendScintilla(S::SCI_SETIDLESTYLING, S::SC_IDLESTYLING_NONE);
    m_sci->setWrapMode(QsciScintilla::WrapNone);
    // After the wrap mode, which sets a cache of the caret's line only: every other line shown
    // would be laid out again on each repaint.
    m_sci->SendScintilla(S::SCI_SETLAYOUTCACHE, S::SC_CACHE_PAGE);
    // Both are watched because keys arrive at the editor widget and mouse events at its viewport;
    // eventFilter tells them apart by the watched object.
    m_sci->installEventFilter(this);
    m_sci->viewport()->installEventFilter(this);

    EditorLexers::defaultColors(m_colors);
    setHighlighter(Highlighter::HTML);

    connect(m_sci, &QsciScintillaBase::SCN_UPDATEUI, this, [this](int updated) {
        if (!(updated & S::SC_UPDATE_CONTENT)) return;
        emit changed();
        // Styling and markers report content too; a key that deleted text changed the length.
        const long length = m_sci->SendScintilla(S::SCI_GETLENGTH);
        if (length == m_knownLength) return;
        m_knownLength = length;
        // During a list change or a load this stays silent: the operation's own notifyChanged call
        // reports it and knows whether it was an edit.
        if (m_updateDepth == 0 && m_sci->SendScintilla(S::SCI_GETUNDOCOLLECTION)) emit textEdited();
    });
    // A typed character is reported here even when it overwrites another and the length stays the
    // same. Storing the length keeps the update notice that follows from reporting the same key
    // again.
    connect(m_sci, &QsciScintillaBase::SCN_CHARADDED, this, [this](int) {
        emit changed();
        m_knownLength = m_sci->SendScintilla(S::SCI_GETLENGTH);
        emit textEdited();
    });
    connect(m_sci, &QsciScintilla::cursorPositionChanged, this, [this] {
        if (m_updateDepth == 0) emit statusChanged();
    });
    connect(m_sci, &QsciScintilla::modificationChanged, this, [this] { emit statusChanged(); });

    if (mainEditor) {
        m_tagPairs = new TagPairMatcher(m_sci, this);
        m_completion = new CompletionPopup(this);
    }
}

EditorSurface::~EditorSurface() = default;

// ---------- text of a range

QString EditorSurface::rangeText(long start, long end) const {
    if (end <= start) return {};
    // One byte more than the range, since SCI_GETTEXTRANGE ends the text with a NUL: range 5 to 9
    // takes a buffer of 5 and returns 4 bytes.
    QByteArray buf(end - start + 1, '\0');
    // SCI_GETTEXTRANGE wants a Sci_TextRange; QScintilla exposes it as a plain struct.
    struct {
        long cpMin, cpMax;
        char* text;
    } tr{start, end, buf.data()};
    m_sci->SendScintilla(S::SCI_GETTEXTRANGE, 0, &tr);
    buf.truncate(end - start);
    return QString::fromUtf8(buf);
}

// ---------- selection

bool EditorSurface::hasSelection() const {
    return m_sci->SendScintilla(S::SCI_GETSELECTIONSTART) != m_sci->SendScintilla(S::SCI_GETSELECTIONEND);
}

QString EditorSurface::selectedText() const {
    long a = m_sci->SendScintilla(S::SCI_GETSELECTIONSTART);
    long b = m_sci->SendScintilla(S::SCI_GETSELECTIONEND);
    QString t = rangeText(a, b);
    if (m_lineEnd == LineEnd::Lf || t.contains(QLatin1Char('\r'))) {
        // Breaks are first brought down to LF and only then raised to CRLF; replacing LF at once
        // would turn an existing CRLF into CR CR LF. The caller thus gets CRLF from an LF document
        // too.
        t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
        t.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    }
    return t;
}

// Leaves the new text selected and makes deletion and insertion one undo step. CRLF breaks in the
// given text become LF when the document uses LF.
void EditorSurface::replaceSelection(const QString& text) {
    QString t = text;
    if (m_lineEnd == LineEnd::Lf) t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    const QByteArray bytes = t.toUtf8();
    m_sci->SendScintilla(S::SCI_BEGINUNDOACTION);
    long start = m_sci->SendScintilla(S::SCI_GETSELECTIONSTART);
    m_sci->SendScintilla(S::SCI_REPLACESEL, 0UL, "");
    m_sci->SendScintilla(S::SCI_INSERTTEXT, start, bytes.constData());
    long end = start + bytes.size();
    m_sci->SendScintilla(S::SCI_SETSEL, start, end);
    m_sci->SendScintilla(S::SCI_ENDUNDOACTION);
    m_sci->SendScintilla(S::SCI_SCROLLCARET);
    notifyChanged();
}

void EditorSurface::setSelectionStart(int offset) {
    m_offsets->setSelectionStart(offset);
}

int EditorSurface::selectionStart() const {
    return m_offsets->selectionStart();
}

void EditorSurface::select(int line1, int col1, int line2, int col2) {
    m_sci->SendScintilla(S::SCI_SETSEL, m_offsets->position(line1, col1), m_offsets->position(line2, col2));
}

void EditorSurface::selectAll() {
    m_sci->selectAll(true);
}

void EditorSurface::deselect() {
    long c = m_sci->SendScintilla(S::SCI_GETCURRENTPOS);
    m_sci->SendScintilla(S::SCI_SETEMPTYSELECTION, c);
}

// Characters such as _, $ and @ are not in the list, so user_id counts as one word.
static bool isWordBreak(QChar c) {
    static const QString breaks = QStringLiteral(" \t\r\n#%'()*+,-./:;<=>[\\]{}\"");
    return c.isNull() || breaks.contains(c);
}

void EditorSurface::selectWordAtCaret() {
    const int l = caretLine();
    const QString s = line(l);
    int c = qMin(caretColumn(), int(s.size()));
    // Caret to the nearest non-blank of its line.
    if (c >= s.size() || s.at(c).isSpace()) {
        // Looks both ways for the nearest text; a tie goes right. In a line of ab, three blanks
        // and cd with the caret at 3, right stops at 5 and left at 1, both two away, so cd is
        // selected. At the end of a line only the left side can win.
        int right = c, left = c - 1;
        while (right < s.size() && s.at(right).isSpace())
            ++right;
        while (left >= 0 && s.at(left).isSpace())
            --left;
        if (right < s.size() && (left < 0 || right - c <= c - left))
            c = right;
        else if (left >= 0)
            c = left;
        else
            return;
    }
    // The range is b up to but not including e. It grows left as well, so a caret on the bracket
    // of "foo(" selects foo; on the second bracket of "((" nothing grows and b equals e.
    int b = c, e = c;
    while (b > 0 && !isWordBreak(s.at(b - 1)))
        --b;
    while (e < s.size() && !isWordBreak(s.at(e)))
        ++e;
    if (b == e && e < s.size()) ++e; // a lone separator is selected by itself
    select(l, b, l, e);
}

// ---------- line list

int EditorSurface::lineCount() const {
    return m_offsets->lineCount();
}

QString EditorSurface::line(int index) const {
    if (index < 0 || index >= lineCount()) return {};
    return rangeText(m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, index),
                     m_sci->SendScintilla(S::SCI_GETLINEENDPOSITION, index));
}

QStringList EditorSurface::lines() const {
    QStringList out;
    const int n = lineCount();
    out.reserve(n);
    for (int i = 0; i < n; ++i)
        out.append(line(i));
    return out;
}

// Runs a change of the line list, from insertLine, deleteLine or clearLines, with read-only lifted
// and the caret kept. Inside asUserCommand the change can be undone; outside it, it is a load that
// clears the undo history but keeps the modified state as it was.
void EditorSurface::listChange(const std::function<void()>& change) {
    const int cl = caretLine(), cc = caretColumn();
    const long anchor = m_sci->SendScintilla(S::SCI_GETANCHOR);
    const long current = m_sci->SendScintilla(S::SCI_GETCURRENTPOS);
    const bool hadSelection = anchor != current;
    const bool ro = m_sci->isReadOnly();
    if (ro) m_sci->setReadOnly(false);
    ++m_updateDepth;
    const bool edit = m_userCommandDepth > 0;
    if (edit) {
        // Collected into the command's undo step; the savepoint stays, so the flag is set.
        change();
    } else {
        // A load: leaving collection off alone would corrupt the history, so it is emptied.
        const bool wasModified = isModified();
        m_sci->SendScintilla(S::SCI_SETUNDOCOLLECTION, 0L);
        change();
        m_sci->SendScintilla(S::SCI_EMPTYUNDOBUFFER);
        m_sci->SendScintilla(S::SCI_SETUNDOCOLLECTION, 1L);
        m_sci->SendScintilla(S::SCI_SETSAVEPOINT);
        // The savepoint makes the component report an unmodified text, so the earlier answer is
        // carried on in the override.
        m_modifiedOverride = wasModified;
    }
    if (ro) m_sci->setReadOnly(true);
    // A selection returns to the same byte positions if both still fit in the text. Otherwise the
    // caret goes back to its old line and column, held to the lines that are left.
    if (hadSelection && anchor <= m_sci->SendScintilla(S::SCI_GETLENGTH) &&
        current <= m_sci->SendScintilla(S::SCI_GETLENGTH))
        m_sci->SendScintilla(S::SCI_SETSEL, anchor, current);
    else
        setCaret(qMin(cl, qMax(0, int(m_sci->SendScintilla(S::SCI_GETLINECOUNT)) - 1)), cc);
    --m_updateDepth;
    notifyChanged(edit);
}

void EditorSurface::insertLine(int index, const QString& text) {
    const int n = lineCount();
    index = qBound(0, index, n);
    QString t = text;
    const QString eol = m_lineEnd == LineEnd::Lf ? QStringLiteral("\n") : QStringLiteral("\r\n");
    listChange([&] {
        const long len = m_sci->SendScintilla(S::SCI_GETLENGTH);
        if (index < n) {
            long p = m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, index);
            m_sci->SendScintilla(S::SCI_INSERTTEXT, p, (t + eol).toUtf8().constData());
        } else {
            // Appending: the last line may lack its line break.
            const bool endsWithBreak = len == 0 || (m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, n) == len &&
                                                    n > 0 && m_sci->SendScintilla(S::SCI_GETLINECOUNT) > n);
            // With "a" as the whole text, adding b inserts break, b, break, as the last line has
            // to be closed first. With "a" and a break, n is 1 while the component counts 2 lines,
            // so b and its break are enough.
            QString ins = (len == 0 || endsWithBreak) ? t + eol : eol + t + eol;
            m_sci->SendScintilla(S::SCI_INSERTTEXT, len, ins.toUtf8().constData());
        }
    });
}

void EditorSurface::addLine(const QString& text) {
    insertLine(lineCount(), text);
}

void EditorSurface::deleteLine(int index) {
    if (index < 0 || index >= lineCount()) return;
    listChange([&] {
        long a = m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, index);
        long b = m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, index + 1);
        if (index + 1 >= int(m_sci->SendScintilla(S::SCI_GETLINECOUNT))) {
            b = m_sci->SendScintilla(S::SCI_GETLENGTH);
            if (index > 0) a = m_sci->SendScintilla(S::SCI_GETLINEENDPOSITION, index - 1);
        }
        m_sci->SendScintilla(S::SCI_DELETERANGE, a, b - a);
    });
}

void EditorSurface::clearLines() {
    listChange([&] { m_sci->SendScintilla(S::SCI_CLEARALL); });
}

// Commands may nest; only the outermost opens and closes the undo step. While the depth is above
// 0, listChange keeps the undo history instead of emptying it.
void EditorSurface::asUserCommand(const std::function<void()>& change) {
    if (m_userCommandDepth++ == 0) m_sci->SendScintilla(S::SCI_BEGINUNDOACTION);
    change();
    if (--m_userCommandDepth == 0) m_sci->SendScintilla(S::SCI_ENDUNDOACTION);
}

void EditorSurface::beginUpdate() {
    ++m_updateDepth;
    m_sci->setUpdatesEnabled(false);
}

void EditorSurface::endUpdate() {
    if (m_updateDepth > 0) --m_updateDepth;
    if (m_updateDepth == 0) {
        m_sci->setUpdatesEnabled(true);
        emit statusChanged();
    }
}

// ---------- whole text

// A text that starts with U+FEFF keeps it (a file with two BOMs).
QString EditorSurface::text() const {
    return Codec::decodeUtf8(textUtf8());
}

void EditorSurface::setText(const QString& text) {
    setTextUtf8(text.toUtf8());
}

// Replaces everything as a load: the undo history is emptied, the caret goes to the start, and
// changed is emitted without textEdited. A read-only editor is unlocked for the time of the
// change.
void EditorSurface::setTextUtf8(const QByteArray& utf8) {
    const bool ro = m_sci->isReadOnly();
    if (ro) m_sci->setReadOnly(false);
    ++m_updateDepth;
    m_sci->SendScintilla(S::SCI_SETUNDOCOLLECTION, 0L);
    // By length, so a NUL byte does not end the text.
    m_sci->SendScintilla(S::SCI_CLEARALL);
    // Dropped while the text is empty, so that the component does not keep the index up during the
    // append.
    m_offsets->dropIndex();
    m_sci->SendScintilla(S::SCI_APPENDTEXT, static_cast<unsigned long>(utf8.size()), utf8.constData());
    m_sci->SendScintilla(S::SCI_EMPTYUNDOBUFFER);
    m_sci->SendScintilla(S::SCI_SETUNDOCOLLECTION, 1L);
    // Styled before the caret is placed: a very long line is then laid out once, with its styles.
    static_cast<EditorWidget*>(m_sci)->textReplaced();
    m_sci->SendScintilla(S::SCI_GOTOPOS, 0L);
    if (ro) m_sci->setReadOnly(true);
    --m_updateDepth;
    notifyChanged(false);
}

QByteArray EditorSurface::textUtf8() const {
    return textView().toByteArray();
}

// The component's text made contiguous in its buffer: a copy through SCI_GETTEXT reads it a
// character at a time.
QByteArrayView EditorSurface::textView() const {
    // The view points into the component's buffer and holds only until the text next changes;
    // textUtf8 makes a copy that lasts.
    const long len = m_sci->SendScintilla(S::SCI_GETLENGTH);
    return QByteArrayView(reinterpret_cast<const char*>(m_sci->SendScintilla(S::SCI_GETCHARACTERPOINTER)),
                          len);
}

void EditorSurface::setLines(const QStringList& lines) {
    const QString eol = m_lineEnd == LineEnd::Lf ? QStringLiteral("\n") : QStringLiteral("\r\n");
    QString t = lines.join(eol);
    // Every line is closed, the last too: a and b give two breaks, and lineCount still answers 2.
    // An empty list gives an empty text.
    if (!lines.isEmpty()) t += eol;
    const bool wasModified = isModified();
    setText(t);
    m_sci->SendScintilla(S::SCI_SETSAVEPOINT);
    m_modifiedOverride = wasModified;
}

// Sets the mode for later insertions and leaves the breaks in the text alone. Offsets are worked
// out from this mode, so it has to match the loaded text.
void EditorSurface::setLineEnd(LineEnd e) {
    m_lineEnd = e;
    m_sci->SendScintilla(S::SCI_SETEOLMODE, e == LineEnd::Lf ? S::SC_EOL_LF : S::SC_EOL_CRLF);
}

int EditorSurface::length() const {
    const long len = m_sci->SendScintilla(S::SCI_GETLENGTH);
    return int(m_sci->SendScintilla(S::SCI_COUNTCODEUNITS, 0L, len));
}

// ---------- caret

int EditorSurface::caretLine() const {
    return int(m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, m_sci->SendScintilla(S::SCI_GETCURRENTPOS)));
}

int EditorSurface::caretColumn() const {
    return m_offsets->column(m_sci->SendScintilla(S::SCI_GETCURRENTPOS));
}

void EditorSurface::setCaret(int l, int col) {
    // The component's own count, not lineCount(): the caret may stand on the empty line after a
    // final break.
    const int last = qMax(0, int(m_sci->SendScintilla(S::SCI_GETLINECOUNT)) - 1);
    l = qBound(0, l, last);
    // Held to 1024 here and to the line's end by position(): column 5000 in a line of ten
    // characters becomes 10.
    col = qBound(0, col, kMaxColumn);
    m_sci->SendScintilla(S::SCI_GOTOPOS, m_offsets->position(l, col));
    emit statusChanged();
}

void EditorSurface::setCaretLine(int l) {
    setCaret(l, caretColumn());
}
void EditorSurface::setCaretColumn(int col) {
    setCaret(caretLine(), col);
}

void EditorSurface::moveCaretToEnd() {
    m_sci->SendScintilla(S::SCI_DOCUMENTEND);
}

void EditorSurface::ensureCaretVisible() {
    m_sci->ensureCursorVisible();
}

// ---------- editing

void EditorSurface::notifyChanged(bool edit) {
    emit changed();
    // Stored so that the component's later update notice finds the length it expects and does not
    // emit textEdited again.
    m_knownLength = m_sci->SendScintilla(S::SCI_GETLENGTH);
    if (edit) emit textEdited();
    if (m_updateDepth == 0) emit statusChanged();
}

void EditorSurface::undo() {
    m_sci->undo();
    notifyChanged();
}
void EditorSurface::redo() {
    m_sci->redo();
    notifyChanged();
}
void EditorSurface::cut() {
    m_sci->cut();
    notifyChanged();
}
void EditorSurface::copy() {
    m_sci->copy();
}
void EditorSurface::paste() {
    m_sci->paste();
    notifyChanged();
}
void EditorSurface::deleteSelection() {
    m_sci->removeSelectedText();
    notifyChanged();
}
bool EditorSurface::canUndo() const {
    return m_sci->isUndoAvailable();
}

bool EditorSurface::isModified() const {
    return m_modifiedOverride || m_sci->isModified();
}

void EditorSurface::setModified(bool modified) {
    m_modifiedOverride = modified;
    // The component lets its modified state be cleared but not set, so true lives in the override
    // alone.
    if (!modified) m_sci->setModified(false);
    emit statusChanged();
}

bool EditorSurface::isReadOnly() const {
    return m_sci->isReadOnly();
}
void EditorSurface::setReadOnly(bool ro) {
    m_sci->setReadOnly(ro);
    emit statusChanged();
}
bool EditorSurface::insertMode() const {
    return !m_sci->overwriteMode();
}

// ---------- find

bool EditorSurface::find(const QString& what, bool forward, bool wrap) {
    if (what.isEmpty()) return false;
    // From the selection's far end in the search direction, so "find again" moves on.
    long a = m_sci->SendScintilla(S::SCI_GETSELECTIONSTART);
    long b = m_sci->SendScintilla(S::SCI_GETSELECTIONEND);
    const QByteArray needle = what.toUtf8();
    const long len = m_sci->SendScintilla(S::SCI_GETLENGTH);
    long end = 0;
    // A from above to means a search backwards; end receives the end of the match. With 10 to 13
    // selected, a forward search starts at 13 and a backward one at 10.
    auto search = [&](long from, long to) { return TextSearch::find(m_sci, needle, from, to, &end); };
    long found = forward ? search(b, len) : search(a, 0L);
    // The second pass covers the whole text, so a lone match that is already selected is found
    // again and counts as found.
    if (found < 0 && wrap) found = forward ? search(0L, len) : search(len, 0L);
    if (found < 0) return false;
    m_sci->SendScintilla(S::SCI_SETSEL, found, end);
    m_sci->SendScintilla(S::SCI_SCROLLCARET);
    return true;
}

bool EditorSurface::replaceNext(const QString& what, const QString& with, bool forward) {
    // Replaces only when the selection is already a match, in any letter case; otherwise the call
    // just finds the next one. After a replacement the forward search starts behind the new text,
    // so foo replaced by foobar is not hit again at that place.
    if (hasSelection() && selectedText().compare(what, Qt::CaseInsensitive) == 0) {
        replaceSelection(with);
        if (!forward) {
            long s = m_sci->SendScintilla(S::SCI_GETSELECTIONSTART);
            m_sci->SendScintilla(S::SCI_SETEMPTYSELECTION, s);
        }
    }
    return find(what, forward);
}

int EditorSurface::replaceAll(const QString& what, const QString& with) {
    if (what.isEmpty()) return 0;
    const QByteArray needle = what.toUtf8();
    const QByteArray repl = with.toUtf8();
    int count = 0;
    long from = 0;
    m_sci->SendScintilla(S::SCI_BEGINUNDOACTION);
    // Flags 0 mean a plain search that ignores case, in line with replaceNext.
    m_sci->SendScintilla(S::SCI_SETSEARCHFLAGS, 0L);
    for (;;) {
        m_sci->SendScintilla(S::SCI_SETTARGETSTART, from);
        m_sci->SendScintilla(S::SCI_SETTARGETEND, m_sci->SendScintilla(S::SCI_GETLENGTH));
        long found = m_sci->SendScintilla(S::SCI_SEARCHINTARGET, needle.size(), needle.constData());
        if (found < 0) break;
        m_sci->SendScintilla(S::SCI_REPLACETARGET, repl.size(), repl.constData());
        // Goes on behind the inserted text, so replacing a by aa ends: "aba" becomes "aabaa" with
        // a count of 2. The length is read anew each round because a replacement can change it.
        from = m_sci->SendScintilla(S::SCI_GETTARGETEND);
        ++count;
    }
    m_sci->SendScintilla(S::SCI_ENDUNDOACTION);
    if (count) notifyChanged();
    return count;
}

// ---------- completion

void EditorSurface::setCompletionTemplates(const QStringList& items) {
    m_templates = items;
}

void EditorSurface::showCompletion() {
    if (m_completion) m_completion->popup();
}

// ---------- events

bool EditorSurface::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ContextMenu && m_menu) {
        auto* ce = static_cast<QContextMenuEvent*>(event);
        m_menu->popup(ce->globalPos());
        return true;
    }
    if (event->type() == QEvent::KeyRelease && watched == m_sci) {
        emit keyReleased(static_cast<QKeyEvent*>(event)->key());
    }
    if (event->type() == QEvent::KeyPress && watched == m_sci) {
        auto* ke = static_cast<QKeyEvent*>(event);
        const auto mods = ke->modifiers() & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
        if (ke->key() >= Qt::Key_0 && ke->key() <= Qt::Key_9) {
            const int n = ke->key() - Qt::Key_0;
            if (mods == (Qt::ControlModifier | Qt::ShiftModifier)) {
                // Pressed on the line the bookmark is already on, the keys clear it; on another
                // line they move it there.
                m_bookmarks->set(n, m_bookmarks->line(n) == caretLine() ? -1 : caretLine());
                return true;
            }
            if (mods == Qt::ControlModifier && m_bookmarks->line(n) >= 0) {
                setCaret(m_bookmarks->line(n), 0);
                return true;
            }
        }
        if (m_completion && m_completion->handleKey(ke)) return true;
        // Alt with a key that is no shortcut types nothing, as on every desktop (the shortcuts
        // and menu mnemonics have had their turn before the key reaches the editor).
        const auto held = ke->modifiers();
        // Ctrl with Alt passes, because Windows reports AltGr as that pair and characters such as
        // @ are typed with it.
        if ((held & Qt::AltModifier) && !(held & Qt::ControlModifier) && !ke->text().isEmpty() &&
            ke->text().at(0).isPrint())
            return true;
        // Insert switches the overtype mode without moving the caret: the mode panel follows
        // once the component has handled the key.
        if (ke->key() == Qt::Key_Insert && mods == Qt::NoModifier)
            QMetaObject::invokeMethod(this, &EditorSurface::statusChanged, Qt::QueuedConnection);
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched == m_sci->viewport() && m_doubleClickLine) {
        const int l = caretLine();
        // Queued so that it runs after the component's own double-click handling, which selects
        // the word and would otherwise replace the line selection.
        QMetaObject::invokeMethod(
            this, [this, l] { select(l, 0, l, int(line(l).size())); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}
