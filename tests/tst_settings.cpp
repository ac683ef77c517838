// Settings.ini: first start, round trip, the keys that act at start-up, garbage, a failed save.
#include "app/MainWindow.h"
#include "core/EditorSurface.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "insert/FlashAddresses.h"
#include "platform/Codec.h"
#include "platform/IniFile.h"
#include "support/AppHarness.h"
#include "tst_settings_fixture.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRadioButton>
#include <QRandomGenerator>
#include <QTest>
#include <QToolBar>

using namespace SettingsTest;

namespace {
// Puts the section header in front of the body and encodes the whole as Windows-1251, the encoding
// in which the tests read the file back. The body brings its own CRLF line ends, the last one
// included, or whatever a test appends after it would join the last line.
QByteArray ini(const QString& body) {
    return Codec::encode1251(QStringLiteral("[Settings]\r\n") + body);
}

// Looks the widget up as a QAbstractButton, so check boxes and radio buttons both work. A box that
// is not found gives false, so a negated call cannot tell a cleared box from a missing one.
bool checked(const char* box) {
    auto* b = opt<QAbstractButton>(box);
    return b && b->isChecked();
}
// The written file as key -> value, in order.
QList<QPair<QString, QString>> entries(const QByteArray& bytes) {
    // A list and not a hash, so the order of the lines and repeated keys are kept for the caller.
    QList<QPair<QString, QString>> out;
    const QStringList lines = Codec::splitLines(Codec::decode1251(bytes));
    for (const QString& l : lines) {
        // Splits at the first equals sign, so a value may hold more of them: "a=b=c" gives "a" and
        // "b=c". A section header has no such sign (-1) and a line with an empty key has it at 0,
        // and both are skipped.
        const int eq = l.indexOf(QLatin1Char('='));
        if (eq > 0) out.append({l.left(eq), l.mid(eq + 1)});
    }
    return out;
}
} // namespace

// The tests share one pattern. Settings.ini is written before start(), because the keys are
// applied during start-up, the widgets and typed getters are checked while the application runs,
// and the file is read after stop(), which is when the settings are saved. Each harness is local
// to its test or block, so no state passes from one case to the next. The opt() and checked()
// lookups need the options dialog, which exists only between start() and stop().
class TestSettings : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesEveryKeyInOrder();
    void nonDefaultValuesRoundTrip();
    void typedGettersReadTheirKeys();
    void keysThatActAtStartup_data();
    void keysThatActAtStartup();
    void modeAndUtilityRulesAtStartup();
    void readOnlyAndPopupKeys();
    void schemeIndexPastTheEnd();
    void garbageGivesDefaults_data();
    void garbageGivesDefaults();
    void failedSaveIsReportedAndKeepsTheOldFile();
    void keysTheProgramDoesNotOwnSurviveTheSave();
    void flashAddressesAreSettings();
};

