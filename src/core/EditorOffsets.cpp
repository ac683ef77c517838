#include "core/EditorOffsets.h"

#include <Qsci/qsciscintilla.h>

namespace {
using S = QsciScintillaBase;
} // namespace

int EditorOffsets::lineCount() const {
    int n = int(m_sci->SendScintilla(S::SCI_GETLINECOUNT));
    // An empty document has no lines; a final line break does not start one.
    if (n == 1 && m_sci->SendScintilla(S::SCI_GETLENGTH) == 0) return 0;
    long lastStart = m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, n - 1);
    if (n > 1 && lastStart == m_sci->SendScintilla(S::SCI_GETLENGTH)) --n;
    return n;
}

long EditorOffsets::position(int line, int col) const {
    long start = m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, line);
    long end = m_sci->SendScintilla(S::SCI_GETLINEENDPOSITION, line);
    if (col <= 0) return start;
    long p = m_sci->SendScintilla(S::SCI_POSITIONRELATIVECODEUNITS, start, col);
    if (p <= 0 || p > end) return end;
    return p;
}

int EditorOffsets::column(long position) const {
    long line = m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, position);
    long start = m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, line);
    return int(m_sci->SendScintilla(S::SCI_COUNTCODEUNITS, start, position));
}

// The editor's line ends are the document's: with LF each line break is one character short.
bool EditorOffsets::lfBreaks() const {
    return m_sci->SendScintilla(S::SCI_GETEOLMODE) == S::SC_EOL_LF;
}

// The per-line character index makes offsets cheap, but keeping it up while a large file loads
// costs as much as the load: it is built when an offset is first asked for.
void EditorOffsets::ensureIndex() const {
    if (m_index) return;
    m_sci->SendScintilla(S::SCI_ALLOCATELINECHARACTERINDEX, S::SC_LINECHARACTERINDEX_UTF16);
    m_index = true;
}

void EditorOffsets::dropIndex() {
    if (!m_index) return;
    m_sci->SendScintilla(S::SCI_RELEASELINECHARACTERINDEX, S::SC_LINECHARACTERINDEX_UTF16);
    m_index = false;
}

long EditorOffsets::positionOfOffset(int offset) const {
    if (offset <= 0) return 0;
    ensureIndex();
    const int lines = lineCount();
    const bool lf = lfBreaks();
    auto lineStartOffset = [&](int l) {
        long idx = m_sci->SendScintilla(S::SCI_INDEXPOSITIONFROMLINE, l, S::SC_LINECHARACTERINDEX_UTF16);
        return idx + (lf ? l : 0);
    };
    int lo = 0, hi = lines - 1;
    while (lo < hi) { // last line whose start offset <= offset
        int mid = (lo + hi + 1) / 2;
        if (lineStartOffset(mid) <= offset)
            lo = mid;
        else
            hi = mid - 1;
    }
    int col = int(offset - lineStartOffset(lo));
    return position(lo, col);
}

int EditorOffsets::offsetOfPosition(long position) const {
    ensureIndex();
    long line = m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, position);
    long idx = m_sci->SendScintilla(S::SCI_INDEXPOSITIONFROMLINE, line, S::SC_LINECHARACTERINDEX_UTF16);
    return int(idx + (lfBreaks() ? line : 0) + column(position));
}

int EditorOffsets::selectionStart() const {
    return offsetOfPosition(m_sci->SendScintilla(S::SCI_GETSELECTIONSTART));
}

void EditorOffsets::setSelectionStart(int offset) {
    m_sci->SendScintilla(S::SCI_GOTOPOS, positionOfOffset(offset));
}
