/*
 * Holds a style sheet back until a menu is about to open. set finds or creates one MenuSheet as a
 * direct child of the root and stores the sheet there; watch connects each menu's aboutToShow to
 * applyTo, which reads the stored sheet at that moment, so a later set needs no new connections.
 */
#include "settings/MenuSheet.h"

#include <QEvent>
#include <QMenu>
#include <QVariant>

namespace {
constexpr const char* kProperty = "pagelorMenuSheet";
constexpr const char* kWatched = "pagelorMenuSheetWatched";
} // namespace

// The root owns this object, so both go together.
MenuSheet::MenuSheet(QWidget* root) : QObject(root), m_root(root) {
    setObjectName(QStringLiteral("MenuSheet"));
    root->installEventFilter(this);
    watchAll();
}

void MenuSheet::watchAll() {
    // Cleared before the scan, so a child added from here on can queue another one.
    m_rescanQueued = false;
    if (!m_root) return;
    if (auto* self = qobject_cast<QMenu*>(m_root.data())) watch(self);
    for (QMenu* m : m_root->findChildren<QMenu*>())
        watch(m);
}

bool MenuSheet::eventFilter(QObject* watched, QEvent* event) {
    // Menus added later (a plugin's, a submenu built on demand) are found once they exist.
    if (event->type() == QEvent::ChildAdded && !m_rescanQueued) {
        // The flag folds a burst of additions into one rescan.
        m_rescanQueued = true;
        QMetaObject::invokeMethod(this, &MenuSheet::watchAll, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

void MenuSheet::set(QWidget* root, const QString& sheet) {
    if (!root) return;
    auto* holder = root->findChild<MenuSheet*>(QStringLiteral("MenuSheet"), Qt::FindDirectChildrenOnly);
    if (!holder) holder = new MenuSheet(root);
    holder->m_sheet = sheet;
    root->setProperty(kProperty, sheet);
    // A menu on screen takes it at once.
    if (auto* self = qobject_cast<QMenu*>(root); self && self->isVisible()) holder->applyTo(self);
    for (QMenu* m : root->findChildren<QMenu*>())
        if (m->isVisible()) holder->applyTo(m);
}

QString MenuSheet::pending(const QWidget* root) {
    return root ? root->property(kProperty).toString() : QString();
}

void MenuSheet::watch(QMenu* menu) {
    // Each rescan meets known menus again; without this mark they would be connected once more
    // every time.
    if (menu->property(kWatched).toBool()) return;
    menu->setProperty(kWatched, true);
    // The root already got its filter in the constructor.
    if (menu != m_root) menu->installEventFilter(this);
    // Before the menu polishes and measures itself for this opening.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] { applyTo(menu); });
}

void MenuSheet::applyTo(QMenu* menu) const {
    // Skipping an equal sheet avoids a needless re-polish at each opening.
    if (menu->styleSheet() != m_sheet) menu->setStyleSheet(m_sheet);
}
