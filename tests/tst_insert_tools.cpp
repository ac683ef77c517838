// Markup commands with dialogs, keys, settings and files; HexColor and the drawn icons.
#include "tst_insert_fixture.h"

using namespace InsertTest;

// Drives one running application through its markup commands. A typical test calls prepare() to
// load a marked text and clear the dialog record, scripts the answers, triggers a command by
// object name, then compares the rendered editor text and the new history line. The application
// lives from initTestCase() to cleanupTestCase(), so remembered colours, the user name and
// installed hooks carry over from one test to the next; only WizardMode is reset in between.
class TestInsertTools : public QObject {
    Q_OBJECT

private:
    InsertFixture f;
    // A reference to the fixture's pointer, not a copy of it: start() assigns f.h long after this
    // object is built, and a copy would stay null. f has to be declared first, so that it exists
    // when h binds to its member.
    AppHarness*& h = f.h;

    // Order matters: answers are scripted after this call, because it clears the dialogs, and
    // before the trigger, because the dialog takes its answer while the command runs.
    void prepare(const QString& marked) { f.prepare(marked); }
    // Counts from the latest prepare(). A command that writes two lines gives "<several lines>",
    // so a duplicated entry fails the comparison instead of passing on its last line.
    QString appended() const { return f.appended(); }
    void setWizardMode(bool on) { f.setWizardMode(on); }

private slots:
    void initTestCase() { f.start(); }
    void cleanupTestCase() { f.stop(); }
    // Qt Test runs this before each test function and again before each data row, so the mode
    // switched on by buttonInputBox() does not leak into the tests after it.
    void init() { setWizardMode(false); }

    void buttonInputBox();
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs the test once per
    // row; renaming one without the other breaks the pair.
    void dialogCommands_data();
    void dialogCommands();
    void historyBeforeTheDialog_data();
    void historyBeforeTheDialog();
    void rightAndEnterArrivePlain_data();
    void rightAndEnterArrivePlain();
    void metaDefinitionUsesTheName_data();
    void metaDefinitionUsesTheName();
    void dialogDetails();
    void colorDialogsStartFromTheirLastChoice();
    void scriptFromFile();
    void openFileAtCursor();
    void dateText_data();
    void dateText();
    void hexColorParse_data();
    void hexColorParse();
    void barsHaveIcons();
};

void TestInsertTools::buttonInputBox() {
    // Has to be set here, since init() has just turned the mode off and this test expects the
    // input box to be asked.
    setWizardMode(true);
    // The input box offers the selection, or "Кнопка".
    prepare(QStringLiteral("a‹Пуск›¦b"));
    h->dialogs().answerInput(QStringLiteral("Старт"));
    QVERIFY(h->trigger(QStringLiteral("cbutton")));
    // The selected word is replaced by the whole tag and nothing stays selected. The caret lands
    // right after "href=", where the address is to be typed, and the "b" behind the selection is
    // untouched.
    QCOMPARE(InsertMarks::render(h->editor()),
             QStringLiteral("a<INPUT TYPE=\"button\" VALUE=\"Старт\" ONCLICK=\"window.location.href=¦\">b"));
    QCOMPARE(appended(), QStringLiteral("Вставка кнопки"));
    auto asked = h->dialogs().asked(QStringLiteral("input"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().title, QStringLiteral("Кнопка"));
    QCOMPARE(asked.first().text, QStringLiteral("Надпись на кнопке:"));
    QCOMPARE(asked.first().file.fileName, QStringLiteral("Пуск")); // the preset

    prepare(QStringLiteral("¦"));
    // An empty answer is still an accepted one: the button is inserted with VALUE="". Cancelling
    // is std::nullopt, used further down, and inserts nothing.
    h->dialogs().answerInput(QString());
    QVERIFY(h->trigger(QStringLiteral("JvSpeedButton1")));
    QCOMPARE(InsertMarks::render(h->editor()),
             QStringLiteral("<INPUT TYPE=\"button\" VALUE=\"\" ONCLICK=\"window.location.href=¦\">"));
    asked = h->dialogs().asked(QStringLiteral("input"));
    // One request, not two, although the box has now been shown twice: prepare() dropped the
    // record of the first run.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().file.fileName, QStringLiteral("Кнопка"));

    // Cancel inserts nothing, yet the history line is there.
    prepare(QStringLiteral("ab¦"));
    h->dialogs().answerInput(std::nullopt);
    QVERIFY(h->trigger(QStringLiteral("cbutton")));
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("ab¦"));
    QCOMPARE(appended(), QStringLiteral("Вставка кнопки"));
}

