// The settings dialog's colours: the editor font, syntax colours and their preview, the current
// line, colour schemes and what they paint.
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
#include "settings/SplitterGradient.h"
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
#include <QSplitter>
#include <QSplitterHandle>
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

// These tests work the dialog's controls the way a user would and then look at the effect
// elsewhere: in the editor's token colours, the preview, the style sheets of the main window and
// the saved file. A colour button holds a value of its own, so a test often checks the button and
// the editor separately. Answers for the font and colour choosers are set before the control that
// opens them is used.
class TestSettingsColors : public QObject {
    Q_OBJECT
private slots:
    void fontChooser();
    void tokenColours();
    void highlightingSwitch();
    void currentLineColour();
    void schemeFiles_data();
    void schemeFiles();
    void badSchemeAtStartupKeepsCaptionsAndPlugins();
    void refreshAfterDeletingTheScheme();
};

void TestSettingsColors::fontChooser() {
    AppHarness h;
    h.start();
    // The answer is set first because the chooser opens and closes within the trigger.
    h.dialogs().answerFont(QFont(QStringLiteral("DejaVu Sans Mono"), 20));
    QVERIFY(h.trigger("FontEditor1"));
    QCOMPARE(h.editor().fontName(), QStringLiteral("DejaVu Sans Mono"));
    QCOMPARE(h.wb().settings().editorFontName(), QStringLiteral("DejaVu Sans Mono"));
    // No font comes back this time, so the name set above must stay. The button in the dialog is
    // used here and the menu item before, which covers both ways to the chooser.
    h.dialogs().answerFont(std::nullopt);
    click(FontButton);
    QCOMPARE(h.editor().fontName(), QStringLiteral("DejaVu Sans Mono"));
}

void TestSettingsColors::tokenColours() {
    AppHarness h;
    h.start();
    EditorSurface& ed = h.editor();
    auto* col7 = opt<ColorButton>(SymbolColour);
    QCOMPARE(col7->color(), Colors::clYellow);
    // The button's colour is not the editor's until it changes.
    QVERIFY(ed.tokenColor(Token::Symbol) != QColor(Qt::yellow));
    col7->pick(Colors::clRed);
    QCOMPARE(ed.tokenColor(Token::Symbol), QColor(Qt::red));
    // Back to the colour the button showed at first. The editor now follows, which proves that the
    // earlier difference came from the missing change and not from the colour itself.
    col7->pick(Colors::clYellow);
    QCOMPARE(ed.tokenColor(Token::Symbol), QColor(Qt::yellow));

    // COL1..COL4 reach the editor only on a click of the button itself.
    auto* lang = opt<QComboBox>(LanguageBox);
    // Taken before the language changes, to show that the new colours on the buttons do not touch
    // the editor by themselves.
    const QColor before = ed.tokenColor(Token::String);
    lang->setCurrentIndex(lang->findText(QStringLiteral("PHP")));
    // Qt sends textActivated only when the user picks an item, not after setCurrentIndex, so the
    // test sends it by hand to reach the dialog's handler.
    emit lang->textActivated(QStringLiteral("PHP"));
    QCOMPARE(opt<ColorButton>(ValueColour)->color(), Colors::clNavy);
    QCOMPARE(ed.tokenColor(Token::String), before);
    click(ValueColour);
    QCOMPARE(ed.tokenColor(Token::String), QColor(0, 0, 0x80));
    QCOMPARE(ed.highlighter(), EditorSurface::Highlighter::PHP);

    // The preview is made with its page, in the colours and language of the moment.
    QVERIFY(!options()->findChild<EditorSurface*>());
    EditorSurface* sample = qobject_cast<SettingsDialog*>(options())->preview();
    QVERIFY(sample);
    QCOMPARE(sample->tokenColor(Token::String), QColor(0, 0, 0x80));
    QCOMPARE(sample->highlighter(), EditorSurface::Highlighter::PHP);
    // A comment colour reaches the editor at once and the preview within the tick.
    h.dialogs().answerColor(QColor(0x12, 0x34, 0x56));
    opt<ColorButton>(CommentColour)->chooseOther();
    QCOMPARE(ed.tokenColor(Token::Comment), QColor(0x12, 0x34, 0x56));
    // The preview follows a little later than the editor, so the check is repeated for up to a
    // second and not made once.
    QTRY_COMPARE_WITH_TIMEOUT(sample->tokenColor(Token::Comment), QColor(0x12, 0x34, 0x56), 1000);

    // "Без цвета" and "Автоматически" keep their own values for the file.
    opt<ColorButton>(NumberColour)->pickNone();
    QCOMPARE(opt<ColorButton>(NumberColour)->color(), Colors::clNone);
    click(SyntaxColoursReset);
    QCOMPARE(opt<ColorButton>(ValueColour)->color(), Colors::clGreen);
    QCOMPARE(ed.tokenColor(Token::String), QColor(0, 0, 0x80)); // shown only
    h.stop();
    // "No colour" is saved as the plain number 536870911, which is 0x1FFFFFFF, and it is still
    // there after the click on the reset.
    QVERIFY(h.readFile("Settings.ini").contains("Color6=536870911\r\n"));
}

