// Plugins: the load at start and by "Загрузить", the items and buttons of their commands, the
// page "Плагины", unloading by "Отключить" and at exit, and files that are no plugin.
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "settings/plugins/PluginBar.h"
#include "settings/plugins/PluginLibrary.h"
#include "settings/plugins/PluginManager.h"
#include "support/AppHarness.h"
#include "support/EnvGuard.h"
#include "tst_settings_fixture.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <algorithm>

using namespace SettingsTest;

namespace {
// The build directory macro must expand to a string literal, because it is joined to the rest of
// the path by literal concatenation at compile time.
const QString kSample = QStringLiteral(PAGELOR_BUILD_DIR "/Plugins/SamplePlugin.so");
QString fixture(const char* name) {
    return QStringLiteral(PAGELOR_BUILD_DIR "/test-plugins/") + QLatin1String(name) + QStringLiteral(".so");
}

// Puts a plugin file into the AppDir's Plugins/ under a name of its own.
bool putPlugin(AppHarness& h, const QString& from, const QString& name) {
    // A source that cannot be opened gives false before anything is written. Working on a copy
    // gives each harness a library path of its own, which mapped() can then look for.
    QFile f(from);
    return f.open(QIODevice::ReadOnly) && h.writeFile(QStringLiteral("Plugins/") + name, f.readAll());
}

QListWidget* pluginList() {
    return opt<QListWidget>("clbPlugins");
}
// The result is empty both when the list widget is not found and when it has no rows, so the
// function can be polled while the program is still starting.
QStringList listed() {
    QStringList out;
    if (QListWidget* l = pluginList())
        for (int i = 0; i < l->count(); ++i)
            out << l->item(i)->text();
    return out;
}
// QVERIFY2 returns from this helper only: a missing button marks the test as failed, yet the
// caller goes on to its next line. click() delivers its signal before it returns, so callers check
// direct effects straight away.
void press(const char* button) {
    auto* b = opt<QPushButton>(button);
    QVERIFY2(b, button);
    b->click();
}

// What follows the last utility item in "Средства": the plugin commands.
QList<QAction*> pluginItems(AppHarness& h) {
    QMenu* menu = h.wb().findMenu(QStringLiteral("ToolsOther1"));
    if (!menu) return {};
    const QList<QAction*> all = menu->actions();
    // The plugin commands have no marker of their own here; they are recognised by position, as
    // whatever comes after the action named u4. A separator placed there would be counted too.
    const auto u4 = std::find_if(all.begin(), all.end(), [](QAction* a) { return a->objectName() == "u4"; });
    return u4 == all.end() ? QList<QAction*>() : QList<QAction*>(u4 + 1, all.end());
}
QList<QToolButton*> pluginButtons(AppHarness& h) {
    auto* bar = h.find<PluginBar>(QStringLiteral("PluginBar"));
    QList<QToolButton*> out = bar ? bar->findChildren<QToolButton*>() : QList<QToolButton*>();
    // findChildren follows the object tree, not the screen. Sorting by x makes first(), last() and
    // the indexes used in the tests mean left to right.
    std::sort(out.begin(), out.end(), [](QToolButton* a, QToolButton* b) { return a->x() < b->x(); });
    return out;
}
QList<int> lefts(const QList<QToolButton*>& buttons) {
    QList<int> out;
    for (QToolButton* b : buttons)
        out << b->x();
    return out;
}

// Whether a library is mapped into this process.
bool mapped(const QString& path) {
    // The kernel lists mapped files by resolved path, hence the canonical form. The file must
    // still exist on disk when this is called: for a missing one canonicalFilePath() is empty, and
    // an empty string is found in any text.
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) &&
           maps.readAll().contains(QFileInfo(path).canonicalFilePath().toUtf8());
}

// Records, when each plugin item and button goes, whether its library was still loaded.
struct GoneWatch {
    // Receiver of the connections made in watch(). When it is destroyed they are cut, so no lambda
    // can use a dead GoneWatch. The tests declare the watch after the harness, so it goes first.
    QObject context;
    // One entry per destroyed object, in the order of destruction. The sample plugin has three
    // commands, so a full unload gives 3 items + 3 buttons = 6 entries.
    QList<bool> libraryWasLoaded;
    // Takes only the items and buttons that exist at the moment of the call, so it has to follow
    // the load and precede the unload.
    void watch(AppHarness& h, const QString& library) {
        QList<QObject*> objects;
        for (QAction* a : pluginItems(h))
            objects << a;
        for (QToolButton* b : pluginButtons(h))
            objects << b;
        // destroyed() is emitted from inside the QObject destructor and the lambda runs right
        // there, so mapped() sees the process as it is at that instant. A library unloaded too
        // early would leave a false in the list.
        for (QObject* o : objects)
            QObject::connect(o, &QObject::destroyed, &context,
                             [this, library] { libraryWasLoaded << mapped(library); });
    }
};