void TestSettings::firstStartWritesEveryKeyInOrder() {
    // No Settings.ini is written before the start, so what is checked below comes from the
    // program's own defaults.
    AppHarness h;
    h.start();
    QVERIFY(options());
    QVERIFY(options()->isHidden());
    // The splash moves to 65 twice, plugins being on by default.
    const auto& steps = h.progress().steps;
    // indexOf gives -1 when the step is missing. Asking for more than 0 covers that and also makes
    // the look at fill - 1 valid. The neighbours then prove the order: 53 for the settings, 65 for
    // the fill, 65 again for the plugins.
    const int fill = steps.indexOf(qMakePair(65, QStringLiteral("Заполнение данных...")));
    QVERIFY(fill > 0);
    QCOMPARE(steps.at(fill - 1), qMakePair(53, QStringLiteral("Загрузка - Настройки")));
    QCOMPARE(steps.at(fill + 1), qMakePair(65, QStringLiteral("Загрузка - Плагины")));
    QVERIFY(h.dialogs().messages().isEmpty()); // scheme 0 exists and is valid
    QCOMPARE(opt<QLineEdit>(UserNameEdit)->text(), QStringLiteral("Пользователь"));
    QVERIFY(checked(WizardBox) && checked(ExtendedMode) && checked(TabsTop) && !checked(SyntaxBox));
    // The action is tested for null first, so a missing menu item fails the check and does not
    // crash the test.
    QVERIFY(h.action("syntpods1") && !h.action("syntpods1")->isChecked());
    // Until the store exists, the same defaults answer.
    const SettingsView defaults;
    const SettingsView& s = h.wb().settings();
    // The comparison means something only if the running view is backed by a real store; without
    // one both sides would be answering from the same fallback.
    QVERIFY(store(h));
    QCOMPARE(defaults.wizardMode(), s.wizardMode());
    QCOMPARE(defaults.closeQuery(), s.closeQuery());
    QCOMPARE(defaults.dragDropOpens(), s.dragDropOpens());
    QCOMPARE(defaults.pluginsEnabled(), s.pluginsEnabled());
    QCOMPARE(defaults.pagesMask(), s.pagesMask());
    QCOMPARE(defaults.userMask(), s.userMask());
    QCOMPARE(defaults.userDir(), s.userDir());
    QCOMPARE(defaults.userName(), s.userName());
    QCOMPARE(defaults.syntaxType(), s.syntaxType());
    QCOMPARE(defaults.editorFontName(), s.editorFontName());
    h.stop();
    QVERIFY(!options()); // the application destroyed the dialog with the windows

    // The whole file: every key, in order, at its default.
    const QByteArray bytes = h.readFile("Settings.ini");
    // The default of UserDir depends on where the harness put the application, so the expected
    // text is built from appDir() and cannot be a constant.
    QCOMPARE(Codec::decode1251(bytes), firstStartSettings(h.appDir() + QStringLiteral("Data/UserTemplates")));
    QCOMPARE(bytes, Codec::encode1251(Codec::decode1251(bytes))); // Windows-1251 throughout
}

