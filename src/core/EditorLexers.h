#pragma once
#include "core/EditorSurface.h"

class QsciLexer;
class QsciScintilla;

// The QScintilla lexer behind each highlighter kind and the styles each token colour paints.
namespace EditorLexers {

QsciLexer* create(EditorSurface::Highlighter kind, QObject* parent);
// VBScript has no lexer class: the component's own VBScript lexer with its keywords.
void applyVBScript(QsciScintilla* sci);
void defaultColors(QColor* colors); // EditorSurface::TokenCount entries
void applyColors(QsciScintilla* sci, QsciLexer* lexer, EditorSurface::Highlighter kind, const QColor* colors);

} // namespace EditorLexers
