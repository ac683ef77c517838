/*
 * Keeps one handler per name together with its context, runs it on request, and emits changed when
 * an entry comes or goes, whether by add(), remove() or the context's destruction.
 */
#include "core/CommandRegistry.h"
#include "core/ComponentLookup.h"

CommandRegistry::CommandRegistry(QObject* parent) : QObject(parent) {}

bool CommandRegistry::add(const QString& name, QObject* context, Handler fn) {
    if (!context) {
        qCWarning(lcWiring).noquote() << "handler" << name << "has no context object; not registered";
        return false;
    }
    if (m_handlers.contains(name)) {
        qCWarning(lcWiring).noquote() << "handler" << name << "is registered twice; the second is ignored";
        return false;
    }
    m_handlers.insert(name, {std::move(fn), context});
    connect(context, &QObject::destroyed, this, [this, name, context] {
        auto it = m_handlers.find(name);
        // This connection outlives remove(). If the name has since been registered with another
        // context, the end of the old one must leave the new entry alone.
        if (it == m_handlers.end() || it->context != context) return;
        m_handlers.erase(it);
        emit changed(name);
    });
    emit changed(name);
    return true;
}

bool CommandRegistry::remove(const QString& name) {
    if (!m_handlers.remove(name)) return false;
    emit changed(name);
    return true;
}

bool CommandRegistry::run(const QString& name) const {
    auto it = m_handlers.constFind(name);
    if (it == m_handlers.constEnd()) return false;
    // A copy: the handler may destroy its own context, and with it the entry.
    const Handler fn = it->fn;
    fn();
    return true;
}
