// Commands: the registry and its owners, the tables against what is registered, one action per
// command shared by menu items, aliases and tool buttons, typed hooks, lookups by name.
#include "app/CommandButton.h"
#include "app/ContextMenuTable.h"
#include "app/MainWindow.h"
#include "app/MenuTable.h"
#include "app/ToolBarTable.h"
#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/EditorSurface.h"
#include "core/Hook.h"
#include "core/SettingsView.h"
#include "insert/CommandTable.h"
#include "settings/CommandModes.h"
#include "support/AppHarness.h"

#include <QAction>
#include <QDialog>
#include <QListWidget>
#include <QSignalSpy>
#include <QTabWidget>
#include <QToolBar>
#include <Qsci/qsciscintilla.h>
#include <QtTest>

namespace {

// Handlers the tables name that no subsystem implements yet: their items stay disabled. Remove
// a name once its handler is registered (the test says which).
// clang-format off
const QStringList kNotBuiltYet = {
};
// clang-format on

// Names the code runs (or wires) by name that no table names.
QStringList knownHooks() {
    // clang-format off
    const QLatin1String runByName[] = {
        Ids::N135Click, Ids::RefreshFileName, Ids::TabSheet1Show,
        Ids::TabSheet2Show, Ids::TabSheet7Show, Ids::FreePluginBar,
        Ids::PageWizardShow, Ids::PageWizardOpenMode, Ids::PageWizardNewPageMode,
        Ids::TextViewFromPreview, Ids::InlineBrowserRefresh, Ids::PreviewShowPageText,
        Ids::Flash1ClickWizard,
        Ids::CreateAbout, Ids::CreateLinkF, Ids::CreateImageF,
        Ids::CreatePageWizardF, Ids::CreateNewForTemplateF, Ids::CreateProjectF,
        Ids::CreateGroupF, Ids::ApplyShellIntegration, Ids::UndoShellIntegration,
        Ids::PluginsLoadAtStart, Ids::PluginsUnloadAll,
    };
    // clang-format on
    QStringList out;
    for (QLatin1String id : runByName)
        out << id;
    // The close buttons of the panels, wired by the main window itself.
    out << "JvNavPaneToolPanel1Close"
        << "JvNavPaneToolPanel2Close"
        << "JvXPToolButton1Click"
        << "JvXPToolButton2Click"
        << "JvXPToolButton3Click"
        << "JvXPToolButton4Click";
    return out;
}

// Every handler the menu, context-menu and tool-bar tables name, and the wizard dialogs the
// markup table runs by name.
QSet<QString> tableHandlers() {
    QSet<QString> out;
    for (const MenuTable::Row& r : MenuTable::rows())
        out << MenuTable::handler(r);
    for (const MenuTable::Row& r : ContextMenuTable::rows())
        out << MenuTable::handler(r);
    for (const ToolBarTable::Button& b : ToolBarTable::buttons())
        out << ToolBarTable::ownHandler(b);
    for (const CommandTable::Row& r : CommandTable::rows())
        if (r.wizard && *r.wizard) out << QString::fromLatin1(r.wizard);
    out.remove(QString());
    return out;
}

// The handler of a main-menu item.
QString menuHandler(const char* item) {
    for (const MenuTable::Row& r : MenuTable::rows())
        if (qstrcmp(r.name, item) == 0) return MenuTable::handler(r);
    return {};
}

// Records what the wiring reports (a missing component, a handler registered twice).
struct WiringLog {
    static inline QStringList lines;
    static inline QtMessageHandler previous = nullptr;
    WiringLog() {
        lines.clear();
        previous =
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext& c, const QString& msg) {
                if (type >= QtWarningMsg && c.category &&
                    QLatin1String(c.category) == QLatin1String("pagelor.wiring"))
                    lines << msg;
                previous(type, c, msg);
            });
    }
    ~WiringLog() { qInstallMessageHandler(previous); }
};

CommandButton* button(AppHarness& h, const char* name) {
    return h.find<CommandButton>(QString::fromLatin1(name));
}

// The syntax check needs highlighting on; the real settings dialog would show itself for it.
class SyntaxOn : public SettingsView {
public:
    bool syntaxEnabled() const override { return true; }
};

} // namespace

