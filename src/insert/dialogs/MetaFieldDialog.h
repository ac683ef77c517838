#pragma once
#include <QDialog>

class QLineEdit;
class Workbench;

// A meta tag with one field: <meta name="..." content="field">. The description, keywords and
// author dialogs are this dialog with their own texts and limits.
class MetaFieldDialog : public QDialog {
    Q_OBJECT
public:
    struct Texts {
        const char* form;    // objectName
        const char* caption; // window title
        const char* label;   // beside the field
        const char* name;    // the meta name
        const char* help;
        int maxLength; // 0: no limit
    };

    MetaFieldDialog(Workbench& wb, QWidget* parent, const Texts& texts);

    QString markup() const;

private:
    void insertMeta(); // OK

    Workbench& m_wb;
    Texts m_texts;
    QLineEdit* m_field = nullptr;
};
