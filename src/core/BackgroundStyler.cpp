#include "core/BackgroundStyler.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <Qsci/qsciscintillabase.h>
#include <algorithm>

namespace {
using S = QsciScintillaBase;
constexpr double kChunkMs = 8;       // one background chunk
constexpr int kQuietMs = 300;        // no background chunk this soon after a key or a click
constexpr double kPaintBudgetMs = 8; // styling in order before a paint, at most
constexpr long kEditChunkLines = 4;  // the first chunk after an edit usually finds the old state
constexpr long kLeadLines = 40;      // a guess starts this far above the window
} // namespace

BackgroundStyler::BackgroundStyler(QsciScintillaBase* editor) : QObject(editor), m_sci(editor) {
    m_timer.setSingleShot(true);
    connect(&m_timer, &QTimer::timeout, this, &BackgroundStyler::step);
    // Keys and clicks anywhere in the program: a find dialog's Enter counts as much as a key here.
    QCoreApplication::instance()->installEventFilter(this);
}

bool BackgroundStyler::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
        m_input.start();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// The next chunk when the event loop is free, but not while the user is typing or clicking.
void BackgroundStyler::schedule() {
    const int wait = m_input.isValid() ? int(std::max<qint64>(0, kQuietMs - m_input.elapsed())) : 0;
    m_timer.start(wait);
}

bool BackgroundStyler::lexing() const {
    return m_lexer != S::SCLEX_CONTAINER && m_lexer != S::SCLEX_NULL;
}

bool BackgroundStyler::isComplete() const {
    return !lexing() || m_exact >= m_sci->SendScintilla(S::SCI_GETLENGTH);
}

long BackgroundStyler::lineStart(long line) const {
    const long p = m_sci->SendScintilla(S::SCI_POSITIONFROMLINE, line);
    return p < 0 ? m_sci->SendScintilla(S::SCI_GETLENGTH) : p;
}

void BackgroundStyler::reset() {
    m_exact = m_trusted = 0;
    m_guesses.clear();
    m_followEdit = m_afterEdit = false;
    m_edited = -1;
}

// The component believes everything styled, so it never styles on its own.
void BackgroundStyler::hold() {
    m_sci->SendScintilla(S::SCI_STARTSTYLING,
                         static_cast<unsigned long>(m_sci->SendScintilla(S::SCI_GETLENGTH)), 0L);
}

// Through the component's own styling, as when it paints: unlike SCI_COLOURISE, which repaints
// the whole window each time, it repaints only what changed. It styles from the line start of
// the position it believes styled; asking for the last "child" of the line two above a line,
// at a fold level no line reaches, makes it style up to that line (and over blank lines after
// it). Returns where the styling stopped.
long BackgroundStyler::style(long start, long end) {
    const long lines = m_sci->SendScintilla(S::SCI_GETLINECOUNT);
    const long length = m_sci->SendScintilla(S::SCI_GETLENGTH);
    const long lastLine = end >= length ? lines : m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, end);
    m_changedStyle = m_changedState = -1;
    m_styling = true;
    QElapsedTimer t;
    t.start();
    m_sci->SendScintilla(S::SCI_STARTSTYLING, static_cast<unsigned long>(start), 0L);
    m_sci->SendScintilla(S::SCI_GETLASTCHILD, static_cast<unsigned long>(lastLine - 2),
                         long(S::SC_FOLDLEVELNUMBERMASK));
    const double ms = t.nsecsElapsed() / 1e6;
    m_styling = false;
    const long stopped = std::max(end, std::min(m_sci->SendScintilla(S::SCI_GETENDSTYLED), length));
    if (stopped - start > 4096 && ms > 0.05)
        m_bytesPerMs = 0.7 * m_bytesPerMs + 0.3 * ((stopped - start) / ms);
    return stopped;
}

void BackgroundStyler::stylesChanged(long position, long length) {
    if (m_styling) m_changedStyle = std::max(m_changedStyle, position + length - 1);
}

void BackgroundStyler::lineStateChanged(long line) {
    if (m_styling) m_changedState = std::max(m_changedState, line);
}

