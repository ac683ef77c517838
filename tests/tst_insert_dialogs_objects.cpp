// The object dialogs: Flash, the context-menu script, the script block and the framed group,
// driven as a user would through the names of their controls.
#include "tst_insert_dialogs_fixture.h"

#include "insert/FlashAddresses.h"
#include "insert/dialogs/ObjectGroupDialog.h"

#include <QGroupBox>

using namespace InsertTest;
using namespace DialogDrive;

namespace {

const QString kLines = QStringLiteral("l0\r\nl1\r\nl2\r\nl3\r\nab¦cd\r\nl5");

// The five lines expected for one clip. The path and the quality are each needed twice, once in a
// param and once in the embed tag, and an empty path leaves empty attributes rather than dropping
// them. The two addresses are taken from FlashAddresses, so the test follows the program when they
// change, while the size 378 by 21 is fixed here.
QStringList flash(const QString& path, const QString& quality) {
    return {"<object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" codebase=\"" +
                FlashAddresses::defaultCodebase() + "\" width=\"378\" height=\"21\">",
            "<param name=\"movie\" value=\"" + path + "\">",
            "<param name=\"quality\" value=\"" + quality + "\">",
            "<embed src=\"" + path + "\" quality=\"" + quality + "\" pluginspage=\"" +
                FlashAddresses::defaultPluginsPage() +
                "\" type=\"application/x-shockwave-flash\" width=\"378\" height=\"21\"></embed>",
            "</object>"};
}

// Eleven lines, a number that rightClickScript() adds to the line count. The message goes between
// the quotes as it is, with no escaping, so an empty one gives var message="";. The three closing
// braces in the seventh line end the alert block, the layers block and the function.
QStringList rightClickLines(const QString& message) {
    return {"<Script Language=\"JavaScript\">",
            "var message=\"" + message + "\";",
            "function click(e) {if (document.all)",
            "{if (event.button == 2)",
            "{alert(message);return false;}}",
            "if (document.layers) {if (e.which == 3)",
            "{alert(message);return false;}}}",
            "if (document.layers)",
            "{document.captureEvents(Event.MouseDown);}",
            "document.onmousedown=click;",
            "</Script>"};
}

// kLines with a block above its caret line (index 4); the caret keeps line 4, column 2.
QString withBlock(QStringList block) {
    // The mark goes into the block's first line, because the block takes over index 4 and pushes
    // the old line down: "<object" becomes "<o¦bject" and "abcd" follows without a mark. qMin
    // keeps the position inside a line shorter than two characters, where QString::insert would
    // otherwise pad with spaces. The list is a by-value copy, so the caller's lines stay unmarked.
    block.first().insert(qMin(2, int(block.first().size())), QStringLiteral("¦"));
    return QStringLiteral("l0\r\nl1\r\nl2\r\nl3\r\n") + block.join(QStringLiteral("\r\n")) +
           QStringLiteral("\r\nabcd\r\nl5");
}

} // namespace

// One application serves all the tests here, and the frame dialog lives on between them, so a test
// that changes its fields or width has to put them back. Steps are handed to scriptDialog() first
// and run once h->trigger() opens the dialog. What a test wants to know afterwards it copies into
// locals during those steps, since the other dialogs do not survive closing.
class TestInsertDialogsObjects : public QObject {
    Q_OBJECT

private:
    // Has to be declared before h, which is bound to one of its members; members are initialised
    // in the order of declaration.
    InsertFixture f;
    // A reference to the fixture's pointer, not a copy of it, so a value that f.h gets after this
    // object was constructed is seen here as well.
    AppHarness*& h = f.h;

    // Looks the dialog up by its object name at each call and keeps nothing, so comparing two
    // calls tells whether it is still the same object. The callers check for null before they use
    // it.
    ObjectGroupDialog* group() const { return h->find<ObjectGroupDialog>(QStringLiteral("GroupF")); }

private slots:
    // Qt Test runs this once before the first test and cleanupTestCase() once after the last,
    // whereas init() runs before each test and before each data row.
    void initTestCase() { f.start(); }
    void cleanupTestCase() { f.stop(); }
    void init() { f.setWizardMode(true); }