class TestAppCommands : public QObject {
    Q_OBJECT
private slots:
    void registryKeepsHandlersWhileTheirContextLives();
    void hookIsEmptyOnceItsOwnerIsGone();
    void tablesAndRegistryAgree();
    void itemsNamedByTheSettingsExist();
    void startUpReportsNoWiringFault();
    void handlerComingAndGoingEnablesItsItems();
    void buttonsAndAliasesShowTheirCommand();
    void buttonKeepsItsOwnCaptionHintAndIcon();
    void hiddenItemKeepsItsCommandEnabled();
    void shortcutStaysWithThePageOfItsMenu();
    void f2RunsTheSyntaxCheckOnce();
    void lookupsStayInTheMainWindowAndReportAMiss();
};

void TestAppCommands::registryKeepsHandlersWhileTheirContextLives() {
    CommandRegistry r;
    QSignalSpy changed(&r, &CommandRegistry::changed);
    int first = 0, second = 0;
    auto owner = std::make_unique<QObject>();
    QVERIFY(r.add(QStringLiteral("bold1Click"), owner.get(), [&] { ++first; }));
    QCOMPARE(changed.size(), 1);
    // A second registration is a fault: reported, and the first handler stays.
    QObject other;
    QTest::ignoreMessage(QtWarningMsg, "handler bold1Click is registered twice; the second is ignored");
    QVERIFY(!r.add(QStringLiteral("bold1Click"), &other, [&] { ++second; }));
    QVERIFY(r.run(QStringLiteral("bold1Click")));
    QCOMPARE(first, 1);
    QCOMPARE(second, 0);
    // Without a context nobody could drop it.
    QTest::ignoreMessage(QtWarningMsg, "handler italic1Click has no context object; not registered");
    QVERIFY(!r.add(QStringLiteral("italic1Click"), nullptr, [] {}));
    QVERIFY(!r.has(QStringLiteral("italic1Click")));
    // The handler goes with its context; the other object's death drops nothing.
    owner.reset();
    QVERIFY(!r.has(QStringLiteral("bold1Click")));
    QVERIFY(!r.run(QStringLiteral("bold1Click")));
    QCOMPARE(changed.size(), 2);
    QCOMPARE(changed.last().first().toString(), QStringLiteral("bold1Click"));
    // A handler may destroy its own context while it runs.
    auto* self = new QObject;
    QVERIFY(r.add(QStringLiteral("exit1Click"), self, [self] { delete self; }));
    QVERIFY(r.run(QStringLiteral("exit1Click")));
    QVERIFY(!r.has(QStringLiteral("exit1Click")));
}

void TestAppCommands::hookIsEmptyOnceItsOwnerIsGone() {
    Hook<bool(const QString&)> hook;
    QVERIFY(!hook);
    auto owner = std::make_unique<QObject>();
    hook.set(owner.get(), [](const QString& path) { return path.endsWith(QStringLiteral(".html")); });
    QVERIFY(hook);
    QVERIFY(hook(QStringLiteral("a.html")));
    QVERIFY(!hook(QStringLiteral("a.txt")));
    owner.reset();
    QVERIFY(!hook);
    hook.set(nullptr, [](const QString&) { return true; });
    QVERIFY(!hook); // an owner is required
}

