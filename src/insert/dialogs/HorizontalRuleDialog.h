#pragma once
#include <QDialog>

class ColorButton;
class QCheckBox;
class QComboBox;
class QLineEdit;
class Workbench;

// "Разделитель" > "Другой...": an <HR> tag with alignment, size, width, colour and shade.
class HorizontalRuleDialog : public QDialog {
    Q_OBJECT
public:
    HorizontalRuleDialog(Workbench& wb, QWidget* parent);

    QString markup() const;

private:
    void build();
    void refreshFragments();
    void insertRule(); // OK
    void showHelp();

    Workbench& m_wb;
    QLineEdit* m_height = nullptr;
    QLineEdit* m_width = nullptr;
    ColorButton* m_color = nullptr;
    QComboBox* m_align = nullptr;
    QCheckBox* m_noShade = nullptr;
    QString m_sizeFragment, m_widthFragment, m_colorFragment;
};