    // Has to stay the first test. Qt Test runs the slots in the order of declaration, and this one
    // wants a frame dialog that was never opened, which the GroupF rows of itemsOpenTheirDialogs()
    // would spoil.
    void groupMadeAtStartUp();
    void itemsOpenTheirDialogs_data();
    void itemsOpenTheirDialogs();
    void flashDialog_data();
    void flashDialog();
    void rightClickScript_data();
    void rightClickScript();
    void scriptBlock_data();
    void scriptBlock();
    void scriptFromAFile();
    void scriptFieldsLockEachOther();
    void scriptReopensWithDesignValues();
    void groupDialog_data();
    void groupDialog();
    void groupKeepsItsFieldsAndWidth();
    void groupPreview();
    void groupLoadsText();
    void helpTexts_data();
    void helpTexts();
    void keyboard();
};

// Owned by the main window from start-up, 310 wide; its widgets wait for the first opening.
void TestInsertDialogsObjects::groupMadeAtStartUp() {
    ObjectGroupDialog* dialog = group();
    // A failed QVERIFY returns from the test, so the lines below never reach through a null
    // pointer.
    QVERIFY(dialog);
    QCOMPARE(dialog->parent(), &h->form());
    QCOMPARE(dialog->width(), ObjectGroupDialog::kNarrowWidth);
    // Not built though it exists: the dialog object is made at start-up and already has its width,
    // but its controls are not there to be looked up before the first opening.
    QVERIFY(!dialog->isBuilt());
    QVERIFY(!dialog->isVisible());
}

void TestInsertDialogsObjects::itemsOpenTheirDialogs_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    // Item and form are plain object names, so Latin-1 will do. The captions are Cyrillic literals
    // and need fromUtf8, or the comparison would be made with garbled text.
    auto row = [](const char* tag, const char* item, const char* form, const char* caption) {
        QTest::newRow(tag) << QString::fromLatin1(item) << QString::fromLatin1(form)
                           << QString::fromUtf8(caption);
    };
    // Where a command can be reached in two ways, each way has its own row with the same form and
    // caption, so a menu item and its button cannot drift apart.
    row("Мультимедиа > Macromedia Flash", "Flash1", "FlashF", "Вставка Flash");
    row("tool bar Macromedia Flash", "ToolButton56", "FlashF", "Вставка Flash");
    row("JavaScript > Скрипт отключения правой кнопки", "N124", "JSRightButton",
        "Скрипт отключения контекстного меню");
    row("JavaScript > Подготовить скрипт", "N177", "ScriptF", "Скрипт");
    row("tool bar Подготовить скрипт", "ToolButton57", "ScriptF", "Скрипт");
    row("Компоненты > Рамка с объектами", "N111", "GroupF", "Создание группы");
    row("component panel Рамка с объектами", "JvSpeedButton10", "GroupF", "Создание группы");
}

// All but the frame dialog are gone once closed.
void TestInsertDialogsObjects::itemsOpenTheirDialogs() {
    QFETCH(QString, item);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    // The last argument is true for GroupF alone: that dialog is expected to outlive its closing,
    // the others are not.
    checkOpens(f, item, form, caption, form == QLatin1String("GroupF"));
}

// Three small codes drive the rows. "open:" in the path queues an answer for the file dialog, "-"
// in the quality leaves the box alone, and "type:" enters a text instead of picking an item.
void TestInsertDialogsObjects::flashDialog_data() {
    QTest::addColumn<QString>("path"); // "open:" browses to it
    QTest::addColumn<QString>("quality");
    QTest::addColumn<QStringList>("lines");
    // The "-" leaves the box untouched, so the "High" in the expected lines is the value the
    // dialog opens with.
    QTest::newRow("typed path, design quality") << "/site/movie.swf"
                                                << "-" << flash("/site/movie.swf", "High");
    QTest::newRow("browsed, low") << "open:/site/intro.swf"
                                  << "Low" << flash("/site/intro.swf", "Low");
    // Nothing is refused: an empty path still gives all five lines, with value="" and src="", and
    // a quality typed by hand goes in exactly as typed, here "best".
    QTest::newRow("empty path") << ""
                                << "type:best" << flash("", "best");
}