void TestSettings::nonDefaultValuesRoundTrip() {
    // Every kind of value: booleans, hex colours read back in decimal, a system colour, "no
    // colour", strings with Cyrillic and spaces, keys in another case.
    const QString in = QStringLiteral(
        "multilinetempl=1\r\nCHECKBOX=1\r\nSmartTab=0\r\nWizard=0\r\nVIS3=0\r\nMode2=1\r\nMode3=0\r\n"
        "TabDown=1\r\nTabTop=0\r\nLinksReg2=1\r\nRegisterSysMenu4=1\r\nFont=DejaVu Sans Mono\r\n"
        "Color1=$00FF00\r\nColor2=-2147483633\r\nColor6=536870911\r\nColor7=0x0000FF\r\nScheme=2\r\n"
        "SyntaxType=PHP\r\nUt2Name=Моя утилита\r\nUt2Path=/usr/bin/true\r\nUserName=Иван Петров\r\n"
        "UserEMail=ivan@example.org\r\nUserDir=/tmp/шаблоны\r\nLoadPlugins=0\r\n");
    AppHarness h;
    // The file goes through the program once: the values are read by start(), checked in the
    // running windows, and written back by stop() for the second half of the test.
    h.writeFile("Settings.ini", ini(in));
    h.start();
    QVERIFY(checked(MultiLineTabsBox));
    QVERIFY(!checked(WizardBox));
    // Mode2 and Mode3 are both given because the default mode is the extended one; the pair moves
    // the choice to the standard mode. TabDown and TabTop do the same for the tab position.
    QVERIFY(checked(StandardMode) && !checked(ExtendedMode));
    QVERIFY(checked(TabsBottom) && !checked(TabsTop));
    QCOMPARE(h.editor().fontName(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(h.wb().settings().userName(), QStringLiteral("Иван Петров"));
    QCOMPARE(h.wb().settings().utilityName(2), QStringLiteral("Моя утилита"));
    QCOMPARE(h.wb().settings().syntaxType(), QStringLiteral("PHP"));
    QVERIFY(!h.wb().settings().pluginsEnabled());
    h.stop();

    // The lookup is case-sensitive and a missing key gives an empty string, so each comparison
    // below also proves that the key was written in the program's own spelling: "multilinetempl"
    // comes back as "MultiLineTempl".
    QHash<QString, QString> v;
    for (const auto& kv : entries(h.readFile("Settings.ini")))
        v.insert(kv.first, kv.second);
    QCOMPARE(v.value("MultiLineTempl"), QStringLiteral("1"));
    QCOMPARE(v.value("SmartTab"), QStringLiteral("0"));
    QCOMPARE(v.value("VIS3"), QStringLiteral("0"));
    QCOMPARE(v.value("Mode2"), QStringLiteral("1"));
    QCOMPARE(v.value("Mode3"), QStringLiteral("0"));
    QCOMPARE(v.value("TabDown"), QStringLiteral("1"));
    QCOMPARE(v.value("TabTop"), QStringLiteral("0"));
    QCOMPARE(v.value("LinksReg2"), QStringLiteral("1"));
    QCOMPARE(v.value("RegisterSysMenu4"), QStringLiteral("1"));
    QCOMPARE(v.value("Font"), QStringLiteral("DejaVu Sans Mono"));
    // Read as $00FF00 and written in decimal: 0x00FF00 is 255 * 256 = 65280. Color7 takes the 0x
    // prefix instead and comes back as 255.
    QCOMPARE(v.value("Color1"), QString::number(0x00FF00));
    // A system colour has the top bit set, so it is negative as a signed 32-bit number:
    // -2147483633 is 0x8000000F. It must keep its sign on the way through.
    QCOMPARE(v.value("Color2"), QStringLiteral("-2147483633"));
    QCOMPARE(v.value("Color6"), QStringLiteral("536870911"));
    QCOMPARE(v.value("Color7"), QStringLiteral("255"));
    QCOMPARE(v.value("Scheme"), QStringLiteral("2"));
    QCOMPARE(v.value("SyntaxType"), QStringLiteral("PHP"));
    QCOMPARE(v.value("Ut2Name"), QStringLiteral("Моя утилита"));
    QCOMPARE(v.value("UserName"), QStringLiteral("Иван Петров"));
    QCOMPARE(v.value("UserEMail"), QStringLiteral("ivan@example.org"));
    QCOMPARE(v.value("UserDir"), QStringLiteral("/tmp/шаблоны"));
    QCOMPARE(v.value("LoadPlugins"), QStringLiteral("0"));
    QCOMPARE(v.value("Syntax"), QStringLiteral("0")); // "CHECKBOX" names no key
}

void TestSettings::typedGettersReadTheirKeys() {
    AppHarness h;
    // Utility slot 3 and browser slot 4 are filled while the slots before them are left alone, so
    // a getter that is off by one reads an unset slot and fails.
    h.writeFile(
        "Settings.ini",
        ini(QStringLiteral(
            "Wizard=0\r\nCloseQuery=0\r\nNewPageOnStartWizard=1\r\nDragDrop=0\r\nStartWizard=1\r\nOpenWizard="
            "1\r\nSyntax=1\r\n"
            "LoadPlugins=0\r\nPagesMask=*.php\r\nUserMask=*.txt\r\nUserDir=/tmp/шаблоны\r\nUserName=Иван\r\n"
            "UserEMail=ivan@example.org\r\nUtEnabled=1\r\nUt3=1\r\nUt3Name=Три\r\nUt3Path=/bin/three\r\n"
            "Browser4=1\r\nBrowser4Name=Четыре\r\nBrowser4Path=/bin/four\r\nSyntaxType=PHP\r\n"
            "Font=DejaVu Sans Mono\r\n")));
    h.start();
    // The const reference is enough for the getters; the write at the end of the test goes through
    // the workbench again because setValue needs a view that is not const.
    const SettingsView& s = h.wb().settings();
    QVERIFY(!s.wizardMode());
    QVERIFY(!s.closeQuery());
    QVERIFY(s.askPageName());
    QVERIFY(!s.dragDropOpens());
    QVERIFY(s.startWithWizard());
    QVERIFY(s.wizardAfterOpen());
    QVERIFY(s.syntaxEnabled());
    QVERIFY(!s.pluginsEnabled());
    QCOMPARE(s.pagesMask(), QStringLiteral("*.php"));
    QCOMPARE(s.userMask(), QStringLiteral("*.txt"));
    QCOMPARE(s.userDir(), QStringLiteral("/tmp/шаблоны"));
    QCOMPARE(s.userName(), QStringLiteral("Иван"));
    QCOMPARE(s.userEMail(), QStringLiteral("ivan@example.org"));
    QVERIFY(s.utilitiesEnabled());
    QVERIFY(s.utilityEnabled(3) && !s.utilityEnabled(2));
    QCOMPARE(s.utilityName(3), QStringLiteral("Три"));
    QCOMPARE(s.utilityPath(3), QStringLiteral("/bin/three"));
    QVERIFY(s.browserEnabled(4) && !s.browserEnabled(3));
    QCOMPARE(s.browserName(4), QStringLiteral("Четыре"));
    QCOMPARE(s.browserPath(4), QStringLiteral("/bin/four"));
    QCOMPARE(s.syntaxType(), QStringLiteral("PHP"));
    QCOMPARE(s.editorFontName(), QStringLiteral("DejaVu Sans Mono"));
    // Slots are 1..4.
    for (int slot : {0, 5}) {
        // The slots just outside the range must give an empty string and false, not the value of
        // some neighbouring key.
        QVERIFY(s.utilityName(slot).isEmpty() && s.utilityPath(slot).isEmpty() && !s.utilityEnabled(slot));
        QVERIFY(s.browserName(slot).isEmpty() && s.browserPath(slot).isEmpty() && !s.browserEnabled(slot));
    }
    // A misspelt key answers nothing and says so.
    QTest::ignoreMessage(QtWarningMsg, "Unknown setting \"Wizzard\"");
    QVERIFY(!s.value(QStringLiteral("Wizzard")).isValid());
    QTest::ignoreMessage(QtWarningMsg, "Unknown setting \"Wizzard\"");
    // A write under an unknown name is refused with false, so a misspelt key cannot slip into the
    // store.
    QVERIFY(!h.wb().settings().setValue(QStringLiteral("Wizzard"), false));
}

// Each row is one line of the file, the object name of a component and whether that component is
// shown after the start. A key that steers two components, such as VIS6, has a row for each.
void TestSettings::keysThatActAtStartup_data() {
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("component");
    QTest::addColumn<bool>("shown");
    QTest::newRow("VIS6=0 hides the link menu") << "VIS6=0"
                                                << "N9" << false;
    QTest::newRow("VIS6=0 hides the link button") << "VIS6=0"
                                                  << "ToolButton41" << false;
    QTest::newRow("VIS11=0 hides the heading separator") << "VIS11=0"
                                                         << "N142" << false;
    QTest::newRow("ToolBar=0") << "ToolBar=0"
                               << "ToolBar1" << false;
    QTest::newRow("Syntax=1 shows the refresh button") << "Syntax=1"
                                                       << "ToolButtonSyntax" << true;
    QTest::newRow("Browser1=1 shows b1") << "Browser1=1"
                                         << "b1" << true;
    QTest::newRow("Browser1=1 shows sepopen") << "Browser1=1"
                                              << "sepopen" << true;
    // The separator goes with the first browser: Browser1 alone brings it up, Browser2 alone does
    // not.
    QTest::newRow("Browser2=1 leaves sepopen") << "Browser2=1"
                                               << "sepopen" << false;
    QTest::newRow("UtEnabled=1 shows seputil") << "UtEnabled=1"
                                               << "seputil" << true;
    // Only integers count as values here. "True" is not one, so VIS6 falls back to its default and
    // the link menu stays visible, unlike with VIS6=0.
    QTest::newRow("True is read as missing") << "VIS6=True"
                                             << "N9" << true;
}

void TestSettings::keysThatActAtStartup() {
    QFETCH(QString, body);
    QFETCH(QString, component);
    QFETCH(bool, shown);
    AppHarness h;
    h.writeFile("Settings.ini", ini(body + QStringLiteral("\r\n")));
    h.start();
    // Looked up first so that a component that does not exist is reported by its name and not as a
    // wrong visibility.
    QVERIFY2(h.findObject(component), qPrintable(component));
    QCOMPARE(isShown(h, component), shown);
}

// Each block has a harness of its own, destroyed at the closing brace, so one application is gone
// before the next one starts with another file.
void TestSettings::modeAndUtilityRulesAtStartup() {
    {
        AppHarness h;
        h.writeFile("Settings.ini", ini(QStringLiteral("Mode1=1\r\nMode2=0\r\nMode3=0\r\n")));
        h.start();
        QVERIFY(checked(SimpleMode) && !checked(ExtendedMode));
        // The simple mode takes these items out of the menus at start-up, without a click on the
        // mode button.
        QVERIFY(!h.action("Delline1")->isVisible());
        QVERIFY(!h.action("Project1")->isVisible());
        QVERIFY(!h.action("N2")->isVisible());
    }
    {
        // The block's handler did not run: the item is shown and enabled, the row's fields are
        // enabled, its own box stays disabled.
        AppHarness h;
        h.writeFile("Settings.ini", ini(QStringLiteral("Ut1=1\r\nUtEnabled=0\r\nUt1Name=Утилита\r\n")));
        h.start();
        QAction* u1 = h.action("u1");
        QVERIFY(u1->isVisible());
        QCOMPARE(u1->text(), QStringLiteral("Утилита"));
        QVERIFY(opt<QLineEdit>(Utility1Name)->isEnabled() && opt<QLineEdit>(Utility1Path)->isEnabled());
        QVERIFY(!opt<QCheckBox>(Utility1Box)->isEnabled());
        QVERIFY(checked(Utility1Box));
        // The separator follows UtEnabled and not the slot: it stays hidden here although u1
        // itself is visible.
        QVERIFY(!h.find<QAction>("seputil")->isVisible());
    }
    {
        // Every mode key 0: no mode stays checked, and that is what is written back.
        AppHarness h;
        h.writeFile("Settings.ini", ini(QStringLiteral("Mode1=0\r\nMode2=0\r\nMode3=0\r\n")));
        h.start();
        QVERIFY(!checked(SimpleMode) && !checked(StandardMode) && !checked(ExtendedMode));
        // Hiding belongs to the simple mode only. With no mode checked, the item that Mode1=1
        // hides stays visible.
        QVERIFY(h.action("Delline1")->isVisible());
        h.stop();
        // The default of Mode3 is 1, so a 0 in the file shows that the save took the state of the
        // buttons and did not put the default back.
        QVERIFY(h.readFile("Settings.ini").contains("Mode3=0\r\n"));
    }
}

void TestSettings::readOnlyAndPopupKeys() {
    AppHarness h;
    // Both popup keys are set although the two menu items exclude each other. The system menu
    // wins, and the save below writes the settled state, with PopupMenuStd turned to 0.
    h.writeFile("Settings.ini", ini(QStringLiteral("Read_Only=1\r\nPopupMenuStd=1\r\nPopupMenuSys=1\r\n")));
    h.start();
    QVERIFY(h.action("Readonly1")->isChecked());
    QVERIFY(h.editor().isReadOnly());
    QVERIFY(h.action("SysPM")->isChecked());
    QVERIFY(!h.action("StandPM")->isChecked());
    // With the system menu chosen the editor is left without a context menu of the program's own.
    QVERIFY(h.editor().contextMenu() == nullptr);
    h.stop();
    const QByteArray out = h.readFile("Settings.ini");
    QVERIFY(out.contains("Read_Only=1\r\n"));
    QVERIFY(out.contains("PopupMenuStd=0\r\nPopupMenuSys=1\r\n"));
}

void TestSettings::schemeIndexPastTheEnd() {
    AppHarness h;
    // The browser name is there as a witness: it reaches the menu only if the load continues after
    // the scheme has failed.
    h.writeFile("Settings.ini", ini(QStringLiteral("Scheme=99\r\nBrowser1Name=Веб\r\n")));
    h.start();
    QCOMPARE(h.dialogs().messages(),
             QStringList{QStringLiteral("Цветовая схема не выбрана, либо она отсутствует!")});
    QCOMPARE(h.action("b1")->text(), QStringLiteral("Веб")); // the load went on
    h.stop();
    // The index that matched no scheme is written back as it was read, neither clamped nor reset
    // to 0.
    QVERIFY(h.readFile("Settings.ini").contains("Scheme=99\r\n"));
}

// The second column tells whether Wizard=0 got through. True is the default and means that the key
// was not accepted, false means that the 0 was read.
void TestSettings::garbageGivesDefaults_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("wizard"); // CheckBox4 after the load
    QByteArray random(64 * 1024, '\0');
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    QRandomGenerator gen(12345);
    for (char& c : random)
        c = char(gen.bounded(256));
    QTest::newRow("random bytes") << random << true;
    QByteArray big = "[Settings]\r\nWizard=0\r\n";
    // Wizard=0 stands before the long line, yet the row expects true. A reader that kept what came
    // before the long line would give false, so the row shows that the file is dropped as a whole.
    big += QByteArray(10 * 1024 * 1024, 'x');
    big += "\r\nSmartTab=0\r\n";
    QTest::newRow("10 MB, a key before it: not read") << big << true;
    // The key and its value on separate lines do not make a pair, and "=0" has an empty key, so
    // nothing here sets Wizard.
    QTest::newRow("lines without =") << QByteArray("[Settings]\r\nWizard\r\n0\r\n=0\r\n") << true;
    QTest::newRow("duplicate keys: the first wins")
        << QByteArray("[Settings]\r\nWizard=0\r\nWizard=1\r\n") << false;
    QTest::newRow("no section") << QByteArray("Wizard=0\r\n") << true;
    QTest::newRow("another section") << QByteArray("[Other]\r\nWizard=0\r\n") << true;
    QTest::newRow("section and key in another case") << QByteArray("[SETTINGS]\r\nwIzArD=0\r\n") << false;
    // The dollar prefix marks a hexadecimal number, so $0 is a valid 0 and not garbage.
    QTest::newRow("hex zero") << QByteArray("[Settings]\r\nWizard=$0\r\n") << false;
    QTest::newRow("not an integer") << QByteArray("[Settings]\r\nWizard=no\r\n") << true;
    QTest::newRow("NUL bytes and LF only") << QByteArray("[Settings]\nWiz\0ard=0\nWizard=0\n", 32) << false;
}

void TestSettings::garbageGivesDefaults() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, wizard);
    AppHarness h;
    // The bytes are written as they are, without ini(), because the rows decide about the section
    // header and the line ends themselves.
    h.writeFile("Settings.ini", bytes);
    h.start();
    QCOMPARE(checked(WizardBox), wizard);
    // No row sets PagesMask on purpose, so its default has to hold whether or not Wizard was read.
    QCOMPARE(h.wb().settings().pagesMask(), QStringLiteral("*.html;*.htm;*.hta"));
    h.stop();
    // Whatever was read, the next file is a clean one.
    const QByteArray out = h.readFile("Settings.ini");
    QVERIFY(out.startsWith("[Settings]\r\nRead_Only=0\r\n"));
    // The limit is far below the 64 KB and 10 MB inputs, so the garbage cannot have been carried
    // over into the saved file.
    QVERIFY(out.size() < 4096);
}

