/*
 * Edits the document for the markup commands through EditorSurface: replacing or wrapping the
 * selection, inserting whole lines, moving the caret.
 */
#include "insert/Primitives.h"
#include "core/EditorSurface.h"

#include <optional>

namespace Primitives {

void WrapSelection(EditorSurface& editor, const QString& before, const QString& after) {
    InsertAtSelection(editor, before + editor.selectedText() + after);
}

void InsertAtSelection(EditorSurface& editor, const QString& text) {
    editor.replaceSelection(text);
}

namespace {

struct Coords {
    int line, col;
    bool operator==(const Coords&) const = default;
};

// Lets the editor convert the offset by setting the selection start there, which disturbs the
// selection; the caller has to restore it.
Coords coordsOf(EditorSurface& editor, int offset) {
    editor.setSelectionStart(offset);
    return {editor.caretLine(), editor.caretColumn()};
}

} // namespace

void InsertLinesAtCaretLine(EditorSurface& editor, const QStringList& lines) {
    const Coords caret{editor.caretLine(), editor.caretColumn()};
    // Caret and selection keep their line and column, whatever the block shifts beneath them.
    std::optional<Coords> anchor;
    if (editor.hasSelection()) {
        const int start = editor.selectionStart();
        const int end = start + int(editor.selectedText().size());
        const Coords first = coordsOf(editor, start);
        // The anchor is the end away from the caret. With columns 2 to 5 selected and the caret at
        // 2, first equals caret, so the anchor is column 5.
        anchor = first == caret ? coordsOf(editor, end) : first;
        editor.select(anchor->line, anchor->col, caret.line, caret.col);
    }
    editor.beginUpdate();
    // The whole block is one edit: one undo step, and the document counts as modified.
    editor.asUserCommand([&] {
        for (int i = 0; i < lines.size(); ++i)
            editor.insertLine(caret.line + i, lines.at(i));
    });
    if (anchor)
        editor.select(anchor->line, anchor->col, caret.line, caret.col);
    else
        editor.setCaret(caret.line, caret.col);
    editor.endUpdate();
}

void MoveCaretLeft(EditorSurface& editor, int k) {
    // Stops at the line's start: column 1 moved by 2 gives 0.
    editor.setCaretColumn(qMax(0, editor.caretColumn() - k));
}

} // namespace Primitives