// Every handler a table names is registered or listed as not built yet, and stays disabled
// then; every registered name is named by a table or is a known hook.
void TestAppCommands::tablesAndRegistryAgree() {
    AppHarness h;
    h.start();
    const CommandRegistry& registry = h.form().commands();
    const QSet<QString> named = tableHandlers();
    const QStringList hooks = knownHooks();
    for (const QString& handler : named) {
        const bool notBuilt = kNotBuiltYet.contains(handler);
        if (registry.has(handler))
            QVERIFY2(!notBuilt, qPrintable(handler + " is built: take it off the list"));
        else if (!handler.endsWith(QLatin1String("Wizard")))
            QVERIFY2(notBuilt, qPrintable(handler + " is not registered"));
    }
    for (const QString& handler : kNotBuiltYet)
        QVERIFY2(named.contains(handler), qPrintable(handler + " is named by no table"));
    for (const QString& name : registry.names())
        QVERIFY2(named.contains(name) || hooks.contains(name),
                 qPrintable(name + " is named by no table and no hook"));

    // Not built: the command, its aliases and its buttons are disabled, whatever enables them.
    const CommandActions& commands = h.form().commandActions();
    QList<QAction*> items;
    for (const auto* rows : {&MenuTable::rows(), &ContextMenuTable::rows()})
        for (const MenuTable::Row& r : *rows)
            if (kNotBuiltYet.contains(MenuTable::handler(r))) items << h.action(QString::fromLatin1(r.name));
    QVERIFY(items.size() >= kNotBuiltYet.size() / 2);
    for (QAction* a : std::as_const(items)) {
        QVERIFY2(a, "a table item is missing");
        a->setVisible(true); // a hidden action reports itself disabled anyway
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        a->setEnabled(true);
        QVERIFY2(!a->isEnabled(), qPrintable(a->objectName()));
        QVERIFY2(!commands.isEnabled(commands.commandOf(a)), qPrintable(a->objectName()));
    }
    for (const ToolBarTable::Button& b : ToolBarTable::buttons()) {
        if (b.separator) continue;
        CommandButton* btn = button(h, b.name);
        QVERIFY2(btn, b.name);
        if (b.menuOnly) {
            QVERIFY2(!btn->command() && btn->isEnabled(), b.name);
            continue;
        }
        QVERIFY2(btn->command(), b.name);
        // A button shows its menu item's command, not a copy of it.
        if (*b.item) QCOMPARE(btn->command(), commands.commandOf(h.action(QString::fromLatin1(b.item))));
        const QString handler = *b.item ? menuHandler(b.item) : ToolBarTable::ownHandler(b);
        QVERIFY2(!handler.isEmpty(), b.name);
        if (!registry.has(handler)) QVERIFY2(!btn->isEnabled(), b.name);
        QCOMPARE(btn->isEnabled(), commands.isEnabled(btn->command()));
    }
}

// The command modes and the insertion groups reach main-window items by name; so does the
// code through the ids it names.
void TestAppCommands::itemsNamedByTheSettingsExist() {
    AppHarness h;
    h.start();
    auto exists = [&](const QString& name) { return h.wb().findAction(name) || h.wb().findWidget(name); };
    QStringList names;
    for (const CommandModes::ModeItem& it : CommandModes::modeItems())
        names << QString::fromLatin1(it.name);
    for (const CommandModes::Group& g : CommandModes::groups()) {
        for (const char* n : g.shown)
            names << QString::fromLatin1(n);
        for (const char* n : g.enabled)
            names << QString::fromLatin1(n);
    }
    for (QLatin1String id : {Ids::Memo1, Ids::StatusBar1, Ids::PageControl2, Ids::JvToolBar2, Ids::JvPanel1,
                             Ids::save1, Ids::Print1, Ids::properties1, Ids::RefreshSyntax1, Ids::syntpods1,
                             Ids::Readonly1, Ids::StandPM, Ids::ToolButtonSyntax})
        names << id;
    for (const QString& n : std::as_const(names))
        QVERIFY2(exists(n), qPrintable(n));
    for (QLatin1String bar : {Ids::JvMainMenu1, Ids::JvMainMenu2, Ids::JvMainMenu3})
        QVERIFY2(h.form().menuBarFor(bar), bar.data());
    for (QLatin1String menu : {Ids::JvPopupMenuSel, Ids::JvPopupMenuUnsel})
        QVERIFY2(h.wb().findMenu(menu), menu.data());
}

void TestAppCommands::startUpReportsNoWiringFault() {
    WiringLog log;
    AppHarness h;
    h.start();
    auto* pages = h.find<QTabWidget>("PageControl1");
    for (int i : {1, 2, 0})
        pages->setCurrentIndex(i);
    h.stop();
    QCOMPARE(WiringLog::lines, QStringList());
}