void BackgroundStyler::textChanging(bool insertion, long position, long length) {
    if (!insertion && position == 0 && length == m_sci->SendScintilla(S::SCI_GETLENGTH)) {
        reset(); // the whole text goes
        return;
    }
    const auto shift = [&](long& x) {
        if (insertion) {
            if (x > position) x += length;
        } else if (x > position + length) {
            x -= length;
        } else if (x > position) {
            x = position;
        }
    };
    shift(m_exact);
    shift(m_trusted);
    if (m_edited >= 0) shift(m_edited);
    for (Range& r : m_guesses) {
        shift(r.start);
        shift(r.end);
    }
    m_guesses.removeIf([](const Range& r) { return r.end <= r.start; });
    if (position <= m_exact) {
        // The component restyles from the edit's line; that is in order. What follows was styled
        // in order before and is checked against the lexer's state when the background gets there.
        m_trusted = std::max(m_trusted, m_exact);
        m_exact = position;
        m_followEdit = m_afterEdit = true;
    } else {
        if (position < m_trusted)
            m_trusted = std::max(m_exact, lineStart(m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, position)));
        m_edited = m_edited < 0 ? position : std::min(m_edited, position);
    }
}

// Takes in what happened since the last look: edits, styling the component did after them,
// restyling it was asked for (a new lexer, keywords or properties).
void BackgroundStyler::sync() {
    const int lexer = int(m_sci->SendScintilla(S::SCI_GETLEXER));
    if (lexer != m_lexer) {
        m_lexer = lexer;
        reset();
    }
    const long length = m_sci->SendScintilla(S::SCI_GETLENGTH);
    if (!lexing()) {
        m_exact = m_trusted = length;
        m_guesses.clear();
        m_timer.stop();
        return;
    }
    const long styled = m_sci->SendScintilla(S::SCI_GETENDSTYLED);
    if (m_followEdit)
        m_exact = std::max(m_exact, std::min(styled, length));
    else if (styled < m_exact)
        m_exact = styled;
    m_followEdit = false;
    m_exact = std::min(m_exact, length);
    m_trusted = std::clamp(m_trusted, m_exact, length);
    if (m_edited >= 0) {
        // The edited line and the next, or down to the window's bottom when it is shown, go on
        // from the state before them.
        const long line = m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, std::min(m_edited, length));
        long shownStart = 0;
        const long shownEnd = visibleRange(&shownStart);
        const long start = std::max(lineStart(line), m_exact);
        long end = lineStart(line + 2);
        if (m_edited >= shownStart && m_edited <= shownEnd) end = std::max(end, shownEnd);
        m_edited = -1;
        if (end > start) {
            end = style(start, end);
            if (end > m_trusted) guessed(std::max(start, m_trusted), end);
        }
    }
    dropStaleGuesses();
    if (m_exact < length) {
        hold();
        if (!m_timer.isActive()) schedule();
    } else {
        m_timer.stop();
    }
}

void BackgroundStyler::step() {
    if (m_input.isValid() && m_input.elapsed() < kQuietMs) {
        schedule();
        return;
    }
    sync();
    const long length = m_sci->SendScintilla(S::SCI_GETLENGTH);
    if (m_exact >= length) return;
    const long firstLine = m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, m_exact);
    const long start = lineStart(firstLine);
    long end;
    if (m_afterEdit) {
        end = lineStart(firstLine + kEditChunkLines);
    } else {
        const long target = std::min(length, start + long(m_bytesPerMs * kChunkMs));
        end = lineStart(m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, target) + 1);
    }
    m_afterEdit = false;
    end = std::min(std::max(end, start + 1), length);
    const long stopped = style(start, end);
    m_exact = stopped;
    // Text styled in order before an edit keeps its styles once the lexer leaves a line as it
    // left it then: neither a style on that line nor its state changed.
    const long lastLine = m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, stopped - 1);
    if (stopped < length && stopped <= m_trusted && m_changedStyle < lineStart(lastLine) &&
        m_changedState < lastLine)
        m_exact = m_trusted;
    m_trusted = std::max(m_trusted, m_exact);
    dropStaleGuesses();
    if (m_exact < length) {
        hold();
        schedule();
    }
}

void BackgroundStyler::textReplaced() {
    sync();
    styleShown(true, m_sci->SendScintilla(S::SCI_GETLENGTH));
}

