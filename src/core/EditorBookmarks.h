#pragma once
#include <QObject>

class QsciScintilla;

// The ten numbered bookmarks (0-9), shown in the editor's gutter. The editor's markers are
// their only record: markers move with the text, so a bookmark is always where it shows.
class EditorBookmarks : public QObject {
    Q_OBJECT
public:
    static constexpr int kCount = 10;
    static constexpr int kFirstMarker = 0; // bookmark n is marker kFirstMarker + n

    EditorBookmarks(QsciScintilla* editor, QObject* parent);

    void set(int number, int line); // line -1 clears; a number outside 0..9 does nothing
    int line(int number) const;     // where it shows now, -1 when not set
    // A click on the gutter: removes the first bookmark shown on the line, or else sets the
    // first free one there.
    void toggleAt(int line);

private:
    void define(int number);
    QsciScintilla* m_sci;
    unsigned m_defined = 0; // the numbers whose marker image is made (on first use)
};