void TestSettings::failedSaveIsReportedAndKeepsTheOldFile() {
    AppHarness h;
    // A folder where the file should be: nothing can be read or written there.
    QVERIFY(QDir().mkpath(h.path("Settings.ini")));
    // The subfolder keeps the folder from being empty. An empty one could be removed or replaced
    // during the save, and then the save would not fail.
    QVERIFY(QDir().mkpath(h.path("Settings.ini/keep")));
    h.start();
    // A file that cannot be read does not stop the start; the defaults apply, with the wizard box
    // checked.
    QVERIFY(checked(WizardBox));
    // Cleared after the start so that the count below holds only what stop() reports.
    h.dialogs().clear();
    h.stop();
    const QStringList msgs = h.dialogs().messages();
    QCOMPARE(msgs.size(), 1);
    // The message has to name the file, or the user could not tell what was not saved.
    QVERIFY2(msgs.first().contains(QStringLiteral("Settings.ini")), qPrintable(msgs.first()));
    QVERIFY(QDir(h.path("Settings.ini/keep")).exists());
}

void TestSettings::keysTheProgramDoesNotOwnSurviveTheSave() {
    // Another version's keys, a section of its own and a damaged key, around the program's.
    AppHarness h;
    // The header is repeated after the foreign section, so Later belongs to Settings although it
    // is not next to the other keys. The damaged key contains a control character and must not be
    // taken for Wizard, or the box would be checked below.
    h.writeFile("Settings.ini", ini(QStringLiteral("Wizard=0\r\nNewerKey=значение\r\nW\x01zard=1\r\n")) +
                                    QByteArray("[Plugins]\r\nLast=/opt/p.so\r\n[Settings]\r\nLater=2\r\n"));
    h.start();
    QVERIFY(!checked(WizardBox));
    h.stop();
    const QString out = Codec::decode1251(h.readFile("Settings.ini"));
    // What the program owns is the first-start text with Wizard as the only difference, so a
    // change to any other key shows up in the comparison.
    const QString owned = firstStartSettings(h.appDir() + QStringLiteral("Data/UserTemplates"))
                              .replace(QStringLiteral("Wizard=1"), QStringLiteral("Wizard=0"));
    // The program's keys first and in their order, then what it keeps for others.
    QCOMPARE(out, owned + QStringLiteral("NewerKey=значение\r\nLater=2\r\n[Plugins]\r\nLast=/opt/p.so\r\n"));
}

