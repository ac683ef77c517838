#pragma once
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

// Handlers by name ("bold1Click"). Subsystems register what they implement, each handler with
// the object that owns what it uses: the handler goes when that object is destroyed. The menu,
// tool-bar and context-menu tables trigger handlers by name, and an item whose handler is not
// registered stays disabled.
class CommandRegistry : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;

    explicit CommandRegistry(QObject* parent = nullptr);

    // Registers fn under name for as long as context lives. A name registered twice, or a
    // handler without a context, is a wiring fault: it is reported, the first handler stays,
    // and the answer is false.
    bool add(const QString& name, QObject* context, Handler fn);
    // Drops a handler before its context goes; false when none is registered under that name.
    bool remove(const QString& name);
    bool has(const QString& name) const { return m_handlers.contains(name); }
    // Runs a handler; false when none is registered under that name.
    bool run(const QString& name) const;
    QStringList names() const { return m_handlers.keys(); }

signals:
    // A handler was registered or dropped.
    void changed(const QString& name);

private:
    struct Entry {
        Handler fn;
        const QObject* context;
    };
    QHash<QString, Entry> m_handlers;
};
