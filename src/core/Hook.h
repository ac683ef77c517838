#pragma once
#include <QObject>
#include <QPointer>
#include <functional>

// A typed hook: the one function a subsystem installs for the main window to call, with the
// object that owns what it uses. The hook is empty again once that object is destroyed.
template <class Signature> class Hook;

template <class R, class... Args> class Hook<R(Args...)> {
public:
    using Function = std::function<R(Args...)>;

    void set(QObject* owner, Function fn) {
        m_owner = owner;
        m_fn = std::move(fn);
    }
    void clear() { set(nullptr, nullptr); }
    explicit operator bool() const { return m_owner && m_fn; }
    // Call only a hook that is set.
    R operator()(Args... args) const { return m_fn(std::forward<Args>(args)...); }

private:
    QPointer<QObject> m_owner;
    Function m_fn;
};
