/*
 * Finds the tag word at the caret and its partner, and paints both with two indicators, one for
 * the background and one for the text colour. A caret move starts a short timer whose timeout runs
 * update(). That removes the old marks, reads a window of bytes around the caret, and scans
 * forward from an opening word or backward from a closing one, counting nested tags. The stored
 * positions and lengths describe what was painted last, and clear() relies on them to remove it.
 */
#include "core/TagPairMatcher.h"

#include <QHash>
#include <QSet>
#include <QTimer>
#include <Qsci/qsciscintilla.h>

namespace {
using S = QsciScintillaBase;

// "BLOCKQUOTE" becomes "Blockquote"; a one-letter name such as "B" stays as it is.
QString capitalised(const QString& n) {
    return n.left(1).toUpper() + n.mid(1).toLower();
}

// opening word -> the closing words it pairs with (without '/').
const QHash<QString, QStringList>& openers() {
    static const QHash<QString, QStringList> map = [] {
        QHash<QString, QStringList> m;
        for (const QString& p : TagPairMatcher::pairs()) {
            const int eq = p.indexOf(QLatin1Char('='));
            // Skipping two characters drops both "=" and "/": "Html=/html" gives the key "Html"
            // and the closer "html". The closer is appended because a key can have several; "Html"
            // also pairs with "Html".
            m[p.left(eq)].append(p.mid(eq + 2));
        }
        return m;
    }();
    return map;
}

// ASCII letters and digits only, so the bytes of a multi-byte UTF-8 character end a word.
bool isNameChar(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}
} // namespace

const QStringList& TagPairMatcher::names() {
    static const QStringList n =
        QStringLiteral(
            "HTML TITLE BODY HEAD B I U S BIG SMALL ADDRESS AREA BLOCKQUOTE BUTTON CAPTION TABLE CENTER "
            "CITE CODE DD DFN DIV DL DT EM FIELDSET FONT FORM IFRAME ABBR A APPLET ACRONYM KBD LEGEND LI "
            "MAP MARQUEE MENU NOBR OBJECT OL OPTGROUP PRE Q SAMP SCRIPT SELECT SPAN STRONG STYLE SUB SUP "
            "TD TEXTAREA TH TR TT UL VAR")
            .split(QLatin1Char(' '));
    return n;
}

const QStringList& TagPairMatcher::pairs() {
    static const QStringList p = [] {
        QStringList out;
        for (const QString& n : names())
            out << n + QStringLiteral("=/") + n;
        for (const QString& n : names())
            out << n.toLower() + QStringLiteral("=/") + n.toLower();
        for (const QString& n : names())
            out << capitalised(n) + QStringLiteral("=/") + n.toLower();
        for (const QString& n : names())
            out << capitalised(n) + QStringLiteral("=/") + capitalised(n);
        return out;
    }();
    return p;
}

TagPairMatcher::TagPairMatcher(QsciScintilla* editor, QObject* parent)
    : QObject(parent), m_sci(editor), m_timer(new QTimer(this)) {
    m_sci->SendScintilla(S::SCI_INDICSETSTYLE, kBackIndicator, S::INDIC_FULLBOX);
    m_sci->SendScintilla(S::SCI_INDICSETFORE, kBackIndicator, QColor(255, 255, 111));
    m_sci->SendScintilla(S::SCI_INDICSETALPHA, kBackIndicator, 255);
    // The box is opaque at alpha 255, so it has to be drawn under the text or it would cover the
    // words.
    m_sci->SendScintilla(S::SCI_INDICSETUNDER, kBackIndicator, 1);
    m_sci->SendScintilla(S::SCI_INDICSETSTYLE, kForeIndicator, S::INDIC_TEXTFORE);
    m_sci->SendScintilla(S::SCI_INDICSETFORE, kForeIndicator, QColor(0, 128, 0));
    // Starting a running timer restarts it, so a burst of caret moves leads to one update, 30 ms
    // after the last of them.
    m_timer->setSingleShot(true);
    m_timer->setInterval(30);
    connect(m_timer, &QTimer::timeout, this, &TagPairMatcher::update);
    connect(m_sci, &QsciScintilla::cursorPositionChanged, m_timer, qOverload<>(&QTimer::start));
}

void TagPairMatcher::setEnabled(bool on) {
    m_enabled = on;
    if (!on)
        clear();
    else
        update();
}

void TagPairMatcher::clear() {
    const long len = m_sci->SendScintilla(S::SCI_GETLENGTH);
    for (int ind : {kBackIndicator, kForeIndicator}) {
        m_sci->SendScintilla(S::SCI_SETINDICATORCURRENT, ind);
        // The text may have become shorter since the marks were painted; a range that would run
        // past its end is skipped.
        if (m_open >= 0 && m_open + m_openLen <= len)
            m_sci->SendScintilla(S::SCI_INDICATORCLEARRANGE, m_open, m_openLen);
        if (m_close >= 0 && m_close + m_closeLen <= len)
            m_sci->SendScintilla(S::SCI_INDICATORCLEARRANGE, m_close, m_closeLen);
    }
    // -1 means no pair. The lengths may keep old values, since they are read only beside a
    // position that is not negative.
    m_open = m_close = -1;
}

