#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class Workbench;

// "Вставить Meta": a meta tag with a free attribute, value and content.
class MetaDialog : public QDialog {
    Q_OBJECT
public:
    MetaDialog(Workbench& wb, QWidget* parent);

    QString markup() const;

private:
    void insertMeta(); // OK
    void showHelp();

    Workbench& m_wb;
    QComboBox* m_attribute = nullptr;
    QLineEdit* m_value = nullptr;
    QLineEdit* m_content = nullptr;
};
