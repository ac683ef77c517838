#pragma once
#include <QPointer>
#include <QToolButton>

class QAction;

// A tool button that shows a command's action: a click triggers the action, and the button
// shows its checked state (and, through CommandActions, its enabled state). Caption, hint and
// icon stay the button's own: a bar often words a command differently from its menu item. The
// button does not join the action's widgets, so the action's shortcut stays with the menu bar
// of its page instead of working wherever the tool bar is shown.
class CommandButton : public QToolButton {
    Q_OBJECT
public:
    explicit CommandButton(QWidget* parent = nullptr);

    void setCommand(QAction* command);
    QAction* command() const { return m_command; }

protected:
    void nextCheckState() override;

private:
    void followChecked();

    QPointer<QAction> m_command;
};
