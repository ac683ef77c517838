#pragma once

class QsciScintilla;

// Where things are in the editor's text, as the program counts: an offset counts a line break
// as two characters whatever line ends the document has; lines and columns are 0-based and
// columns count characters. Positions are the component's own (UTF-8 bytes).
class EditorOffsets {
public:
    explicit EditorOffsets(QsciScintilla* editor) : m_sci(editor) {}

    // Lines of the line list: an empty text has none, a final line break starts none.
    int lineCount() const;
    long position(int line, int col) const; // col held to the line
    int column(long position) const;
    long positionOfOffset(int offset) const;
    int offsetOfPosition(long position) const;

    // The selection start as an offset; setting it moves the caret there and drops the selection.
    int selectionStart() const;
    void setSelectionStart(int offset);

    // Before the text is replaced: the index behind offsets is built again when next needed.
    void dropIndex();

private:
    void ensureIndex() const;
    bool lfBreaks() const;

    QsciScintilla* m_sci;
    mutable bool m_index = false;
};
