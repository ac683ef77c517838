// The settings dialog: showing, OK and Cancel, the reset, command modes, insertion groups,
// utilities and browsers, tab positions, balloon hints (its colours: tst_settings_colors).
#include "app/MainWindow.h"
#include "core/BalloonHint.h"
#include "core/ColorButton.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "platform/Codec.h"
#include "platform/Registry.h"
#include "settings/MenuSheet.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsStore.h"
#include "support/AppHarness.h"
#include "support/EnvGuard.h"
#include "tst_settings_fixture.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QRadioButton>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>

using Token = EditorSurface::Token;

using namespace SettingsTest;

namespace {
// These five names separate the standard mode from the extended one: commandModes() expects them
// hidden in simple and in standard mode and shown only in extended mode. They are also the last
// five entries of the table in everyModeItemExists(), so a change to one list needs the same
// change in the other.
const char* const kStandardHidden[] = {"Project1", "popupEditor1", "N71", "sep5", "OfflineMode1"};
// A sample of twelve of the items that appear from the standard mode upwards. It is enough to see
// a mode take effect; everyModeItemExists() walks the complete list.
const char* const kSomeStandardShown[] = {"Delline1", "sep1",  "RefreshSyntax1", "FontEditor1",
                                          "N2",       "plink", "MenuItem11",     "N173",
                                          "N88",      "HTML3", "N172",           "MenuItem26"};
// What a component shows, in the store's terms: a check box, radio button or menu item its
// check, a colour button its colour, an edit or combo box its text, a check-list item its
// check, a widget of the main window its visibility.
QObject* findComponent(const AppHarness& h, const QString& name) {
    // The dialog is searched before the main window, because object names are not unique across
    // the two: "PageControl1" is a page stack in the dialog and a tab widget in the main window.
    // With no dialog, or no match in it, the harness looks the name up.
    QWidget* o = options();
    if (QObject* c = o ? o->findChild<QObject*>(name) : nullptr) return c;
    return h.findObject(name);
}
// The casts run from the special to the general. Buttons, edits, combo boxes and lists are widgets
// too, so if the QWidget test came earlier they would answer with their visibility instead of
// their check or text. The index matters for a list alone; the other rows of the data table pass
// -1.
QVariant shownBy(QObject* c, int index) {
    if (auto* colour = qobject_cast<ColorButton*>(c)) return int(colour->color());
    if (auto* button = qobject_cast<QAbstractButton*>(c)) return button->isChecked();
    if (auto* edit = qobject_cast<QLineEdit*>(c)) return edit->text();
    if (auto* box = qobject_cast<QComboBox*>(c)) return box->currentText();
    // The index must name an existing row, since QListWidget::item() gives null outside the range
    // and the result is used at once.
    if (auto* list = qobject_cast<QListWidget*>(c)) return list->item(index)->checkState() == Qt::Checked;
    if (auto* action = qobject_cast<QAction*>(c)) return action->isChecked();
    // isHidden() tells whether the widget itself was hidden. isVisible() would also be false when
    // merely the window around it is not on screen.
    if (auto* widget = qobject_cast<QWidget*>(c)) return !widget->isHidden();
    return {};
}
// Changes a component as a user does.
void userSets(QObject* c, int index, const QVariant& v) {
    // Clicking a checked radio button of an exclusive group leaves it checked, so it can be
    // switched off only through a sibling. For the row "TabLeft" the test goes from true back to
    // false: the first other radio button with the same parent is clicked, and the function
    // returns there. With no sibling the code falls through to the plain button case.
    auto* radio = qobject_cast<QRadioButton*>(c);
    if (radio && radio->isChecked() && !v.toBool()) {
        // A checked radio button goes off when another of its group is chosen.
        for (QRadioButton* other :
             radio->parentWidget()->findChildren<QRadioButton*>(Qt::FindDirectChildrenOnly))
            if (other != radio) return other->click();
    }
    if (auto* colour = qobject_cast<ColorButton*>(c))
        colour->pick(v.toInt());
    else if (auto* button = qobject_cast<QAbstractButton*>(c)) {
        // A click toggles a check box, so it is made only when the state differs. Clicking without
        // the test would turn a box that is already right into the wrong state.
        if (button->isChecked() != v.toBool()) button->click();
    } else if (auto* edit = qobject_cast<QLineEdit*>(c))
        edit->setText(v.toString());
    else if (auto* box = qobject_cast<QComboBox*>(c)) {
        const int item = box->findText(v.toString());
        // A text in the list is chosen by its index, as with the mouse. Any other text is typed
        // into the edit field, which needs an editable combo box; this way a font name can be set
        // even where that font is not installed.
        if (item >= 0)
            box->setCurrentIndex(item);
        else
            box->setEditText(v.toString());
    } else if (auto* list = qobject_cast<QListWidget*>(c))
        list->item(index)->setCheckState(v.toBool() ? Qt::Checked : Qt::Unchecked);
    else if (auto* action = qobject_cast<QAction*>(c)) {
        // trigger() flips a checkable action and also emits triggered(), which setChecked() would
        // not, so handlers connected to either signal run as they do for a menu click.
        if (action->isChecked() != v.toBool()) action->trigger();
    } else if (auto* widget = qobject_cast<QWidget*>(c))
        widget->setVisible(v.toBool());
}
} // namespace

