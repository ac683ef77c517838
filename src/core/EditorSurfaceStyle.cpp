// EditorSurface: highlighter kinds, token colours and display options.
#include "core/EditorBookmarks.h"
#include "core/EditorLexers.h"
#include "core/EditorSurface.h"
#include "core/TagPairMatcher.h"

#include <QMenu>
#include <QSet>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>
#include <Qsci/qscidocument.h>
#include <Qsci/qscilexer.h>
#include <Qsci/qsciscintilla.h>

namespace {
using S = QsciScintillaBase;
} // namespace
// ---------- highlighting

QString EditorSurface::highlighterName(Highlighter kind) {
    switch (kind) {
    case Highlighter::None:
        return QStringLiteral("None");
    case Highlighter::SQL:
        return QStringLiteral("SQL");
    case Highlighter::Java:
        return QStringLiteral("Java");
    case Highlighter::JScript:
        return QStringLiteral("JScript");
    case Highlighter::VB:
        return QStringLiteral("VB");
    case Highlighter::HTML:
        return QStringLiteral("HTML");
    case Highlighter::Perl:
        return QStringLiteral("Perl");
    case Highlighter::INI:
        return QStringLiteral("INI");
    case Highlighter::PHP:
        return QStringLiteral("PHP");
    case Highlighter::CSharp:
        return QStringLiteral("CSharp");
    }
    // Reached only by a value outside the enumeration. The switch has no default label, so a
    // compiler can warn when a new kind is left without a case.
    return {};
}

// The new lexer is installed before the old one is deleted, so the widget never holds a pointer to
// a destroyed lexer. Font and colours come last because the new lexer does not carry those set on
// its predecessor. On the first call the old pointer is null and the delete does nothing.
void EditorSurface::setHighlighter(Highlighter kind) {
    m_kind = kind;
    QsciLexer* old = m_lexer;
    m_lexer = EditorLexers::create(kind, m_sci);
    installLexer();
    if (kind == Highlighter::VB) EditorLexers::applyVBScript(m_sci);
    delete old;
    applyFontToStyles();
    applyTokenColors();
}

// The component styles the whole document when it gets a lexer. It gets it over an empty
// document instead, and the real one then takes the lexer by its id: styled as it is shown.
void EditorSurface::installLexer() {
    // The length is in bytes. Below 262144 the direct way is taken, restyling included.
    if (m_sci->SendScintilla(S::SCI_GETLENGTH) < 256 * 1024) {
        m_sci->setLexer(m_lexer);
        return;
    }
    // This handle keeps the real document alive while the widget shows the empty one.
    const QsciDocument real = m_sci->document();
    m_sci->setDocument(QsciDocument());
    m_sci->setLexer(m_lexer);
    m_sci->setDocument(real);
    // In Scintilla the lexer belongs to the document, not the view, so the real document still has
    // its earlier one when it returns. Without a lexer it is set back to container styling.
    if (!m_lexer) {
        m_sci->SendScintilla(S::SCI_SETLEXER, static_cast<unsigned long>(S::SCLEX_CONTAINER));
        return;
    }
    if (m_lexer->lexer())
        m_sci->SendScintilla(S::SCI_SETLEXERLANGUAGE, 0UL, m_lexer->lexer());
    else
        m_sci->SendScintilla(S::SCI_SETLEXER, static_cast<unsigned long>(m_lexer->lexerId()));
    // QScintilla numbers keyword sets from 1 and Scintilla from 0, so k = 0 sends keywords(1) and
    // k = 8 sends keywords(9). A missing set is sent as an empty string, which clears words left
    // by an earlier lexer.
    for (int k = 0; k <= 8; ++k) {
        const char* words = m_lexer->keywords(k + 1);
        m_sci->SendScintilla(S::SCI_SETKEYWORDS, static_cast<unsigned long>(k), words ? words : "");
    }
    // Lexer properties are held with the document as well, so they are sent again now that the
    // real one is back.
    m_lexer->refreshProperties();
}

QColor EditorSurface::tokenColor(Token t) const {
    return m_colors[int(t)];
}

void EditorSurface::setTokenColor(Token t, const QColor& c) {
    m_colors[int(t)] = c;
    applyTokenColors();
}

// Copies only the colours; this editor keeps its own highlighter kind, and the table is applied
// once after the loop.
void EditorSurface::copyColorsFrom(const EditorSurface& other) {
    for (int i = 0; i < TokenCount; ++i)
        m_colors[i] = other.m_colors[i];
    applyTokenColors();
}

void EditorSurface::applyTokenColors() {
    EditorLexers::applyColors(m_sci, m_lexer, m_kind, m_colors);
}

void EditorSurface::applyFontToStyles() {
    // The component sizes styles in points: 13 pixels at the usual 96 dpi.
    QFont f(m_fontName);
    // 13 * 72 / 96 gives 9.75 points, so the fractional setter is needed to avoid rounding.
    f.setPointSizeF(m_fontPixels * 72.0 / 96.0);
    f.setStyleHint(QFont::Monospace);
    if (m_lexer) {
        m_lexer->setDefaultFont(f);
        // Style -1 stands for all styles of the lexer.
        m_lexer->setFont(f, -1);
    } else {
        m_sci->setFont(f);
    }
    m_sci->setMarginsFont(f);
}

// ---------- display options

void EditorSurface::setFontName(const QString& family) {
    m_fontName = family;
    applyFontToStyles();
    applyTokenColors();
}
QString EditorSurface::fontName() const {
    return m_fontName;
}

void EditorSurface::setRightMarginVisible(bool on) {
    m_sci->setEdgeMode(on ? QsciScintilla::EdgeLine : QsciScintilla::EdgeNone);
}

void EditorSurface::setSmartTab(bool on) {
    m_sci->setTabIndents(on);
    m_sci->setBackspaceUnindents(on);
}

void EditorSurface::setDoubleClickSelectsLine(bool on) {
    m_doubleClickLine = on;
}

void EditorSurface::setBracketHighlighting(bool on) {
    if (m_tagPairs) m_tagPairs->setEnabled(on);
    m_sci->setBraceMatching(on ? QsciScintilla::SloppyBraceMatch : QsciScintilla::NoBraceMatch);
}

void EditorSurface::setBeyondEof(bool on) {
    m_beyondEof = on;
    // The message has the opposite sense: 1 stops scrolling at the last line, 0 lets the view go
    // below it.
    m_sci->SendScintilla(S::SCI_SETENDATLASTLINE, on ? 0L : 1L);
}

void EditorSurface::setCurrentLineColor(const QColor& c) {
    m_sci->setCaretLineBackgroundColor(c);
}

// Only the first chord of a sequence counts: for Ctrl+K, Ctrl+C the editor gives up Ctrl+K and
// keeps Ctrl+C. A command's main and alternate keys are checked separately, so it stays reachable
// by the one that is not listed.
void EditorSurface::releaseKeys(const QList<QKeySequence>& keys) {
    QSet<int> combined;
    for (const QKeySequence& k : keys)
        if (!k.isEmpty()) combined.insert(k[0].toCombined());
    for (QsciCommand* c : m_sci->standardCommands()->commands()) {
        if (combined.contains(c->key())) c->setKey(0);
        if (combined.contains(c->alternateKey())) c->setAlternateKey(0);
    }
}

void EditorSurface::setContextMenu(QMenu* menu) {
    m_menu = menu;
}

void EditorSurface::setBookmark(int number, int l) {
    m_bookmarks->set(number, l);
}

int EditorSurface::bookmarkLine(int number) const {
    return m_bookmarks->line(number);
}
