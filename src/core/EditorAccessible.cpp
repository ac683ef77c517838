/*
 * Lets accessibility tools read and edit the editor's text through Qt's interfaces. They count in
 * character offsets, Scintilla in byte positions, so requests go in through positionAt() and
 * results come out through offsetAt(). unitAt() finds a character, word or line in positions;
 * textAtOffset(), textBeforeOffset() and textAfterOffset() choose where to ask it, and answer()
 * turns the result into text and offsets. No text or selection is kept here: the editor is asked
 * anew on each call. install() registers the factory that makes these objects.
 */
#include "core/EditorAccessible.h"
#include "core/EditorWidget.h"

#include <QColor>

namespace {
using S = QsciScintillaBase;
// Style runs are looked for this far on either side of the offset asked about.
constexpr long kAttributeReach = 64 * 1024;

QAccessibleInterface* factory(const QString& className, QObject* object) {
    // Qt asks with the class name of the object and then of its base classes; a null answer leaves
    // the object to other factories.
    if (className == QLatin1String(EditorWidget::staticMetaObject.className()))
        if (auto* editor = qobject_cast<EditorWidget*>(object)) return new EditorAccessible(editor);
    return nullptr;
}

// Scintilla keeps red in the lowest byte: 0x0080FF has red 255, green 128, blue 0 and gives
// "rgb(255,128,0)".
QString rgb(long colour) {
    const QColor c(int(colour & 0xff), int((colour >> 8) & 0xff), int((colour >> 16) & 0xff));
    return QStringLiteral("rgb(%1,%2,%3)").arg(c.red()).arg(c.green()).arg(c.blue());
}

// Attribute values escape the characters that separate names, values and pairs.
QString escaped(QString value) {
    // The backslash must come first. Later in the list it would escape the backslashes added for
    // the others: a:b has to become a\:b, not a\\:b.
    for (const char* c : {"\\", ":", ",", "=", ";", "\""})
        value.replace(QLatin1String(c), QLatin1Char('\\') + QLatin1String(c));
    return value;
}
} // namespace

EditorAccessible::EditorAccessible(EditorWidget* editor)
    : QAccessibleWidget(editor, QAccessible::EditableText) {}

void EditorAccessible::install() {
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    Q_UNUSED(installed);
}

EditorWidget* EditorAccessible::editor() const {
    return static_cast<EditorWidget*>(widget());
}

QAccessible::State EditorAccessible::state() const {
    QAccessible::State st = QAccessibleWidget::state();
    st.selectableText = true;
    st.multiLine = true;
    if (editor()->isReadOnly())
        st.readOnly = true;
    else
        st.editable = true;
    return st;
}

void* EditorAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The caller gets a void pointer, so the cast to the exact base matters: under multiple
    // inheritance the bases lie at different addresses.
    if (type == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

// ---------- selection and caret

void EditorAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    *startOffset = *endOffset = 0;
    if (selectionIndex != 0 || selectionCount() == 0) return;
    *startOffset = editor()->offsetAt(editor()->SendScintilla(S::SCI_GETSELECTIONSTART));
    *endOffset = editor()->offsetAt(editor()->SendScintilla(S::SCI_GETSELECTIONEND));
}

int EditorAccessible::selectionCount() const {
    return editor()->SendScintilla(S::SCI_GETSELECTIONSTART) !=
                   editor()->SendScintilla(S::SCI_GETSELECTIONEND)
               ? 1
               : 0;
}

void EditorAccessible::addSelection(int startOffset, int endOffset) {
    setSelection(0, startOffset, endOffset);
}

void EditorAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0) return;
    editor()->SendScintilla(S::SCI_SETEMPTYSELECTION, editor()->SendScintilla(S::SCI_GETCURRENTPOS));
}

void EditorAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex != 0) return;
    // The start becomes the anchor and the end the caret, which is brought into view.
    editor()->SendScintilla(S::SCI_SETSEL, editor()->positionAt(startOffset),
                            editor()->positionAt(endOffset));
}

