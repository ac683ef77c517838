// The main window: window state, panels, view commands, history and error console, logs.
#include "app/MainWindow.h"
#include "app/MenuTable.h"
#include "app/TransparencyDialog.h"
#include "core/CommandRegistry.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/WindowFit.h"
#include "core/Workbench.h"
#include "platform/Codec.h"
#include "support/AppHarness.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QGroupBox>
#include <QGuiApplication>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScreen>
#include <QSlider>
#include <QSplitter>
#include <QTest>

namespace {
// Turns text with bare line feeds into the bytes expected on disk. The input must not hold CRLF
// already: "\r\n" would become "\r\r\n".
QByteArray crlf(const QString& text) {
    QString t = text;
    t.replace(QLatin1String("\n"), QLatin1String("\r\n"));
    return Codec::encode1251(t);
}

// The whole expected Window.ini after a first run, in file order. In "C:\\\n" the first two
// backslashes make one and the rest is the line end. The literals join without a break, so the
// mask line reads "Mask=Страницы HTML". It has bare line feeds and goes through crlf() before
// comparing.
const char* const kDefaultWindowIni =
    "[Position]\nLeft=262\nWidth=756\nTop=234\nHeight=555\n"
    "[Visible]\nTemplates=0\nLinks=0\nTags=0\nInfoTag=0\nTemplatesV=0\nLinksV=0\nTagsV=0\nStayOnTop=0\n"
    "BrowserVisible=0\nBrowserVisible2=0\nPluginsPanel=0\n"
    "[Options]\nDirectory=C:\\\nDirectory2=C:\\\nMask=Страницы "
    "HTML\nFileListHeight=234\nBrowserH=110\nBrowserW=434\n";
} // namespace

// Each test builds its own AppHarness, prepares files in it, then calls start(). Settings and logs
// are written by stop(), so checks on saved files come after it, and a second start() on the same
// harness plays a restart. Slots ending in _data supply the rows for the slot of the same name.
class TestAppShell : public QObject {
    Q_OBJECT
private slots:
    void firstStartHasDefaults() {
        AppHarness h;
        h.start();
        MainWindow& f = h.form();
        QCOMPARE(f.size(), QSize(756, 555));
        QCOMPARE(f.pos(), QPoint(262, 234));
        // isHidden() asks about the widget's own flag, so a panel that is merely inside an unshown
        // parent would not pass as hidden.
        for (const char* w : {"PanelScripts", "PanelLinks", "PanelTools", "PanelInfoTag", "Panel1",
                              "PanelHistory", "Panelerror", "ToolBarPlugins"})
            QVERIFY2(h.widget(QString::fromLatin1(w))->isHidden(), w);
        // Panel1 is hidden at this point, so its intended size is read from properties. The
        // numbers match BrowserH=110 and BrowserW=434 in kDefaultWindowIni.
        QCOMPARE(h.widget("Panel1")->property("designHeight").toInt(), 110);
        QCOMPARE(h.widget("Panel1")->property("designWidth").toInt(), 434);
        QCOMPARE(h.widget("JvDirectoryListBox1")->property("directory").toString(), QStringLiteral("C:\\"));
        QCOMPARE(f.windowTitle(), QStringLiteral("Страница.html - Pagelor"));
        QCOMPARE(f.statusText(0), QStringLiteral("Страница.html"));
        QVERIFY(!h.editor().isModified());
        // Window.ini is written during stop(), so it can only be read after this. The comparison
        // splits it into lines, which lets a failure point at the first line that differs.
        h.stop();
        // Written at exit: every key in table order, booleans as 1/0.
        QCOMPARE(Codec::decode1251(h.readFile("Window.ini")).split(QStringLiteral("\r\n")),
                 Codec::decode1251(crlf(QString::fromUtf8(kDefaultWindowIni))).split(QStringLiteral("\r\n")));
    }

