/*
 * Chooses how each highlighter kind is coloured: create makes a lexer object where there is one,
 * applyVBScript sets up the component's lexer directly, and applyColors paints a small set of
 * token colours over the many style numbers of either. A null from create is a normal answer, and
 * applyColors takes it as the sign to send colours straight to the component.
 */
#include "core/EditorLexers.h"

#include <Qsci/qscilexercpp.h>
#include <Qsci/qscilexercsharp.h>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qscilexerjava.h>
#include <Qsci/qscilexerjavascript.h>
#include <Qsci/qscilexerperl.h>
#include <Qsci/qscilexerproperties.h>
#include <Qsci/qscilexersql.h>
#include <Qsci/qsciscintilla.h>
#include <initializer_list>
#include <vector>

namespace EditorLexers {
using H = EditorSurface::Highlighter;
using S = QsciScintillaBase;

QsciLexer* create(H kind, QObject* parent) {
    switch (kind) {
    case H::None:
    case H::VB:
        return nullptr;
    case H::SQL:
        return new QsciLexerSQL(parent);
    case H::Java:
        return new QsciLexerJava(parent);
    case H::JScript:
        return new QsciLexerJavaScript(parent);
    case H::HTML:
    // PHP goes with HTML because this lexer also styles the PHP blocks inside a page.
    case H::PHP: {
        auto* l = new QsciLexerHTML(parent);
        l->setCaseSensitiveTags(false);
        return l;
    }
    case H::Perl:
        return new QsciLexerPerl(parent);
    case H::INI:
        return new QsciLexerProperties(parent);
    case H::CSharp:
        return new QsciLexerCSharp(parent);
    }
    return nullptr;
}

void applyVBScript(QsciScintilla* sci) {
    sci->SendScintilla(S::SCI_SETLEXER, S::SCLEX_VBSCRIPT);
    static const char* words =
        "and as boolean byref byte byval call case class const currency debug dim do double each "
        "else elseif empty end endif enum eqv erase error event exit explicit false for function get "
        "goto if imp implements in integer is let like long loop lset me mod new next not nothing "
        "null on option optional or paramarray preserve private property public raiseevent redim "
        "rem resume return rset select set single static stop string sub then to true type typeof "
        "until variant wend while with xor msgbox document window";
    // Keyword set 0 is the lexer's main list; the words are in lower case because the lexer lowers
    // each word before it looks it up, so DIM and Dim match too.
    sci->SendScintilla(S::SCI_SETKEYWORDS, 0UL, words);
    // Position 0 to -1 means the whole document, so text already loaded takes the new lexer's
    // styles.
    sci->SendScintilla(S::SCI_COLOURISE, 0L, -1L);
}

void defaultColors(QColor* c) {
    c[int(EditorSurface::Token::PlainText)] = QColor(0, 0, 0);
    c[int(EditorSurface::Token::ReservedWord)] = QColor(0, 0, 128);
    c[int(EditorSurface::Token::Identifier)] = QColor(128, 0, 128);
    c[int(EditorSurface::Token::String)] = QColor(0, 0, 255);
    c[int(EditorSurface::Token::Comment)] = QColor(128, 128, 128);
    c[int(EditorSurface::Token::Number)] = QColor(0, 128, 128);
    c[int(EditorSurface::Token::Symbol)] = QColor(0, 0, 0);
}

namespace {
using Styles = std::vector<int>;
// Style numbers per token, in Token order.
std::vector<Styles> stylesFor(H kind) {
    switch (kind) {
    case H::HTML:
    case H::PHP:
        return {{0, 8, 40, 41, 118},           // plain text (HTML text, in-tag, script defaults)
                {1, 2, 11, 12, 46, 47, 121},   // tags, keywords
                {3, 4, 123, 126},              // attributes, variables
                {6, 7, 13, 48, 49, 119, 120},  // strings
                {9, 20, 42, 43, 44, 124, 125}, // comments
                {5, 45, 122},                  // numbers
                {10, 50, 127}};                // entities, operators
    case H::SQL:
    case H::Java:
    case H::JScript:
    case H::CSharp:
        return {{0}, {5, 16}, {11}, {6, 7, 12}, {1, 2, 3, 15}, {4}, {10}};
    case H::Perl:
        return {{0}, {5}, {11, 12, 13, 14}, {6, 7}, {2, 3}, {4}, {10}};
    case H::INI:
        // The empty lists hold the places of strings and numbers, which this kind does not colour;
        // without them style 3 would slide from index 6 to 4 and take the comment colour.
        return {{0, 4}, {2}, {5}, {}, {1}, {}, {3}};
    case H::VB:
        return {{0}, {3}, {7}, {4}, {1}, {2}, {6}};
    case H::None:
        return {{0}, {}, {}, {}, {}, {}, {}};
    }
    return {};
}
} // namespace

void applyColors(QsciScintilla* sci, QsciLexer* lexer, H kind, const QColor* colors) {
    // One paper for every token: the lexers' own tinted backgrounds (DOCTYPE, script blocks)
    // would fight with the current-line and selection colours.
    if (lexer) lexer->setPaper(QColor(255, 255, 255), -1);
    const auto table = stylesFor(kind);
    // The index is the token number, so colors needs an entry for each of the seven lists: for
    // Java, t = 4 paints styles 1, 2, 3 and 15 with the comment colour.
    for (int t = 0; t < int(table.size()); ++t) {
        for (int style : table[t]) {
            if (lexer)
                lexer->setColor(colors[t], style);
            else
                sci->SendScintilla(S::SCI_STYLESETFORE, style, colors[t]);
        }
    }
    if (!lexer && kind == H::None) sci->setColor(colors[0]);
}

} // namespace EditorLexers