// Each test builds its own AppHarness and starts it, so no setting carries over from one test to
// the next. The dialog exists from the start on and its controls can be clicked while it is
// hidden, which is why most tests never open it. Settings.ini is written at exit, so a test that
// reads the file calls stop() first.
class TestSettingsDialog : public QObject {
    Q_OBJECT
private slots:
    void showOkCancelAndOneCopy();
    void storeAndComponentsMoveTogether_data();
    void storeAndComponentsMoveTogether();
    void resetPutsEveryKeyBack();
    void commandModes();
    void everyModeItemExists();
    void paletteOpensOnFirstUse();
    void insertionGroupsStayAfterCancel();
    void everyInsertionGroupHidesItsItems();
    void utilitiesBlock();
    void browserSearchFillsEmptyRows();
    void tabPositions();
    void resetTwice();
    void balloonHints();
};

// Opens the dialog twice, from the menu item and from the tool-bar button. The first visit ends
// with OK and the second with Cancel, so what the second must not change is exactly what the first
// has stored.
void TestSettingsDialog::showOkCancelAndOneCopy() {
    AppHarness h;
    h.start();
    QVERIFY(h.trigger("Settings1"));
    QVERIFY(options()->isVisible());
    QCOMPARE(h.lastHistory(), QStringLiteral("Просмотр настроек"));
    QCOMPARE(opt<QLabel>(PageTitle)->text(), QStringLiteral(" Редактор"));
    QCOMPARE(opt<QStackedWidget>(PageStack)->currentIndex(), 1);
    QVERIFY(!opt<QCheckBox>(OneCopyBox)->isChecked()); // nothing stored: one copy only
    // The box has the opposite sense of InstanceKey::allowOneCopy(): once it is ticked and
    // confirmed with OK, that function answers false.
    opt<QCheckBox>(OneCopyBox)->setChecked(true);
    opt<QLineEdit>(PagesMaskEdit)->setText(QStringLiteral("*.txt"));
    click(OkButton);
    QVERIFY(options()->isHidden());
    QCOMPARE(h.lastHistory(), QStringLiteral("Применение настроек"));
    QVERIFY(!InstanceKey::allowOneCopy()); // several copies allowed
    // The mask typed into the dialog has to arrive at the main window's file list, where it is
    // read back as the property "mask".
    QCOMPARE(h.widget("PagesListBox")->property("mask").toString(), QStringLiteral("*.txt"));

    QVERIFY(h.trigger("ToolButton32"));
    QVERIFY(opt<QCheckBox>(OneCopyBox)->isChecked());
    opt<QCheckBox>(OneCopyBox)->setChecked(false);
    // Cancel drops what waits for OK, such as this box. Settings that act at once survive it, as
    // insertionGroupsStayAfterCancel() shows.
    click(CancelButton);
    QCOMPARE(h.lastHistory(), QStringLiteral("Закрытие окна настроек"));
    QVERIFY(!InstanceKey::allowOneCopy()); // "Отмена" stores nothing
    // A page can also be asked for by its caption. The title label shows the same caption with a
    // space in front, and the stack moves to index 5.
    h.wb().settings().showOptions(QStringLiteral("Программы"));
    QCOMPARE(opt<QStackedWidget>(PageStack)->currentIndex(), 5);
    QCOMPARE(opt<QLabel>(PageTitle)->text(), QStringLiteral(" Программы"));
}