    // Opens two panels and closes one again, so the restart must bring back one hidden and one
    // shown. Restoring everything as hidden, or everything as shown, would fail either way.
    void windowStateSurvivesARestart() {
        AppHarness h;
        h.start();
        h.trigger("WindowLinks");
        h.trigger("WindowTag");
        QVERIFY(h.widget("PanelLinks")->isVisible());
        QVERIFY(h.action("WindowLinks")->isChecked());
        h.trigger("JvXPToolButton1"); // the links window's close button
        QVERIFY(h.widget("PanelLinks")->isHidden());
        QVERIFY(!h.action("WindowLinks")->isChecked());
        h.form().move(100, 120);
        h.form().resize(800, 600);
        h.stop();
        h.start();
        QVERIFY(h.widget("PanelLinks")->isHidden());
        QVERIFY(!h.action("WindowLinks")->isChecked());
        // Only the widget's own flag is asked for here, which holds whether or not its parents are
        // on screen.
        QVERIFY(!h.widget("PanelTools")->isHidden());
        QVERIFY(h.action("WindowTag")->isChecked());
        QCOMPARE(h.form().size(), QSize(800, 600));
        QCOMPARE(h.form().pos(), QPoint(100, 120));
    }

    void brokenWindowIniGivesDefaults_data() {
        QTest::addColumn<QByteArray>("content");
        // The explicit length is 17: sixteen characters and the literal's closing zero byte. The
        // file therefore holds a NUL as well as control bytes and lines without a usable key.
        QTest::newRow("garbage") << QByteArray("\x01\x02\xff[[[=\n==\nLeft\n", 17);
        // The sections and keys are right but the values are not numbers, so each one has to fall
        // back by itself. "yes" must not count as 1, which is why the links panel is expected to
        // stay hidden.
        QTest::newRow("not integers")
            << QByteArray("[Position]\r\nLeft=abc\r\nWidth=True\r\n[Visible]\r\nLinksV=yes\r\n");
        // 2097152 bytes with no line end, so a reader that works by lines meets one huge line.
        QByteArray big(2 * 1024 * 1024, 'x');
        QTest::newRow("two megabytes without lines") << big;
    }
    void brokenWindowIniGivesDefaults() {
        QFETCH(QByteArray, content);
        AppHarness h;
        h.writeFile("Window.ini", content);
        h.start();
        QCOMPARE(h.form().size(), QSize(756, 555));
        QCOMPARE(h.form().pos(), QPoint(262, 234));
        QVERIFY(h.widget("PanelLinks")->isHidden());
    }

