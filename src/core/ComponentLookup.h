#pragma once
#include <QLoggingCategory>
#include <QString>

class QAction;
class QWidget;

// Wiring faults: a component the code names and does not find, a handler registered twice.
Q_DECLARE_LOGGING_CATEGORY(lcWiring)

// Components of a form by their design name.
namespace Components {

// Logs a component the code relies on and did not find, with its name and its form.
void reportMissing(const QString& name, const QString& form);
template <class T> T* expect(T* found, const QString& name, const QString& form) {
    if (!found) reportMissing(name, form);
    return found;
}

// The widget of form named name. Other windows parented to the form (its dialogs) are not
// searched: they may reuse a name of the form.
QWidget* findInForm(QWidget* form, const QString& name);

// The action a tool bar keeps for a widget placed on it; its visibility is the widget's.
QAction* toolBarSlot(QWidget* w);
// Shows or hides a widget, one that sits on a tool bar through its slot.
void setShown(QWidget* w, bool on);
bool isShown(QWidget* w);

} // namespace Components
