#pragma once
#include <QString>
#include <Qsci/qsciscintilla.h>

class BackgroundStyler;

// The editor component as the program uses it. The component answers the input method and the
// accessibility layer from the start of the document or of the paragraph, on every update; this
// widget answers both from the caret's line and a per-line character index instead, so a key
// press costs the same wherever the caret is. Accessibility events are only worked out while a
// screen reader listens. Styling is done by a BackgroundStyler.
class EditorWidget : public QsciScintilla {
    Q_OBJECT
public:
    explicit EditorWidget(QWidget* parent = nullptr);
    ~EditorWidget() override;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

    // Accessibility offsets: UTF-16 code units from the start of the document, line breaks
    // counted as they are stored.
    int offsetAt(long position) const;
    long positionAt(int offset) const; // held to the text
    int characterCount() const;
    QString textBetween(long start, long end) const; // byte positions
    QString lineText(int line) const;                // without its line break

    // The owner loaded a new text (before the caret is placed in it).
    void textReplaced();
    BackgroundStyler* styler() const { return m_styler; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void documentModified(int position, int type, int length);
    void uiUpdated();
    void reportPendingInsert();
    void useCharacterIndex() const;

    BackgroundStyler* m_styler = nullptr;
    // What a screen reader was last told, so only changes are reported.
    int m_cursorOffset = -1;
    int m_selectionStart = -1, m_selectionEnd = -1;
    // An insertion is announced once its text is in the document.
    long m_insertPosition = -1, m_insertLength = 0;
};