int EditorAccessible::cursorPosition() const {
    return editor()->offsetAt(editor()->SendScintilla(S::SCI_GETCURRENTPOS));
}

void EditorAccessible::setCursorPosition(int position) {
    editor()->SendScintilla(S::SCI_GOTOPOS, editor()->positionAt(position));
}

// ---------- text

QString EditorAccessible::text(int startOffset, int endOffset) const {
    return editor()->textBetween(editor()->positionAt(startOffset), editor()->positionAt(endOffset));
}

int EditorAccessible::characterCount() const {
    return editor()->characterCount();
}

// Gives the bounds as byte positions; false means there is no such unit, though start and end may
// have been written by then. A position right after a word belongs to that word.
bool EditorAccessible::unitAt(long position, QAccessible::TextBoundaryType type, long* start,
                              long* end) const {
    EditorWidget* e = editor();
    const long length = e->SendScintilla(S::SCI_GETLENGTH);
    switch (type) {
    case QAccessible::CharBoundary:
        *start = position;
        *end = e->SendScintilla(S::SCI_POSITIONAFTER, position);
        return *end > *start;
    case QAccessible::WordBoundary:
        *start = e->SendScintilla(S::SCI_WORDSTARTPOSITION, position, 1L);
        *end = e->SendScintilla(S::SCI_WORDENDPOSITION, position, 1L);
        // In "ab  cd" position 3 lies between the spaces: end steps back over them to 2, start to
        // 0, and the answer is "ab". An end of 0 means no word comes before.
        if (*start == *end) {
            // Between words: the word before.
            *end = e->SendScintilla(S::SCI_WORDSTARTPOSITION, position, 0L);
            if (*end == 0) return false;
            *start = e->SendScintilla(S::SCI_WORDSTARTPOSITION, *end, 1L);
        }
        return *end > *start;
    // A line runs to the start of the next and so includes its line break. An empty last line has
    // no length and gives false, as at position 3 of "ab\n".
    case QAccessible::LineBoundary: {
        const long line = e->SendScintilla(S::SCI_LINEFROMPOSITION, position);
        *start = e->SendScintilla(S::SCI_POSITIONFROMLINE, line);
        *end = e->SendScintilla(S::SCI_POSITIONFROMLINE, line + 1);
        if (*end < *start) *end = length; // the last line
        return *end > *start;
    }
    case QAccessible::NoBoundary:
        *start = 0;
        *end = length;
        return true;
    // No answer for these two; the callers then return an empty text with both offsets at -1.
    case QAccessible::SentenceBoundary:
    case QAccessible::ParagraphBoundary:
        break;
    }
    return false;
}

QString EditorAccessible::answer(long start, long end, int* startOffset, int* endOffset) const {
    *startOffset = editor()->offsetAt(start);
    *endOffset = editor()->offsetAt(end);
    return editor()->textBetween(start, end);
}

QString EditorAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                       int* endOffset) const {
    *startOffset = *endOffset = -1;
    const int count = characterCount();
    // -1 stands for the end of the text. The end itself is a valid offset: no character is there,
    // but a word or line may end there.
    if (offset == -1) offset = count;
    if (offset < 0 || offset > count) return {};
    long start, end;
    if (!unitAt(editor()->positionAt(offset), type, &start, &end)) return {};
    return answer(start, end, startOffset, endOffset);
}

QString EditorAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                           int* endOffset) const {
    *startOffset = *endOffset = -1;
    const int count = characterCount();
    if (offset == -1) offset = count;
    if (offset < 0 || offset > count) return {};
    const long position = editor()->positionAt(offset);
    long start, end;
    // In "ab cd" offset 4 is in the word from 3 to 5; the character before 3 is at 2, right after
    // "ab", so "ab" is the answer.
    if (!unitAt(position, type, &start, &end)) start = position; // at the end: the unit before it
    if (start <= 0) return {};
    if (!unitAt(editor()->SendScintilla(S::SCI_POSITIONBEFORE, start), type, &start, &end)) return {};
    return answer(start, end, startOffset, endOffset);
}