// Starts the program and waits for the load that follows the first paint.
void startAndLoad(AppHarness& h, int plugins) {
    h.start();
    // The load runs from the event loop, which this macro keeps turning while it polls, by default
    // for up to five seconds. Files that are skipped get no row, so the expected number counts
    // loaded plugins only.
    QTRY_COMPARE(listed().size(), plugins);
}
} // namespace

// The tests drive the plugin page through its widgets' object names: Button5 loads the plugin
// folder, Button7 loads a chosen file, Button6 unloads the selected plugin and Button4 configures
// it. The results are read back from the list, the menu, the bar, the history and the recorded
// dialogs. Each test that starts the program has its own AppHarness, so loaded plugins and button
// positions do not carry over between data rows.
class TestSettingsPlugins : public QObject {
    Q_OBJECT
private slots:
    // Many main windows come and go in this one process. With Qt's default, closing the last
    // visible one would ask the application to quit in the middle of the run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void foldersOfAPortableAndAnInstalledCopy_data();
    void foldersOfAPortableAndAnInstalledCopy();
    void sampleCommandsGiveItemsAndButtons();
    void glyphCountOfABitmap_data();
    void glyphCountOfABitmap();
    void startUpWithoutPlugins_data();
    void startUpWithoutPlugins();
    void loadTwice_data();
    void loadTwice();
    void unloadTakesItemsAndButtonsFirst();
    void unloadingOneCopyKeepsTheOther();
    void exitUnloadsAfterItemsAndButtonsAreGone_data();
    void exitUnloadsAfterItemsAndButtonsAreGone();
    void brokenFilesAreSkippedWithAConsoleLine_data();
    void brokenFilesAreSkippedWithAConsoleLine();
    void pageShowsInformationAndConfigures();
    void noSelectionSaysSo_data();
    void noSelectionSaysSo();
    void addPluginLoadsAFileWhereItIs();
};

void TestSettingsPlugins::foldersOfAPortableAndAnInstalledCopy_data() {
    QTest::addColumn<bool>("writable");
    QTest::newRow("portable: beside the program only") << true;
    QTest::newRow("installed: and in the per-user folder") << false;
}

void TestSettingsPlugins::foldersOfAPortableAndAnInstalledCopy() {
    QFETCH(bool, writable);
    QTemporaryDir app, data;
    // Points the per-user data folder into a temporary directory, so the expected path does not
    // depend on the account running the test.
    EnvGuard xdg("XDG_DATA_HOME", data.path().toUtf8());
    // A program folder that is no folder one may write to stands for an installed copy.
    const QString appDir =
        writable ? app.path() + QLatin1Char('/') : app.path() + QStringLiteral("/missing/");
    AppPaths::overrideAppDir(appDir);
    // The order is part of the check: the folder beside the program comes first, the per-user one
    // second.
    QStringList expected{appDir + QStringLiteral("Plugins/")};
    if (!writable) expected << data.path() + QStringLiteral("/Pagelor/Plugins/");
    const QStringList folders = PluginManager::folders();
    // The override is static state, so it is dropped before the comparison: a failing QCOMPARE
    // returns at once and would leave it set for the tests that follow.
    AppPaths::overrideAppDir(QString());
    QCOMPARE(folders, expected);
}