    // Saved or default geometry that the screen cannot show is brought onto it, and saved so.
    void windowFitsTheScreen_data() {
        QTest::addColumn<QRect>("saved");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QRect>("shown");
        // Rows on this screen also go through Window.ini; the others are screens of their own.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        const int left = screen.left(), top = screen.top(), w = screen.width();
        // Smaller than the default window of 756 x 555 in both directions, so the default itself
        // must be cut to fit.
        const QRect hidpi(0, 0, 640, 450); // 1280 x 900 at a scale factor of 2
        QTest::newRow("off to the right") << QRect(left + 5000, top + 100, 700, 500) << screen
                                          << QRect(left + w - 700, top + 100, 700, 500);
        QTest::newRow("above the top")
            << QRect(left + 50, top - 400, 700, 500) << screen << QRect(left + 50, top, 700, 500);
        // Only 10 of the 700 pixels would be on the screen, so the window is moved to the left
        // edge. Its size and its top stay as saved.
        QTest::newRow("left of the screen")
            << QRect(left - 690, top + 40, 700, 500) << screen << QRect(left, top + 40, 700, 500);
        QTest::newRow("larger than the screen") << QRect(left, top, 3000, 2000) << screen << screen;
        // One unusable dimension replaces both: the saved height of 300 is valid, yet the result
        // is the full default size of 756 x 555. The position is kept.
        QTest::newRow("zero width") << QRect(left + 10, top + 10, 0, 300) << screen
                                    << QRect(left + 10, top + 10, 756, 555);
        QTest::newRow("negative height")
            << QRect(left + 20, top + 30, 500, -50) << screen << QRect(left + 20, top + 30, 756, 555);
        // 200 pixels of the width stay on the screen, which is enough to reach the window, so
        // nothing is changed. Compare the row left of the screen, where 10 pixels are not enough.
        QTest::newRow("partly beyond an edge, within reach")
            << QRect(left + w - 200, top + 100, 700, 550) << screen
            << QRect(left + w - 200, top + 100, 700, 550);
        // 756 x 555 is cut to 640 x 450. A window as large as the screen only fits at the origin,
        // so the position 262, 234 becomes 0, 0.
        QTest::newRow("default at a scale factor of 2")
            << QRect(262, 234, 756, 555) << hidpi << QRect(0, 0, 640, 450);
        QTest::newRow("fits at a scale factor of 2")
            << QRect(10, 20, 600, 400) << hidpi << QRect(10, 20, 600, 400);
        // Only the top changes: the screen is 450 high and the window 400, so the lowest top that
        // shows all of it is 450 - 400 = 50.
        QTest::newRow("beyond the bottom at a scale factor of 2")
            << QRect(10, 440, 600, 400) << hidpi << QRect(10, 50, 600, 400);
    }
    void windowFitsTheScreen() {
        QFETCH(QRect, saved);
        QFETCH(QRect, available);
        QFETCH(QRect, shown);
        // The calculation is checked first by itself, with the screen passed in, so it can be
        // tried for screens this machine does not have.
        QCOMPARE(WindowFit::fit(saved, available, MainWindow::kDefaultSize), shown);
        // The main window can only be shown on the real screen, so rows made for another one end
        // here.
        if (available != QGuiApplication::primaryScreen()->availableGeometry()) return;
        // Through Window.ini on this screen: shown so, and saved as shown.
        AppHarness h;
        // The keys stand in the order left, width, top, height, so the arguments must be given as
        // x, width, y, height. The same pattern builds the input and the expected output.
        const QString position =
            QStringLiteral("[Position]\r\nLeft=%1\r\nWidth=%2\r\nTop=%3\r\nHeight=%4\r\n");
        h.writeFile("Window.ini",
                    position.arg(saved.x()).arg(saved.width()).arg(saved.y()).arg(saved.height()).toLatin1());
        h.start();
        QCOMPARE(QRect(h.form().pos(), h.form().size()), shown);
        h.stop();
        const QString ini = Codec::decode1251(h.readFile("Window.ini"));
        QVERIFY2(ini.contains(position.arg(shown.x()).arg(shown.width()).arg(shown.y()).arg(shown.height())),
                 qPrintable(ini));
    }

    // The file holds a single key. Both the check mark and the real window flag are tested, before
    // and after the command, because either could change without the other.
    void stayOnTopFromWindowIni() {
        AppHarness h;
        h.writeFile("Window.ini", "[Visible]\r\nStayOnTop=1\r\n");
        h.start();
        QVERIFY(h.action("AlwOnTop1")->isChecked());
        QVERIFY(h.form().windowFlags() & Qt::WindowStaysOnTopHint);
        h.trigger("AlwOnTop1");
        QVERIFY(!h.action("AlwOnTop1")->isChecked());
        QVERIFY(!(h.form().windowFlags() & Qt::WindowStaysOnTopHint));
    }