void TestInsertDialogsObjects::flashDialog() {
    QFETCH(QString, path);
    QFETCH(QString, quality);
    QFETCH(QStringList, lines);
    f.prepare(kLines);
    // Starts false and is set only by the steps, so the QVERIFY after the trigger fails as well
    // when the dialog never opened.
    bool focused = false;
    // These steps are only registered here; the dialog appears at the trigger below. A QCOMPARE
    // that fails inside the lambda returns from the lambda alone, not from the test, and so skips
    // the remaining clicks.
    scriptDialog(h, [&](QDialog& d) {
        focused = d.focusWidget() == child<QLineEdit>(d, "JvFilenameEdit1");
        QCOMPARE(child<QToolButton>(d, "SpeedButton1")->toolTip(), QStringLiteral("Обзор"));
        // The answer has to be queued before the click, because the click is what asks for a file.
        // "open:" has five characters, so mid(5) turns "open:/site/intro.swf" into
        // "/site/intro.swf".
        if (path.startsWith(QLatin1String("open:"))) {
            h->dialogs().answerOpenFile(path.mid(5));
            click(d, "SpeedButton1");
        } else {
            type(d, "JvFilenameEdit1", path);
        }
        if (quality.startsWith(QLatin1String("type:")))
            type(d, "ComboBox1", quality.mid(5));
        else if (quality != QLatin1String("-"))
            choose(d, "ComboBox1", quality);
        click(d, "Button1");
    });
    QVERIFY(h->trigger(QStringLiteral("Flash1")));
    QVERIFY(focused);
    // The block is inserted as whole lines above the caret line, though the caret stood in the
    // middle of "abcd"; that line comes out unbroken below it.
    QCOMPARE(InsertMarks::render(h->editor()), withBlock(lines));
    QCOMPARE(f.appended(), QStringLiteral("Вставка Macromedia Flash"));
    // Filled in the browsed row only. The rows with a typed path ask for no file, and first() on
    // an empty list would be invalid, hence the test before it.
    const auto asked = h->dialogs().asked(QStringLiteral("openFile"));
    if (!asked.isEmpty()) QCOMPARE(asked.first().file.filter, QStringLiteral("Macromedia Flash (*.swf)"));

    // Cancelled: the line was appended before the dialog.
    f.prepare(kLines);
    scriptDialog(h, [&](QDialog& d) { click(d, "Button2"); });
    // The tool bar button takes the second round, so both entries to the dialog are used in each
    // row.
    QVERIFY(h->trigger(QStringLiteral("ToolButton56")));
    QCOMPARE(InsertMarks::render(h->editor()), kLines);
    // One line and not two: appended() covers what came since the last prepare(), so the line of
    // the first round is not counted again.
    QCOMPARE(f.appended(), QStringLiteral("Вставка Macromedia Flash"));
}

void TestInsertDialogsObjects::rightClickScript_data() {
    QTest::addColumn<QString>("message");
    // "-" leaves the field as it opened, which is not the same as the third row, where an empty
    // text is typed over the design message.
    QTest::newRow("design message") << "-";
    QTest::newRow("own message") << "Не надо!";
    QTest::newRow("empty message") << "";
}

// Eleven lines at indexes 4 to 14, the former line 4 after them.
void TestInsertDialogsObjects::rightClickScript() {
    QFETCH(QString, message);
    f.prepare(kLines);
    scriptDialog(h, [&](QDialog& d) {
        // Asked before anything is typed, as it is the focus on opening that counts: the user can
        // overwrite the message without a click.
        QCOMPARE(d.focusWidget(), child<QLineEdit>(d, "Edit1"));
        if (message != QLatin1String("-")) type(d, "Edit1", message);
        click(d, "Button1");
    });
    QVERIFY(h->trigger(QStringLiteral("N124")));
    // Spells the design message out, so a change of the text in the dialog shows up as a failure
    // of the "-" row.
    const QString shown = message == QLatin1String("-") ? QStringLiteral("Забудь о правой кнопке") : message;
    QCOMPARE(InsertMarks::render(h->editor()), withBlock(rightClickLines(shown)));
    // Six lines of kLines and eleven of the script make 17: nothing was replaced and no empty line
    // was added.
    QCOMPARE(h->editor().lineCount(), 6 + 11);
    // Unlike the Flash dialog, this one leaves no history line even after OK.
    QCOMPARE(f.appended(), QString());
}