void TestSettingsPlugins::sampleCommandsGiveItemsAndButtons() {
    AppHarness h;
    QVERIFY(putPlugin(h, kSample, QStringLiteral("SamplePlugin.so")));
    startAndLoad(h, 1);
    // The list shows the name the plugin gives itself, not its file name.
    QCOMPARE(listed(), QStringList{QStringLiteral("Пример плагина")});
    QVERIFY(isShown(h, QStringLiteral("ToolBarPlugins")));
    QCOMPARE(h.errors(), QStringList());

    const QList<QAction*> items = pluginItems(h);
    QCOMPARE(items.size(), 3);
    QCOMPARE(items[0]->text(), QStringLiteral("Комментарий HTML"));
    QCOMPARE(items[1]->text(), QStringLiteral("Дата"));
    QCOMPARE(items[2]->text(), QStringLiteral("Число символов"));
    for (QAction* a : items) {
        QVERIFY(a->shortcut().isEmpty());
        QVERIFY(a->isEnabled() && !a->isChecked());
    }
    const QList<QToolButton*> buttons = pluginButtons(h);
    // Buttons stand 23 pixels apart from a left edge of 4: 4, 4 + 23 = 27, 27 + 23 = 50.
    QCOMPARE(lefts(buttons), (QList<int>{4, 27, 50}));
    for (QToolButton* b : buttons)
        QCOMPARE(b->y(), 4);
    QCOMPARE(buttons[0]->toolTip(), QStringLiteral("Заключить выделенный текст в комментарий HTML"));
    // A 48 x 16 strip is three glyphs; a square one, one; no bitmap leaves the default.
    QCOMPARE(buttons[0]->property("numGlyphs").toInt(), 3);
    QCOMPARE(buttons[0]->iconSize(), QSize(16, 16));
    QCOMPARE(buttons[1]->property("numGlyphs").toInt(), 1);
    QVERIFY(!buttons[1]->icon().isNull());
    QVERIFY(buttons[2]->icon().isNull());

    // The item and the button run the plugin's handler on the editor's selection.
    h.setText(QStringLiteral("один два"));
    h.editor().select(0, 0, 0, 4);
    items[0]->trigger();
    QCOMPARE(h.text(), QStringLiteral("<!-- один --> два"));
    // The selection has to cover the whole replacement, because the button clicked below counts
    // it: 5 characters of opening mark with its space, 4 letters and 4 of closing mark with its
    // space make 13.
    QCOMPARE(h.editor().selectedText(), QStringLiteral("<!-- один -->"));
    QCOMPARE(h.lastHistory(), QStringLiteral("Пример плагина: комментарий"));
    buttons[2]->click();
    QCOMPARE(h.dialogs().messages().last(), QStringLiteral("Выделено символов: 13."));
}

// The count is width divided by height, rounded down and never below one: 48 / 16 = 3, 72 / 16 =
// 4.5 gives 4, and 8 / 16 = 0 is raised to 1. Height 0, a negative width and missing pixels also
// have to give one glyph.
void TestSettingsPlugins::glyphCountOfABitmap_data() {
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("pixels");
    QTest::addColumn<int>("glyphs");
    QTest::newRow("strip of three") << 48 << 16 << true << 3;
    QTest::newRow("square") << 16 << 16 << true << 1;
    QTest::newRow("strip of four and a half") << 72 << 16 << true << 4;
    QTest::newRow("height 0") << 16 << 0 << true << 1;
    QTest::newRow("narrower than high") << 8 << 16 << true << 1;
    QTest::newRow("no pixels") << 48 << 16 << false << 1;
    QTest::newRow("negative") << -48 << 16 << true << 1;
}

void TestSettingsPlugins::glyphCountOfABitmap() {
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(bool, pixels);
    QFETCH(int, glyphs);
    // Sized for the largest row, 72 x 16 = 1152 pixels, so every bitmap described by the table has
    // enough data behind it.
    const QVector<uint32_t> data(72 * 16, 0xFF000000u);
    const PagelorBitmap bitmap{width, height, pixels ? data.constData() : nullptr};
    QCOMPARE(PluginBar::glyphCount(PluginLibrary::imageOf(&bitmap)), glyphs);
}

// An empty folder, or plugins switched off: nothing is loaded and the plugin bar stays hidden;
// "Загрузить" loads the folder all the same and leaves the bar as it is.
void TestSettingsPlugins::startUpWithoutPlugins_data() {
    QTest::addColumn<bool>("loadPlugins");
    QTest::newRow("empty folder") << true;
    QTest::newRow("LoadPlugins=0") << false;
}

void TestSettingsPlugins::startUpWithoutPlugins() {
    QFETCH(bool, loadPlugins);
    AppHarness h;
    // The two rows reach an empty list by different ways: one has no file to load, the other has a
    // file but the setting forbids loading it at start. Both files must be in place before
    // start().
    if (!loadPlugins) {
        QVERIFY(putPlugin(h, kSample, QStringLiteral("SamplePlugin.so")));
        QVERIFY(h.writeFile(QStringLiteral("Settings.ini"), "[Settings]\r\nLoadPlugins=0\r\n"));
    }
    h.start();
    // That something does not happen cannot be polled for, so the event loop is given a fixed time
    // instead.
    QTest::qWait(50); // the load after the first paint would have run
    QCOMPARE(listed(), QStringList());
    QVERIFY(pluginItems(h).isEmpty());
    QVERIFY(!isShown(h, QStringLiteral("ToolBarPlugins")));

    press("Button5");
    // With the folder empty the button finds nothing. In the other row it loads the sample in
    // spite of the setting, which gives one list row and three menu items.
    QCOMPARE(listed().size(), loadPlugins ? 0 : 1);
    QCOMPARE(pluginItems(h).size(), loadPlugins ? 0 : 3);
    QVERIFY(!isShown(h, QStringLiteral("ToolBarPlugins")));
}

