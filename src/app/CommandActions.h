#pragma once
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class CommandRegistry;
class CommandButton;
class QAction;

// One QAction per command. The first item that runs a handler is its command: that action
// holds the enabled and checked state and runs the handler. Other items that run the same
// handler (a context-menu item, a second menu entry with a shortcut of its own) are aliases:
// they keep their own caption, shortcut and visibility, show the command's enabled state and
// trigger the command. Tool buttons show the command itself (CommandButton).
//
// The one rule for items nobody implements yet: a command is enabled only while its handler is
// registered. Registering the handler enables it, dropping the handler disables it.
//
// Qt reports a hidden action as disabled; a command whose menu item is hidden (a command mode,
// a hidden item kept for its shortcut) still has an enabled state of its own, which aliases
// and buttons show.
class CommandActions : public QObject {
    Q_OBJECT
public:
    explicit CommandActions(CommandRegistry& registry, QObject* parent = nullptr);

    // Binds an item's action to the handler it runs: the action becomes the handler's command,
    // or an alias of the command that exists. Returns the command.
    QAction* bind(QAction* action, const QString& handler);
    // Makes a tool button show a command (nullptr: a button that only opens its menu).
    void show(CommandButton* button, QAction* command);

    // The command behind an action: the action itself, the command it is an alias of, or
    // nullptr for an action bound to nothing.
    QAction* commandOf(QAction* action) const;
    // Whether a command is enabled, whether or not its menu item is shown.
    bool isEnabled(const QAction* command) const { return m_enabled.value(command); }
    // Applies the rule to every command again.
    void refresh();

signals:
    void enabledChanged(const QAction* command, bool enabled);

private:
    void apply(const QString& handler);
    void setState(const QAction* command, bool enabled);
    void makeAlias(QAction* alias, QAction* command);

    CommandRegistry& m_registry;
    QHash<QString, QPointer<QAction>> m_commands;
    QHash<const QAction*, bool> m_enabled;
    QHash<const QAction*, QPointer<QAction>> m_aliasOf;
};