void TestSettingsColors::highlightingSwitch() {
    AppHarness h;
    h.start();
    EditorSurface& ed = h.editor();
    QCOMPARE(ed.highlighter(), EditorSurface::Highlighter::HTML); // "Syntax" 0 keeps the editor's own
    click(SyntaxBox);
    QVERIFY(h.action("syntpods1")->isChecked());
    QVERIFY(isShown(h, QStringLiteral("ToolButtonSyntax")));
    QVERIFY(opt<QWidget>(SyntaxGroup)->isEnabled());
    click(SyntaxBox);
    // An unticked box means two things: at the start the editor keeps its HTML highlighter, but
    // after the box has been ticked and cleared there is none. Only the click takes the
    // highlighter away.
    QCOMPARE(ed.highlighter(), EditorSurface::Highlighter::None);
    QVERIFY(!h.action("syntpods1")->isChecked());
    QVERIFY(!opt<QWidget>(SyntaxGroup)->isEnabled());
    QVERIFY(!isShown(h, QStringLiteral("ToolButtonSyntax")));
    click(SyntaxBox);
    QCOMPARE(ed.highlighter(), EditorSurface::Highlighter::HTML);
    // A language without a row sets no highlighter at all.
    click(SyntaxBox);
    // The setting is changed through the view, and the combo box in the dialog has to show it
    // without being touched.
    h.wb().settings().setSyntaxType(QStringLiteral("VBScript"));
    QCOMPARE(opt<QComboBox>(LanguageBox)->currentText(), QStringLiteral("VBScript"));
    h.action("syntpods1")->trigger(); // the menu item drives the box
    QVERIFY(opt<QCheckBox>(SyntaxBox)->isChecked());
    QCOMPARE(ed.highlighter(), EditorSurface::Highlighter::None);
}

void TestSettingsColors::currentLineColour() {
    AppHarness h;
    h.start();
    QsciScintilla* sci = h.editor().widget();
    // Converted to long so that both sides of the comparisons have the same type, which QCOMPARE
    // requires.
    auto back = [sci] { return long(sci->SendScintilla(QsciScintilla::SCI_GETCARETLINEBACK)); };
    // 8454143 is 0x80FFFF. Scintilla keeps red in the lowest byte, so this is red 255, green 255,
    // blue 128, a light yellow.
    QCOMPARE(back(), 8454143L); // set once by the load
    opt<ColorButton>(CurrentLineColour)->pick(Colors::clSilver);
    QCOMPARE(back(), long(Colors::clSilver));
}

// An empty message expects none, "*" expects exactly one whatever its text, and other text is the
// detail that follows the file name. The two flags tell how far the painting got before the file
// ran out or failed.
void TestSettingsColors::schemeFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("captionPainted"); // line 8
    QTest::addColumn<bool>("panePainted");    // line 10
    QStringList bad = seventeen(100);
    bad[9] = QStringLiteral("clRed");
    QStringList hex = seventeen(100);
    hex[7] = QStringLiteral("$0000FF");
    QTest::newRow("17 lines and an empty one")
        << scheme(seventeen(100) << QString()) << QString() << true << true;
    QTest::newRow("hex line") << scheme(hex) << QString() << true << true;
    QTest::newRow("clRed on line 10")
        << scheme(bad) << QStringLiteral("\"clRed\" не является целым числом") << true << false;
    QTest::newRow("five lines") << scheme(seventeen(100).mid(0, 5)) << QStringLiteral("*") << false << false;
}