void TestSettings::flashAddressesAreSettings() {
    AppHarness h;
    h.writeFile("Settings.ini",
                ini(QStringLiteral("Wizard=0\r\nFlashCodebase=https://example.org/player.cab\r\n")));
    h.start();
    QCOMPARE(FlashAddresses::codebase(h.wb()), QStringLiteral("https://example.org/player.cab"));
    QCOMPARE(FlashAddresses::pluginsPage(h.wb()), FlashAddresses::defaultPluginsPage());
    // An empty document makes sure that the text found below was inserted by the action.
    h.setText(QString());
    // The answer has to be waiting before the trigger, because the file dialog is opened while the
    // action runs.
    h.dialogs().answerOpenFile(QStringLiteral("/tmp/movie.swf"));
    QVERIFY(h.trigger("Flash1")); // WizardMode off: the lines at the caret
    QVERIFY2(h.editor().text().contains(QStringLiteral("codebase=\"https://example.org/player.cab\"")),
             qPrintable(h.editor().text()));
    h.stop();
    // The address is one of the program's own settings, so it is saved again and not lost with the
    // session.
    QVERIFY(Codec::decode1251(h.readFile("Settings.ini"))
                .contains(QStringLiteral("FlashCodebase=https://example.org/player.cab\r\n")));
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
