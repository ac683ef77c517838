// View and window commands: tool bars, panels, the inline browser's position, stay on top,
// transparency, and the page menu swap.
#include "app/MainWindow.h"
#include "app/TransparencyDialog.h"
#include "core/ComponentIds.h"
#include "core/EditorSurface.h"

#include "platform/Dialogs.h"
#include <QAction>
#include <QMenuBar>
#include <QSplitter>
#include <QStackedWidget>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>

// Any index outside the three pages changes neither the bar nor anything else; -1, Qt's usual
// value for no current page, ends here too.
void MainWindow::onPageChanged(int index) {
    if (index < 0 || index > 2) return;
    // This array and the one below share the page index, so a new page needs an entry in both and
    // a wider range check above: index 2 pairs JvMainMenu3 with TabSheet7Show.
    const QLatin1String bars[] = {Ids::JvMainMenu1, Ids::JvMainMenu2, Ids::JvMainMenu3};
    QMenuBar* next = m_menuBars.value(bars[index]);
    // The bars share one stack: only the shown bar is visible, so only its shortcuts work.
    if (next && m_menuStack) m_menuStack->setCurrentWidget(next);
    // Runs after the swap, so the page's handler already finds its own menu bar in place; it runs
    // even when no bar was found.
    const QLatin1String shows[] = {Ids::TabSheet1Show, Ids::TabSheet2Show, Ids::TabSheet7Show};
    runHandler(shows[index]);
}

namespace {
// A view item with a check mark shows or hides its panel.
struct PanelToggle {
    const char* handler;
    const char* item;
    const char* panel;
};
const PanelToggle kPanelToggles[] = {
    {"vistoolbar1Click", "vistoolbar1", "ToolBar1"},
    {"HTML2Click", "HTML2", "JvToolBar2"},
    {"viscompClick", "viscomp", "JvPanel1"},
    {"visstatusbar1Click", "visstatusbar1", "StatusBar1"},
    {"PlugPanel1Click", "PlugPanel1", "ToolBarPlugins"},
    {"WindowTagClick", "WindowTag", "PanelTools"},
    {"WindowLinksClick", "WindowLinks", "PanelLinks"},
    {"BrowserVisible1Click", "BrowserVisible1", "Panel1"},
};

// The close button of a panel: it hides the panel and takes the check mark off its item.
struct PanelCloser {
    const char* button;
    const char* handler;
    const char* panel;
    const char* item; // "" for a panel without a view item
};
const PanelCloser kPanelClosers[] = {
    {"JvNavPaneToolPanel1", "JvNavPaneToolPanel1Close", "PanelScripts", "ScriptsWindow1"},
    {"JvNavPaneToolPanel2", "JvNavPaneToolPanel2Close", "PanelTools", "WindowTag"},
    {"JvXPToolButton1", "JvXPToolButton1Click", "PanelLinks", "WindowLinks"},
    {"JvXPToolButton2", "JvXPToolButton2Click", "PanelInfoTag", ""},
    {"JvXPToolButton3", "JvXPToolButton3Click", "PanelHistory", ""},
    {"JvXPToolButton4", "JvXPToolButton4Click", "Panelerror", ""},
};
} // namespace

// The close buttons are looked up here, so they must exist before this runs; panels and actions
// are looked up anew at each command.
void MainWindow::installViewCommands() {
    auto checked = [this](const char* item) {
        QAction* a = action(QString::fromLatin1(item));
        return a && a->isChecked();
    };
    auto setShown = [this](const char* w, bool on) {
        if (QWidget* x = widget(QString::fromLatin1(w))) x->setVisible(on);
    };
    CommandRegistry& c = m_commands;
    // The handler applies the mark and does not flip it: Qt flips a checkable action before it
    // reports the click. The lambda copies the row, whose pointers lead to string literals.
    for (const PanelToggle& t : kPanelToggles)
        c.add(QString::fromLatin1(t.handler), this, [=] { setShown(t.panel, checked(t.item)); });
    c.add(QStringLiteral("ScriptsWindow1Click"), this, [=, this] {
        setShown("PanelScripts", checked("ScriptsWindow1"));
        auto* split = qobject_cast<QSplitter*>(widget(QStringLiteral("Splitter2")));
        QWidget* panel = widget(QStringLiteral("PanelScripts"));
        if (split && panel && panel->isVisible()) {
            // The panel gets at least 220 pixels and the rest goes to the first pane: a splitter
            // of 1000 with a panel of 150 gives 780 and 220. The panel must be the second pane.
            const int w = qMax(panel->width(), 220);
            split->setSizes({qMax(0, split->width() - w), w});
        }
    });
    for (const PanelCloser& p : kPanelClosers) {
        const QString handler = QString::fromLatin1(p.handler);
        c.add(handler, this, [=, this] {
            setShown(p.panel, false);
            // Without clearing the mark, the next click on the item would only uncheck it and hide
            // a panel that is already hidden.
            if (*p.item)
                if (QAction* a = action(QString::fromLatin1(p.item))) a->setChecked(false);
        });
        if (auto* b = qobject_cast<QToolButton*>(widget(QString::fromLatin1(p.button))))
            connect(b, &QToolButton::clicked, this, [this, handler] { runHandler(handler); });
    }
    c.add(QStringLiteral("N192Click"), this, [=] { setShown("PanelHistory", true); });
    c.add(QStringLiteral("N217Click"), this, [=] { setShown("Panelerror", true); });

    // Browser position: the splitter holds the inline browser and the editor.
    auto place = [this](Qt::Orientation o, bool browserFirst) {
        auto* split = qobject_cast<QSplitter*>(widget(QStringLiteral("Splitter3")));
        QWidget* browser = widget(QStringLiteral("Panel1"));
        if (!split || !browser) return;
        split->setOrientation(o);
        // Inserting a widget the splitter already holds moves it, so the index is its final place:
        // 0 is above or left of the editor, 1 below or right.
        split->insertWidget(browserFirst ? 0 : 1, browser);
        // The editor's index is asked for after the move, which may have changed it. The user then
        // cannot drag the editor down to nothing.
        split->setCollapsible(split->indexOf(m_editor->widget()), false);
    };
    c.add(QStringLiteral("N205Click"), this, [=] { place(Qt::Vertical, true); });
    c.add(QStringLiteral("N206Click"), this, [=] { place(Qt::Vertical, false); });
    c.add(QStringLiteral("N210Click"), this, [=] { place(Qt::Horizontal, true); });
    c.add(QStringLiteral("N211Click"), this, [=] { place(Qt::Horizontal, false); });

    c.add(QStringLiteral("AlwOnTop1Click"), this, [=, this] {
        const bool on = checked("AlwOnTop1");
        // Changing a window flag hides the window in Qt, so visibility is read first and restored
        // after; a hidden window stays hidden.
        const bool visible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (visible) show();
    });
    c.add(QStringLiteral("AlphaBlend1Click"), this, [this] {
        // Made anew at every use, and freed after it.
        auto* dlg = new TransparencyDialog(this);
        dialogs().exec(dlg);
        // The main window is the parent and would otherwise keep each used dialog until its own
        // end.
        dlg->deleteLater();
    });
    c.add(QStringLiteral("exit1Click"), this, [this] { close(); });
}
