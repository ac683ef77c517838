#pragma once
#include <QSize>
#include <QString>

class QBoxLayout;
class QDialog;
class QLabel;
class QPushButton;
class QToolButton;
class QWidget;

// What every insert dialog shares: its frame (name, caption, font, fixed border), its size and
// place on the screen, and its buttons.
namespace DialogFrame {

// Object name, caption, Tahoma 8 pt and a fixed dialog border.
void setUp(QDialog* dialog, const QString& name, const QString& caption);
// Fixed at the design size, or larger where another font or scale factor needs the room; centred
// on the screen.
void fix(QDialog* dialog, QSize design);
// Fixed at the size its layout asks for.
void fixToLayout(QWidget* dialog);
// Centred on the screen of the window that owns it.
void centreOnScreen(QWidget* window);

QPushButton* button(QWidget* parent, const QString& name, const QString& text, bool isDefault = false);
// A flat image button with a hint ("Справка", "Обзор", ...).
QToolButton* flatButton(QWidget* parent, const QString& name, const QString& hint, const QString& icon);
QToolButton* helpButton(QWidget* parent, const QString& name);
// The bottom row: an optional help button on the left, "OK" (Button1, the default) and
// "Отмена" (Button2) on the right, added to the dialog's layout.
struct ButtonRow {
    QToolButton* help = nullptr;
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};
ButtonRow okCancelRow(QWidget* parent, QBoxLayout* into, const QString& helpName = QString());
// A label whose mnemonic-free text names the field it sits beside.
QLabel* label(const QString& text, QWidget* buddy, QWidget* parent);

} // namespace DialogFrame