// The value of each row must differ from what a first start gives, or the test would see no change
// and count no signal. Color7, for example, starts at 65535 and is set to 255. The last column is
// the whole line expected in the file, with truth values written as 0 and 1.
void TestSettingsDialog::storeAndComponentsMoveTogether_data() {
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("component");
    QTest::addColumn<int>("index"); // of a check-list item
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("line"); // in Settings.ini at exit
    QTest::newRow("check box") << "Wizard" << WizardBox << -1 << QVariant(false) << "Wizard=0";
    QTest::newRow("insertion group") << "VIS6" << LinksGroupBox << -1 << QVariant(false) << "VIS6=0";
    QTest::newRow("radio button") << "TabLeft" << TabsLeft << -1 << QVariant(true) << "TabLeft=1";
    QTest::newRow("colour button") << "Color7" << SymbolColour << -1 << QVariant(255) << "Color7=255";
    QTest::newRow("edit") << "PagesMask" << PagesMaskEdit << -1 << QVariant("*.txt") << "PagesMask=*.txt";
    QTest::newRow("language box") << "SyntaxType" << LanguageBox << -1 << QVariant("PHP") << "SyntaxType=PHP";
    QTest::newRow("font list") << "Font" << FontList << -1 << QVariant("DejaVu Sans") << "Font=DejaVu Sans";
    // Row 2 of the check list belongs to LinksReg2: the digit in the key is the zero-based index
    // of the item.
    QTest::newRow("check-list item") << "LinksReg2" << ShortcutList << 2 << QVariant(true) << "LinksReg2=1";
    QTest::newRow("menu check mark") << "ToolBarCB"
                                     << "vistoolbar1" << -1 << QVariant(false) << "ToolBarCB=0";
    QTest::newRow("read-only item") << "Read_Only"
                                    << "Readonly1" << -1 << QVariant(true) << "Read_Only=1";
    // A bar's visibility and the check mark of its menu item are separate keys. The row
    // "ToolBarCB" drives the action vistoolbar1, while this one hides the bar itself.
    QTest::newRow("tool bar") << "HTMLBar"
                              << "JvToolBar2" << -1 << QVariant(false) << "HTMLBar=0";
    QTest::newRow("status bar") << "StatusBar"
                                << "StatusBar1" << -1 << QVariant(false) << "StatusBar=0";
}

// Takes one setting round the full circle: the start value shows in the component, a change of the
// store reaches the component, a user's change reaches the store, and the last state reaches the
// file.
void TestSettingsDialog::storeAndComponentsMoveTogether() {
    QFETCH(QString, key);
    QFETCH(QString, component);
    QFETCH(int, index);
    QFETCH(QVariant, value);
    QFETCH(QString, line);
    AppHarness h;
    h.start();
    SettingsStore* s = store(h);
    QVERIFY(s);
    QObject* c = findComponent(h, component);
    QVERIFY2(c, qPrintable(component));
    // The start value serves twice: as the proof that component and store agree after loading, and
    // as the value the user's change returns to.
    const QVariant before = s->value(key);
    QCOMPARE(shownBy(c, index), before);

    // A change of the store reaches the component.
    QVERIFY(s->setValue(key, value));
    QCOMPARE(shownBy(c, index), value);

    // A change of the component reaches the store at once, with one change signal.
    QSignalSpy changed(s, &SettingsStore::changed);
    // The spy is created after the store was set directly, so it records what this user action
    // causes and nothing earlier.
    userSets(c, index, before);
    QCOMPARE(s->value(key), before);
    // Signals are filtered by key because one action may change several settings: switching
    // TabLeft off means clicking another radio button, which has a state of its own to store.
    int emitted = 0;
    for (const QList<QVariant>& args : changed)
        if (args.at(0).toString() == key) {
            ++emitted;
            QCOMPARE(args.at(1), before);
        }
    // No signal would mean that listeners miss the change. Two would mean that store and component
    // answer each other's updates instead of stopping when the value is already right.
    QCOMPARE(emitted, 1);

    // The file written at exit holds what the component was left at.
    userSets(c, index, value);
    QCOMPARE(s->value(key), value);
    h.stop();
    // The file is in Windows-1251 with CRLF line ends, so the expected line is encoded the same
    // way. The line end belongs to the search text: without it "Color7=255" would also be found in
    // a longer number.
    QVERIFY2(h.readFile("Settings.ini").contains(Codec::encode1251(line + QStringLiteral("\r\n"))),
             qPrintable(line));
}