void TestInsertTools::dialogCommands_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("answer"); // "color:#RRGGBB", "open:path", "files:path", "input:text"
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("history");

    // The hex text is expected in upper case and without "#". As nothing was selected, it goes in
    // at the caret and ends up selected, with the caret at its end.
    QTest::newRow("N63 blue") << "N63"
                              << "color:#0000ff"
                              << "a¦b"
                              << "a‹0000FF›¦b"
                              << "Вставка цвета";
    QTest::newRow("ToolButton14") << "ToolButton14"
                                  << "color:#ff8000"
                                  << "‹x›¦"
                                  << "‹FF8000›¦"
                                  << "Вставка цвета";
    // Wraps the selection instead of replacing it as the two rows above do, and the empty history
    // column demands that no line is added at all.
    QTest::newRow("Pcolor red") << "Pcolor"
                                << "color:#ff0000"
                                << "‹x›¦"
                                << "‹<FONT COLOR=FF0000>x</FONT>›¦"
                                << "";
    QTest::newRow("LinkToFile1") << "LinkToFile1"
                                 << "open:/site/index.html"
                                 << "‹Главная›¦"
                                 << "‹<A HREF=\"/site/index.html\">Главная</A>›¦"
                                 << "";
    QTest::newRow("N143") << "N143"
                          << "input:http://host/s.css"
                          << "¦"
                          << "‹<link rel=\"stylesheet\" href=\"http://host/s.css\" type=\"text/css\" />›¦"
                          << "Вставка ссылки со стилем";
    QTest::newRow("N132") << "N132"
                          << "open:/snd/a.wav"
                          << "‹x›¦"
                          << "‹<bgsound src=\"/snd/a.wav\"loop=1>›¦"
                          << "Вставка фонового звука";
    QTest::newRow("fileinset1") << "fileinset1"
                                << "files:/docs/a.txt"
                                << "a¦"
                                << "a‹/docs/a.txt›¦"
                                << "Вставка файла";
    QTest::newRow("Flash1")
        << "Flash1"
        << "open:/m/a.swf"
        << "zero\r\nab¦cd"
        << "zero\r\n<o¦bject classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" "
           "codebase=\"http://download.macromedia.com/pub/shockwave/cabs/flash/"
           "swflash.cab#version=6,0,29,0\" width=\"378\" height=\"21\">\r\n"
           "<param name=\"movie\" value=\"/m/a.swf\">\r\n"
           "<param name=\"quality\" value=\"high\">\r\n"
           "<embed src=\"/m/a.swf\" quality=\"high\" "
           "pluginspage=\"http://www.macromedia.com/go/getflashplayer\" "
           "type=\"application/x-shockwave-flash\" width=\"378\" height=\"21\"></embed>\r\n"
           "</object>\r\nabcd"
        << "Вставка Macromedia Flash";
    QTest::newRow("ToolButton56")
        << "ToolButton56"
        << "open:/m/b.swf"
        << "¦"
        << "¦<object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" "
           "codebase=\"http://download.macromedia.com/pub/shockwave/cabs/flash/"
           "swflash.cab#version=6,0,29,0\" width=\"378\" height=\"21\">\r\n"
           "<param name=\"movie\" value=\"/m/b.swf\">\r\n"
           "<param name=\"quality\" value=\"high\">\r\n"
           "<embed src=\"/m/b.swf\" quality=\"high\" "
           "pluginspage=\"http://www.macromedia.com/go/getflashplayer\" "
           "type=\"application/x-shockwave-flash\" width=\"378\" height=\"21\"></embed>\r\n"
           "</object>\r\n"
        << "Вставка Macromedia Flash";
}