void TestInsertDialogsObjects::scriptBlock_data() {
    QTest::addColumn<QString>("language"); // "-" keeps JavaScript, "type:" types it
    QTest::addColumn<QString>("content");
    QTest::addColumn<QStringList>("lines");
    // Three content lines and four around them: the opening tag, the two comment marks that hide
    // the script, and the closing tag. The typed CRLFs become separate lines of the page.
    QTest::newRow("three lines make seven")
        << "-"
        << "a = 1;\r\nb = 2;\r\nalert(a + b);"
        << QStringList{"<script language=\"JavaScript\" type=\"text/javascript\">",
                       "<!--",
                       "a = 1;",
                       "b = 2;",
                       "alert(a + b);",
                       "//-->",
                       "</script>"};
    // The line between the comment marks stays even with nothing in it, so the block has five
    // lines and not four.
    QTest::newRow("empty content is one empty line")
        << "JavaScript1.2"
        << ""
        << QStringList{"<script language=\"JavaScript1.2\" type=\"text/javascript\">", "<!--", "", "//-->",
                       "</script>"};
    // The language decides the type attribute too: VBScript gives text/vbscript, the other
    // languages in these rows give text/javascript. The comment marks are the same for both.
    QTest::newRow("VBScript") << "VBScript"
                              << "MsgBox 1"
                              << QStringList{"<script language=\"VBScript\" type=\"text/vbscript\">", "<!--",
                                             "MsgBox 1", "//-->", "</script>"};
    // The comparison minds the case. "vbscript" typed in small letters is kept in the language
    // attribute but takes the text/javascript type.
    QTest::newRow("only exactly VBScript is vbscript")
        << "type:vbscript"
        << "x"
        << QStringList{"<script language=\"vbscript\" type=\"text/javascript\">", "<!--", "x", "//-->",
                       "</script>"};
}

void TestInsertDialogsObjects::scriptBlock() {
    QFETCH(QString, language);
    QFETCH(QString, content);
    QFETCH(QStringList, lines);
    f.prepare(kLines);
    scriptDialog(h, [&](QDialog& d) {
        if (language.startsWith(QLatin1String("type:")))
            type(d, "ComboBox1", language.mid(5));
        else if (language != QLatin1String("-"))
            choose(d, "ComboBox1", language);
        // An empty content is not typed at all: the field is empty on opening, and this row is
        // about a user who never touched it.
        if (!content.isEmpty()) type(d, "Memo1", content);
        // Button2 is the button that inserts here and Button1 browses for a file, the reverse of
        // the Flash dialog, where Button1 inserts and Button2 cancels. The numbers cannot be
        // carried from one dialog to another.
        click(d, "Button2");
    });
    QVERIFY(h->trigger(QStringLiteral("N177")));
    QCOMPARE(InsertMarks::render(h->editor()), withBlock(lines));
    QCOMPARE(f.appended(), QString());
}

