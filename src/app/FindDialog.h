#pragma once
#include <QDialog>

class FindCompanion;
class QLineEdit;
class QRadioButton;
class QPushButton;

// The find and the replace dialog of a find companion (non-modal).
class FindDialog : public QDialog {
    Q_OBJECT
public:
    FindDialog(FindCompanion* companion, bool replace, QWidget* parent);
    void showFor(); // fills the fields from the companion and shows the dialog
    QLineEdit* findEdit() const { return m_find; }
    QLineEdit* replaceEdit() const { return m_replaceEdit; }

private:
    void sync();
    FindCompanion* m_companion;
    bool m_replace;
    QLineEdit* m_find;
    QLineEdit* m_replaceEdit = nullptr;
    QRadioButton* m_up;
    QRadioButton* m_down;
};