void TestSettingsPlugins::loadTwice_data() {
    QTest::addColumn<QString>("library");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<int>>("buttons");
    // The second copy's buttons continue where the first copy's stopped: after 50 come 73, 96 and
    // 119.
    QTest::newRow("any number of copies")
        << kSample << QStringList{QStringLiteral("Пример плагина"), QStringLiteral("Пример плагина")}
        << QList<int>{4, 27, 50, 73, 96, 119};
    QTest::newRow("one copy only") << fixture("test_plugin_single_copy")
                                   << QStringList{QStringLiteral("Плагин теста")} << QList<int>{4};
}

// "Загрузить" after the start-up load: each plugin listed twice with its commands twice, unless
// it allows one copy (which is no failure).
void TestSettingsPlugins::loadTwice() {
    QFETCH(QString, library);
    QFETCH(QStringList, names);
    QFETCH(QList<int>, buttons);
    AppHarness h;
    QVERIFY(putPlugin(h, library, QStringLiteral("plugin.so")));
    startAndLoad(h, 1);
    // The same file at the same path is loaded again; whether a second copy appears depends on the
    // plugin.
    press("Button5");
    QCOMPARE(listed(), names);
    // Each command has one item and one button, so the number of expected button positions serves
    // for the items as well.
    QCOMPARE(pluginItems(h).size(), buttons.size());
    QCOMPARE(lefts(pluginButtons(h)), buttons);
    QCOMPARE(h.errors(), QStringList());
}

void TestSettingsPlugins::unloadTakesItemsAndButtonsFirst() {
    AppHarness h;
    QVERIFY(putPlugin(h, kSample, QStringLiteral("SamplePlugin.so")));
    startAndLoad(h, 1);
    // The path of the harness's copy, not of kSample, since the copy is what the program maps.
    const QString library = h.path(QStringLiteral("Plugins/SamplePlugin.so"));
    // Shows that the library is found while loaded; without this the later check that it is gone
    // would prove little.
    QVERIFY(mapped(library));
    // The current row fills the information labels and also decides which plugin Button6 unloads.
    pluginList()->setCurrentRow(0);
    QCOMPARE(opt<QLabel>("labAuthor")->text(), QStringLiteral("Разработчики Pagelor"));
    GoneWatch gone;
    gone.watch(h, library);

    press("Button6");
    QCOMPARE(gone.libraryWasLoaded, QList<bool>(6, true));
    QVERIFY(!mapped(library));
    QCOMPARE(listed(), QStringList());
    QVERIFY(pluginItems(h).isEmpty());
    QVERIFY(pluginButtons(h).isEmpty());
    QCOMPARE(h.lastHistory(), QStringLiteral("Отключение плагина"));
    // Unloading leaves the labels with the text of the plugin last shown, although its row is
    // gone.
    QCOMPARE(opt<QLabel>("labAuthor")->text(), QStringLiteral("Разработчики Pagelor"));

    // The counter never goes down: the next plugin's buttons go to the right of the old ones.
    press("Button5");
    QCOMPARE(lefts(pluginButtons(h)), (QList<int>{73, 96, 119}));
}

void TestSettingsPlugins::unloadingOneCopyKeepsTheOther() {
    AppHarness h;
    QVERIFY(putPlugin(h, kSample, QStringLiteral("SamplePlugin.so")));
    startAndLoad(h, 1);
    press("Button5");
    // Row 0 is the copy loaded at start. Its buttons at 4, 27 and 50 go, and those of the second
    // copy stay at 73, 96 and 119 without moving left.
    pluginList()->setCurrentRow(0);
    press("Button6");
    QCOMPARE(listed(), QStringList{QStringLiteral("Пример плагина")});
    // The library stays mapped as long as one copy still uses it.
    QVERIFY(mapped(h.path(QStringLiteral("Plugins/SamplePlugin.so"))));
    QCOMPARE(lefts(pluginButtons(h)), (QList<int>{73, 96, 119}));
    h.setText(QStringLiteral("x"));
    h.editor().selectAll();
    // Clicking runs code inside the library, which shows that the remaining copy still works and
    // not merely that its buttons are there.
    pluginButtons(h).first()->click();
    QCOMPARE(h.text(), QStringLiteral("<!-- x -->"));
}

