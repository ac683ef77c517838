#pragma once
#include <QByteArray>
#include <QtGlobal>

// Sets an environment variable for a test and puts the old value back (or unsets it) when the
// guard goes, so a failing check cannot leave the change behind for the tests after it.
class EnvGuard {
public:
    EnvGuard(const char* name, const QByteArray& value)
        : m_name(name), m_wasSet(qEnvironmentVariableIsSet(name)), m_saved(qgetenv(name)) {
        qputenv(name, value);
    }
    ~EnvGuard() { restore(); }
    EnvGuard(const EnvGuard&) = delete;
    EnvGuard& operator=(const EnvGuard&) = delete;

    // Puts the old value back before the guard goes.
    void restore() {
        if (m_restored) return;
        m_restored = true;
        if (m_wasSet)
            qputenv(m_name.constData(), m_saved);
        else
            qunsetenv(m_name.constData());
    }

private:
    QByteArray m_name;
    bool m_wasSet;
    QByteArray m_saved;
    bool m_restored = false;
};
