#pragma once
#include <QColor>
#include <QDialog>

class QFrame;
class QLineEdit;
class Workbench;

// "Распознать цвет": shows the colour a selected colour text names and puts back that text, or
// the one of a colour chosen with "Изменить".
class ColorPickerDialog : public QDialog {
    Q_OBJECT
public:
    ColorPickerDialog(Workbench& wb, QWidget* parent);

    // Six hexadecimal digits, with or without a leading '#', become the current colour and the
    // text stays as it was written; anything else leaves black.
    void offer(const QString& text);
    void change(); // "Изменить"
    QColor color() const { return m_color; }
    QString colorText() const { return m_text; }

private:
    void build();
    void showColor();
    void insertColor(); // OK
    void showHelp();

    Workbench& m_wb;
    QFrame* m_swatch = nullptr;
    QLineEdit* m_html = nullptr;
    QLineEdit* m_rgb = nullptr;
    QColor m_color = Qt::black;
    QString m_text = QStringLiteral("000000");
    bool m_hash = false; // the text offered began with '#': a changed colour keeps it
};