void TestInsertTools::dialogCommands() {
    QFETCH(QString, item);
    QFETCH(QString, answer);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, history);
    prepare(before);
    const QString kind = answer.section(QLatin1Char(':'), 0, 0);
    const QString value = answer.section(QLatin1Char(':'), 1);
    // A kind that matches no branch scripts nothing, so the dialog is cancelled and the row fails
    // on the text comparison, not here.
    if (kind == QLatin1String("color"))
        h->dialogs().answerColor(QColor(value));
    else if (kind == QLatin1String("open"))
        h->dialogs().answerOpenFile(value);
    else if (kind == QLatin1String("files"))
        h->dialogs().answerOpenFiles({value});
    else if (kind == QLatin1String("input"))
        h->dialogs().answerInput(value);
    QVERIFY(h->trigger(item));
    QCOMPARE(InsertMarks::render(h->editor()), after);
    QCOMPARE(appended(), history);
}

// Some commands append their line first, so a cancelled dialog still leaves it; others not.
void TestInsertTools::historyBeforeTheDialog_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("history");
    QTest::newRow("N132") << "N132"
                          << "Вставка фонового звука";
    QTest::newRow("fileinset1") << "fileinset1"
                                << "Вставка файла";
    QTest::newRow("N143") << "N143"
                          << "Вставка ссылки со стилем";
    QTest::newRow("Flash1") << "Flash1"
                            << "Вставка Macromedia Flash";
    // From here on no line is expected after a cancel. N63 does write one once a colour is chosen,
    // as dialogCommands() checks, while Pcolor, LinkToFile1 and N127 write none even when they
    // succeed.
    QTest::newRow("N63") << "N63"
                         << "";
    QTest::newRow("Pcolor") << "Pcolor"
                            << "";
    QTest::newRow("LinkToFile1") << "LinkToFile1"
                                 << "";
    QTest::newRow("N127") << "N127"
                          << "";
}

void TestInsertTools::historyBeforeTheDialog() {
    QFETCH(QString, item);
    QFETCH(QString, history);
    prepare(QStringLiteral("a‹x›¦b"));
    // Loading the text may itself count as a change. With the flag cleared first, isModified()
    // below speaks for the command alone and would also catch an edit that puts the same text
    // back.
    h->editor().setModified(false);
    QVERIFY(h->trigger(item)); // nothing scripted: every dialog is cancelled
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("a‹x›¦b"));
    QVERIFY(!h->editor().isModified());
    QCOMPARE(appended(), history);
}

void TestInsertTools::rightAndEnterArrivePlain_data() {
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("tag");
    QTest::newRow("Enter2 Alt+Space") << int(Qt::Key_Space) << "<P>";
    QTest::newRow("Enter1 Alt+Enter") << int(Qt::Key_Return) << "<BR>";
}

void TestInsertTools::rightAndEnterArrivePlain() {
    QFETCH(int, key);
    QFETCH(QString, tag);
    // A shortcut fires only in the active window, and activation is asynchronous on many
    // platforms. So the window is activated and the editor focused first, and the key is sent only
    // after the wait has succeeded.
    h->form().activateWindow();
    h->editor().widget()->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&h->form()));
    prepare(QStringLiteral("text¦\r\nnext"));
    // The shortcut of the hidden item, with Alt still down while the keys arrive.
    QTest::keyPress(h->editor().widget(), Qt::Key(key), Qt::AltModifier);
    // Gives the event loop time to deliver what the shortcut sets off; comparing straight after
    // the key press could see the text half changed.
    QTest::qWait(50);
    QApplication::processEvents();
    QCOMPARE(InsertMarks::render(h->editor()), "text" + tag + "\r\n¦\r\nnext");
    QCOMPARE(appended(), QString());
}

void TestInsertTools::metaDefinitionUsesTheName_data() {
    QTest::addColumn<QString>("name");
    QTest::newRow("named") << "Иван";
    // Without a name the Author line is still written, with CONTENT="".
    QTest::newRow("empty") << "";
}

