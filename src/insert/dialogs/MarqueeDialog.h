#pragma once
#include <QDialog>

class ColorButton;
class QComboBox;
class QLineEdit;
class Workbench;

// "Бегущая строка": a <marquee> with behaviour, colours, direction and loop count.
class MarqueeDialog : public QDialog {
    Q_OBJECT
public:
    MarqueeDialog(Workbench& wb, QWidget* parent);

    void setText(const QString& text);
    QString markup() const;
    // "Left", "Center" or "Right": the last of the three the direction box showed.
    QString directionWord() const { return m_direction; }

private:
    void build();
    void refreshDirection();
    void insertMarquee(); // OK
    void showHelp();

    Workbench& m_wb;
    QLineEdit* m_text = nullptr;
    QComboBox* m_type = nullptr;
    ColorButton* m_textColor = nullptr;
    ColorButton* m_background = nullptr;
    QComboBox* m_position = nullptr;
    QLineEdit* m_loop = nullptr;
    QString m_direction;
};