QString EditorAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int* startOffset,
                                          int* endOffset) const {
    *startOffset = *endOffset = -1;
    const int count = characterCount();
    if (offset == -1) offset = count;
    if (offset < 0 || offset > count) return {};
    EditorWidget* e = editor();
    const long length = e->SendScintilla(S::SCI_GETLENGTH);
    long start, end;
    if (!unitAt(e->positionAt(offset), type, &start, &end)) return {};
    // From "ab" in "ab  cd" end is 2, where unitAt() would find "ab" again; the loop moves it to
    // 4, the start of "cd".
    if (type == QAccessible::WordBoundary) {
        // The position after a word still belongs to it: step over what separates the words.
        while (end < length && e->SendScintilla(S::SCI_WORDENDPOSITION, end, 1L) == end)
            end = e->SendScintilla(S::SCI_WORDENDPOSITION, end, 0L);
    }
    if (end >= length) return {};
    if (!unitAt(end, type, &start, &end)) return {};
    return answer(start, end, startOffset, endOffset);
}

// ---------- geometry

QRect EditorAccessible::characterRect(int offset) const {
    EditorWidget* e = editor();
    const long position = e->positionAt(offset);
    const long line = e->SendScintilla(S::SCI_LINEFROMPOSITION, position);
    const int x = int(e->SendScintilla(S::SCI_POINTXFROMPOSITION, 0UL, position));
    const int y = int(e->SendScintilla(S::SCI_POINTYFROMPOSITION, 0UL, position));
    const long next = e->SendScintilla(S::SCI_POSITIONAFTER, position);
    int width = 0;
    // The next character's x gives the width when it is on the same line and not past its end. At
    // a line break, or where wrapping puts the next character further left, the width of a space
    // is used instead.
    if (next > position && e->SendScintilla(S::SCI_LINEFROMPOSITION, next) == line &&
        next <= e->SendScintilla(S::SCI_GETLINEENDPOSITION, line))
        width = int(e->SendScintilla(S::SCI_POINTXFROMPOSITION, 0UL, next)) - x;
    if (width <= 0) width = int(e->SendScintilla(S::SCI_TEXTWIDTH, S::STYLE_DEFAULT, " "));
    const int height = int(e->SendScintilla(S::SCI_TEXTHEIGHT, line));
    return QRect(e->viewport()->mapToGlobal(QPoint(x, y)), QSize(width, height));
}

int EditorAccessible::offsetAtPoint(const QPoint& point) const {
    EditorWidget* e = editor();
    const QPoint p = e->viewport()->mapFromGlobal(point);
    const long position =
        e->SendScintilla(S::SCI_POSITIONFROMPOINTCLOSE, static_cast<unsigned long>(p.x()), long(p.y()));
    // The close variant answers -1 for a point away from any text, and that is passed on.
    return position < 0 ? -1 : e->offsetAt(position);
}

void EditorAccessible::scrollToSubstring(int startIndex, int endIndex) {
    EditorWidget* e = editor();
    // The start comes second because Scintilla favours that position when the range does not fit
    // the view.
    e->SendScintilla(S::SCI_SCROLLRANGE, e->positionAt(endIndex), e->positionAt(startIndex));
}