// Goes through the settings table itself, so a key added there is covered without touching the
// loop. Its default must then be added to firstStartSettings(), which the file is compared with at
// the end.
void TestSettingsDialog::resetPutsEveryKeyBack() {
    AppHarness h;
    h.start();
    SettingsStore* s = store(h);
    QVERIFY(s);
    // Every key away from its default, as changes anywhere would leave it.
    for (const SettingsTable::Row& r : SettingsTable::rows()) {
        const QString key = QString::fromLatin1(r.key);
        const QVariant def = SettingsTable::defaultValue(r);
        switch (r.type) {
        case SettingsTable::Type::Bool:
            // Inverting is enough to leave the default of a truth value. ToolBar is 1 at first,
            // becomes 0 here, and so the tool bar is hidden before the reset.
            s->setValue(key, !def.toBool());
            break;
        case SettingsTable::Type::Int:
            // Adding 2 takes Scheme from 0 to 2. The reset leaves that key alone, which is where
            // the scheme number 2 in the final comparison comes from.
            s->setValue(key, def.toInt() + 2);
            break;
        case SettingsTable::Type::Colour:
            s->setValue(key, 0x123456);
            break;
        case SettingsTable::Type::String:
            // No string key has "x" as its default, so this also moves the keys whose default is
            // empty.
            s->setValue(key, QStringLiteral("x"));
            break;
        }
    }
    // Shows that the loop reached the main window. Without it the checks after the reset could
    // pass although nothing had ever been changed.
    QVERIFY(!isShown(h, QStringLiteral("ToolBar1")));
    click(ResetLink);
    QVERIFY(isShown(h, QStringLiteral("ToolBar1")));
    QVERIFY(isShown(h, QStringLiteral("N9")));
    QVERIFY(opt<QRadioButton>(ExtendedMode)->isChecked());
    QVERIFY(!h.editor().isReadOnly());
    QCOMPARE(h.editor().fontName(), QStringLiteral("Courier New"));
    h.stop();
    // The reset leaves only the scheme the user applied.
    QCOMPARE(Codec::decode1251(h.readFile("Settings.ini")),
             firstStartSettings(h.appDir() + QStringLiteral("Data/UserTemplates"), 2));
}

// The modes build on one another: simple hides both lists, standard brings the first back,
// extended adds the second. The order of clicks makes each step change something visible.
void TestSettingsDialog::commandModes() {
    AppHarness h;
    h.start();
    click(SimpleMode);
    for (const char* n : kSomeStandardShown)
        QVERIFY2(!isShown(h, QString::fromLatin1(n)), n);
    for (const char* n : kStandardHidden)
        QVERIFY2(!isShown(h, QString::fromLatin1(n)), n);
    click(StandardMode);
    for (const char* n : kSomeStandardShown)
        QVERIFY2(isShown(h, QString::fromLatin1(n)), n);
    for (const char* n : kStandardHidden)
        QVERIFY2(!isShown(h, QString::fromLatin1(n)), n);
    click(ExtendedMode);
    for (const char* n : kStandardHidden)
        QVERIFY2(isShown(h, QString::fromLatin1(n)), n);
    // Choosing the mode that is already checked runs nothing.
    h.action("Delline1")->setVisible(false);
    // Delline1 was hidden by hand as a probe. If the click applied the extended mode again, the
    // item would come back.
    click(ExtendedMode);
    QVERIFY(!h.action("Delline1")->isVisible());
    // The insertion groups are not the modes' business.
    click(SimpleMode);
    // N9 belongs to the group of links, which has its own check box and must stay shown in the
    // simple mode.
    QVERIFY(isShown(h, QStringLiteral("N9")));
}