void TestAppCommands::handlerComingAndGoingEnablesItsItems() {
    AppHarness h;
    h.start();
    QAction* item = h.action("N164");  // "Сохранить как шаблон..."
    QAction* alias1 = h.action("N28"); // ... in the context menu of the page tabs
    QAction* about = h.action("about1");
    QAction* alias2 = h.action("N201"); // "О программе" of the text page's menu bar
    QVERIFY(item && alias1 && about && alias2);
    QVERIFY(item->isEnabled() && about->isEnabled());
    // The program's handlers go: their items go dark with them.
    QVERIFY(h.form().commands().remove(QStringLiteral("N164Click")));
    QVERIFY(h.form().commands().remove(QStringLiteral("about1Click")));
    QVERIFY(!h.form().commands().remove(QStringLiteral("about1Click")));
    QVERIFY(!item->isEnabled() && !alias1->isEnabled() && !about->isEnabled() && !alias2->isEnabled());
    int runs = 0;
    {
        QObject owner;
        h.form().commands().add(QStringLiteral("N164Click"), &owner, [&] { ++runs; });
        h.form().commands().add(QStringLiteral("about1Click"), &owner, [&] { runs += 10; });
        QVERIFY(item->isEnabled() && alias1->isEnabled() && about->isEnabled() && alias2->isEnabled());
        QVERIFY(h.trigger("N28"));
        QVERIFY(h.trigger("N164"));
        QVERIFY(h.trigger("N201"));
        QCOMPARE(runs, 12);
    }
    QVERIFY(!item->isEnabled() && !alias1->isEnabled() && !about->isEnabled() && !alias2->isEnabled());
    QVERIFY(!h.trigger("N28"));
    QCOMPARE(runs, 12);
}

// The menu item, its context-menu aliases and its tool button are one command.
void TestAppCommands::buttonsAndAliasesShowTheirCommand() {
    AppHarness h;
    h.start();
    QAction* bold = h.action("bold1");
    QAction* popup = h.action("N2");
    CommandButton* btn = button(h, "ToolButton50");
    QVERIFY(bold && popup && btn);
    QCOMPARE(btn->command(), bold);
    QCOMPARE(h.form().commandActions().commandOf(popup), bold);
    bold->setEnabled(false);
    QVERIFY(!popup->isEnabled() && !btn->isEnabled());
    popup->setEnabled(true); // an alias shows its command's state
    QVERIFY(!popup->isEnabled());
    bold->setEnabled(true);
    QVERIFY(popup->isEnabled() && btn->isEnabled());

    // Each way runs the handler once.
    for (const char* way : {"ToolButton50", "N2", "bold1"}) {
        h.setText(QStringLiteral("x"));
        h.editor().selectAll();
        const int before = h.history().size();
        QVERIFY2(h.trigger(QString::fromLatin1(way)), way);
        QCOMPARE(h.text(), QStringLiteral("<B>x</B>"));
        QCOMPARE(h.history().size(), before + 1);
    }

    // A button whose command has no menu item has an action of its own.
    CommandButton* find = button(h, "ToolButton13");
    QVERIFY(find && find->command() && find->command()->objectName() == QStringLiteral("ToolButton13"));
    QVERIFY(!h.action("ToolButton13")); // not a menu item
    QVERIFY(find->isEnabled());
}

void TestAppCommands::buttonKeepsItsOwnCaptionHintAndIcon() {
    AppHarness h;
    h.start();
    QAction* item = h.action("cedit");
    CommandButton* btn = button(h, "JvSpeedButton2");
    QVERIFY(item && btn);
    QCOMPARE(item->text(), QStringLiteral("Строка ввода"));
    const QString text = btn->text(), tip = btn->toolTip(), status = btn->statusTip();
    QCOMPARE(tip, QStringLiteral("Поле ввода текста"));
    QVERIFY(!btn->icon().isNull());
    const qint64 icon = btn->icon().cacheKey();
    item->setEnabled(false);
    item->setText(QStringLiteral("Другое"));
    item->setEnabled(true);
    QCOMPARE(btn->text(), text);
    QCOMPARE(btn->toolTip(), tip);
    QCOMPARE(btn->statusTip(), status);
    QCOMPARE(btn->icon().cacheKey(), icon);
    QVERIFY(btn->isEnabled());
}

