#pragma once
#include <QDialog>

class QComboBox;
class QLineEdit;
class Workbench;

// "Вставка Flash": the path and quality of a Flash movie, inserted as the five object lines.
class FlashDialog : public QDialog {
    Q_OBJECT
public:
    FlashDialog(Workbench& wb, QWidget* parent);

    QStringList lines() const;

private:
    void build();
    void browse();
    void insertFlash(); // OK

    Workbench& m_wb;
    QLineEdit* m_path = nullptr;
    QComboBox* m_quality = nullptr;
};
