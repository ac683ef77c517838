#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class Workbench;

// "Подготовить скрипт": a script block, either inline (the content field) or from a script file.
// Filling one of the two fields locks the other until "Сброс".
class ScriptDialog : public QDialog {
    Q_OBJECT
public:
    ScriptDialog(Workbench& wb, QWidget* parent);

    // "vbscript" for exactly "VBScript", otherwise "javascript".
    static QString typeWord(const QString& language);
    // One line per line of the text; an empty text is one empty line.
    static QStringList contentLines(const QString& text);

private:
    void build();
    void browse();
    void contentTyped();
    void fileTyped();
    void reset();
    void insertScript(); // "Вставить"
    static void setFieldEnabled(QWidget* field, bool enabled);

    Workbench& m_wb;
    QComboBox* m_language = nullptr;
    QLineEdit* m_file = nullptr;
    QPlainTextEdit* m_content = nullptr;
};