void BackgroundStyler::beforePaint(int bottom) {
    sync();
    const long height = std::max(1L, m_sci->SendScintilla(S::SCI_TEXTHEIGHT, 0L));
    const long line = m_sci->SendScintilla(
        S::SCI_DOCLINEFROMVISIBLE, m_sci->SendScintilla(S::SCI_GETFIRSTVISIBLELINE) + bottom / height);
    styleShown(false, lineStart(line + 1));
}

// What the window shows. Near the text styled in order, that styling goes on, as the component
// would: down to the painted part's end, and on to the window's end when the lexer leaves that
// part in another state than before.
void BackgroundStyler::styleShown(bool anyCost, long paintedEnd) {
    const long length = m_sci->SendScintilla(S::SCI_GETLENGTH);
    if (!lexing() || m_exact >= length) return;
    long shownStart = 0;
    const long shownEnd = visibleRange(&shownStart);
    if (shownEnd <= m_exact || paintedEnd <= m_exact) return;
    const long from = lineStart(m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, m_exact));
    if (anyCost || shownEnd - from <= long(m_bytesPerMs * kPaintBudgetMs)) {
        long stopped = style(from, std::clamp(paintedEnd, from + 1, shownEnd));
        const long lastLine = m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, stopped - 1);
        if (stopped < shownEnd && (m_changedStyle >= lineStart(lastLine) || m_changedState >= lastLine))
            stopped = style(stopped, shownEnd);
        m_exact = stopped;
        m_trusted = std::max(m_trusted, m_exact);
        dropStaleGuesses();
    } else {
        const long gap = firstUnstyled(shownStart, shownEnd);
        if (gap >= shownEnd) return;
        const long gapLine = m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, gap);
        long start = lineStart(gapLine);
        const bool goesOn = gap == m_trusted || std::any_of(m_guesses.cbegin(), m_guesses.cend(),
                                                            [gap](const Range& r) { return r.end == gap; });
        if (!goesOn) {
            // A fresh start a little above, in the lexer's start state, as at the top of a text.
            const long line = std::max(0L, gapLine - kLeadLines);
            start = std::max(lineStart(line), m_trusted);
            const long before = m_sci->SendScintilla(S::SCI_LINEFROMPOSITION, start) - 1;
            if (start > m_trusted && before >= 0) {
                m_sci->SendScintilla(S::SCI_STARTSTYLING, static_cast<unsigned long>(start - 1), 0L);
                m_sci->SendScintilla(S::SCI_SETSTYLING, 1UL, 0L);
                m_sci->SendScintilla(S::SCI_SETLINESTATE, static_cast<unsigned long>(before), 0L);
            }
        }
        guessed(std::max(start, m_trusted), style(start, shownEnd));
    }
    if (m_exact < length) {
        hold();
        if (!m_timer.isActive()) schedule();
    }
}

long BackgroundStyler::visibleRange(long* start) const {
    const long first =
        m_sci->SendScintilla(S::SCI_DOCLINEFROMVISIBLE, m_sci->SendScintilla(S::SCI_GETFIRSTVISIBLELINE));
    const long lines = m_sci->SendScintilla(S::SCI_LINESONSCREEN);
    *start = lineStart(first);
    return lineStart(first + lines + 2);
}

// The first position in [from, to) that is neither in order nor guessed.
long BackgroundStyler::firstUnstyled(long from, long to) const {
    long x = std::max(from, m_trusted);
    for (const Range& r : m_guesses) {
        if (r.start > x) break;
        if (r.end > x) x = r.end;
    }
    return std::min(x, to);
}

void BackgroundStyler::guessed(long start, long end) {
    m_guesses.append({start, end});
    std::sort(m_guesses.begin(), m_guesses.end(),
              [](const Range& a, const Range& b) { return a.start < b.start; });
    QList<Range> merged;
    for (const Range& r : m_guesses) {
        if (!merged.isEmpty() && r.start <= merged.last().end)
            merged.last().end = std::max(merged.last().end, r.end);
        else
            merged.append(r);
    }
    m_guesses = merged;
}

// Guesses the text styled in order has reached are gone.
void BackgroundStyler::dropStaleGuesses() {
    const long below = m_trusted;
    m_guesses.removeIf([below](const Range& r) { return r.end <= below; });
    for (Range& r : m_guesses)
        r.start = std::max(r.start, below);
}
