#pragma once
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QSlider;

// "Настройка прозрачности": the main window's opacity, switched on with the check box.
class TransparencyDialog : public QDialog {
    Q_OBJECT
public:
    explicit TransparencyDialog(QWidget* mainWindow);

    void applyTransparencySwitch();
    void applyOpacity();
    void acceptOpacity(); // OK
    void cancelOpacity(); // Отмена

private:
    QWidget* m_main;
    QGroupBox* m_group;
    QSlider* m_track;
    QCheckBox* m_check;
};
