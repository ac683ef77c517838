#pragma once
#include <QHash>
#include <QString>
#include <functional>

// Handlers by name ("bold1Click"). Subsystems register what they implement; the menu, tool-bar
// and context-menu tables trigger handlers by name, and an item whose handler nobody registered
// stays disabled.
class CommandRegistry {
public:
    using Handler = std::function<void()>;

    void add(const QString& handler, Handler fn) { m_handlers.insert(handler, std::move(fn)); }
    bool has(const QString& handler) const { return m_handlers.contains(handler); }
    bool run(const QString& handler) const {
        auto it = m_handlers.constFind(handler);
        if (it == m_handlers.constEnd()) return false;
        it.value()();
        return true;
    }
    QStringList names() const { return m_handlers.keys(); }

private:
    QHash<QString, Handler> m_handlers;
};
