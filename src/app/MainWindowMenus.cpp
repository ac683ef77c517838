// Menus, tool bars and context menus built from their tables.
#include "app/CommandButton.h"
#include "app/ContextMenuTable.h"
#include "app/MainWindow.h"
#include "app/MenuTable.h"
#include "app/ToolBarTable.h"
#include "core/ComponentIds.h"
#include "core/EditorSurface.h"
#include "core/Icons.h"

#include <QAction>
#include <QActionGroup>
#include <QIcon>
#include <QMenu>
#include <QMenuBar>
#include <QStackedWidget>
#include <QToolBar>

namespace {
// The tables hold plain C strings; decoding them as UTF-8 keeps captions outside ASCII intact.
QString str(const char* s) {
    return QString::fromUtf8(s);
}

// Adds the rows of one table below their roots (a menu bar or a popup menu per bar) and binds
// each item to the command it runs.
class MenuBuilder {
public:
    // The two hashes are held by reference, so add() fills the window's own maps in place and a
    // second builder sees what the first one registered. The radio groups and hidden shortcuts
    // belong to one builder.
    MenuBuilder(QWidget* window, CommandActions& commands, QHash<QString, QAction*>& actions,
                QHash<QString, QMenu*>& menus)
        : m_window(window), m_commands(commands), m_actions(actions), m_menus(menus) {}

    // Rows are taken in table order, and a submenu must come before the rows that name it as
    // parent, because the lookup finds what is already in m_menus. A row whose parent is not there
    // is reported and skipped; if it was a submenu itself, its own rows then miss their parent
    // too.
    template <class RootFor> void add(const QVector<MenuTable::Row>& rows, RootFor rootFor) {
        for (const MenuTable::Row& r : rows) {
            const QString parent = str(r.parent);
            QWidget* container = parent.isEmpty() ? rootFor(str(r.bar)) : m_menus.value(parent);
            if (container)
                addRow(r, container);
            else
                Components::reportMissing(parent, m_window->objectName());
        }
    }

    // Hidden items keep working through their shortcuts: a stand-in on the main window.
    void keepHiddenShortcuts() {
        for (QAction* a : std::as_const(m_hiddenShortcuts)) {
            auto* sc = new QAction(m_window);
            sc->setObjectName(a->objectName() + QStringLiteral("Shortcut"));
            sc->setShortcut(a->shortcut());
            m_commands.bind(sc, m_handlerOf.value(a)); // an alias of the item's command
            m_window->addAction(sc);
        }
    }

private:
    void addRow(const MenuTable::Row& r, QWidget* container) {
        using K = MenuTable::Kind;
        const QString name = str(r.name);
        if (r.kind == K::Separator) {
            auto* sep = new QAction(container);
            sep->setSeparator(true);
            sep->setVisible(r.visible);
            // A named separator is registered so that it can be found like an item; an unnamed one
            // is just drawn.
            if (!name.isEmpty()) {
                sep->setObjectName(name);
                if (!m_actions.contains(name)) m_actions.insert(name, sep);
            }
            container->addAction(sep);
            return;
        }
        if (r.kind == K::Submenu) {
            auto* m = new QMenu(str(r.caption), container);
            m->setObjectName(name);
            m->menuAction()->setObjectName(name);
            // Visibility is set on the menu's action, which is its entry in the container; showing
            // the QMenu itself would pop it up.
            m->menuAction()->setVisible(r.visible);
            container->addAction(m->menuAction());
            // Registered at once, since the following rows may name this submenu as their parent.
            // Here a repeated name replaces the earlier entry, whereas for items and separators
            // the first one stays.
            m_menus.insert(name, m);
            m_actions.insert(name, m->menuAction());
            return;
        }
        auto* a = new QAction(str(r.caption), container);
        a->setObjectName(name);
        // The shortcut field must not be null: an empty string means none. Portable text reads the
        // same key names whatever the language of the desktop.
        if (*r.shortcut) a->setShortcut(QKeySequence(str(r.shortcut), QKeySequence::PortableText));
        if (r.kind == K::Check || r.kind == K::Radio) {
            a->setCheckable(true);
            a->setChecked(r.checked);
        }
        // The bar is part of the key, so group "1" of bars A and B gives "A/1" and "B/1", and
        // choosing an item in one bar does not clear the other. A radio row without a group stays
        // checkable but excludes nothing.
        if (r.kind == K::Radio && *r.group) {
            const QString g = str(r.bar) + QLatin1Char('/') + str(r.group);
            if (!m_groups.contains(g)) m_groups.insert(g, new QActionGroup(m_window));
            m_groups.value(g)->addAction(a);
        }
        a->setVisible(r.visible);
        container->addAction(a);
        // A popup item named like a main-menu item leaves the name to the main menu's.
        if (!m_actions.contains(name)) m_actions.insert(name, a);
        const QString handler = MenuTable::handler(r);
        m_handlerOf.insert(a, handler);
        m_commands.bind(a, handler);
        if (!r.visible && *r.shortcut) m_hiddenShortcuts << a;
    }

    QWidget* m_window;
    CommandActions& m_commands;
    QHash<QString, QAction*>& m_actions;
    QHash<QString, QMenu*>& m_menus;
    QHash<QString, QActionGroup*> m_groups;
    QHash<QAction*, QString> m_handlerOf;
    QList<QAction*> m_hiddenShortcuts;
};
} // namespace