void TestSettingsColors::schemeFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    QFETCH(bool, captionPainted);
    QFETCH(bool, panePainted);
    AppHarness h;
    // The schemes already there are removed so that A.hcs is the only one in the list, at row 0.
    QDir(h.path("Data/Color Schemes")).removeRecursively();
    h.writeFile("Data/Color Schemes/A.hcs", file);
    // Index 5 does not exist, so no scheme is applied at the start and whatever is painted later
    // comes from the click on the apply button.
    h.writeFile("Settings.ini", "[Settings]\r\nScheme=5\r\n");
    h.start();
    QCOMPARE(h.dialogs().messages().size(), 1); // nothing at index 5
    // The message about the missing index is dropped here, so the checks below count only what
    // applying the scheme reports.
    h.dialogs().clear();
    auto* list = opt<QListWidget>(SchemeList);
    QCOMPARE(list->count(), 1);
    list->setCurrentRow(0);
    click(ApplySchemeButton);
    const QStringList msgs = h.dialogs().messages();
    if (message.isEmpty())
        QVERIFY(msgs.isEmpty());
    else if (message == QLatin1String("*"))
        QCOMPARE(msgs.size(), 1);
    else
        QCOMPARE(msgs, QStringList{QStringLiteral("Ошибка в цветовой схеме %1: %2")
                                       .arg(h.path("Data/Color Schemes/A.hcs"), message)});
    // The painter is always given; lines before an error keep their colours.
    // Menus take the painter when they open, submenus included.
    QVERIFY(MenuSheet::pending(h.widget("JvMainMenu1")).contains(QStringLiteral("QMenu::separator")));
    for (const char* name : {"FileMenu", "Create1", "JvPopupMenu9"}) {
        QMenu* menu = h.form().findMenu(QString::fromLatin1(name));
        QVERIFY2(menu, name);
        // Checked before the menu opens as well, because the style must arrive with the opening
        // and not earlier.
        QVERIFY(!menu->styleSheet().contains(QStringLiteral("QMenu::separator")));
        menu->popup(QPoint(0, 0));
        QVERIFY2(menu->styleSheet().contains(QStringLiteral("QMenu::separator")), name);
        menu->hide();
    }
    const QString caption = h.widget("PanelScriptsCaption")->styleSheet();
    QCOMPARE(caption.contains(QStringLiteral("qlineargradient")), captionPainted);
    // Both captions get the same style with only the widget name exchanged. When nothing was
    // painted, both must be empty.
    QCOMPARE(h.widget("PanelToolsCaption")->styleSheet(),
             caption.isEmpty()
                 ? QString()
                 : QString(caption).replace(QStringLiteral("PanelScripts"), QStringLiteral("PanelTools")));
    auto* pane = qobject_cast<QTabWidget*>(h.widget("JvNavigationPane1"));
    QCOMPARE(pane->tabBar()->styleSheet().contains(QStringLiteral("QTabBar::tab")), panePainted);
    // Lines 14-15: the file browser splitter's handle, painted without a style sheet.
    auto* split = qobject_cast<QSplitter*>(h.widget("JvxSplitter1"));
    // handle(1) lies between the first and the second widget, so the splitter needs at least two
    // for the grab below.
    QVERIFY(split && split->count() > 1 && split->styleSheet().isEmpty());
    QCOMPARE(SplitterGradient::from(split).isValid(), panePainted);
    if (panePainted) {
        QSplitterHandle* handle = split->handle(1);
        const QImage shot = handle->grab().toImage();
        QCOMPARE(shot.pixelColor(shot.width() / 2, 0), Colors::toQColor(113)); // lines 14 and 15
        QCOMPARE(shot.pixelColor(shot.width() / 2, shot.height() - 1), Colors::toQColor(114));
    }
    h.stop();
    // The row chosen in the list replaces the 5 from the file, also in the cases where applying it
    // ended with an error.
    QVERIFY(h.readFile("Settings.ini").contains("Scheme=0\r\n"));
}

void TestSettingsColors::badSchemeAtStartupKeepsCaptionsAndPlugins() {
    AppHarness h;
    QDir(h.path("Data/Color Schemes")).removeRecursively();
    QStringList bad = seventeen(1);
    bad[3] = QStringLiteral("clRed");
    h.writeFile("Data/Color Schemes/A.hcs", scheme(bad));
    h.writeFile("Settings.ini", Codec::encode1251(QStringLiteral("[Settings]\r\nUt1Name=Проверка\r\n")));
    h.start();
    QCOMPARE(h.dialogs().messages(),
             QStringList{QStringLiteral("Ошибка в цветовой схеме %1: \"clRed\" не является целым числом")
                             .arg(h.path("Data/Color Schemes/A.hcs"))});
    // The utility's name and the plugin step show that the start continued after the scheme had
    // failed.
    QCOMPARE(h.action("u1")->text(), QStringLiteral("Проверка"));
    QVERIFY(h.progress().steps.contains(qMakePair(65, QStringLiteral("Загрузка - Плагины"))));
}

void TestSettingsColors::refreshAfterDeletingTheScheme() {
    AppHarness h;
    h.start();
    auto* list = opt<QListWidget>(SchemeList);
    const int n = list->count();
    // One scheme is deleted below and row 2 is used after that, so at least three have to remain.
    QVERIFY(n >= 4);
    QCOMPARE(list->currentRow(), 0);
    // The list shows plain file names, so the item's text completes the path of the file to
    // delete.
    QVERIFY(QFile::remove(h.path("Data/Color Schemes/") + list->item(0)->text()));
    click(RefreshSchemesButton);
    QCOMPARE(list->count(), n - 1);
    // The refresh leaves no scheme selected, and applying must then give the one message expected
    // below.
    h.dialogs().clear();
    click(ApplySchemeButton);
    QCOMPARE(h.dialogs().messages(),
             QStringList{QStringLiteral("Цветовая схема не выбрана, либо она отсутствует!")});
    list->setCurrentRow(2);
    click(ApplySchemeButton);
    // The count is still 1 from the message above, so applying an existing scheme has added none.
    QVERIFY(h.dialogs().messages().size() == 1);
    h.stop();
    QVERIFY(h.readFile("Settings.ini").contains("Scheme=2\r\n"));
}

QTEST_MAIN(TestSettingsColors)
#include "tst_settings_colors.moc"