void TestSettingsPlugins::exitUnloadsAfterItemsAndButtonsAreGone_data() {
    QTest::addColumn<bool>("loadPlugins");
    QTest::newRow("loaded at start") << true;
    QTest::newRow("LoadPlugins=0, loaded by Загрузить") << false;
}

void TestSettingsPlugins::exitUnloadsAfterItemsAndButtonsAreGone() {
    QFETCH(bool, loadPlugins);
    AppHarness h;
    QVERIFY(putPlugin(h, kSample, QStringLiteral("SamplePlugin.so")));
    if (!loadPlugins) QVERIFY(h.writeFile(QStringLiteral("Settings.ini"), "[Settings]\r\nLoadPlugins=0\r\n"));
    // Where the load is switched off, waiting for a row would time out, so the button does the
    // loading and its result is there when the click returns.
    if (loadPlugins) {
        startAndLoad(h, 1);
    } else {
        h.start();
        press("Button5");
    }
    const QString library = h.path(QStringLiteral("Plugins/SamplePlugin.so"));
    GoneWatch gone;
    // The watch must be set before stop(), while the menu items and the bar can still be found.
    gone.watch(h, library);
    h.stop();
    // By the time stop() returns, all six objects must be gone, each of them destroyed while the
    // library was still mapped.
    QCOMPARE(gone.libraryWasLoaded, QList<bool>(6, true));
    QVERIFY(!mapped(library));
}

void TestSettingsPlugins::brokenFilesAreSkippedWithAConsoleLine_data() {
    QTest::addColumn<QString>("from");   // empty: a text file
    QTest::addColumn<QString>("reason"); // <file>: the file's path
    QTest::newRow("text file named .so") << QString() << "файл не является библиотекой";
    QTest::newRow("no entry") << fixture("test_plugin_no_entry")
                              << "в библиотеке нет функции pagelor_plugin_entry";
    QTest::newRow("another interface version")
        << fixture("test_plugin_wrong_version")
        << "версия интерфейса плагина 2, программа поддерживает версию 1";
    // The loader's own message contains the path of the file, which differs for each harness, so
    // the row holds a placeholder that the test fills in.
    QTest::newRow("a symbol nothing defines")
        << fixture("test_plugin_undefined_symbol")
        << "библиотека не загружается (<file>: undefined symbol: pagelor_test_missing)";
}

// At start-up the file is skipped with its line in the console and the others load;
// "Добавить плагин" with it shows the same line.
void TestSettingsPlugins::brokenFilesAreSkippedWithAConsoleLine() {
    QFETCH(QString, from);
    QFETCH(QString, reason);
    AppHarness h;
    if (from.isEmpty())
        QVERIFY(h.writeFile(QStringLiteral("Plugins/Broken.so"), "not a library\r\n"));
    else
        QVERIFY(putPlugin(h, from, QStringLiteral("Broken.so")));
    // A good plugin beside the broken file shows that one failure does not end the load of the
    // folder.
    QVERIFY(putPlugin(h, kSample, QStringLiteral("SamplePlugin.so")));
    startAndLoad(h, 1);
    const QString file = h.path(QStringLiteral("Plugins/Broken.so"));
    // The reason goes between the file's path and a final full stop. The placeholder is replaced
    // in a copy, since replace() changes the string it is called on.
    const QString line = QStringLiteral("Плагин ") + file + QStringLiteral(" не загружен: ") +
                         QString(reason).replace(QStringLiteral("<file>"), file) + QLatin1Char('.');
    QCOMPARE(h.errors(), QStringList{line});
    QCOMPARE(pluginItems(h).size(), 3);
    // At start the failure goes to the console only, without a message box.
    QCOMPARE(h.dialogs().messages(), QStringList());

    // The answer is queued first, because the file dialog is asked for inside the click.
    h.dialogs().answerOpenFile(h.path(QStringLiteral("Plugins/Broken.so")));
    press("Button7");
    QCOMPARE(h.dialogs().messages(), QStringList{line});
    QCOMPARE(listed().size(), 1);
}

