/*
 * Mirrors an action's checked state on a tool button and passes clicks to the action.
 */
#include "app/CommandButton.h"

#include <QAction>

CommandButton::CommandButton(QWidget* parent) : QToolButton(parent) {}

void CommandButton::setCommand(QAction* command) {
    // Otherwise the former command's changes would still reach followChecked.
    if (m_command) disconnect(m_command, nullptr, this, nullptr);
    m_command = command;
    if (!command) return;
    connect(command, &QAction::changed, this, &CommandButton::followChecked);
    followChecked();
}

void CommandButton::followChecked() {
    // Comes first, because setChecked is ignored on a button that is not checkable.
    setCheckable(m_command->isCheckable());
    setChecked(m_command->isChecked());
}

void CommandButton::nextCheckState() {
    // The action keeps the checked state; the button shows it back.
    if (m_command)
        m_command->trigger();
    else
        QToolButton::nextCheckState();
}
