#pragma once

class QWidget;

// Where the insert dialogs show: fixed at the size their layout asks for, centred on the screen
// of the window that owns them.
namespace DialogPlacement {

void fixToLayout(QWidget* dialog);
void centreOnScreen(QWidget* dialog);

} // namespace DialogPlacement