QString EditorAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    EditorWidget* e = editor();
    *startOffset = *endOffset = -1;
    const int count = characterCount();
    // Unlike in the text queries, the end is refused: there is no character whose style could be
    // read.
    if (offset < 0 || offset >= count) return {};
    const long position = e->positionAt(offset);
    const long style = e->SendScintilla(S::SCI_GETSTYLEAT, position);
    // The run of this style, within the line.
    const long line = e->SendScintilla(S::SCI_LINEFROMPOSITION, position);
    // The reach bounds the number of calls on a very long line, so a longer run is reported in
    // part: at position 100000 of a line starting at 0 the search back stops at 34464.
    const long lineStart = qMax(e->SendScintilla(S::SCI_POSITIONFROMLINE, line), position - kAttributeReach);
    const long lineEnd = qMin(e->SendScintilla(S::SCI_GETLINEENDPOSITION, line), position + kAttributeReach);
    long start = position, end = position + 1;
    while (start > lineStart && e->SendScintilla(S::SCI_GETSTYLEAT, start - 1) == style)
        --start;
    while (end < lineEnd && e->SendScintilla(S::SCI_GETSTYLEAT, end) == style)
        ++end;
    end = qMax(e->SendScintilla(S::SCI_POSITIONAFTER, position), end); // the whole character asked about
    *startOffset = e->offsetAt(start);
    *endOffset = e->offsetAt(end);

    // Asked without a buffer, the component returns the length, so the buffer can be sized before
    // the second call fills it.
    const long familyLength =
        e->SendScintilla(S::SCI_STYLEGETFONT, static_cast<unsigned long>(style), static_cast<void*>(nullptr));
    QByteArray family(familyLength + 1, '\0'); // with the terminating NUL written by the component
    e->SendScintilla(S::SCI_STYLEGETFONT, static_cast<unsigned long>(style), family.data());
    family.truncate(familyLength);
    const bool italic = e->SendScintilla(S::SCI_STYLEGETITALIC, style);
    const bool bold = e->SendScintilla(S::SCI_STYLEGETWEIGHT, style) > QFont::Normal;
    QString attrs;
    const auto add = [&attrs](const char* name, const QString& value) {
        attrs += QLatin1String(name) + QLatin1Char(':') + value + QLatin1Char(';');
    };
    add("background-color", rgb(e->SendScintilla(S::SCI_STYLEGETBACK, style)));
    add("color", rgb(e->SendScintilla(S::SCI_STYLEGETFORE, style)));
    // A family name is free text, so it is quoted and escaped; the other values are built here
    // from numbers and fixed words.
    add("font-family", QLatin1Char('"') + escaped(QString::fromUtf8(family)) + QLatin1Char('"'));
    add("font-size", QStringLiteral("%1pt").arg(e->SendScintilla(S::SCI_STYLEGETSIZE, style)));
    add("font-style", italic ? QStringLiteral("italic") : QStringLiteral("normal"));
    add("font-weight", bold ? QStringLiteral("bold") : QStringLiteral("normal"));
    if (e->SendScintilla(S::SCI_STYLEGETUNDERLINE, style))
        add("text-underline-type", QStringLiteral("single"));
    return attrs;
}

// ---------- editing

void EditorAccessible::deleteText(int startOffset, int endOffset) {
    EditorWidget* e = editor();
    const long a = e->positionAt(startOffset), b = e->positionAt(endOffset);
    // The message takes a start and a length, not an end. An empty or reversed range deletes
    // nothing.
    if (b > a) e->SendScintilla(S::SCI_DELETERANGE, static_cast<unsigned long>(a), b - a);
}

void EditorAccessible::insertText(int offset, const QString& text) {
    // The temporary UTF-8 bytes live until the end of the statement, long enough for the call.
    editor()->SendScintilla(S::SCI_INSERTTEXT, static_cast<uintptr_t>(editor()->positionAt(offset)),
                            text.toUtf8().constData());
}

void EditorAccessible::replaceText(int startOffset, int endOffset, const QString& text) {
    EditorWidget* e = editor();
    const QByteArray bytes = text.toUtf8();
    // Grouped so that one undo takes the whole replacement back.
    e->SendScintilla(S::SCI_BEGINUNDOACTION);
    e->SendScintilla(S::SCI_SETTARGETRANGE, static_cast<unsigned long>(e->positionAt(startOffset)),
                     e->positionAt(endOffset));
    // The length is in bytes: "é" counts 2.
    e->SendScintilla(S::SCI_REPLACETARGET, static_cast<unsigned long>(bytes.size()), bytes.constData());
    e->SendScintilla(S::SCI_ENDUNDOACTION);
}