// One tag in place of the selection, closed, so the rest of the page stays a page.
void TestInsertDialogsObjects::scriptFromAFile() {
    f.prepare(QStringLiteral("a‹x›¦b"));
    // Queued ahead of the steps, for the click on Button1 to pick up.
    h->dialogs().answerOpenFile(QStringLiteral("/site/js/menu.js"));
    scriptDialog(h, [&](QDialog& d) {
        click(d, "Button1");
        // The chosen file has locked the content field, so the script can come from one source
        // only: a src attribute or lines of its own.
        QVERIFY(!child<QPlainTextEdit>(d, "Memo1")->isEnabled());
        click(d, "Button2");
    });
    QVERIFY(h->trigger(QStringLiteral("ToolButton57")));
    // With a file the result is one inline tag, not a block of lines: "x" gives way to it between
    // "a" and "b", and the new text ends up selected with the caret behind it. The opening tag is
    // in small letters and the closing one in capitals, and the comparison minds that.
    QCOMPARE(
        InsertMarks::render(h->editor()),
        QStringLiteral("a‹<script language=\"JavaScript\" type=\"text/javascript\" src=\"/site/js/menu.js\">"
                       "</SCRIPT>›¦b"));
    const auto asked = h->dialogs().asked(QStringLiteral("openFile"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().file.filter,
             QStringLiteral("JavaScript, Script, VBScript (*.js *.jsl *.vbs);;"
                            "JavaScript (*.js);;Script (*.jsl);;VBScript (*.vbs)"));

    // A typed file name, VBScript.
    f.prepare(QStringLiteral("¦"));
    // A name typed by hand does the same as a browsed one, and is put into src without a folder
    // being added. The language is picked as well, to see that the type attribute follows it in
    // this form too.
    scriptDialog(h, [&](QDialog& d) {
        choose(d, "ComboBox1", QStringLiteral("VBScript"));
        type(d, "Edit1", QStringLiteral("run.vbs"));
        click(d, "Button2");
    });
    QVERIFY(h->trigger(QStringLiteral("N177")));
    QCOMPARE(
        InsertMarks::render(h->editor()),
        QStringLiteral("‹<script language=\"VBScript\" type=\"text/vbscript\" src=\"run.vbs\"></SCRIPT>›¦"));
}

void TestInsertDialogsObjects::scriptFieldsLockEachOther() {
    f.prepare(QStringLiteral("¦"));
    scriptDialog(h, [&](QDialog& d) {
        auto* file = child<QLineEdit>(d, "Edit1");
        auto* memo = child<QPlainTextEdit>(d, "Memo1");
        const QColor white(Qt::white);
        // The background of a text field is its palette's Base colour, which is how a locked field
        // is told from an open one by eye.
        auto base = [](QWidget* w) { return w->palette().color(QPalette::Base); };
        QVERIFY(file->isEnabled() && memo->isEnabled());
        QCOMPARE(base(file), white);
        QCOMPARE(base(memo), white);

        // A text in the file field locks the content field and not itself. The locked field takes
        // the dialog's button colour as its background.
        type(d, "Edit1", QStringLiteral("a.js"));
        QVERIFY(!memo->isEnabled() && file->isEnabled());
        QCOMPARE(base(memo), d.palette().color(QPalette::Button));
        // The reset empties and unlocks in one go; without it the locked field could not be typed
        // into by a user, so it also opens the way for the opposite case below.
        click(d, "Button4"); // Сброс
        QVERIFY(file->isEnabled() && memo->isEnabled());
        QCOMPARE(file->text(), QString());
        QCOMPARE(base(memo), white);

        type(d, "Memo1", QStringLiteral("x"));
        QVERIFY(!file->isEnabled() && memo->isEnabled());
        QCOMPARE(base(file), d.palette().color(QPalette::Button));
        click(d, "Button4");
        QCOMPARE(memo->toPlainText(), QString());
        QVERIFY(file->isEnabled() && memo->isEnabled());

        // Typing the content empties the file name.
        type(d, "Edit1", QStringLiteral("b.js"));
        // Needed before the content is typed, because "b.js" has just locked that field.
        click(d, "Button4");
        type(d, "Memo1", QStringLiteral("y"));
        QCOMPARE(file->text(), QString());

        // A cancelled browse changes nothing.
        h->dialogs().answerOpenFile(QString());
        // The empty path queued above stands for a file dialog closed without a choice. The "y"
        // typed earlier has to survive it, and its field has to stay unlocked.
        click(d, "Button1");
        QVERIFY(memo->isEnabled());
        QCOMPARE(memo->toPlainText(), QStringLiteral("y"));
        // Closes with "y" still in the field, so the empty page checked after the trigger shows
        // that the cancel inserted nothing.
        click(d, "Button3"); // Отмена
    });
    QVERIFY(h->trigger(QStringLiteral("N177")));
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("¦"));
}

// Created anew: after "VBScript" the next opening shows JavaScript and inserts javascript.
void TestInsertDialogsObjects::scriptReopensWithDesignValues() {
    f.prepare(QStringLiteral("¦"));
    // The first round only leaves values behind that differ from the design ones. It ends with the
    // inserting button, not with a cancel, so that the values were really accepted.
    scriptDialog(h, [&](QDialog& d) {
        choose(d, "ComboBox1", QStringLiteral("VBScript"));
        type(d, "Memo1", QStringLiteral("kept?"));
        click(d, "Button2");
    });
    QVERIFY(h->trigger(QStringLiteral("N177")));
    f.prepare(QStringLiteral("¦"));
    QString language, content;
    QStringList items;
    // Language, content and items are read before the click, while the controls exist, and
    // compared once the dialog is closed.
    scriptDialog(h, [&](QDialog& d) {
        language = text(d, "ComboBox1");
        content = text(d, "Memo1");
        auto* box = child<QComboBox>(d, "ComboBox1");
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        click(d, "Button2");
    });
    QVERIFY(h->trigger(QStringLiteral("N177")));
    QCOMPARE(language, QStringLiteral("JavaScript"));
    QCOMPARE(content, QString());
    // The parentheses around the list are needed: the preprocessor does not see braces as grouping
    // and would take each comma for the start of another macro argument.
    QCOMPARE(items, (QStringList{"JavaScript", "JavaScript1.1", "JavaScript1.2", "JavaScript1.3",
                                 "JavaScript1.4", "JavaScript1.5", "VBScript"}));
    // The inserted tag is checked besides the shown text, so that a box saying JavaScript with
    // VBScript still remembered behind it would be caught.
    QCOMPARE(h->editor().line(0),
             QStringLiteral("<script language=\"JavaScript\" type=\"text/javascript\">"));
}

