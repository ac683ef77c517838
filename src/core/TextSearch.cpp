#include "core/TextSearch.h"

#include <Qsci/qsciscintillabase.h>
#include <algorithm>
#include <functional>
#include <iterator>

namespace {
using S = QsciScintillaBase;

inline unsigned char folded(unsigned char c) {
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

struct FoldedHash {
    size_t operator()(unsigned char c) const { return folded(c); }
};
struct FoldedEqual {
    bool operator()(unsigned char a, unsigned char b) const { return folded(a) == folded(b); }
};

// The first match in [first, last), or last.
template <class It> It search(It first, It last, It needleFirst, It needleLast) {
    return std::search(
        first, last,
        std::boyer_moore_horspool_searcher(needleFirst, needleLast, FoldedHash(), FoldedEqual()));
}
} // namespace

long TextSearch::find(QsciScintillaBase* editor, const QByteArray& needle, long from, long to, long* end) {
    const long n = needle.size();
    const bool forward = from <= to;
    const long lo = forward ? from : to, hi = forward ? to : from;
    if (n == 0 || lo < 0 || hi - lo < n) return -1;
    // A match starts at a character: the needle's first byte never continues a character.
    const auto* text = reinterpret_cast<const unsigned char*>(
        editor->SendScintilla(S::SCI_GETRANGEPOINTER, static_cast<unsigned long>(lo), hi - lo));
    if (!text) return -1;
    const auto* pattern = reinterpret_cast<const unsigned char*>(needle.constData());
    long start;
    if (forward) {
        const unsigned char* hit = search(text, text + (hi - lo), pattern, pattern + n);
        if (hit == text + (hi - lo)) return -1;
        start = lo + (hit - text);
    } else {
        // The last match: the first one found searching the reversed text for the reversed needle.
        using R = std::reverse_iterator<const unsigned char*>;
        const R hit = search(R(text + (hi - lo)), R(text), R(pattern + n), R(pattern));
        if (hit == R(text)) return -1;
        start = lo + (hit.base() - text) - n;
    }
    *end = start + n;
    return start;
}