void TestInsertTools::metaDefinitionUsesTheName() {
    QFETCH(QString, name);
    if (auto* edit = h->find<QLineEdit>(QStringLiteral("EditName")))
        edit->setText(name);
    else {
        f.fallback.name = name;
        // The form is given the address of a fixture member. That object outlives the application,
        // which cleanupTestCase() deletes before the test object goes away.
        h->form().setSettings(&f.fallback);
    }
    prepare(QStringLiteral("x¦"));
    QVERIFY(h->trigger(QStringLiteral("ToolButton88")));
    // Six lines are put above the caret's line, and "x" moves down unsplit although the caret
    // stood behind it. lines() is compared, so neither the caret nor the selection is checked.
    QCOMPARE(
        h->editor().lines(),
        QStringList({QStringLiteral(
                         " <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1251\">"),
                     QStringLiteral(" <META NAME=\"GENERATOR\" CONTENT=\"Pagelor\">"),
                     " <META NAME=\"Author\" CONTENT=\"" + name + "\"> <!-- Автор -->",
                     QStringLiteral(" <META NAME=\"Classification\" CONTENT=\" \"> <!-- Классификация -->"),
                     QStringLiteral(" <META NAME=\"Description\" CONTENT=\" \"> <!-- Описание -->"),
                     QStringLiteral(" <META NAME=\"KeyWords\" CONTENT=\" \"> <!-- Ключевые слова -->"),
                     QStringLiteral("x")}));
    QCOMPARE(appended(), QString());
}

