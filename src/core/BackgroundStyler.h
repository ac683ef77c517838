#pragma once
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QTimer>

class QsciScintillaBase;

// Styles the editor's text in document order in the background, in short chunks that yield to
// input, and styles what the window is about to show when it shows it. Without it the component
// styles everything above the lines shown before it paints them, so the first jump to the end of
// a large page after an open costs a pass over the whole text.
//
// The component styles on its own only below the position it believes styled; this object keeps
// that position at the end of the text until the text is styled, and does the styling itself:
// - the lines shown near the styled part are styled in order (cheap);
// - lines shown far beyond it are styled from a line a little above them, as the lexer would
//   start a fresh text, and restyled in order when the background gets there;
// - after an edit the background restyles from the edit and stops where the lexer's state comes
//   out as it was, since the text after it then keeps its styles.
class BackgroundStyler : public QObject {
    Q_OBJECT
public:
    explicit BackgroundStyler(QsciScintillaBase* editor);

    // A new text was loaded: the lines the window shows are styled now, long lines whole, so
    // they are laid out once; the rest follows in the background.
    void textReplaced();
    // The window is about to paint down to this height (in pixels from the top of the text).
    void beforePaint(int bottom);
    // From the component's notices before an insertion or a deletion.
    void textChanging(bool insertion, long position, long length);
    // From the component's notices while this object styles.
    void stylesChanged(long position, long length);
    void lineStateChanged(long line);
    // Everything is styled in document order.
    bool isComplete() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Range {
        long start, end;
    };
    void reset();
    void sync();
    void step();
    void schedule();
    void styleShown(bool anyCost, long paintedEnd);
    long style(long start, long end);
    void hold();
    void guessed(long start, long end);
    void dropStaleGuesses();
    long firstUnstyled(long from, long to) const;
    long visibleRange(long* start) const;
    long lineStart(long line) const;
    bool lexing() const;

    QsciScintillaBase* m_sci;
    QTimer m_timer;
    QElapsedTimer m_input; // since the last key or click in the program
    int m_lexer = -1;
    long m_exact = 0;          // [0, m_exact) is styled in document order
    long m_trusted = 0;        // up to here the text was styled in order before an edit at m_exact
    QList<Range> m_guesses;    // styled from a guessed state, beyond m_trusted, sorted
    bool m_followEdit = false; // an edit at m_exact: what the component restyles from it is exact
    bool m_afterEdit = false;  // the next chunk starts at an edit: keep it short
    long m_edited = -1;        // an edit beyond m_exact whose lines need styling again
    double m_bytesPerMs = 20000;
    bool m_styling = false;                        // inside style(): changes are noted
    long m_changedStyle = -1, m_changedState = -1; // the last position, the last line
};