    // The size the user drags the inline browser to is what Window.ini keeps.
    void draggedBrowserSizeIsKept() {
        AppHarness h;
        h.start();
        h.form().show();
        auto* split = h.find<QSplitter>("Splitter3");
        QWidget* browser = h.widget("Panel1");
        browser->show();
        // handle(1) lies between the first two widgets; handle(0) is never shown. A handle is
        // hidden while a widget beside it is hidden, so the drag has to wait until the browser
        // panel is laid out.
        QTRY_VERIFY(split->handle(1)->isVisible());
        // Drag the handle between the browser (above) and the editor down by 60 pixels.
        QWidget* handle = split->handle(1);
        const QPoint start = handle->rect().center();
        const int before = browser->height();
        QTest::mousePress(handle, Qt::LeftButton, Qt::NoModifier, start);
        // A splitter handle ignores moves without the left button held, so the event is built by
        // hand with the button in its state. sendEvent delivers it at once, before the release
        // that ends the drag.
        QMouseEvent move(QEvent::MouseMove, QPointF(start + QPoint(0, 60)),
                         handle->mapToGlobal(QPointF(start + QPoint(0, 60))), Qt::LeftButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(handle, &move);
        QTest::mouseRelease(handle, Qt::LeftButton, Qt::NoModifier, start + QPoint(0, 60));
        // Only growth is required, not exactly 60 pixels, since size limits of the widgets may
        // stop the drag earlier. The height actually reached is then the value expected in the
        // file.
        QTRY_VERIFY(browser->height() > before);
        const int dragged = browser->height();
        h.stop();
        // The line end is part of the search, so a height of 170 does not match a line that says
        // 1705.
        QVERIFY2(Codec::decode1251(h.readFile("Window.ini"))
                     .contains(QStringLiteral("BrowserH=%1\r\n").arg(dragged)),
                 qPrintable(Codec::decode1251(h.readFile("Window.ini"))));
    }

    // Widget 0 of the splitter is on the left or at the top, widget 1 on the right or at the
    // bottom. Orientation and index together therefore identify each position.
    void browserPositionIsNotKept() {
        AppHarness h;
        h.start();
        auto* split = h.find<QSplitter>("Splitter3");
        h.trigger("N210"); // left
        QCOMPARE(split->orientation(), Qt::Horizontal);
        QCOMPARE(split->widget(0), h.widget("Panel1"));
        h.trigger("N211"); // right
        QCOMPARE(split->widget(1), h.widget("Panel1"));
        h.trigger("N206"); // bottom
        QCOMPARE(split->orientation(), Qt::Vertical);
        QCOMPARE(split->widget(1), h.widget("Panel1"));
        // Leaves the browser on the left just before the exit, so the position at the top found
        // after the restart cannot come from the last state.
        h.trigger("N210");
        h.stop();
        h.start();
        // Looked up again, because a pointer taken before the restart may no longer be valid.
        split = h.find<QSplitter>("Splitter3");
        QCOMPARE(split->orientation(), Qt::Vertical);
        QCOMPARE(split->widget(0), h.widget("Panel1"));
    }

    // Each row names a menu item, the widget it switches and whether that widget is shown on a
    // first start. Bars and panels begin in different states, so both directions of the switch are
    // covered.
    void viewTogglesFollowTheirCheckMarks_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("widget");
        QTest::addColumn<bool>("startsVisible");
        QTest::newRow("tool bar") << "vistoolbar1"
                                  << "ToolBar1" << true;
        QTest::newRow("html bar") << "HTML2"
                                  << "JvToolBar2" << true;
        QTest::newRow("components") << "viscomp"
                                    << "JvPanel1" << true;
        QTest::newRow("status bar") << "visstatusbar1"
                                    << "StatusBar1" << true;
        QTest::newRow("plugin bar") << "PlugPanel1"
                                    << "ToolBarPlugins" << false;
        QTest::newRow("tools") << "WindowTag"
                               << "PanelTools" << false;
        QTest::newRow("templates") << "ScriptsWindow1"
                                   << "PanelScripts" << false;
        QTest::newRow("links") << "WindowLinks"
                               << "PanelLinks" << false;
        QTest::newRow("inline browser") << "BrowserVisible1"
                                        << "Panel1" << false;
    }
    void viewTogglesFollowTheirCheckMarks() {
        QFETCH(QString, item);
        QFETCH(QString, widget);
        QFETCH(bool, startsVisible);
        AppHarness h;
        h.start();
        // The state before the command is checked first. Otherwise a widget that was already in
        // the wrong state could look as if the command had switched it.
        QCOMPARE(!h.widget(widget)->isHidden(), startsVisible);
        QCOMPARE(h.action(item)->isChecked(), startsVisible);
        QVERIFY(h.trigger(item));
        QCOMPARE(h.action(item)->isChecked(), !startsVisible);
        QCOMPARE(!h.widget(widget)->isHidden(), !startsVisible);
        // Switching parts of the window must leave no line in the history, unlike the editing
        // commands in historyPanelNumbersLines.
        QVERIFY(h.history().isEmpty());
    }

