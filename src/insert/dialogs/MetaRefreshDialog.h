#pragma once
#include <QDialog>

class QLineEdit;
class QRadioButton;
class Workbench;

// "Обновление": a refresh meta tag that reloads the page or goes to an address after an interval.
class MetaRefreshDialog : public QDialog {
    Q_OBJECT
public:
    MetaRefreshDialog(Workbench& wb, QWidget* parent);

    QString markup() const;

private:
    void refreshAddress();
    void insertMeta(); // OK
    void showHelp();

    Workbench& m_wb;
    QLineEdit* m_interval = nullptr;
    QRadioButton* m_goTo = nullptr;
    QRadioButton* m_reload = nullptr;
    QLineEdit* m_address = nullptr;
};