void TestSettingsDialog::everyModeItemExists() {
    // The 38 items of the command modes: the 33 that "Стандарт" shows, then the five it hides.
    // A misspelt name would be skipped silently by the modes.
    const char* const items[] = {"Delline1",    "SelWord1",    "sep1",        "EndText1",   "RefreshSyntax1",
                                 "FontEditor1", "AlphaBlend1", "PageSet1",    "sep2",       "N2",
                                 "N3",          "N4",          "N40",         "N87",        "N97",
                                 "plink",       "LinkToFile1", "Pcolor",      "MenuItem11", "N91",
                                 "sep3",        "sep4",        "N173",        "N88",        "HTML3",
                                 "N79",         "N80",         "N172",        "N171",       "N170",
                                 "N169",        "MenuItem19",  "MenuItem26",  "Project1",   "popupEditor1",
                                 "N71",         "sep5",        "OfflineMode1"};
    // The standard mode check relies on positions in the table, so its length is fixed here before
    // the loops use 38 and 33.
    QCOMPARE(int(std::size(items)), 38);
    AppHarness h;
    h.start();
    // Existence is checked before visibility, because isShown() answers false for an unknown name
    // and a misspelt item would pass as hidden.
    for (const char* n : items)
        QVERIFY2(h.findObject(QString::fromLatin1(n)), n);
    click(SimpleMode);
    for (const char* n : items)
        QVERIFY2(!isShown(h, QString::fromLatin1(n)), n);
    click(StandardMode);
    // Indexes 0 to 32 must be shown and 33 to 37 hidden: MenuItem26 at 32 is the last visible one,
    // Project1 at 33 the first hidden one. Reordering the table breaks this check.
    for (int i = 0; i < 38; ++i)
        QVERIFY2(isShown(h, QString::fromLatin1(items[i])) == (i < 33), items[i]);
    click(ExtendedMode);
    for (const char* n : items)
        QVERIFY2(isShown(h, QString::fromLatin1(n)), n);
}

void TestSettingsDialog::paletteOpensOnFirstUse() {
    AppHarness h;
    h.start();
    auto* col = opt<ColorButton>(PlainTextColour);
    QVERIFY(col && col->paletteMenu());
    QVERIFY(col->paletteMenu()->actions().isEmpty()); // made when first opened
    QStringList texts;
    // The timer is queued before the menu opens and relies on showMenu() running events until the
    // menu closes. It reads the captions while the palette is up and then hides it; nothing else
    // in this test would close it.
    QTimer::singleShot(0, col->paletteMenu(), [&] {
        for (QToolButton* b : col->paletteMenu()->findChildren<QToolButton*>())
            texts << b->text();
        col->paletteMenu()->hide();
    });
    col->showMenu();
    QVERIFY(texts.contains(QStringLiteral("Без цвета")));
    QVERIFY(texts.contains(QStringLiteral("Автоматически")));
    QVERIFY(texts.contains(QStringLiteral("Другие цвета...")));
    // The caption label is named after the button, "COL1" followed by "PaletteCaption", and its
    // text says which colour is being chosen.
    QCOMPARE(col->paletteMenu()->findChild<QLabel*>(QStringLiteral("COL1PaletteCaption"))->text(),
             QStringLiteral("Обычный текст"));
}

