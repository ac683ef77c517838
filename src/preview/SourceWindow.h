#pragma once
#include <QDialog>

class QPlainTextEdit;

// A read-only window with a page's markup, for a desktop without a text editor.
class SourceWindow : public QDialog {
    Q_OBJECT
public:
    explicit SourceWindow(QWidget* parent = nullptr);
    void showSource(const QString& title, const QString& text);
    QString text() const;

private:
    QPlainTextEdit* m_text;
};