// Qt reports a hidden action disabled; the command behind a hidden item is not.
void TestAppCommands::hiddenItemKeepsItsCommandEnabled() {
    AppHarness h;
    h.start();
    QAction* refresh = h.action("RefreshSyntax1");
    CommandButton* btn = button(h, "ToolButtonSyntax");
    QVERIFY(refresh && btn && btn->isEnabled());
    // Hidden at start: the button only, not its menu item.
    auto* bar = h.find<QToolBar>("ToolBar1");
    QAction* slot = nullptr;
    for (QAction* a : bar->actions())
        if (bar->widgetForAction(a) == btn) slot = a;
    QVERIFY(slot && !slot->isVisible() && refresh->isVisible());
    refresh->setVisible(false); // a command mode hides the menu item
    QVERIFY(btn->isEnabled());
    refresh->setVisible(true);
    QVERIFY(btn->isEnabled() && refresh->isEnabled());
    // Never shown, yet its shortcut works through a stand-in.
    auto* standIn = h.find<QAction>("Enter1Shortcut");
    QVERIFY(standIn && standIn->isEnabled());
    QVERIFY(!h.action("Enter1")->isVisible());
}

// A tool bar shows on every page; a command's shortcut works only while its menu bar does.
void TestAppCommands::shortcutStaysWithThePageOfItsMenu() {
    AppHarness h;
    h.start();
    h.setText(QStringLiteral("x"));
    h.editor().selectAll();
    auto* pages = h.find<QTabWidget>("PageControl1");
    pages->setCurrentIndex(2); // the text page
    h.form().activateWindow();
    QWidget* memo = h.widget("MemoText");
    memo->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&h.form()));
    QVERIFY(button(h, "ToolButton50")->isVisible());
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : memo, Qt::Key_B,
                    Qt::ControlModifier);
    QApplication::processEvents();
    QCOMPARE(h.text(), QStringLiteral("x"));
    pages->setCurrentIndex(0);
    h.editor().widget()->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_B, Qt::ControlModifier);
    QApplication::processEvents();
    QCOMPARE(h.text(), QStringLiteral("<B>x</B>"));
}

// The item's F2 runs the check on the press; the release in the editor must not run it again.
void TestAppCommands::f2RunsTheSyntaxCheckOnce() {
    AppHarness h;
    h.start();
    SyntaxOn syntax;
    h.form().setSettings(&syntax);
    h.form().activateWindow();
    h.editor().widget()->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&h.form()));
    h.dialogs().clear();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QApplication::processEvents();
    QCOMPARE(h.history().count(QStringLiteral("Проверка синтаксиса")), 1);
    QCOMPARE(h.dialogs().messages(), QStringList{QStringLiteral("Проверка синтаксиса завершена")});
    // With the item hidden its shortcut is gone, and the release runs the check.
    h.action("RefreshSyntax1")->setVisible(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
    QApplication::processEvents();
    QCOMPARE(h.history().count(QStringLiteral("Проверка синтаксиса")), 2);
    h.form().setSettings(nullptr);
}

void TestAppCommands::lookupsStayInTheMainWindowAndReportAMiss() {
    AppHarness h;
    h.start();
    // A dialog of the main window reuses a name of the main window and has names of its own.
    auto* dialog = new QDialog(&h.form());
    auto* own = new QListWidget(dialog);
    own->setObjectName(QStringLiteral("UserListBox"));
    auto* memo = new QListWidget(dialog);
    memo->setObjectName(QStringLiteral("ScriptMemo"));
    QWidget* user = h.wb().findWidget(QStringLiteral("UserListBox"));
    QVERIFY(user && user != own && user->window() == &h.form());
    QVERIFY(!h.wb().findWidget(QStringLiteral("ScriptMemo")));
    QTest::ignoreMessage(QtWarningMsg, "no component ScriptMemo in the main window");
    QVERIFY(!h.wb().widget(QStringLiteral("ScriptMemo")));
    QTest::ignoreMessage(QtWarningMsg, "no component save2 in the main window");
    QVERIFY(!h.wb().action(QStringLiteral("save2")));
    delete dialog;
}

QTEST_MAIN(TestAppCommands)
#include "tst_app_commands.moc"