// The insertion groups act on the main window at the click, not at OK, so Cancel has nothing to
// take back and the choice goes into the file.
void TestSettingsDialog::insertionGroupsStayAfterCancel() {
    AppHarness h;
    h.start();
    h.trigger("Settings1");
    click(LinksGroupBox);
    click(ComponentsGroupBox);
    click(CancelButton);
    QVERIFY(!isShown(h, QStringLiteral("N9")));
    QVERIFY(!isShown(h, QStringLiteral("ToolButton41")));
    QVERIFY(!isShown(h, QStringLiteral("N27")));
    // The group of components treats its panel differently from its menu item: N27 is hidden,
    // while the panel stays in place and is merely disabled.
    QVERIFY(!h.widget("JvPanel1")->isEnabled());
    QVERIFY(!h.widget("JvPanel1")->isHidden());
    // The dialog is closed by now, but click() works on a hidden button. This second click is why
    // VIS9 ends as 1 while VIS6, clicked once, ends as 0.
    click(ComponentsGroupBox);
    QVERIFY(h.widget("JvPanel1")->isEnabled());
    h.stop();
    const QByteArray out = h.readFile("Settings.ini");
    QVERIFY(out.contains("VIS6=0\r\n"));
    QVERIFY(out.contains("VIS9=1\r\n"));
}

void TestSettingsDialog::everyInsertionGroupHidesItsItems() {
    // Each entry ties a check box to its caption and to the menu items and tool-bar buttons that
    // must follow it. The captions are UTF-8 literals and are decoded before the comparison.
    const struct {
        const char* box;
        const char* caption;
        QStringList items;
    } groups[] = {
        {"CheckBox13", "JavaScript", {"JavaScript1", "ToolButton11", "ToolButton57"}},
        {"CheckBox14", "Meta", {"Meta1", "ToolButton88"}},
        {"CheckBox15", "VBScript", {"VBScript1", "N165"}},
        {"CheckBox16", "Таблицы", {"N44", "ToolButton43"}},
        {"CheckBox17", "Изображения", {"N10", "ToolButton42"}},
        {"CheckBox18", "Ссылки", {"N9", "ToolButton41"}},
        {"CheckBox19", "Списки", {"N50", "ToolButton46"}},
        {"CheckBox20", "Символы", {"N114"}},
        {"CheckBox21", "Компоненты", {"N27"}},
        {"CheckBox22", "Мультимедиа", {"N133", "ToolButton56"}},
        {"CheckBox23", "Заголовки", {"HTitle1", "N142", "ToolButton89"}},
    };
    AppHarness h;
    h.start();
    for (const auto& g : groups) {
        auto* box = opt<QCheckBox>(g.box);
        QVERIFY2(box && box->isChecked(), g.box);
        QCOMPARE(box->text(), QString::fromUtf8(g.caption));
        // The name is looked up as well as tested for visibility, so that a missing object is
        // reported here and does not count as hidden after the click.
        for (const QString& n : g.items)
            QVERIFY2(h.findObject(n) && isShown(h, n), qPrintable(n));
        click(g.box);
        for (const QString& n : g.items)
            QVERIFY2(!isShown(h, n), qPrintable(n));
        // The group is switched on again before the next one is tried, so each pass starts with
        // every group shown.
        click(g.box);
        for (const QString& n : g.items)
            QVERIFY2(isShown(h, n), qPrintable(n));
    }
}

