// View and window commands: tool bars, panels, the inline browser's position, stay on top,
// transparency, and the page menu swap.
#include "app/TransparencyDialog.h"
#include "app/MainWindow.h"
#include "core/EditorSurface.h"

#include <QAction>
#include <QMenuBar>
#include <QStackedWidget>
#include "platform/Dialogs.h"
#include <Qsci/qsciscintilla.h>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>

namespace {
const char* const kPageMenus[] = {"JvMainMenu1", "JvMainMenu2", "JvMainMenu3"};
}

void MainWindow::onPageChanged(int index) {
    if (index < 0 || index > 2) return;
    QMenuBar* next = m_menuBars.value(QString::fromLatin1(kPageMenus[index]));
    // The bars share one stack: only the shown bar is visible, so only its shortcuts work.
    if (next && m_menuStack) m_menuStack->setCurrentWidget(next);
    static const char* const shows[] = {"TabSheet1Show", "TabSheet2Show", "TabSheet7Show"};
    runHandler(QString::fromLatin1(shows[index]));
}

void MainWindow::installViewCommands() {
    auto checked = [this](const char* item) {
        QAction* a = action(QString::fromLatin1(item));
        return a && a->isChecked();
    };
    auto setShown = [this](const char* w, bool on) {
        if (QWidget* x = widget(QString::fromLatin1(w))) x->setVisible(on);
    };
    auto uncheck = [this](const char* item) {
        if (QAction* a = action(QString::fromLatin1(item))) a->setChecked(false);
    };
    CommandRegistry& c = m_commands;
    c.add(QStringLiteral("vistoolbar1Click"), [=] { setShown("ToolBar1", checked("vistoolbar1")); });
    c.add(QStringLiteral("HTML2Click"), [=] { setShown("JvToolBar2", checked("HTML2")); });
    c.add(QStringLiteral("viscompClick"), [=] { setShown("JvPanel1", checked("viscomp")); });
    c.add(QStringLiteral("visstatusbar1Click"), [=] { setShown("StatusBar1", checked("visstatusbar1")); });
    c.add(QStringLiteral("PlugPanel1Click"), [=] { setShown("ToolBarPlugins", checked("PlugPanel1")); });
    c.add(QStringLiteral("WindowTagClick"), [=] { setShown("PanelTools", checked("WindowTag")); });
    c.add(QStringLiteral("ScriptsWindow1Click"), [=, this] {
        setShown("PanelScripts", checked("ScriptsWindow1"));
        auto* split = findChild<QSplitter*>(QStringLiteral("Splitter2"));
        QWidget* panel = widget(QStringLiteral("PanelScripts"));
        if (split && panel && panel->isVisible()) {
            const int w = qMax(panel->width(), 220);
            split->setSizes({qMax(0, split->width() - w), w});
        }
    });
    c.add(QStringLiteral("WindowLinksClick"), [=] { setShown("PanelLinks", checked("WindowLinks")); });
    c.add(QStringLiteral("BrowserVisible1Click"), [=] { setShown("Panel1", checked("BrowserVisible1")); });
    c.add(QStringLiteral("JvNavPaneToolPanel1Close"), [=] { setShown("PanelScripts", false); uncheck("ScriptsWindow1"); });
    c.add(QStringLiteral("JvNavPaneToolPanel2Close"), [=] { setShown("PanelTools", false); uncheck("WindowTag"); });
    c.add(QStringLiteral("JvXPToolButton1Click"), [=] { setShown("PanelLinks", false); uncheck("WindowLinks"); });
    c.add(QStringLiteral("JvXPToolButton2Click"), [=] { setShown("PanelInfoTag", false); });
    c.add(QStringLiteral("N192Click"), [=] { setShown("PanelHistory", true); });
    c.add(QStringLiteral("N217Click"), [=] { setShown("Panelerror", true); });
    c.add(QStringLiteral("JvXPToolButton3Click"), [=] { setShown("PanelHistory", false); });
    c.add(QStringLiteral("JvXPToolButton4Click"), [=] { setShown("Panelerror", false); });

    // Browser position: the splitter holds the inline browser and the editor.
    auto place = [this](Qt::Orientation o, bool browserFirst) {
        auto* split = findChild<QSplitter*>(QStringLiteral("Splitter3"));
        QWidget* browser = widget(QStringLiteral("Panel1"));
        if (!split || !browser) return;
        split->setOrientation(o);
        split->insertWidget(browserFirst ? 0 : 1, browser);
        split->setCollapsible(split->indexOf(m_editor->widget()), false);
    };
    c.add(QStringLiteral("N205Click"), [=] { place(Qt::Vertical, true); });
    c.add(QStringLiteral("N206Click"), [=] { place(Qt::Vertical, false); });
    c.add(QStringLiteral("N210Click"), [=] { place(Qt::Horizontal, true); });
    c.add(QStringLiteral("N211Click"), [=] { place(Qt::Horizontal, false); });

    c.add(QStringLiteral("AlwOnTop1Click"), [=, this] {
        const bool on = checked("AlwOnTop1");
        const bool visible = isVisible();
        setWindowFlag(Qt::WindowStaysOnTopHint, on);
        if (visible) show();
    });
    c.add(QStringLiteral("AlphaBlend1Click"), [this] {
        auto* dlg = new TransparencyDialog(this);
        dialogs().exec(dlg);
    });
    c.add(QStringLiteral("exit1Click"), [this] { close(); });

    // Close buttons of the panels.
    const std::pair<const char*, const char*> closers[] = {
        {"JvNavPaneToolPanel1", "JvNavPaneToolPanel1Close"}, {"JvNavPaneToolPanel2", "JvNavPaneToolPanel2Close"},
        {"JvXPToolButton1", "JvXPToolButton1Click"},         {"JvXPToolButton2", "JvXPToolButton2Click"},
        {"JvXPToolButton3", "JvXPToolButton3Click"},         {"JvXPToolButton4", "JvXPToolButton4Click"}};
    for (const auto& [button, handler] : closers) {
        if (auto* b = findChild<QToolButton*>(QString::fromLatin1(button))) {
            const QString h = QString::fromLatin1(handler);
            connect(b, &QToolButton::clicked, this, [this, h] { runHandler(h); });
        }
    }
}
