#pragma once
#include <QString>
#include <QStringList>

class EditorSurface;

// The four ways every markup command puts its text into the editor.
namespace Primitives {

// before + the selected text (empty when nothing is selected) + after, put in place of the
// selection.
void WrapSelection(EditorSurface& editor, const QString& before, const QString& after);
// Replaces the selection (or goes in at the caret); the text is left selected, caret after it,
// one undo step.
void InsertAtSelection(EditorSurface& editor, const QString& text);
// Inserts whole lines at the caret's line index, so the block ends up above that line; the
// caret keeps its line index and column, the selection is left alone; one undo step.
void InsertLinesAtCaretLine(EditorSurface& editor, const QStringList& lines);
// The caret k columns to the left on its line.
void MoveCaretLeft(EditorSurface& editor, int k);

} // namespace Primitives