// Two levels decide about a utility: its own box shows the menu item, and the box of the whole
// block enables it. The test walks through their combinations, then through the file picker and
// OK.
void TestSettingsDialog::utilitiesBlock() {
    AppHarness h;
    h.start();
    // The utility items run programs (another subsystem); a stand-in handler lets the block's
    // enabling show, since an item nobody implements stays disabled.
    h.form().commands().add(QStringLiteral("u1Click"), &h.form(), [] {});
    QVERIFY(!opt<QCheckBox>(Utility1Box)->isEnabled());
    click(UtilitiesBox);
    QVERIFY(h.find<QAction>("seputil")->isVisible());
    click(Utility1Box);
    QVERIFY(h.action("u1")->isVisible());
    QVERIFY(opt<QLineEdit>(Utility1Name)->isEnabled() && opt<QLineEdit>(Utility1Path)->isEnabled());
    // Unticking the block leaves the item shown, but disabled.
    click(UtilitiesBox);
    QVERIFY(h.action("u1")->isVisible());
    QVERIFY(!h.action("u1")->isEnabled());
    QVERIFY(!opt<QCheckBox>(Utility1Box)->isEnabled());
    // Switching the block off disables the box of the row, but not its edit fields, so a name can
    // still be changed.
    QVERIFY(opt<QLineEdit>(Utility1Name)->isEnabled());
    click(UtilitiesBox);
    QVERIFY(h.action("u1")->isEnabled());

    // "..." fills the name only when it is empty.
    h.dialogs().answerOpenFile(QStringLiteral("/usr/bin/tidy"));
    // An answer prepared with answerOpenFile() serves one dialog. The third click below has none
    // left and therefore counts as cancelled, which must leave the path as it was.
    click(Utility1Pick);
    // Programs carry no extension here: the picker opens on every file.
    QCOMPARE(h.dialogs().asked().last().file.filterIndex, 1);
    // The name was empty, so it is taken from the last part of the path: "/usr/bin/tidy" gives
    // "tidy". The next pick finds a name already there and replaces the path alone.
    QCOMPARE(opt<QLineEdit>(Utility1Name)->text(), QStringLiteral("tidy"));
    QCOMPARE(opt<QLineEdit>(Utility1Path)->text(), QStringLiteral("/usr/bin/tidy"));
    h.dialogs().answerOpenFile(QStringLiteral("/opt/check/validator"));
    click(Utility1Pick);
    QCOMPARE(opt<QLineEdit>(Utility1Name)->text(), QStringLiteral("tidy"));
    QCOMPARE(opt<QLineEdit>(Utility1Path)->text(), QStringLiteral("/opt/check/validator"));
    click(Utility1Pick); // cancelled
    QCOMPARE(opt<QLineEdit>(Utility1Path)->text(), QStringLiteral("/opt/check/validator"));
    click(OkButton);
    // OK carries the name to the menu item and makes the path available through the settings view.
    QCOMPARE(h.action("u1")->text(), QStringLiteral("tidy"));
    QCOMPARE(h.wb().settings().utilityPath(1), QStringLiteral("/opt/check/validator"));
}

