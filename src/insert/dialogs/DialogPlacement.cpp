/*
 * Sizes a dialog by its layout and centres it on its owner's screen, or on the primary screen when
 * it has no owner.
 */
#include "insert/dialogs/DialogPlacement.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QWidget>

namespace DialogPlacement {

void fixToLayout(QWidget* dialog) {
    if (QLayout* l = dialog->layout()) l->setSizeConstraint(QLayout::SetFixedSize);
}

void centreOnScreen(QWidget* dialog) {
    QWidget* owner = dialog->parentWidget() ? dialog->parentWidget()->window() : nullptr;
    QScreen* screen = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!screen) return;
    // Settles the size first, because the centring below uses the frame's width and height.
    dialog->adjustSize();
    QRect frame = dialog->frameGeometry();
    frame.moveCenter(screen->availableGeometry().center());
    dialog->move(frame.topLeft());
}

} // namespace DialogPlacement
