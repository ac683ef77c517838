// Shared by the settings tests: the settings dialog's widgets and what the command modes show.
#pragma once
#include "support/AppHarness.h"

#include <QAction>
#include <QApplication>
#include <QToolBar>
#include <QWidget>

namespace SettingsTest {

inline QWidget* options() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("Options")) return w;
    return nullptr;
}
template <class T> T* opt(const char* name) {
    QWidget* o = options();
    return o ? o->findChild<T*>(QString::fromLatin1(name)) : nullptr;
}
// A menu item, a tool-bar button (by its tool-bar action: a button may sit in the overflow) or
// a widget.
inline bool isShown(const AppHarness& h, const QString& name) {
    QObject* o = h.findObject(name);
    if (auto* a = qobject_cast<QAction*>(o)) return a->isVisible();
    auto* w = qobject_cast<QWidget*>(o);
    if (!w) return false;
    if (auto* bar = qobject_cast<QToolBar*>(w->parentWidget()))
        for (QAction* a : bar->actions())
            if (bar->widgetForAction(a) == w) return a->isVisible();
    return !w->isHidden();
}

} // namespace SettingsTest
