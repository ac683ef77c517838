#pragma once
#include <QIcon>
#include <QString>

class Workbench;

// Drawn icons for the HTML tool bar and the component panel, for the buttons the icon theme
// leaves without an image.
namespace InsertIcons {

// Starts drawing every icon on a thread of its own, while the windows are built; icon()
// takes them from there. Once, with the application object made.
void prepareInBackground();
// The drawn icon of a button by objectName; null when there is none for it. On the GUI
// thread only.
QIcon icon(const QString& button);
// Gives every button of JvToolBar2 and JvPanel1 that has no image its drawn icon.
void applyMissing(Workbench& wb);

} // namespace InsertIcons
