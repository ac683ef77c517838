// Menus, tool bars and context menus built from their tables.
#include "app/ContextMenuTable.h"
#include "app/MenuTable.h"
#include "app/MainWindow.h"
#include "app/ToolBarTable.h"
#include "core/EditorSurface.h"
#include "core/Icons.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolBar>
#include <QToolButton>

namespace {
QString str(const char* s) { return QString::fromUtf8(s); }


// Adds the rows of one table below the given roots (a menu bar or a popup menu per bar).
template <class RootFor>
void buildRows(const QVector<MenuTable::Row>& rows, RootFor rootFor, QHash<QString, QAction*>& actions,
               QHash<QString, QMenu*>& menus, QHash<QString, QString>& handlers, QWidget* window,
               QHash<QString, QActionGroup*>& groups, QList<QAction*>& hiddenShortcuts) {
    using K = MenuTable::Kind;
    for (const MenuTable::Row& r : rows) {
        const QString bar = str(r.bar), parent = str(r.parent), name = str(r.name);
        QWidget* container = nullptr;
        if (parent.isEmpty()) container = rootFor(bar);
        else container = menus.value(parent);
        if (!container) continue;
        if (r.kind == K::Separator) {
            QAction* sep = new QAction(container);
            sep->setSeparator(true);
            sep->setVisible(r.visible);
            if (!name.isEmpty()) {
                sep->setObjectName(name);
                if (!actions.contains(name)) actions.insert(name, sep);
            }
            container->addAction(sep);
            continue;
        }
        if (r.kind == K::Submenu) {
            auto* m = new QMenu(str(r.caption), container);
            m->setObjectName(name);
            m->menuAction()->setObjectName(name);
            m->menuAction()->setVisible(r.visible);
            container->addAction(m->menuAction());
            menus.insert(name, m);
            actions.insert(name, m->menuAction());
            continue;
        }
        auto* a = new QAction(str(r.caption), container);
        a->setObjectName(name);
        if (*r.shortcut) a->setShortcut(QKeySequence(str(r.shortcut), QKeySequence::PortableText));
        if (r.kind == K::Check || r.kind == K::Radio) {
            a->setCheckable(true);
            a->setChecked(r.checked);
        }
        if (r.kind == K::Radio && *r.group) {
            const QString g = bar + QLatin1Char('/') + str(r.group);
            if (!groups.contains(g)) groups.insert(g, new QActionGroup(window));
            groups.value(g)->addAction(a);
        }
        a->setVisible(r.visible);
        container->addAction(a);
        if (!actions.contains(name)) actions.insert(name, a);
        handlers.insert(name, str(r.handler));
        if (!r.visible && *r.shortcut) hiddenShortcuts << a;
    }
}
} // namespace

QAction* MainWindow::makeAction(const QString& name, const QString& caption) {
    auto* a = new QAction(caption, this);
    a->setObjectName(name);
    m_actions.insert(name, a);
    return a;
}

void MainWindow::buildMenus() {
    QHash<QString, QActionGroup*> groups;
    QList<QAction*> hidden;
    m_menuStack = new QStackedWidget(this);
    m_menuStack->setObjectName(QStringLiteral("MenuBars"));
    m_menuStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto rootFor = [this](const QString& bar) -> QWidget* {
        QMenuBar* mb = m_menuBars.value(bar);
        if (!mb) {
            mb = new QMenuBar(m_menuStack);
            mb->setObjectName(bar);
            mb->setNativeMenuBar(false);
            m_menuBars.insert(bar, mb);
            m_menuStack->addWidget(mb);
        }
        return mb;
    };
    buildRows(MenuTable::rows(), rootFor, m_actions, m_menus, m_actionHandlers, this, groups, hidden);
    // Hidden items keep working through their shortcuts.
    for (QAction* a : hidden) {
        auto* sc = new QAction(this);
        sc->setObjectName(a->objectName() + QStringLiteral("Shortcut"));
        sc->setShortcut(a->shortcut());
        connect(sc, &QAction::triggered, a, &QAction::trigger);
        connect(a, &QAction::changed, sc, [a, sc] { sc->setEnabled(a->isEnabled()); });
        addAction(sc);
    }
    for (auto it = m_actionHandlers.constBegin(); it != m_actionHandlers.constEnd(); ++it) {
        QAction* a = m_actions.value(it.key());
        const QString handler = it.value();
        if (!a || handler.isEmpty()) continue;
        connect(a, &QAction::triggered, this, [this, handler] { runHandler(handler); });
    }
    if (QMenuBar* source = m_menuBars.value(QStringLiteral("JvMainMenu1"))) m_menuStack->setCurrentWidget(source);
    setMenuWidget(m_menuStack);
}

void MainWindow::buildContextMenus() {
    QHash<QString, QActionGroup*> groups;
    QList<QAction*> hidden;
    QHash<QString, QMenu*> popups;
    QHash<QString, QString> handlers;
    auto rootFor = [&](const QString& bar) -> QWidget* {
        QMenu* m = popups.value(bar);
        if (!m) {
            m = new QMenu(this);
            m->setObjectName(bar);
            popups.insert(bar, m);
            m_menus.insert(bar, m);
        }
        return m;
    };
    // Popup items take the names of the table; a name that is also a main-menu item keeps the
    // main menu's action in m_actions.
    buildRows(ContextMenuTable::rows(), rootFor, m_actions, m_menus, handlers, this, groups, hidden);
    for (QMenu* popup : std::as_const(popups)) {
        const QList<QAction*> all = popup->findChildren<QAction*>();
        for (QAction* a : all) {
            const QString handler = handlers.value(a->objectName());
            if (handler.isEmpty() || a->menu()) continue;
            connect(a, &QAction::triggered, this, [this, handler] { runHandler(handler); });
            m_popupHandlers.append({a, handler});
        }
    }
    m_editor->setContextMenu(m_menus.value(QStringLiteral("JvPopupMenuSel")));
}

void MainWindow::buildToolBars() {
    for (const ToolBarTable::Button& b : ToolBarTable::buttons()) {
        auto* bar = findChild<QToolBar*>(str(b.bar));
        if (!bar) continue;
        if (b.separator) {
            bar->addSeparator();
            continue;
        }
        auto* btn = new QToolButton(bar);
        btn->setObjectName(str(b.name));
        const QString hint = str(b.hint);
        btn->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
        btn->setStatusTip(hint.contains(QLatin1Char('|')) ? hint.section(QLatin1Char('|'), 1) : hint);
        btn->setText(str(b.caption));
        btn->setAutoRaise(true);
        if (*b.icon) btn->setIcon(Icons::get(str(b.icon)));
        if (btn->icon().isNull()) btn->setToolButtonStyle(Qt::ToolButtonTextOnly);
        const QString handler = str(b.handler);
        if (!handler.isEmpty()) connect(btn, &QToolButton::clicked, this, [this, handler] { runHandler(handler); });
        if (*b.dropDownMenu) {
            const QString menuName = str(b.dropDownMenu);
            btn->setPopupMode(handler.isEmpty() ? QToolButton::InstantPopup : QToolButton::MenuButtonPopup);
            m_dropDowns.append({btn, menuName});
        }
        m_buttonHandlers.append({btn, handler});
        if (b.checkable) {
            btn->setCheckable(true);
            btn->setChecked(b.checked);
        }
        QAction* slot = bar->addWidget(btn);
        slot->setObjectName(btn->objectName() + QStringLiteral("Action"));
        if (b.hidden) slot->setVisible(false);
    }
}
