#pragma once
#include <QByteArrayView>
#include <QColor>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>

class QsciScintilla;
class QsciLexer;
class QWidget;
class QMenu;
class TagPairMatcher;
class CompletionPopup;
class EditorBookmarks;
class EditorOffsets;

// What the program needs of its highlighting editor. Positions are 0-based; columns count
// characters. Every other part of the program goes through this class, never through
// QsciScintilla directly.
class EditorSurface : public QObject {
    Q_OBJECT
public:
    enum class Highlighter { None, SQL, Java, JScript, VB, HTML, Perl, INI, PHP, CSharp };
    enum class Token { PlainText, ReservedWord, Identifier, String, Comment, Number, Symbol };
    static constexpr int TokenCount = 7;
    enum class LineEnd { CrLf, Lf };

    // Creates the editor widget (objectName = name) as a child of parent.
    explicit EditorSurface(QWidget* parent, const QString& name = QStringLiteral("Memo1"),
                           bool mainEditor = true);
    ~EditorSurface() override;

    // The family a new editor shows its text in, before settings change it.
    static QString defaultFontFamily() { return QStringLiteral("Courier New"); }

    QsciScintilla* widget() const { return m_sci; }

    // --- selection
    QString selectedText() const; // lines joined by CR LF; empty when nothing is selected
    bool hasSelection() const;
    // Removes the selection, inserts at its start (or the caret), leaves the inserted text
    // selected with the caret after it; one undo step.
    void replaceSelection(const QString& text);
    void setSelectionStart(int offset); // offset counting a line break as 2; drops the selection
    int selectionStart() const;         // same counting
    void select(int line1, int col1, int line2, int col2); // anchor, caret
    void selectAll();
    void selectWordAtCaret();
    void deselect();

    // --- the line list: changes never move the caret. Outside a user command they load (no
    // undo step, the undo history emptied, the modified flag left as it was).
    int lineCount() const;
    QString line(int index) const;                   // without its line break
    void insertLine(int index, const QString& text); // index == count appends
    void addLine(const QString& text);
    void deleteLine(int index);
    void clearLines();
    QStringList lines() const;
    void beginUpdate();
    void endUpdate();
    // Line-list changes made by change() are a user command's (inserting a table, deleting a
    // line, clearing the text): one undo step that keeps the history before it, and they set
    // the modified flag.
    void asUserCommand(const std::function<void()>& change);

    // --- whole text (load and assign set everything, clear undo)
    QString text() const;
    void setText(const QString& text);        // the loaded document; not an undo step
    void setTextUtf8(const QByteArray& utf8); // the same from UTF-8 bytes (NUL bytes kept)
    QByteArray textUtf8() const;
    QByteArrayView textView() const; // the same bytes in place, valid until the text changes
    void setLines(const QStringList& lines);
    LineEnd lineEnd() const { return m_lineEnd; }
    void setLineEnd(LineEnd e);
    int length() const; // characters

    // --- caret
    int caretLine() const;
    int caretColumn() const;
    void setCaretLine(int line);  // held to the text; keeps the column where it can
    void setCaretColumn(int col); // held to 0..1024 and the line
    void setCaret(int line, int col);
    void moveCaretToEnd(); // after the last character, no selection
    void ensureCaretVisible();

    // --- editing
    void undo();
    void redo();
    void cut();
    void copy();
    void paste();
    void deleteSelection();
    bool canUndo() const;
    bool isModified() const;
    void setModified(bool modified); // false: the current text is the saved one
    bool isReadOnly() const;
    void setReadOnly(bool ro);
    bool insertMode() const;
    bool macroRecording() const { return false; }

    // --- highlighting
    Highlighter highlighter() const { return m_kind; }
    void setHighlighter(Highlighter kind);
    QColor tokenColor(Token t) const;
    void setTokenColor(Token t, const QColor& c);
    void copyColorsFrom(const EditorSurface& other);

    // --- display options
    void setFontName(const QString& family);
    QString fontName() const;
    void setRightMarginVisible(bool on);
    void setSmartTab(bool on);
    void setDoubleClickSelectsLine(bool on);
    void setBracketHighlighting(bool on);
    void setBeyondEof(bool on);
    void setCurrentLineColor(const QColor& c);
    // The component claims every key of its own command table before a window shortcut sees
    // it; the program's shortcuts are taken away from it.
    void releaseKeys(const QList<QKeySequence>& keys);
    void setContextMenu(QMenu* menu); // nullptr: the editor's own standard edit menu
    QMenu* contextMenu() const { return m_menu; }
    void setBookmark(int number, int line); // number 0..9, line -1 clears
    int bookmarkLine(int number) const;

    // --- find (case-insensitive, not whole words)
    bool find(const QString& what, bool forward, bool wrap = false);
    int replaceAll(const QString& what, const QString& with);
    bool replaceNext(const QString& what, const QString& with, bool forward);

    // Completion templates "name==description==text" ('|' caret, "/n" line break).
    void setCompletionTemplates(const QStringList& items);
    QStringList completionTemplates() const { return m_templates; }
    void showCompletion(); // at the word before the caret
    CompletionPopup* completionPopup() const { return m_completion; }

    static QString highlighterName(Highlighter kind);

signals:
    void changed(); // the text changed
    // The text itself changed by an edit (typing, a command, undo): not a load, styling or
    // markers.
    void textEdited();
    void statusChanged(); // caret moved, text changed, mode changed
    void keyReleased(int key);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString rangeText(long start, long end) const;
    void listChange(const std::function<void()>& change);
    // After a change of the text; edit is false for a load.
    void notifyChanged(bool edit = true);
    void installLexer();
    void applyFontToStyles();
    void applyTokenColors();
    QsciLexer* makeLexer(Highlighter kind);

    QsciScintilla* m_sci = nullptr;
    std::unique_ptr<EditorOffsets> m_offsets;
    QsciLexer* m_lexer = nullptr;
    Highlighter m_kind = Highlighter::None;
    LineEnd m_lineEnd = LineEnd::CrLf;
    QColor m_colors[TokenCount];
    QString m_fontName = defaultFontFamily();
    int m_fontPixels = 13;
    bool m_modifiedOverride = false; // set when a line-list change emptied the undo buffer
    int m_updateDepth = 0;
    long m_knownLength = 0; // of the text at the last change seen: styling keeps it
    int m_userCommandDepth = 0;
    bool m_beyondEof = false;
    bool m_doubleClickLine = false;
    QMenu* m_menu = nullptr;
    EditorBookmarks* m_bookmarks = nullptr;
    QStringList m_templates;
    TagPairMatcher* m_tagPairs = nullptr;
    CompletionPopup* m_completion = nullptr;
};