void TestInsertDialogsObjects::groupDialog_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("title"); // "-" keeps it
    QTest::addColumn<QString>("content");
    QTest::addColumn<QString>("after");
    // The selection fills the content field when the dialog opens, and "-" leaves it there.
    // "x\r\ny" comes back inside the frame with its CRLF kept, although a text field itself
    // separates lines with a bare \n.
    QTest::newRow("the selection as content") << "a‹x\r\ny›¦b"
                                              << "-"
                                              << "-"
                                              << "a‹<FIELDSET><LEGEND>Группа</LEGEND>x\r\ny</FIELDSET>›¦b";
    // An empty title leaves out the whole LEGEND element instead of writing an empty one.
    QTest::newRow("empty title, no legend") << "¦"
                                            << ""
                                            << "one\r\ntwo"
                                            << "‹<FIELDSET>one\r\ntwo</FIELDSET>›¦";
    // The typed content takes the place of "old", which the selection had put into the field.
    // Markup in the content goes into the page as it is, without escaping.
    QTest::newRow("own title") << "‹old›¦"
                               << "Поиск"
                               << "<INPUT TYPE=\"text\">"
                               << "‹<FIELDSET><LEGEND>Поиск</LEGEND><INPUT TYPE=\"text\"></FIELDSET>›¦";
}

void TestInsertDialogsObjects::groupDialog() {
    QFETCH(QString, before);
    QFETCH(QString, title);
    QFETCH(QString, content);
    QFETCH(QString, after);
    f.prepare(before);
    scriptDialog(h, [&](QDialog& d) {
        // The title "-" is typed out as "Группа" and not left alone, because this dialog keeps its
        // fields: after a row with another title the field would still hold that one. The content
        // needs no such care, as a "-" row has a selection that fills it.
        type(d, "Edit1", title == QLatin1String("-") ? QStringLiteral("Группа") : title);
        if (content != QLatin1String("-")) type(d, "MemoObjects", content);
        // Button2 inserts here and Button1 cancels.
        click(d, "Button2");
    });
    QVERIFY(h->trigger(QStringLiteral("N111")));
    QCOMPARE(InsertMarks::render(h->editor()), after);
    QCOMPARE(f.appended(), QStringLiteral("Вставка рамки с объектами"));

    // Отмена: nothing, and no history line.
    f.prepare(before);
    scriptDialog(h, [&](QDialog& d) { click(d, "Button1"); });
    QVERIFY(h->trigger(QStringLiteral("JvSpeedButton10")));
    QCOMPARE(InsertMarks::render(h->editor()), before);
    // The line is appended only after the frame was accepted, whereas the Flash dialog appends its
    // line before it opens.
    QCOMPARE(f.appended(), QString());
}

void TestInsertDialogsObjects::groupKeepsItsFieldsAndWidth() {
    // A QPointer turns null when its object is destroyed. A plain pointer could still compare
    // equal if a new dialog happened to get the old address.
    QPointer<ObjectGroupDialog> dialog = group();
    QVERIFY(dialog); // made at start-up
    f.prepare(QStringLiteral("‹kept›¦"));
    // Closed with the cancel button on purpose: title, content and width are to be kept even when
    // nothing was inserted.
    scriptDialog(h, [&](QDialog& d) {
        type(d, "Edit1", QStringLiteral("Мой заголовок"));
        click(d, "SpeedButton1");
        click(d, "Button1");
    });
    QVERIFY(h->trigger(QStringLiteral("N111")));
    // Without a selection it shows what it held.
    f.prepare(QStringLiteral("¦"));
    QString title, content;
    int width = 0;
    // The width is read before SpeedButton2 narrows the dialog again, so it shows what the first
    // round left behind.
    scriptDialog(h, [&](QDialog& d) {
        title = text(d, "Edit1");
        content = text(d, "MemoObjects");
        width = d.width();
        click(d, "SpeedButton2");
        click(d, "Button2");
    });
    QVERIFY(h->trigger(QStringLiteral("N111")));
    // Same object as at the start, neither destroyed nor made anew between the two openings.
    QCOMPARE(group(), dialog.data());
    QCOMPARE(title, QStringLiteral("Мой заголовок"));
    QCOMPARE(content, QStringLiteral("kept"));
    QCOMPARE(width, ObjectGroupDialog::kWideWidth);
    QCOMPARE(dialog->width(), ObjectGroupDialog::kNarrowWidth);
    QCOMPARE(InsertMarks::render(h->editor()),
             QStringLiteral("‹<FIELDSET><LEGEND>Мой заголовок</LEGEND>kept</FIELDSET>›¦"));
    // The design values back for the tests after this one.
    f.prepare(QStringLiteral("‹Содержимое группы›¦"));
    // The content is restored by the selection prepared above and the title by typing, and the
    // cancel keeps both. groupPreview() relies on them: it opens without a selection and expects
    // these two texts.
    scriptDialog(h, [&](QDialog& d) {
        type(d, "Edit1", QStringLiteral("Группа"));
        click(d, "Button1");
    });
    QVERIFY(h->trigger(QStringLiteral("N111")));
}

