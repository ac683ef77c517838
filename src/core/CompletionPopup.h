#pragma once
#include <QObject>
#include <QStringList>

class EditorSurface;
class QListWidget;
class QKeyEvent;
class QTimer;

// The editor's completion list of templates ("name==description==text"): opens 800 ms after
// typing stops on a word that starts a template name, or at once with Ctrl+J; the chosen
// template replaces the word, "/n" becomes a line break and the caret goes to the '|'.
class CompletionPopup : public QObject {
    Q_OBJECT
public:
    enum class Mode { Identifiers, Templates };
    explicit CompletionPopup(EditorSurface* editor);

    void popup(); // shows the list for the word before the caret
    bool isVisible() const;
    bool handleKey(QKeyEvent* e); // true when the key was the list's
    void insertTemplate(int row); // row of the shown list
    QListWidget* list() const { return m_list; }
    Mode mode() const { return m_mode; }
    static constexpr int kDelayMs = 800;
    static constexpr int kItemHeight = 16;
    // Text of a template as it goes into the editor, and where the caret goes in it.
    static QString expand(const QString& text, const QString& lineBreak, int* caret);

private:
    QString wordBeforeCaret() const;
    EditorSurface* m_editor;
    QListWidget* m_list;
    QTimer* m_timer;
    Mode m_mode = Mode::Templates;
    QString m_word;
};
