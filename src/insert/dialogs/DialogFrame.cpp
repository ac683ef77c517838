/*
 * Gives dialogs a common look and builds their recurring controls. A dialog calls setUp() first,
 * fills its layout, often ending with okCancelRow(), and then fixes its size with fix() or
 * fixToLayout(), since both depend on the layout being in place. Nothing is stored here: widgets
 * belong to the parent passed in, and the returned pointers serve to connect signals.
 */
#include "insert/dialogs/DialogFrame.h"
#include "core/Icons.h"

#include <QDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

namespace DialogFrame {

void setUp(QDialog* dialog, const QString& name, const QString& caption) {
    dialog->setObjectName(name);
    dialog->setWindowTitle(caption);
    // Replaces all window flags, so there is no minimise or maximise button. Qt hides a visible
    // window when its flags change, so this belongs before showing.
    dialog->setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    dialog->setModal(true);
    QFont f(QStringLiteral("Tahoma"));
    f.setPointSize(8);
    // Child widgets inherit this font, so it has to be set before the size hint is measured.
    dialog->setFont(f);
}

void fix(QDialog* dialog, QSize design) {
    // The larger value wins in each direction: a hint of 300x120 with a design of 250x150 gives
    // 300x150.
    dialog->setFixedSize(dialog->sizeHint().expandedTo(design));
    centreOnScreen(dialog);
}

void fixToLayout(QWidget* dialog) {
    // The layout then keeps the window at its size hint, following later changes of content.
    // Without a layout nothing happens.
    if (QLayout* l = dialog->layout()) l->setSizeConstraint(QLayout::SetFixedSize);
}

void centreOnScreen(QWidget* window) {
    // On the screen of the window that owns it.
    QWidget* owner = window->parentWidget() ? window->parentWidget()->window() : nullptr;
    QScreen* s = owner ? owner->screen() : window->screen();
    if (!s) s = QGuiApplication::primaryScreen();
    if (!s) return;
    // The size must be final before the centre is computed. In an available area of 1920x1040 at
    // the origin, a 400x300 frame lands at 760,370.
    window->adjustSize();
    QRect frame = window->frameGeometry();
    frame.moveCenter(s->availableGeometry().center());
    window->move(frame.topLeft());
}

QPushButton* button(QWidget* parent, const QString& name, const QString& text, bool isDefault) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    b->setDefault(isDefault);
    return b;
}

ButtonRow okCancelRow(QWidget* parent, QBoxLayout* into, const QString& helpName) {
    ButtonRow row;
    auto* buttons = new QHBoxLayout;
    // Without a name no help button is made and row.help stays null, so callers must not connect
    // it.
    if (!helpName.isEmpty()) {
        row.help = helpButton(parent, helpName);
        buttons->addWidget(row.help);
    }
    buttons->addStretch();
    row.ok = button(parent, QStringLiteral("Button1"), QStringLiteral("OK"), true);
    row.cancel = button(parent, QStringLiteral("Button2"), QStringLiteral("Отмена"));
    buttons->addWidget(row.ok);
    buttons->addWidget(row.cancel);
    into->addLayout(buttons);
    return row;
}

QToolButton* flatButton(QWidget* parent, const QString& name, const QString& hint, const QString& icon) {
    auto* b = new QToolButton(parent);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoRaise(true);
    b->setIcon(Icons::get(icon));
    // Tab reaches the button, but a click does not take the focus from the field being edited.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

QToolButton* helpButton(QWidget* parent, const QString& name) {
    return flatButton(parent, name, QStringLiteral("Справка"), QStringLiteral("help-browser"));
}

QLabel* label(const QString& text, QWidget* buddy, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    // Text with angle brackets is shown literally instead of being read as rich text.
    l->setTextFormat(Qt::PlainText);
    if (buddy) l->setBuddy(buddy);
    return l;
}

} // namespace DialogFrame
