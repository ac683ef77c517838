#pragma once
#include <QDialog>

class QCheckBox;
class QGroupBox;
class QSlider;

// "Настройка прозрачности": the main window's opacity, switched on with the check box.
class TAlBl : public QDialog {
    Q_OBJECT
public:
    explicit TAlBl(QWidget* mainWindow);

    void CheckBox1Click();
    void TrackBar1Change();
    void Button1Click(); // OK
    void Button2Click(); // Отмена

private:
    QWidget* m_main;
    QGroupBox* m_group;
    QSlider* m_track;
    QCheckBox* m_check;
};