    void transparencyDialog() {
        AppHarness h;
        h.start();
        // The answer has to be set up before the command is triggered, since the dialog runs
        // within that call. The lambda then works the controls as a user would.
        h.dialogs().answerExec([&](QDialog* d) {
            auto* check = d->findChild<QCheckBox*>("CheckBox1");
            auto* track = d->findChild<QSlider*>("TrackBar1");
            auto* group = d->findChild<QGroupBox*>("GroupBox1");
            if (track->isEnabled() || check->isChecked() || track->value() != 255) return -1;
            check->click();
            track->setValue(0);
            // The main window follows the slider at once, before the dialog is closed: 255 is
            // fully opaque and 0 gives an opacity of 0.0.
            if (h.form().windowOpacity() != 0.0) return -2;
            if (group->title() != QStringLiteral("Прозрачность (0)") ||
                track->toolTip() != QStringLiteral("0"))
                return -3;
            static_cast<TransparencyDialog*>(d)->cancelOpacity(); // Отмена
            return int(d->result());
        });
        h.trigger("AlphaBlend1");
        QCOMPARE(h.dialogs().asked("exec").size(), 1);
        // The slider was left at 0, so an opacity of 1.0 shows that cancelling restored the
        // window.
        QCOMPARE(h.form().windowOpacity(), 1.0);
        // Made anew at every use, and freed after it.
        QTRY_VERIFY(!h.form().findChild<TransparencyDialog*>());
    }

    // The three commands run while the panel is still hidden, so the list must be filled with
    // earlier entries and not only with those made after it is opened.
    void historyPanelNumbersLines() {
        AppHarness h;
        h.start();
        h.setText(QStringLiteral("abc def"));
        h.trigger("selectAll1");
        h.trigger("copy1");
        h.trigger("SelWord1");
        QVERIFY(h.widget("PanelHistory")->isHidden());
        h.trigger("N192");
        QVERIFY(h.widget("PanelHistory")->isVisible());
        h.trigger("N192"); // never hides it
        QVERIFY(h.widget("PanelHistory")->isVisible());
        auto* hlb = h.find<QListWidget>("HLB");
        // Exactly three rows also means that setText and opening the panel add no entries of their
        // own.
        QCOMPARE(hlb->count(), 3);
        QCOMPARE(hlb->item(0)->text(), QStringLiteral("1. Выделение текста"));
        QCOMPARE(hlb->item(1)->text(), QStringLiteral("2. Копирование текста"));
        QCOMPARE(hlb->item(2)->text(), QStringLiteral("3. Выделение слова"));
        h.trigger("JvXPToolButton3");
        QVERIFY(h.widget("PanelHistory")->isHidden());
    }

    void errorConsoleShowsItselfAndDoubleClickShowsTheText() {
        AppHarness h;
        h.start();
        QVERIFY(h.widget("Panelerror")->isHidden());
        // Nothing opens the panel explicitly: the reports alone must make it visible.
        h.form().errors().report(QStringLiteral("Первая ошибка"));
        h.form().errors().report(QStringLiteral("Вторая ошибка"));
        QVERIFY(h.widget("Panelerror")->isVisible());
        auto* list = h.find<QListWidget>("ERRORLIST");
        // The second row is made current and also passed as the clicked item, so the two agree.
        // With two different errors in the list, showing the first one would fail the check.
        list->setCurrentRow(1);
        QMetaObject::invokeMethod(list, "itemDoubleClicked", Q_ARG(QListWidgetItem*, list->item(1)));
        QCOMPARE(h.dialogs().messages(), QStringList{QStringLiteral("Вторая ошибка")});
        h.trigger("JvXPToolButton4");
        QVERIFY(h.widget("Panelerror")->isHidden());
    }

