#pragma once
#include <QDialog>

class ColorButton;
class QCheckBox;
class QComboBox;
class QLabel;
class Workbench;

// "Шрифт...": a <font> tag with face, size and colour around the selection, wrapped in the tags
// of the ticked style boxes.
class FontDialog : public QDialog {
    Q_OBJECT
public:
    FontDialog(Workbench& wb, QWidget* parent);

    // The tag the controls give for a text.
    QString markup(const QString& text) const;
    static constexpr int kStyleBoxes = 12;

private:
    void build();
    void refreshSize();
    void refreshColor();
    void refreshPreview();
    void insertFont(); // OK
    void showHelp();

    Workbench& m_wb;
    QComboBox* m_face = nullptr;
    QComboBox* m_size = nullptr;
    ColorButton* m_color = nullptr;
    QLabel* m_preview = nullptr;
    QCheckBox* m_styles[kStyleBoxes] = {};
    // Kept up to date from the controls as they change.
    QString m_sizeFragment, m_colorFragment;
};