void TestInsertDialogsObjects::groupPreview() {
    f.prepare(QStringLiteral("¦"));
    scriptDialog(h, [&](QDialog& d) {
        auto* box = child<QGroupBox>(d, "GroupBox1");
        auto* label = child<QLabel>(d, "Label4");
        // The dialog has to be narrow at this point, so a test that widens it also has to press
        // SpeedButton2 before it ends.
        QCOMPARE(d.width(), ObjectGroupDialog::kNarrowWidth);
        QVERIFY(!box->isVisible());
        QVERIFY(child<QToolButton>(d, "SpeedButton1")->isVisible());
        QVERIFY(!child<QToolButton>(d, "SpeedButton2")->isVisible());
        QCOMPARE(child<QToolButton>(d, "SpeedButton1")->toolTip(), QStringLiteral("С предпросмотром"));
        QCOMPARE(child<QToolButton>(d, "SpeedButton2")->toolTip(), QStringLiteral("Скрыть предпросмотр"));
        QCOMPARE(child<QToolButton>(d, "SpeedButton3")->toolTip(), QStringLiteral("Загрузить текст"));

        // The two preview buttons take turns: pressing one hides it, changes the width and shows
        // or hides the frame. Title and content are already in the preview at the first look,
        // before anything was typed.
        click(d, "SpeedButton1");
        QCOMPARE(d.width(), ObjectGroupDialog::kWideWidth);
        QVERIFY(box->isVisible());
        QVERIFY(!child<QToolButton>(d, "SpeedButton1")->isVisible());
        QVERIFY(label->wordWrap());
        QCOMPARE(box->title(), QStringLiteral("Группа"));
        QCOMPARE(label->text(), QStringLiteral("Содержимое группы"));
        type(d, "Edit1", QStringLiteral("Заказ"));
        QCOMPARE(box->title(), QStringLiteral("Заказ"));
        type(d, "MemoObjects", QStringLiteral("строка 1\r\nстрока 2"));
        // The content field turns the typed CRLF into its own single \n, and the label gets the
        // text in that form.
        QCOMPARE(label->text(), QStringLiteral("строка 1\nстрока 2"));
        click(d, "SpeedButton2");
        QCOMPARE(d.width(), ObjectGroupDialog::kNarrowWidth);
        // Puts the design texts back by hand, since the cancel below does not undo what was typed.
        type(d, "Edit1", QStringLiteral("Группа"));
        type(d, "MemoObjects", QStringLiteral("Содержимое группы"));
        click(d, "Button1");
    });
    QVERIFY(h->trigger(QStringLiteral("N111")));
}

void TestInsertDialogsObjects::groupLoadsText() {
    // The six escaped bytes are "Привет" in Windows-1251, one byte to a letter, so reading the
    // file as UTF-8 would fail the comparison. The final CRLF is there to show that no empty line
    // is added to the content.
    QVERIFY(h->writeFile(QStringLiteral("group.txt"),
                         QByteArray("<B>\xcf\xf0\xe8\xe2\xe5\xf2</B>\r\nline 2\r\n")));
    f.prepare(QStringLiteral("¦"));
    h->dialogs().answerOpenFile(h->path(QStringLiteral("group.txt")));
    h->dialogs().answerOpenFile(h->path(QStringLiteral("missing.txt")));
    QStringList loaded;
    // The two queued answers are used up in order: the first click gets group.txt, the second
    // missing.txt, which was never written.
    scriptDialog(h, [&](QDialog& d) {
        click(d, "SpeedButton3");
        loaded << text(d, "MemoObjects");
        click(d, "SpeedButton3"); // cannot be read: the content stays
        loaded << text(d, "MemoObjects");
        // The loaded text would stay in the dialog for the next opening, so the design text is put
        // back.
        type(d, "MemoObjects", QStringLiteral("Содержимое группы"));
        click(d, "Button1");
    });
    QVERIFY(h->trigger(QStringLiteral("N111")));
    // The second entry equals the first: the failed load neither emptied the content nor changed
    // it.
    QCOMPARE(loaded, (QStringList{"<B>Привет</B>\nline 2", "<B>Привет</B>\nline 2"}));
    QCOMPARE(h->dialogs().asked(QStringLiteral("openFile")).first().file.filter,
             QStringLiteral("Все файлы (*)"));
    const auto shown = h->dialogs().asked(QStringLiteral("message"));
    // Exactly one message for two loads, so the successful one was silent. It has to name the file
    // that could not be read.
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().icon, Dialogs::Icon::Error);
    QVERIFY(shown.first().text.contains(QStringLiteral("missing.txt")));
}