    void logsAreWrittenAtExitForThatRunOnly() {
        AppHarness h;
        h.start();
        h.form().history().append(QStringLiteral("Первый запуск"));
        h.stop();
        QCOMPARE(h.readFile("HistoryLogs.log"), Codec::encode1251(QStringLiteral("Первый запуск\r\n")));
        QCOMPARE(h.readFile("Errors.log"), QByteArray());
        h.start();
        // Uses a different text from the first run. The exact comparison after stop() would fail
        // if the file were appended to, since it would then hold both lines.
        h.form().history().append(QStringLiteral("Второй"));
        h.form().errors().report(QStringLiteral("Ошибка"));
        h.stop();
        QCOMPARE(h.readFile("HistoryLogs.log"), Codec::encode1251(QStringLiteral("Второй\r\n")));
        QCOMPARE(h.readFile("Errors.log"), Codec::encode1251(QStringLiteral("Ошибка\r\n")));
    }

    // Window.ini that cannot be written: the reason is shown and the logs are not written.
    void failedWindowStateWriteIsReported() {
        AppHarness h;
        // A folder with the file's name can be neither read nor written as a file, whichever user
        // runs the test, which permissions would not guarantee.
        QDir().mkpath(h.path("Window.ini")); // a folder where the file should go
        h.start();
        QCOMPARE(h.dialogs().messages().size(), 1); // not read either
        // Drops the message from the failed read at start, so the count after stop() covers the
        // failed write alone.
        h.dialogs().clear();
        h.form().history().append(QStringLiteral("Строка"));
        h.stop();
        const QStringList shown = h.dialogs().messages();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.first().contains(QStringLiteral("Window.ini")));
        QVERIFY(!h.fileExists("HistoryLogs.log"));
        QVERIFY(!h.fileExists("Errors.log"));
    }

    // An item whose handler nobody implements stays disabled, whatever enables it.
    void unimplementedItemsStayDisabled() {
        AppHarness h;
        h.start();
        // Any item whose handler nobody registered (yet).
        QAction* a = nullptr;
        // Searches the menu table for a row that names a handler missing from the command registry
        // and whose action is visible. The pointer is reset after each unsuitable row, so it is
        // non-null after the loop only if one was found.
        for (const MenuTable::Row& r : MenuTable::rows()) {
            const QString handler = MenuTable::handler(r);
            if (handler.isEmpty() || h.wb().commands().has(handler)) continue;
            a = h.action(QString::fromLatin1(r.name));
            if (a && a->isVisible()) break;
            a = nullptr;
        }
        // With every handler registered there is nothing to test, so the test is skipped instead
        // of failing.
        if (!a) QSKIP("every menu item has its handler");
        QVERIFY(!a->isEnabled());
        a->setEnabled(true);
        QVERIFY(!a->isEnabled());
        // The counterpart: an item with a handler must still be able to go off and on again, so
        // the block cannot simply apply to all items.
        QAction* undo = h.action("undo1");
        undo->setEnabled(false);
        undo->setEnabled(true);
        QVERIFY(undo->isEnabled());
    }

    // Page 0 belongs to JvMainMenu1 and page 2 to JvMainMenu3. Going back to page 0 checks that
    // the first bar returns and was not just hidden for good.
    void menuBarsFollowThePage() {
        AppHarness h;
        h.start();
        auto* tabs = h.find<QTabWidget>("PageControl1");
        QMenuBar* source = h.form().menuBarFor("JvMainMenu1");
        QVERIFY(source && source->isVisible());
        tabs->setCurrentIndex(2);
        QVERIFY(!source->isVisible());
        QVERIFY(h.form().menuBarFor("JvMainMenu3")->isVisible());
        tabs->setCurrentIndex(0);
        QVERIFY(source->isVisible());
    }

    void topLevelMenusInOrder() {
        AppHarness h;
        h.start();
        QStringList captions;
        for (QAction* a : h.form().menuBarFor("JvMainMenu1")->actions())
            captions << a->text();
        // The list is in its own parentheses because the macro would otherwise take the commas
        // inside the braces as separators between its arguments.
        QCOMPARE(captions, (QStringList{"Файл", "Правка", "Вид", "Вставка", "Стиль", "Проект", "Средства",
                                        "Опции", "Помощь"}));
    }

    // An empty last column means the item must have no shortcut at all, as for "N93".
    void menuItemsHaveTheirCaptionsAndShortcuts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("shortcut");
        QTest::newRow("undo") << "undo1"
                              << "Отменить"
                              << "Ctrl+Z";
        QTest::newRow("redo") << "redo1"
                              << "Вернуть"
                              << "Ctrl+Alt+Z";
        QTest::newRow("cut") << "cut1"
                             << "Вырезать"
                             << "Ctrl+X";
        QTest::newRow("delete") << "delete1"
                                << "Удалить"
                                << "Ctrl+D";
        QTest::newRow("find") << "find1"
                              << "Найти..."
                              << "Ctrl+F";
        QTest::newRow("find next") << "findnext1"
                                   << "Найти далее"
                                   << "F3";
        QTest::newRow("replace") << "replace1"
                                 << "Заменить..."
                                 << "Ctrl+Alt+R";
        QTest::newRow("go to") << "N93"
                               << "Перейти..."
                               << "";
        QTest::newRow("delete line") << "Delline1"
                                     << "Удалить строку"
                                     << "Ctrl+Y";
        QTest::newRow("clear") << "clear1"
                               << "Очистить"
                               << "Ctrl+W";
        QTest::newRow("select word") << "SelWord1"
                                     << "Выделить слово"
                                     << "Alt+A";
        QTest::newRow("select all") << "selectAll1"
                                    << "Выделить все"
                                    << "Ctrl+A";
        QTest::newRow("end of text") << "EndText1"
                                     << "В конец текста"
                                     << "Ctrl+End";
        QTest::newRow("templates window") << "ScriptsWindow1"
                                          << "Окно шаблонов"
                                          << "F7";
        QTest::newRow("links window") << "WindowLinks"
                                      << "Окно ссылок"
                                      << "F4";
        QTest::newRow("history") << "N192"
                                 << "История событий"
                                 << "";
        QTest::newRow("console") << "N217"
                                 << "Консоль ошибок"
                                 << "";
        QTest::newRow("stay on top") << "AlwOnTop1"
                                     << "Поверх всех окон"
                                     << "";
        QTest::newRow("transparency") << "AlphaBlend1"
                                      << "Прозрачность..."
                                      << "";
        QTest::newRow("read only") << "Readonly1"
                                   << "Только чтение"
                                   << "";
        QTest::newRow("exit") << "exit1"
                              << "Выход"
                              << "Alt+F4";
    }
    void menuItemsHaveTheirCaptionsAndShortcuts() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, shortcut);
        AppHarness h;
        h.start();
        QAction* a = h.action(name);
        QVERIFY2(a, qPrintable(name));
        QCOMPARE(a->text(), caption);
        // PortableText always spells keys in the same way, so the comparison does not depend on
        // the platform or the language.
        QCOMPARE(a->shortcut().toString(QKeySequence::PortableText), shortcut);
        // An item without a registered handler stays disabled, so this also shows that every item
        // in the rows has one.
        QVERIFY(a->isEnabled());
    }
};

QTEST_MAIN(TestAppShell)
#include "tst_app_shell.moc"