void TestSettingsDialog::browserSearchFillsEmptyRows() {
    QTemporaryDir bin;
    // The search goes by executable files in PATH, so a tiny script with the owner's execute bit
    // is enough to stand for each browser.
    for (const char* exe : {"firefox", "epiphany", "konqueror"}) {
        QFile f(bin.path() + QLatin1Char('/') + QLatin1String(exe));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // PATH is replaced, not extended, so browsers installed on the machine running the test cannot
    // get into the rows.
    EnvGuard path("PATH", bin.path().toLocal8Bit());
    AppHarness h;
    h.start();
    click(BrowserSearchLink);
    QCOMPARE(h.lastHistory(), QStringLiteral("Поиск программ-браузеров"));
    SettingsView& s = h.wb().settings();
    QCOMPARE(s.browserName(1), QStringLiteral("Firefox"));
    QCOMPARE(s.browserPath(1), bin.path() + QStringLiteral("/firefox"));
    QCOMPARE(s.browserName(2), QStringLiteral("Epiphany"));
    QCOMPARE(s.browserName(3), QStringLiteral("Konqueror"));
    QVERIFY(s.browserName(4).isEmpty());
    QVERIFY(!opt<QLineEdit>(Browser1Name)->isEnabled()); // rows are neither enabled nor ticked
    // Rows 1 to 3 are taken and keep their entries. The second search starts again with the first
    // browser found and puts it into the one empty row, so Firefox appears in rows 1 and 4.
    click(BrowserSearchLink);
    QCOMPARE(s.browserName(4), QStringLiteral("Firefox"));
    QCOMPARE(s.browserName(1), QStringLiteral("Firefox"));
    // The search is over, so the real PATH is put back before the rest of the test runs.
    path.restore();

    click(Browser1Box);
    QVERIFY(h.action("b1")->isVisible());
    QVERIFY(opt<QLineEdit>(Browser1Path)->isEnabled());
    click(OkButton);
    QCOMPARE(h.action("b1")->text(), QStringLiteral("Firefox"));
}

void TestSettingsDialog::tabPositions() {
    AppHarness h;
    h.start();
    auto* tabs = qobject_cast<QTabWidget*>(h.wb().widget(QStringLiteral("PageControl1")));
    QVERIFY(tabs);
    click(TabsLeft);
    QCOMPARE(tabs->tabPosition(), QTabWidget::West);
    // Tabs at the left carry no text. Going back to the top must therefore restore all three
    // captions as well as the position.
    QCOMPARE(tabs->tabText(0), QString());
    click(TabsTop);
    QCOMPARE(tabs->tabPosition(), QTabWidget::North);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Исходный код"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Предварительный просмотр"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Текст"));
}

// Changes settings through the controls themselves, resets them, and resets once more when
// everything is already at its default.
void TestSettingsDialog::resetTwice() {
    AppHarness h;
    h.start();
    click(WizardBox);
    click(LinksGroupBox);
    click(SimpleMode);
    opt<QLineEdit>(Utility1Name)->setText(QStringLiteral("x"));
    opt<QLineEdit>(UserNameEdit)->setText(QStringLiteral("Иван"));
    opt<QLineEdit>(UserDirEdit)->setText(QStringLiteral("/tmp"));
    // Read-only is switched in the main window and not in the dialog; the reset has to clear the
    // menu mark and unlock the editor too.
    h.action("Readonly1")->trigger();
    QVERIFY(h.editor().isReadOnly());
    click(ResetLink);
    QVERIFY(opt<QCheckBox>(WizardBox)->isChecked());
    QVERIFY(isShown(h, QStringLiteral("N9")));
    QVERIFY(opt<QRadioButton>(ExtendedMode)->isChecked());
    QVERIFY(isShown(h, QStringLiteral("Project1")));
    QVERIFY(opt<QLineEdit>(Utility1Name)->text().isEmpty());
    QCOMPARE(opt<QLineEdit>(UserNameEdit)->text(), QStringLiteral("Пользователь"));
    // Both paths are normalised first, so a trailing or doubled slash makes no difference.
    QCOMPARE(QDir::cleanPath(opt<QLineEdit>(UserDirEdit)->text()),
             QDir::cleanPath(h.appDir() + "Data/UserTemplates"));
    QVERIFY(!h.action("Readonly1")->isChecked());
    QVERIFY(!h.editor().isReadOnly());
    const int lines = h.history().size();
    click(ResetLink);
    // A reset that finds nothing to change still adds exactly one history line, which makes two
    // reset lines in all.
    QCOMPARE(h.history().size(), lines + 1);
    QCOMPARE(h.lastHistory(), QStringLiteral("Возврат настроек в исходные значения"));
    QCOMPARE(h.history().count(QStringLiteral("Возврат настроек в исходные значения")), 2);
}

void TestSettingsDialog::balloonHints() {
    AppHarness h;
    h.start();
    auto* balloon = options()->findChild<BalloonHint*>(QStringLiteral("BalloonHint1"));
    QVERIFY(balloon && !balloon->isActive());
    click(BigHintsBox);
    QVERIFY(balloon->isActive());
    QWidget* target = h.widget("ToolButton32");
    // A tool-tip event is built by hand, so the test needs neither a mouse nor the hover delay.
    // The global point is computed from the same local point to keep the two consistent, and
    // sendEvent() returns after handling, so the balloon can be checked right away.
    QHelpEvent e(QEvent::ToolTip, QPoint(2, 2), target->mapToGlobal(QPoint(2, 2)));
    QApplication::sendEvent(target, &e);
    QVERIFY(balloon->balloon() && balloon->balloon()->isVisible());
    QCOMPARE(balloon->balloon()->findChild<QLabel*>(QStringLiteral("BalloonHint1Header"))->text(),
             QStringLiteral("Подсказка Pagelor"));
    QCOMPARE(balloon->text(), target->toolTip());
    // Switching the option off must also take down the balloon that is still on screen, not just
    // prevent the next one.
    click(BigHintsBox);
    QVERIFY(!balloon->balloon()->isVisible());
    QVERIFY(!balloon->isActive());
}

// QTEST_MAIN supplies main() with a QApplication, which the widgets need. The generated .moc file
// has to be included below because the Q_OBJECT class is defined in this source file and not in a
// header.
QTEST_MAIN(TestSettingsDialog)
#include "tst_settings_dialog.moc"
