#pragma once
#include <QIcon>
#include <QString>

class Workbench;

// Drawn icons for the HTML tool bar and the component panel, for the buttons the icon theme
// leaves without an image.
namespace InsertIcons {

// The drawn icon of a button by objectName; null when there is none for it.
QIcon icon(const QString& button);
// Gives every button of JvToolBar2 and JvPanel1 that has no image its drawn icon.
void applyMissing(Workbench& wb);

} // namespace InsertIcons
