#pragma once
#include <QByteArray>

class QsciScintillaBase;

// The editor component's case-insensitive search (SCI_SEARCHINTARGET without flags), with the
// same results, many times faster. The component folds ASCII letters only and compares every
// other byte as it is, but decodes and folds the text character by character at each position
// (about 80 MB a second); this search makes the same comparison with a Boyer-Moore-Horspool
// search over the text's bytes.
class TextSearch {
public:
    // The match nearest to `from` between `from` and `to` (backward when to < from), as the
    // component finds it: forward, the first match starting at or after `from` and ending by
    // `to`; backward, the last match ending by `from` and starting at or after `to`. Returns
    // its start and sets *end, or -1.
    static long find(QsciScintillaBase* editor, const QByteArray& needle, long from, long to, long* end);
};
