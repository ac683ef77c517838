/*
 * Links menu actions to handler names and keeps a separate enabled state for each command in
 * m_enabled. Changes arrive from the registry through apply() and from the actions' own
 * enabledChanged; both end in setState(), whose signal updates aliases and tool buttons.
 * Triggering an alias triggers its command, which runs the handler in the registry.
 */
#include "app/CommandActions.h"
#include "app/CommandButton.h"
#include "core/CommandRegistry.h"

#include <QAction>

CommandActions::CommandActions(CommandRegistry& registry, QObject* parent)
    : QObject(parent), m_registry(registry) {
    connect(&m_registry, &CommandRegistry::changed, this, &CommandActions::apply);
}

QAction* CommandActions::bind(QAction* action, const QString& handler) {
    if (!action || handler.isEmpty()) return nullptr;
    // A command action that has been deleted reads as null here, so the next action bound to the
    // handler takes its place.
    if (QAction* existing = m_commands.value(handler)) {
        makeAlias(action, existing);
        return existing;
    }
    m_commands.insert(handler, action);
    connect(action, &QAction::triggered, this, [this, handler] { m_registry.run(handler); });
    connect(action, &QAction::enabledChanged, this, [this, action, handler](bool on) {
        // Whatever enables the item (a setting, a command mode), not while nobody implements it.
        if (on && !m_registry.has(handler)) {
            // This emits enabledChanged again with on false, and that nested call records the
            // state.
            action->setEnabled(false);
            return;
        }
        // Hiding an action disables it in Qt: that is not the command's state.
        if (action->isVisible()) setState(action, on);
    });
    const bool on = m_registry.has(handler);
    action->setEnabled(on);
    // Called directly because setEnabled emits nothing when the value stays the same, as with a
    // new action that is already enabled.
    setState(action, on);
    return action;
}

void CommandActions::makeAlias(QAction* alias, QAction* command) {
    m_aliasOf.insert(alias, command);
    alias->setEnabled(isEnabled(command));
    connect(this, &CommandActions::enabledChanged, alias, [alias, command](const QAction* c, bool on) {
        if (c == command) alias->setEnabled(on);
    });
    // The alias shows the command's state, whatever sets its own.
    connect(alias, &QAction::enabledChanged, this, [this, alias, command](bool on) {
        // The comparison ends the recursion: once the alias matches the command, nothing more is
        // set.
        if (alias->isVisible() && on != isEnabled(command)) alias->setEnabled(isEnabled(command));
    });
    connect(alias, &QAction::triggered, command, &QAction::trigger);
}

void CommandActions::show(CommandButton* button, QAction* command) {
    button->setCommand(command);
    if (!command) return;
    button->setEnabled(isEnabled(command));
    connect(this, &CommandActions::enabledChanged, button, [button, command](const QAction* c, bool on) {
        if (c == command) button->setEnabled(on);
    });
}

QAction* CommandActions::commandOf(QAction* action) const {
    if (!action) return nullptr;
    if (QAction* c = m_aliasOf.value(action)) return c;
    return m_enabled.contains(action) ? action : nullptr;
}

void CommandActions::setState(const QAction* command, bool enabled) {
    auto it = m_enabled.find(command);
    if (it != m_enabled.end() && it.value() == enabled) return;
    // Stored before the signal, because the alias handlers call isEnabled() while it is being
    // delivered and must see the new value.
    m_enabled.insert(command, enabled);
    emit enabledChanged(command, enabled);
}

void CommandActions::apply(const QString& handler) {
    QAction* a = m_commands.value(handler);
    if (!a) return;
    const bool on = m_registry.has(handler);
    a->setEnabled(on);
    setState(a, on);
}

void CommandActions::refresh() {
    // keys() returns a copy, so a slot that binds another action during the loop does not disturb
    // it.
    for (const QString& handler : m_commands.keys())
        apply(handler);
}