void TestInsertDialogsObjects::helpTexts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("help");
    QTest::newRow("context-menu script")
        << "N124"
        << "Скрипт, лишающий возможности нажать на правую кнопку для просмотра контекстного меню";
}

void TestInsertDialogsObjects::helpTexts() {
    QFETCH(QString, item);
    QFETCH(QString, help);
    // SpeedButton7 is this dialog's help button; the number differs from dialog to dialog.
    checkHelp(f, item, "SpeedButton7", help);
}

// Enter presses the default button (a new line in the multi-line fields), Escape cancels, Tab
// follows the fields.
void TestInsertDialogsObjects::keyboard() {
    struct Case {
        const char* item;
        QStringList order;
    };
    // The order is the one a user meets with Tab, which does not follow the numbers in the names.
    // SpeedButton2 is missing from the last list because it is hidden while the frame dialog is
    // narrow, so this case too needs the earlier tests to have left it that way.
    const Case cases[] = {
        {"Flash1", {"JvFilenameEdit1", "SpeedButton1", "ComboBox1", "Button1", "Button2"}},
        {"N124", {"Edit1", "SpeedButton7", "Button1", "Button2"}},
        {"N177", {"ComboBox1", "Edit1", "Button1", "Memo1", "Button4", "Button2", "Button3"}},
        {"N111", {"Edit1", "MemoObjects", "SpeedButton1", "SpeedButton3", "Button2", "Button1"}},
    };
    for (const Case& c : cases) {
        f.prepare(QStringLiteral("¦"));
        QStringList order;
        scriptDialog(h, [&](QDialog& d) {
            order = tabOrder(d);
            // A key has to go to the widget with the focus, as it would from a real keyboard; the
            // dialog itself is the fallback when no child has it.
            QTest::keyClick(d.focusWidget() ? d.focusWidget() : &d, Qt::Key_Escape);
        });
        QVERIFY(h->trigger(QString::fromLatin1(c.item)));
        // Joined into one string, so that a failure prints both orders whole instead of a single
        // differing entry.
        QCOMPARE(order.join(" "), c.order.join(" "));
        QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("¦"));
    }

    f.prepare(QStringLiteral("¦"));
    scriptDialog(h, [&](QDialog& d) {
        auto* memo = child<QPlainTextEdit>(d, "Memo1");
        QTest::keyClicks(memo, QStringLiteral("a"));
        // Return in the content field has to stay there as a new line. The dialog must still be
        // visible after it, whereas the same key in the language box below presses the default
        // button and inserts.
        QTest::keyClick(memo, Qt::Key_Return);
        QTest::keyClicks(memo, QStringLiteral("b"));
        QVERIFY(d.isVisible());
        QTest::keyClick(child<QComboBox>(d, "ComboBox1"), Qt::Key_Return);
    });
    QVERIFY(h->trigger(QStringLiteral("N177")));
    // "a" and "b" come out as two lines, and the text ends with a CRLF because the page's one
    // empty line is still there below the block.
    QCOMPARE(h->text(),
             QStringLiteral("<script language=\"JavaScript\" type=\"text/javascript\">\r\n<!--\r\na\r\nb\r\n"
                            "//-->\r\n</script>\r\n"));
}

// Supplies main() with a QApplication, which the widgets need. The .moc file is included after it
// because the Q_OBJECT class is defined in this .cpp and not in a header.
QTEST_MAIN(TestInsertDialogsObjects)
#include "tst_insert_dialogs_objects.moc"