void TagPairMatcher::update() {
    // Clearing first means that each early return below leaves nothing highlighted.
    clear();
    if (!m_enabled) return;
    const long len = m_sci->SendScintilla(S::SCI_GETLENGTH);
    const long caret = m_sci->SendScintilla(S::SCI_GETCURRENTPOS);
    // With the caret at 300000 in a text of 1000000 bytes, the window runs from 37856 to 562144.
    // Offsets in buf become document positions again by adding base.
    const long from = qMax(0L, caret - kSearchWindow), to = qMin(len, caret + kSearchWindow);
    const int base = int(from);
    // The extra byte takes the terminating zero that SCI_GETTEXTRANGE writes after the text;
    // truncate() then removes it.
    QByteArray buf(to - from + 1, '\0');
    // The layout has to match Scintilla's text range structure: two longs, then the pointer to the
    // output buffer.
    struct {
        long cpMin, cpMax;
        char* text;
    } tr{from, to, buf.data()};
    m_sci->SendScintilla(S::SCI_GETTEXTRANGE, 0, &tr);
    buf.truncate(to - from);
    const int c = int(caret - from);

    // The word under the caret and whether it follows "<" or "</".
    int b = c, e = c;
    // The word grows both ways from the caret, so it is also found when the caret stands at either
    // of its edges.
    while (b > 0 && isNameChar(buf.at(b - 1)))
        --b;
    while (e < buf.size() && isNameChar(buf.at(e)))
        ++e;
    if (b == e) return;
    const bool closing = b >= 2 && buf.at(b - 1) == '/' && buf.at(b - 2) == '<';
    const bool opening = b >= 1 && buf.at(b - 1) == '<';
    // Only a word directly after "<" or "</" counts: with the caret on "class" in "<td class", the
    // search ends here.
    if (!closing && !opening) return;
    const QString word = QString::fromLatin1(buf.mid(b, e - b));

    // Returns the name that starts at i and sets *end just past it. The name is empty where no
    // letter or digit follows, as in "<!--".
    auto wordAt = [&](int i, int* end) {
        int j = i;
        while (j < buf.size() && isNameChar(buf.at(j)))
            ++j;
        *end = j;
        return QString::fromLatin1(buf.mid(i, j - i));
    };

    int matchStart = -1, matchLen = 0;
    if (opening) {
        auto it = openers().constFind(word);
        if (it == openers().constEnd()) return;
        const QStringList closers = it.value();
        // Depth counts inner tags of the same spelling that are still open. In "<B><B></B></B>"
        // with the caret in the first word, the second "<B>" raises it to 1, the first "</B>"
        // lowers it to 0, and the last one is the match.
        int depth = 0;
        for (int i = e; i + 1 < buf.size(); ++i) {
            if (buf.at(i) != '<') continue;
            int we;
            if (buf.at(i + 1) == '/') {
                const QString w = wordAt(i + 2, &we);
                if (closers.contains(w)) {
                    if (depth == 0) {
                        matchStart = i + 1;
                        // The closing word is marked with its slash: "/HTML" has length 5.
                        matchLen = we - i - 1;
                        break;
                    }
                    --depth;
                }
            } else if (wordAt(i + 1, &we) == word) {
                ++depth;
            }
        }
        if (matchStart < 0) return;
        m_open = base + b;
        m_openLen = e - b;
        m_close = base + matchStart;
        m_closeLen = matchLen;
    } else {
        // One closing word can belong to several opening spellings: "html" closes both "html" and
        // "Html".
        QStringList candidates;
        for (auto it = openers().constBegin(); it != openers().constEnd(); ++it)
            if (it.value().contains(word)) candidates << it.key();
        if (candidates.isEmpty()) return;
        int depth = 0;
        for (int i = b - 3; i >= 0; --i) { // before the closer's own "</"
            if (buf.at(i) != '<' || i + 1 >= buf.size()) continue;
            int we;
            if (buf.at(i + 1) == '/') {
                // Going backward the roles swap: another closer of the same spelling adds a level,
                // and an opener has to use it up before the wanted one can match.
                if (wordAt(i + 2, &we) == word) ++depth;
            } else {
                const QString w = wordAt(i + 1, &we);
                if (candidates.contains(w)) {
                    if (depth == 0) {
                        matchStart = i + 1;
                        matchLen = we - i - 1;
                        break;
                    }
                    --depth;
                }
            }
        }
        if (matchStart < 0) return;
        m_open = base + matchStart;
        m_openLen = matchLen;
        // Starts at the slash and is one longer than the word, to mark the same extent as the
        // forward branch does.
        m_close = base + b - 1;
        m_closeLen = e - b + 1;
    }
    for (int ind : {kBackIndicator, kForeIndicator}) {
        // The fill and clear messages act on the current indicator, so it must be chosen before
        // the two ranges are filled.
        m_sci->SendScintilla(S::SCI_SETINDICATORCURRENT, ind);
        m_sci->SendScintilla(S::SCI_INDICATORFILLRANGE, m_open, m_openLen);
        m_sci->SendScintilla(S::SCI_INDICATORFILLRANGE, m_close, m_closeLen);
    }
}
