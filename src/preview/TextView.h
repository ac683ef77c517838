#pragma once
#include <QObject>
#include <QString>

class Workbench;
class Links;
class QPlainTextEdit;

// The tab "Текст" (TabSheet7): the page's plain text in MemoText, read-only, with its save,
// copy and find commands. The text comes from the preview browser; until a preview is there,
// from the page's markup rendered as rich text.
class TextView : public QObject {
    Q_OBJECT
public:
    TextView(Workbench& wb, Links& links, QObject* parent = nullptr);

    void show();         // TabSheet7Show
    void fromPreview();  // TextViewFromPreview: the preview's text, then the link list
    void saveText();     // N194Click
    void copy();         // copy2Click
    void copyAll();      // N198Click
    void selectAll();    // N199Click
    void find();         // N204Click
    void backToEditor(); // N203Click

    QString text() const;
    // The plain text of a page's markup: its text content, lines joined by CR LF.
    static QString plainTextOf(const QString& html);

private:
    QString pageText(const QString& fallbackFile) const;
    void setText(const QString& text);

    Workbench& m_wb;
    Links& m_links;
    QPlainTextEdit* m_memo = nullptr;
    QString m_find;
};