// Run it before buildContextMenus and buildToolBars: the first registration of an item name wins,
// and the buttons look up actions and menus made here. A menu bar is created when the first row
// naming it arrives, and becomes a page of the stack.
void MainWindow::buildMenus() {
    m_menuStack = new QStackedWidget(this);
    m_menuStack->setObjectName(QStringLiteral("MenuBars"));
    m_menuStack->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto rootFor = [this](const QString& bar) -> QWidget* {
        QMenuBar* mb = m_menuBars.value(bar);
        if (!mb) {
            mb = new QMenuBar(m_menuStack);
            mb->setObjectName(bar);
            // Where the platform has a global menu bar, a native one would leave the stack, and
            // switching pages would no longer switch menus.
            mb->setNativeMenuBar(false);
            m_menuBars.insert(bar, mb);
            m_menuStack->addWidget(mb);
        }
        return mb;
    };
    MenuBuilder builder(this, *m_commandActions, m_actions, m_menus);
    builder.add(MenuTable::rows(), rootFor);
    builder.keepHiddenShortcuts();
    // Without this bar the stack keeps showing the first page added.
    if (QMenuBar* source = m_menuBars.value(Ids::JvMainMenu1)) m_menuStack->setCurrentWidget(source);
    setMenuWidget(m_menuStack);
    // F10 opens the menu bar of the page shown, as on every desktop.
    auto* menuKey = new QAction(this);
    menuKey->setObjectName(QStringLiteral("MenuBarKey"));
    menuKey->setShortcut(QKeySequence(Qt::Key_F10));
    connect(menuKey, &QAction::triggered, this, [this] {
        // The page is looked up at the key press, not when the action is built, so F10 follows
        // later page changes. The emptiness test guards first().
        auto* bar = qobject_cast<QMenuBar*>(m_menuStack->currentWidget());
        if (!bar || bar->actions().isEmpty()) return;
        bar->setFocus(Qt::MenuBarFocusReason);
        bar->setActiveAction(bar->actions().first());
    });
    addAction(menuKey);
}

// Popups go into m_menus under their bar name, so the rows' parents, the editor below and the
// drop-down buttons find them there.
void MainWindow::buildContextMenus() {
    auto rootFor = [this](const QString& bar) -> QWidget* {
        QMenu* m = m_menus.value(bar);
        if (!m) {
            m = new QMenu(this);
            m->setObjectName(bar);
            m_menus.insert(bar, m);
        }
        return m;
    };
    // Items that repeat a main-menu command become its aliases.
    MenuBuilder builder(this, *m_commandActions, m_actions, m_menus);
    builder.add(ContextMenuTable::rows(), rootFor);
    m_editor->setContextMenu(m_menus.value(Ids::JvPopupMenuSel));
}

void MainWindow::buildToolBars() {
    QHash<QString, QToolBar*> bars;
    for (const ToolBarTable::Button& b : ToolBarTable::buttons()) {
        const QString barName = str(b.bar);
        auto found = bars.constFind(barName);
        // A bar that is not found is stored as null, so its remaining buttons are skipped without
        // another lookup.
        if (found == bars.constEnd()) found = bars.insert(barName, qobject_cast<QToolBar*>(widget(barName)));
        QToolBar* bar = found.value();
        if (!bar) continue;
        if (b.separator) {
            bar->addSeparator();
            continue;
        }
        auto* btn = new CommandButton(bar);
        const QString name = str(b.name);
        btn->setObjectName(name);
        const QString hint = str(b.hint);
        // The hint is split at the first bar sign: "Save|Save the page" gives the tip "Save" and
        // the status text "Save the page". A hint without the sign serves as both.
        btn->setToolTip(hint.section(QLatin1Char('|'), 0, 0));
        btn->setStatusTip(hint.contains(QLatin1Char('|')) ? hint.section(QLatin1Char('|'), 1) : hint);
        btn->setText(str(b.caption));
        btn->setAutoRaise(true);
        if (*b.icon) btn->setIcon(Icons::get(str(b.icon)));
        // Covers both a button with no icon name and a name that yields no picture; otherwise the
        // button would be blank.
        if (btn->icon().isNull()) btn->setToolButtonStyle(Qt::ToolButtonTextOnly);

        // Three cases: a button naming a menu item shares that item's command, another gets an
        // action of its own, owned by the button, and a menu-only one keeps null.
        QAction* command = nullptr;
        if (*b.item) {
            command = m_commandActions->commandOf(action(str(b.item)));
        } else if (!b.menuOnly) {
            // A command of its own, kept by the button.
            auto* own = new QAction(str(b.caption), btn);
            own->setObjectName(name);
            own->setCheckable(b.checkable);
            own->setChecked(b.checked);
            command = m_commandActions->bind(own, ToolBarTable::ownHandler(b));
        }
        m_commandActions->show(btn, command);
        if (*b.dropDownMenu) {
            if (QMenu* m = menu(str(b.dropDownMenu))) btn->setMenu(m);
            // With a command, the button runs it and the arrow opens the menu; without one, the
            // whole button opens the menu.
            btn->setPopupMode(command ? QToolButton::MenuButtonPopup : QToolButton::InstantPopup);
        }

        // In a QToolBar a widget is shown and hidden through the action addWidget returns, not
        // through the widget, hence the use of slot below.
        QAction* slot = bar->addWidget(btn);
        slot->setObjectName(name + QStringLiteral("Action"));
        if (b.hidden) slot->setVisible(false);
        // A button goes with its menu: an insertion group that hides the menu hides it too.
        const QString with = ToolBarTable::shownWith(b);
        if (QMenu* m = with.isEmpty() ? nullptr : menu(with)) {
            QAction* shown = m->menuAction();
            // Reacts to later changes only; the state at the start comes from b.hidden. With slot
            // as context, the connection ends when slot is deleted.
            connect(shown, &QAction::visibleChanged, slot,
                    [slot, shown] { slot->setVisible(shown->isVisible()); });
        }
    }
}