// What each dialog is asked with: captions, presets, the OK button's caption.
void TestInsertTools::dialogDetails() {
    // No answer is scripted anywhere in this test, so each dialog is cancelled and only the
    // recorded request is examined. prepare() before each trigger keeps those records apart.
    prepare(QStringLiteral("‹x›¦"));
    QVERIFY(h->trigger(QStringLiteral("LinkToFile1")));
    auto asked = h->dialogs().asked(QStringLiteral("openFile"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().file.acceptLabel, QStringLiteral("Указать"));
    QVERIFY(asked.first().file.filter.isEmpty());

    prepare(QStringLiteral("¦"));
    QVERIFY(h->trigger(QStringLiteral("N143")));
    asked = h->dialogs().asked(QStringLiteral("input"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().title, QStringLiteral("Ссылка со стилем"));
    QCOMPARE(asked.first().text, QStringLiteral("Введите адрес:"));
    // For an input box the record keeps the preset text in file.fileName, the field that holds the
    // suggested name for a file dialog.
    QCOMPARE(asked.first().file.fileName, QStringLiteral("http://"));

    prepare(QStringLiteral("¦"));
    QVERIFY(h->trigger(QStringLiteral("fileinset1")));
    // This command uses the dialog for several files, recorded under its own kind "openFiles";
    // asking for "openFile" here would not find it.
    asked = h->dialogs().asked(QStringLiteral("openFiles"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().file.title, QStringLiteral("Открыть"));
    QVERIFY(asked.first().file.filter.isEmpty());

    prepare(QStringLiteral("¦"));
    QVERIFY(h->trigger(QStringLiteral("N132")));
    asked = h->dialogs().asked(QStringLiteral("openFile"));
    QCOMPARE(asked.size(), 1);
    // Qt separates file dialog filters with ";;". Splitting the string checks the order too: the
    // combined entry has to come first, as a dialog normally preselects the first filter.
    QCOMPARE(asked.first().file.filter.split(QStringLiteral(";;")),
             QStringList({QStringLiteral("Поддерживаемые форматы (*.wav *.mid)"),
                          QStringLiteral("Звук WAVE (*.wav)"),
                          QStringLiteral("Инструментальный звук MID (*.mid)")}));

    prepare(QStringLiteral("¦"));
    QVERIFY(h->trigger(QStringLiteral("N127")));
    asked = h->dialogs().asked(QStringLiteral("openFile"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().file.filter.split(QStringLiteral(";;")),
             QStringList({QStringLiteral("JavaScript, Script (*.js *.jsl)"),
                          QStringLiteral("JavaScript (*.js)"), QStringLiteral("Script (*.jsl)")}));
}

// "Цвет..." and "Цвет текста" each keep their own last colour.
void TestInsertTools::colorDialogsStartFromTheirLastChoice() {
    prepare(QStringLiteral("¦"));
    h->dialogs().answerColor(QColor(QStringLiteral("#112233")));
    QVERIFY(h->trigger(QStringLiteral("N63")));
    prepare(QStringLiteral("‹x›¦"));
    h->dialogs().answerColor(QColor(QStringLiteral("#445566")));
    QVERIFY(h->trigger(QStringLiteral("Pcolor")));
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("‹<FONT COLOR=445566>x</FONT>›¦"));

    // Drops the two earlier requests, so the record below holds just the two cancelled runs, in
    // trigger order. With one shared colour, the first of them would start from #445566 instead of
    // #112233.
    prepare(QStringLiteral("¦"));
    QVERIFY(h->trigger(QStringLiteral("N63"))); // cancelled
    QVERIFY(h->trigger(QStringLiteral("Pcolor")));
    const auto asked = h->dialogs().asked(QStringLiteral("color"));
    QCOMPARE(asked.size(), 2);
    QCOMPARE(asked.at(0).text, QStringLiteral("#112233"));
    QCOMPARE(asked.at(1).text, QStringLiteral("#445566"));
}

void TestInsertTools::scriptFromFile() {
    // The file has bare LF breaks and UTF-8 bytes for the Cyrillic word. The editor text must come
    // out with CR LF breaks and the word readable, so both conversions are covered.
    h->writeFile(QStringLiteral("menu.js"),
                 QByteArray("var a = 1;\nalert(\"\xd0\xbf\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82\");\n"));
    prepare(QStringLiteral("<p>‹old›¦</p>"));
    h->dialogs().answerOpenFile(h->path(QStringLiteral("menu.js")));
    QVERIFY(h->trigger(QStringLiteral("N127")));
    // The script replaces the selection "old" as it is, with no tag added around it. Its final
    // line break is kept, which puts "</p>" on a line of its own.
    QCOMPARE(h->text(), QStringLiteral("<p>var a = 1;\r\nalert(\"привет\");\r\n</p>"));
    QCOMPARE(appended(), QString());
}

void TestInsertTools::openFileAtCursor() {
    // The caret stands inside a file name in a path. The word around it ends at the backslash and
    // at the dot, so "index" is offered, without folder or extension.
    prepare(QStringLiteral("<a href=\"C:\\site\\ind¦ex.html\">"));
    QVERIFY(h->trigger(QStringLiteral("N212"))); // cancelled: the word stays selected
    auto asked = h->dialogs().asked(QStringLiteral("openFile"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().file.fileName, QStringLiteral("index"));
    QCOMPARE(asked.first().file.title, QStringLiteral("Открыть веб-страницу"));
    // The open-page dialog's own filters, first the supported formats, last every file.
    const QStringList filters = asked.first().file.filter.split(QStringLiteral(";;"));
    QCOMPARE(filters.size(), 12);
    QVERIFY(filters.first().startsWith(QStringLiteral("Поддерживаемые форматы (*.html *.htm ")));
    QCOMPARE(filters.at(1), QStringLiteral("Веб-страница HTML (*.html)"));
    QCOMPARE(filters.last(), QStringLiteral("Все файлы (*)"));
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("<a href=\"C:\\site\\‹index›¦.html\">"));

    // OK hands the chosen file to the open routine.
    QString opened;
    Workbench::Hooks& hooks = h->wb().hooks();
    // A copy of the installed hook, put back after the trigger. The replacement captures the local
    // variable "opened" by reference and must not be called once this function has returned.
    const auto documentsOpen = hooks.openDocument;
    QObject owner;
    hooks.openDocument.set(&owner, [&](const QString& path) {
        opened = path;
        return true;
    });
    // No prepare() before this second run: the text and the word selected by the cancelled run are
    // still in place.
    h->dialogs().answerOpenFile(QStringLiteral("/site/index.html"));
    QVERIFY(h->trigger(QStringLiteral("N212")));
    hooks.openDocument = documentsOpen;
    QCOMPARE(opened, QStringLiteral("/site/index.html"));
}

void TestInsertTools::dateText_data() {
    QTest::addColumn<QDate>("date");
    QTest::addColumn<QString>("text");
    // Day and month have no leading zero, and the text ends with a space: 1 January 2025 gives
    // "1.1.2025 ".
    QTest::newRow("new year") << QDate(2025, 1, 1) << "1.1.2025 ";
    QTest::newRow("march") << QDate(2024, 3, 5) << "5.3.2024 ";
    QTest::newRow("two digits") << QDate(2023, 12, 31) << "31.12.2023 ";
}

void TestInsertTools::dateText() {
    QFETCH(QDate, date);
    QFETCH(QString, text);
    QCOMPARE(SpecialCommands::dateText(date), text);

    prepare(QStringLiteral("a¦"));
    const QDate today = QDate::currentDate();
    QVERIFY(h->trigger(QStringLiteral("N61")));
    // The command reads the clock itself. If midnight passes between the two readings, the
    // expected date is uncertain and the comparison is skipped.
    if (QDate::currentDate() == today)
        QCOMPARE(InsertMarks::render(h->editor()), "a‹" + SpecialCommands::dateText(today) + "›¦");
    QCOMPARE(appended(), QStringLiteral("Вставка даты"));
}

void TestInsertTools::hexColorParse_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<QString>("hex");
    QTest::newRow("lower case") << "ff8000" << true << "FF8000";
    QTest::newRow("blue") << "0000FF" << true << "0000FF";
    QTest::newRow("hash") << "#FF8000" << false << "";
    QTest::newRow("five") << "FF800" << false << "";
    QTest::newRow("seven") << "FF80000" << false << "";
    QTest::newRow("not hex") << "FG8000" << false << "";
    // Six characters long, as is the "sign" row, so a length check alone lets both through. A
    // lenient number conversion would also accept a pair such as " 0" or "+F"; each character has
    // to be a hex digit.
    QTest::newRow("blank pair") << "FF 000" << false << "";
    QTest::newRow("sign") << "+F8000" << false << "";
}

void TestInsertTools::hexColorParse() {
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(QString, hex);
    const std::optional<QColor> c = HexColor::parse(text);
    QCOMPARE(c.has_value(), valid);
    // Invalid rows have no colour to convert, so their empty hex column is never compared. Valid
    // ones make the round trip and come back in upper case: "ff8000" gives "FF8000".
    if (c) QCOMPARE(HexColor::fromColor(*c), hex);
    // A TColor keeps red in its lowest byte, the reverse of HTML order. Pure red shows a missing
    // swap at once, since it would come out as "0000FF".
    QCOMPARE(HexColor::fromTColor(Colors::clRed), QStringLiteral("FF0000"));
}

void TestInsertTools::barsHaveIcons() {
    const QStringList names = {
        "ToolButton41",   "ToolButton42",    "ToolButton43",   "ToolButton46",   "ToolButton45",
        "ToolButton10",   "ToolButton44",    "ToolButton14",   "ToolButton56",   "ToolButton88",
        "ToolButton11",   "ToolButton89",    "ToolButton48",   "ToolButton49",   "ToolButton15",
        "ToolButton29",   "ToolButton30",    "ToolButton35",   "ToolButton12",   "ToolButton50",
        "ToolButton51",   "ToolButton52",    "ToolButton86",   "ToolButton87",   "JvSpeedButton1",
        "JvSpeedButton2", "JvSpeedButton3",  "JvSpeedButton4", "JvSpeedButton5", "JvSpeedButton6",
        "JvSpeedButton9", "JvSpeedButton10", "JvSpeedButton7", "JvSpeedButton8"};
    for (const QString& name : names) {
        auto* b = h->find<QToolButton>(name);
        // Must stay ahead of the other two checks: QVERIFY2 leaves the function on failure, so a
        // missing button is reported by name and never dereferenced.
        QVERIFY2(b, qPrintable(name));
        QVERIFY2(!b->icon().isNull(), qPrintable(name));
        // In Qt a widget inside a disabled parent counts as disabled too, so this also fails when
        // the whole bar is switched off.
        QVERIFY2(b->isEnabled(), qPrintable(name));
    }
}

// Supplies main(), which creates the application object and runs the slots. The moc output is
// included below because the class is defined in a source file, and the generated code needs that
// definition before it.
QTEST_MAIN(TestInsertTools)
#include "tst_insert_tools.moc"
