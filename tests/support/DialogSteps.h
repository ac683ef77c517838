#pragma once
#include <QStringList>

class QDialog;

// What a user does in one of the program's dialogs, written as steps; controls are found by
// objectName inside the dialog.
//   "EditLink:=text"   types text into an edit or an editable combo box, replacing what it held;
//                      a check box: ":=1" / ":=0" clicks it when it is not so already
//   "EditLink==text"   expects the edit / combo box text; a check or radio button "1" / "0";
//                      a picture "WxH"
//   "EditLink?on"      expects the control enabled ("?off": disabled)
//   "EditLink!Return"  presses a key (Return, Enter, Escape, Tab) in the control
//   "Button1"          clicks the button, or the control with the mouse
//   "#open" / "#closed" expects the dialog shown / closed
// Returns what went wrong, one line per step that failed.
namespace DialogSteps {

QStringList play(QDialog* dialog, const QStringList& steps);

} // namespace DialogSteps