void TestSettingsPlugins::pageShowsInformationAndConfigures() {
    AppHarness h;
    QVERIFY(putPlugin(h, kSample, QStringLiteral("SamplePlugin.so")));
    QVERIFY(putPlugin(h, fixture("test_plugin_zero_height"), QStringLiteral("Test.so")));
    startAndLoad(h, 2);
    // The bitmap of height 0 leaves its button at one glyph and without an image.
    QCOMPARE(pluginButtons(h).size(), 4);
    QCOMPARE(pluginButtons(h).last()->property("numGlyphs").toInt(), 1);
    QVERIFY(pluginButtons(h).last()->icon().isNull());

    const char* const labels[] = {"LabelVersPlg", "labAuthor", "LabelCopyright", "labDescription"};
    // Reads the labels afresh at each call, so one lambda serves for every selection made below.
    const auto shown = [&] {
        QStringList out;
        for (const char* l : labels)
            out << opt<QLabel>(l)->text();
        return out;
    };
    pluginList()->setCurrentRow(1);
    QCOMPARE(shown(), (QStringList{"0.1", "Тест", "Тест", "Для тестов"}));
    // Coming from row 1 makes this a real change of the current row, so the labels have to be
    // filled anew.
    pluginList()->setCurrentRow(0);
    QCOMPARE(shown()[0], QStringLiteral("1.0"));
    QCOMPARE(shown()[1], QStringLiteral("Разработчики Pagelor"));
    QCOMPARE(shown()[2], QStringLiteral("Свободно для любого использования"));
    QVERIFY(shown()[3].startsWith(QStringLiteral("Показывает, как плагин добавляет команды")));

    press("Button4");
    QCOMPARE(h.dialogs().messages(), QStringList{QStringLiteral("Дата пишется как 2026-12-20.")});
    QCOMPARE(h.lastHistory(), QStringLiteral("Настройка плагина"));
    // Emitting the signal stands in for a double click with the mouse. It takes the same way as
    // Button4, and this second call changes the date format once more, from 2026-12-20 to
    // 20.12.2026.
    emit pluginList()->itemDoubleClicked(pluginList()->item(0));
    QCOMPARE(h.dialogs().messages().last(), QStringLiteral("Дата пишется как 20.12.2026."));

    // A plugin without settings of its own says so and adds no history line.
    const int history = h.history().size();
    pluginList()->setCurrentRow(1);
    press("Button4");
    QCOMPARE(h.dialogs().messages().last(), QStringLiteral("У плагина «Плагин теста» нет своих настроек."));
    QCOMPARE(h.history().size(), history);
}

void TestSettingsPlugins::noSelectionSaysSo_data() {
    QTest::addColumn<QString>("button");
    QTest::newRow("Настроить") << "Button4";
    QTest::newRow("Отключить") << "Button6";
}

void TestSettingsPlugins::noSelectionSaysSo() {
    QFETCH(QString, button);
    AppHarness h;
    QVERIFY(putPlugin(h, kSample, QStringLiteral("SamplePlugin.so")));
    startAndLoad(h, 1);
    // Row -1 clears the current item, so the button has no plugin to act on.
    pluginList()->setCurrentRow(-1);
    // Taken after the load, so the later comparison covers just what the click does.
    const QStringList history = h.history();
    press(button.toLatin1().constData());
    QCOMPARE(h.dialogs().messages(), QStringList{QStringLiteral("Выберите плагин в списке.")});
    QCOMPARE(h.history(), history);
    QCOMPARE(listed().size(), 1);
    QCOMPARE(pluginItems(h).size(), 3);
}

void TestSettingsPlugins::addPluginLoadsAFileWhereItIs() {
    AppHarness h;
    h.start();
    h.dialogs().answerOpenFile(kSample);
    press("Button7");
    const auto asked = h.dialogs().asked(QStringLiteral("openFile"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].file.filter, QStringLiteral("Плагины Pagelor (*.so)"));
    QCOMPARE(listed(), QStringList{QStringLiteral("Пример плагина")});
    QCOMPARE(pluginItems(h).size(), 3);
    // The chosen file is loaded from its own place and not copied into the program's plugin
    // folder.
    QVERIFY(QDir(h.path(QStringLiteral("Plugins"))).isEmpty());
    h.dialogs().answerOpenFile(QString()); // Cancel
    press("Button7");
    // A cancelled dialog leaves the plugin loaded before in place and adds none.
    QCOMPARE(listed().size(), 1);
}

// Supplies main() with an application object. The moc include after it is needed because a class
// with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TestSettingsPlugins)
#include "tst_settings_plugins.moc"
