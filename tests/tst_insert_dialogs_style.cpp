// The text style dialogs: font, horizontal rule, running line and colour recognition, driven as a
// user would through the names of their controls.
#include "tst_insert_dialogs_fixture.h"

#include "core/ColorButton.h"
#include "insert/dialogs/HelpPage.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QFrame>
#include <QMenu>
#include <QPushButton>

using namespace InsertTest;
using namespace DialogDrive;

namespace {

// A colour button as a user works it: "#RRGGBB" picks that swatch of the palette, "none" and
// "auto" the two entries above the swatches, "unset" presses "Не использовать" beside it,
// "other:#RRGGBB" chooses it in the colour dialog.
void applyColor(AppHarness* h, QDialog& d, const char* button, const QString& action) {
    // The button is looked up by name, and a null result ends the helper before anything is called
    // on it.
    auto* b = child<ColorButton>(d, button);
    if (!b) return;
    // Always presses SpeedButton1, whatever button was named, so "unset" fits the font and rule
    // dialogs with their single COL1 but not the two colours of the running line.
    if (action == QLatin1String("unset")) return click(d, "SpeedButton1");
    // The answer is queued before chooseOther() asks for it. "other:" has six characters, so
    // mid(6) leaves "#FF8000".
    if (action.startsWith(QLatin1String("other:"))) {
        h->dialogs().answerColor(QColor(action.mid(6)));
        b->chooseOther();
        return;
    }
    // Comes before the search below, which looks through the entries of the palette menu and could
    // otherwise find none.
    b->ensurePalette();
    // The two named entries are found by their Russian captions, a colour by its code in capitals:
    // "#ff0000" is looked for as "#FF0000".
    const QString want = action == QLatin1String("none")   ? QStringLiteral("Без цвета")
                         : action == QLatin1String("auto") ? QStringLiteral("Автоматически")
                                                           : action.toUpper();
    // Caption and tool tip are both compared, so an entry is found whichever of the two carries
    // its name. The first match is clicked and ends the helper.
    for (QToolButton* swatch : b->paletteMenu()->findChildren<QToolButton*>())
        if (swatch->text() == want || swatch->toolTip() == want) return swatch->click();
    // Reached only when no entry matched. qFail records the failure but does not leave the test,
    // so the steps of the caller go on.
    QTest::qFail(qPrintable(QStringLiteral("no palette entry ") + action), __FILE__, __LINE__);
}

// "-" leaves a field as it is; "type:" types into an editable box instead of picking an item.
void setBox(QDialog& d, const char* name, const QString& value) {
    // Only "-" means hands off. An empty value is not skipped but handed on to choose().
    if (value == QLatin1String("-")) return;
    if (value.startsWith(QLatin1String("type:")))
        type(d, name, value.mid(5));
    else
        choose(d, name, value);
}

// An empty value empties the field, and only "-" keeps the text that was there. The rows use both:
// the rule's size is dropped with "" and stays 3 with "-".
void setEdit(QDialog& d, const char* name, const QString& value) {
    if (value != QLatin1String("-")) type(d, name, value);
}

} // namespace

class TestInsertDialogsStyle : public QObject {
    Q_OBJECT

private:
    // Declared ahead of h, because h is bound to a member of it.
    InsertFixture f;
    AppHarness*& h = f.h;

private slots:
    void initTestCase() { f.start(); }
    void cleanupTestCase() { f.stop(); }
    // Repeated before each data row, which undoes the setWizardMode(false) that ruleDialog() makes
    // in each of its own rows.
    void init() { f.setWizardMode(true); }

    void itemsOpenTheirDialogs_data();
    void itemsOpenTheirDialogs();
    void fontDialog_data();
    void fontDialog();
    void fontDialogControls();
    void fontPreview();
    void ruleDialog_data();
    void ruleDialog();
    void marqueeDialog_data();
    void marqueeDialog();
    void marqueeTakesTheSelection();
    void colorRecognition_data();
    void colorRecognition();
    void colorChange();
    void colorHelpOpensThePage();
    void helpTexts_data();
    void helpTexts();
    void cancelInsertsNothing_data();
    void cancelInsertsNothing();
    void keyboard();
};

void TestInsertDialogsStyle::itemsOpenTheirDialogs_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    // Object names are ASCII and go through Latin-1; the captions are Cyrillic literals and have
    // to be read as UTF-8.
    auto row = [](const char* tag, const char* item, const char* form, const char* caption) {
        QTest::newRow(tag) << QString::fromLatin1(item) << QString::fromLatin1(form)
                           << QString::fromUtf8(caption);
    };
    row("Стиль > Шрифт...", "Font1", "FontF", "Шрифт...");
    row("tool bar Шрифт", "ToolButton15", "FontF", "Шрифт...");
    row("Разделитель > Другой...", "N121", "HorizRazdF", "Разделитель");
    row("Текст > Бегущая строка", "N30", "RunLineF", "Бегущая строка");
    row("tool bar Бегущая строка", "ToolButton10", "RunLineF", "Бегущая строка");
    row("context Распознать цвет", "N71", "ColorDetectF", "Цвет");
}

void TestInsertDialogsStyle::itemsOpenTheirDialogs() {
    QFETCH(QString, item);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    // Called without the last argument that the frame dialog needs in the objects test, as none of
    // these dialogs is expected to stay after closing.
    checkOpens(f, item, form, caption);
}

// Sizes and colours are lists because they are applied one after the other: a row can set a value
// and take it back, and only the last one may show in the tag. An empty list leaves the control as
// it opened.
void TestInsertDialogsStyle::fontDialog_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("face");
    QTest::addColumn<QStringList>("sizes");
    QTest::addColumn<QStringList>("colors");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("after");
    // The first family of the machine, so the row works wherever it runs. If no font is installed,
    // value() returns the dialog's own default and the list is never indexed out of range.
    const QString installed = QFontDatabase::families().value(0, QStringLiteral("MS Sans Serif"));

    // The font tag lies innermost, right around the selected "x", and the ticked styles are
    // wrapped around it: bold for CheckBox1, then tt for CheckBox12. The colour is written without
    // its '#'.
    QTest::newRow("the example")
        << "‹x›¦"
        << "type:Arial" << QStringList{"3"} << QStringList{"#FF0000"}
        << QStringList{"CheckBox1", "CheckBox12"}
        << "‹<tt><b><font face=\"Arial\" size=\"3\" color=\"FF0000\">x</font></b></tt>›¦";
    // Without a selection an empty pair of tags goes in at the caret and comes out selected. The
    // face is written though nobody chose it, while size and colour are left out until they are
    // set.
    QTest::newRow("nothing selected") << "a¦b"
                                      << "-" << QStringList{} << QStringList{} << QStringList{}
                                      << "a‹<font face=\"MS Sans Serif\"></font>›¦b";
    QTest::newRow("an installed face") << "‹x›¦" << installed << QStringList{} << QStringList{}
                                       << QStringList{} << "‹<font face=\"" + installed + "\">x</font>›¦";
    // "По умолчанию" is an entry of the box but not a size: going back to it removes the attribute
    // set by the "3" before.
    QTest::newRow("size, then По умолчанию again")
        << "‹x›¦"
        << "-" << QStringList{"3", "По умолчанию"} << QStringList{} << QStringList{}
        << "‹<font face=\"MS Sans Serif\">x</font>›¦";
    QTest::newRow("typed size") << "‹x›¦"
                                << "-" << QStringList{"type:+2"} << QStringList{} << QStringList{}
                                << "‹<font face=\"MS Sans Serif\" size=\"+2\">x</font>›¦";
    // Red is chosen and taken back, so no color attribute may remain.
    QTest::newRow("colour, then Не использовать")
        << "‹x›¦"
        << "-" << QStringList{} << QStringList{"#FF0000", "unset"} << QStringList{}
        << "‹<font face=\"MS Sans Serif\">x</font>›¦";
    // An entry that means "no colour" has to drop the attribute as well. Red is picked first, to
    // make sure the entry really changes something.
    QTest::newRow("Без цвета is no colour, not white")
        << "‹x›¦"
        << "-" << QStringList{} << QStringList{"#FF0000", "none"} << QStringList{}
        << "‹<font face=\"MS Sans Serif\">x</font>›¦";
    // The automatic colour does count as a choice: it is written out as black, 000000, unlike the
    // two rows above.
    QTest::newRow("Автоматически") << "‹x›¦"
                                   << "-" << QStringList{} << QStringList{"auto"} << QStringList{}
                                   << "‹<font face=\"MS Sans Serif\" color=\"000000\">x</font>›¦";
    QTest::newRow("Другие цвета...") << "‹x›¦"
                                     << "-" << QStringList{} << QStringList{"other:#FF8000"} << QStringList{}
                                     << "‹<font face=\"MS Sans Serif\" color=\"FF8000\">x</font>›¦";
    // CheckBox12 is clicked first and still ends up outermost. The nesting follows the numbers of
    // the boxes, from b for 1 and i for 2 out to code for 11 and tt for 12, and not the order of
    // the clicks. The closing tags mirror it, and Strong and Blink keep their capital letter.
    QTest::newRow("every box, first innermost")
        << "‹x›¦"
        << "-" << QStringList{} << QStringList{}
        << QStringList{"CheckBox12", "CheckBox1", "CheckBox2", "CheckBox3", "CheckBox4",  "CheckBox5",
                       "CheckBox6",  "CheckBox7", "CheckBox8", "CheckBox9", "CheckBox10", "CheckBox11"}
        << "‹<tt><code><var><samp><sub><sup><Strong><Blink><strike><u><i><b><font face=\"MS Sans "
           "Serif\">x</font>"
           "</b></i></u></strike></Blink></Strong></sup></sub></samp></var></code></tt>›¦";
    // The second click on the same box takes the tick away, so the i tag must be gone.
    QTest::newRow("a box ticked and unticked")
        << "‹x›¦"
        << "-" << QStringList{} << QStringList{} << QStringList{"CheckBox2", "CheckBox2"}
        << "‹<font face=\"MS Sans Serif\">x</font>›¦";
    // A selection over two lines is wrapped once as a whole, with its CRLF kept inside, and not
    // line by line.
    QTest::newRow("two lines") << "‹a\r\nb›¦"
                               << "-" << QStringList{} << QStringList{} << QStringList{}
                               << "‹<font face=\"MS Sans Serif\">a\r\nb</font>›¦";
}

void TestInsertDialogsStyle::fontDialog() {
    QFETCH(QString, before);
    QFETCH(QString, face);
    QFETCH(QStringList, sizes);
    QFETCH(QStringList, colors);
    QFETCH(QStringList, boxes);
    QFETCH(QString, after);
    f.prepare(before);
    // The returned record gets its contents while the dialog is open, so its name can be read only
    // after the trigger.
    const auto opened = scriptDialog(h, [&](QDialog& d) {
        setBox(d, "JvFontComboBox1", face);
        for (const QString& s : sizes)
            setBox(d, "ComboBox1", s);
        for (const QString& c : colors)
            applyColor(h, d, "COL1", c);
        // The name is needed as a const char*. The temporary QByteArray behind it lives until the
        // end of the statement, so the pointer holds for the call.
        for (const QString& b : boxes)
            click(d, b.toLatin1().constData());
        click(d, "Button1");
    });
    QVERIFY(h->trigger(QStringLiteral("Font1")));
    QCOMPARE(opened->name, QStringLiteral("FontF"));
    QCOMPARE(InsertMarks::render(h->editor()), after);
    QCOMPARE(f.appended(), QString()); // the dialog appends no history line
}

void TestInsertDialogsStyle::fontDialogControls() {
    f.prepare(QStringLiteral("¦"));
    scriptDialog(h, [&](QDialog& d) {
        auto* faces = child<QComboBox>(d, "JvFontComboBox1");
        QStringList items;
        for (int i = 0; i < faces->count(); ++i)
            items << faces->itemText(i);
        QCOMPARE(faces->currentText(), QStringLiteral("MS Sans Serif"));
        // Has to be listed even on a machine without that font, since it is the face the dialog
        // opens with. The installed families are checked one by one after it.
        QVERIFY(items.contains(QStringLiteral("MS Sans Serif")));
        for (const QString& family : QFontDatabase::families())
            QVERIFY2(items.contains(family), qPrintable(family));
        auto* sizes = child<QComboBox>(d, "ComboBox1");
        items.clear();
        for (int i = 0; i < sizes->count(); ++i)
            items << sizes->itemText(i);
        // Sixteen entries: the default, the sizes 1 to 7, then the relative steps from +4 down to
        // +1 and from -1 to -4. There is no 0, which would mean no change.
        QCOMPARE(items, (QStringList{"По умолчанию", "1", "2", "3", "4", "5", "6", "7", "+4", "+3", "+2",
                                     "+1", "-1", "-2", "-3", "-4"}));
        QCOMPARE(sizes->currentText(), QStringLiteral("По умолчанию"));
        // The "typed size" row of fontDialog() depends on this.
        QVERIFY(sizes->isEditable());
        // The colour the button opens with stands for "none chosen": rows that leave COL1 alone
        // get no color attribute.
        QCOMPARE(child<ColorButton>(d, "COL1")->color(), Colors::clMedGray);
        QCOMPARE(child<QToolButton>(d, "SpeedButton1")->toolTip(), QStringLiteral("Не использовать"));
        const char* const captions[] = {"Жирный", "Курсив",   "Подчеркнутый", "Зачеркнутый",
                                        "Blink",  "Strong",   "Superscript",  "Subscript",
                                        "Sample", "Variable", "Code",         "Typed"};
        // The captions are in the order of the box numbers, so captions[0] belongs to CheckBox1
        // and captions[11] to CheckBox12. A new box needs both the list and the 12 changed.
        for (int i = 0; i < 12; ++i) {
            auto* box = child<QCheckBox>(d, QByteArray("CheckBox" + QByteArray::number(i + 1)).constData());
            QCOMPARE(box->text(), QString::fromUtf8(captions[i]));
            QVERIFY(!box->isChecked());
        }
        QCOMPARE(child<QToolButton>(d, "Button3")->toolTip(), QStringLiteral("Справка"));
        QVERIFY(child<QPushButton>(d, "Button1")->isDefault());
        QCOMPARE(child<QPushButton>(d, "Button2")->text(), QStringLiteral("Отмена"));
    });
    QVERIFY(h->trigger(QStringLiteral("Font1")));
}

// The face, the four first boxes and the colour show in the preview; size and the rest do not.
void TestInsertDialogsStyle::fontPreview() {
    f.prepare(QStringLiteral("¦"));
    scriptDialog(h, [&](QDialog& d) {
        auto* preview = child<QLabel>(d, "LabelPreview");
        // The label has to lie inside the frame that is drawn as the preview's background, not
        // merely near it.
        QVERIFY(child<QFrame>(d, "Shape1")->isAncestorOf(preview));
        QCOMPARE(preview->font().family(), QStringLiteral("MS Sans Serif"));
        const QString installed = QFontDatabase::families().value(0);
        choose(d, "JvFontComboBox1", installed);
        QCOMPARE(preview->font().family(), installed);
        // Taken after the face was chosen and before anything else, so the comparison below shows
        // that size 7 and the four boxes changed nothing at all in the font.
        const QFont plain = preview->font();
        choose(d, "ComboBox1", QStringLiteral("7"));
        for (const char* name : {"CheckBox5", "CheckBox6", "CheckBox11", "CheckBox12"})
            click(d, name);
        QCOMPARE(preview->font(), plain);
        // The boxes are switched on one after another without going back, so each check also runs
        // with the earlier styles still on. The last click then unticks bold alone.
        click(d, "CheckBox1");
        QVERIFY(preview->font().bold());
        click(d, "CheckBox2");
        QVERIFY(preview->font().italic());
        click(d, "CheckBox3");
        QVERIFY(preview->font().underline());
        click(d, "CheckBox4");
        QVERIFY(preview->font().strikeOut());
        click(d, "CheckBox1");
        QVERIFY(!preview->font().bold());
        applyColor(h, d, "COL1", QStringLiteral("#0000FF"));
        // A label draws its text in the WindowText colour of its palette.
        QCOMPARE(preview->palette().color(QPalette::WindowText), QColor(Qt::blue));
        applyColor(h, d, "COL1", QStringLiteral("unset"));
        // Taking the colour back returns the preview to the text colour of the dialog itself,
        // whatever the desktop theme makes of that, and not to a fixed black.
        QCOMPARE(preview->palette().color(QPalette::WindowText), d.palette().color(QPalette::WindowText));
    });
    QVERIFY(h->trigger(QStringLiteral("Font1")));
}

void TestInsertDialogsStyle::ruleDialog_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("height");
    QTest::addColumn<QString>("width");
    QTest::addColumn<QString>("align");
    QTest::addColumn<QStringList>("colors");
    QTest::addColumn<bool>("noShade");
    QTest::addColumn<QString>("after");
    // The first edit is the height, written as size=3, the second the width. The attributes keep
    // one order through the rows: align, size, width, color, noshade. Their values stand without
    // quotes, except for the colour.
    QTest::newRow("design values") << "a¦b"
                                   << "-"
                                   << "-"
                                   << "-" << QStringList{} << false
                                   << "a‹<HR align=Center size=3 width=100>›¦b";
    // An empty edit drops its attribute. The alignment has no such state here and is still written
    // from its box.
    QTest::newRow("both edits empty, no shade")
        << "¦"
        << ""
        << ""
        << "-" << QStringList{} << true << "‹<HR align=Center noshade>›¦";
    // The width is taken as text, so the per cent sign survives. A rule has no content, and the
    // selected "old" is replaced by it, not wrapped.
    QTest::newRow("per cent, left, blue")
        << "‹old›¦"
        << ""
        << "50%"
        << "Left" << QStringList{"#0000FF"} << false << "‹<HR align=Left width=50% color=\"0000FF\">›¦";
    QTest::newRow("colour, then Не использовать")
        << "¦"
        << "-"
        << "-"
        << "Right" << QStringList{"#FF0000", "unset"} << false << "‹<HR align=Right size=3 width=100>›¦";
    // "Без цвета" on a button that was never changed must not bring a color attribute in.
    QTest::newRow("Без цвета") << "¦"
                               << "1"
                               << "-"
                               << "-" << QStringList{"none"} << false
                               << "‹<HR align=Center size=1 width=100>›¦";
    // An alignment that is not in the list is written as typed. The row also fixes the end of the
    // tag: the colour comes before noshade.
    QTest::newRow("typed alignment, colour, no shade")
        << "¦"
        << "-"
        << ""
        << "type:justify" << QStringList{"other:#123456"} << true
        << "‹<HR align=justify size=3 color=\"123456\" noshade>›¦";
}

void TestInsertDialogsStyle::ruleDialog() {
    QFETCH(QString, before);
    QFETCH(QString, height);
    QFETCH(QString, width);
    QFETCH(QString, align);
    QFETCH(QStringList, colors);
    QFETCH(bool, noShade);
    QFETCH(QString, after);
    f.prepare(before);
    scriptDialog(h, [&](QDialog& d) {
        // Edit2 is the height and Edit1 the width, against the numbering; the Tab order in
        // keyboard() visits them in this order too.
        setEdit(d, "Edit2", height);
        setEdit(d, "Edit1", width);
        setBox(d, "ComboBox1", align);
        for (const QString& c : colors)
            applyColor(h, d, "COL1", c);
        // Clicked only when wanted, because a click toggles: the box opens unticked, and a click
        // for false would switch it on.
        if (noShade) click(d, "CheckBox1");
        click(d, "Button1");
    });
    // WizardMode is not asked.
    f.setWizardMode(false);
    // The dialog has to open with the mode switched off. The steps above were registered while it
    // was on, but they run only now.
    QVERIFY(h->trigger(QStringLiteral("N121")));
    QCOMPARE(InsertMarks::render(h->editor()), after);
    QCOMPARE(f.appended(), QString());
}

void TestInsertDialogsStyle::marqueeDialog_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QStringList>("textColors");
    QTest::addColumn<QStringList>("background");
    QTest::addColumn<QStringList>("directions");
    QTest::addColumn<QString>("loop");
    QTest::addColumn<QString>("after");
    // The design values show in full: white behind, black text, to the left, 50000 rounds. Unlike
    // in the font dialog, both colours are written even if nobody chose them.
    QTest::newRow("Новости")
        << "Новости"
        << "-" << QStringList{} << QStringList{} << QStringList{} << "-"
        << "‹<marquee behavior=\"Scroll\" bgcolor=\"FFFFFF\" direction=\"Left\" loop=\"50000\" "
           "style=\"color: 000000;\">Новости</marquee>›¦";
    // The box shows Russian words and the tag gets English ones: "Вправо" is written as Right. The
    // text colour goes into the style attribute and the background into bgcolor.
    QTest::newRow("every field")
        << "x"
        << "Alternate" << QStringList{"#FF0000"} << QStringList{"#0000FF"} << QStringList{"Вправо"} << "3"
        << "‹<marquee behavior=\"Alternate\" bgcolor=\"0000FF\" direction=\"Right\" loop=\"3\" "
           "style=\"color: FF0000;\">x</marquee>›¦";
    // "Центр" sets the word to Center. "Вниз" has no English word and leaves the last one
    // standing, so the tag says Center and does not fall back to Left. The kind, in contrast, is
    // written just as typed.
    QTest::newRow("another direction text keeps the word")
        << "x"
        << "type:slide" << QStringList{} << QStringList{} << QStringList{"Центр", "type:Вниз"} << "-"
        << "‹<marquee behavior=\"slide\" bgcolor=\"FFFFFF\" direction=\"Center\" loop=\"50000\" "
           "style=\"color: 000000;\">x</marquee>›¦";
    // A direction typed by hand is recognised like a picked one. The empty number of rounds leaves
    // loop="" in the tag, whereas the rule dialog drops an attribute whose edit is empty.
    QTest::newRow("typed direction")
        << ""
        << "-" << QStringList{} << QStringList{} << QStringList{"type:Вправо"} << ""
        << "‹<marquee behavior=\"Scroll\" bgcolor=\"FFFFFF\" direction=\"Right\" loop=\"\" "
           "style=\"color: 000000;\"></marquee>›¦";
    // Without a text colour the whole style attribute goes, not just the colour in it.
    QTest::newRow("Без цвета leaves the colours out")
        << "x"
        << "-" << QStringList{"none"} << QStringList{"none"} << QStringList{} << "-"
        << "‹<marquee behavior=\"Scroll\" direction=\"Left\" loop=\"50000\">x</marquee>›¦";
    // The chosen colour is given in small letters and written in capitals without the '#':
    // "#00ff00" becomes 00FF00.
    QTest::newRow("Другие цвета...")
        << "x"
        << "-" << QStringList{"other:#00ff00"} << QStringList{"other:#808080"} << QStringList{} << "-"
        << "‹<marquee behavior=\"Scroll\" bgcolor=\"808080\" direction=\"Left\" loop=\"50000\" "
           "style=\"color: 00FF00;\">x</marquee>›¦";
}

void TestInsertDialogsStyle::marqueeDialog() {
    QFETCH(QString, text);
    QFETCH(QString, kind);
    QFETCH(QStringList, textColors);
    QFETCH(QStringList, background);
    QFETCH(QStringList, directions);
    QFETCH(QString, loop);
    QFETCH(QString, after);
    f.prepare(QStringLiteral("¦"));
    scriptDialog(h, [&](QDialog& d) {
        setEdit(d, "EditText", text);
        setBox(d, "ComboBoxType", kind);
        for (const QString& c : textColors)
            applyColor(h, d, "ColText", c);
        for (const QString& c : background)
            applyColor(h, d, "ColBg", c);
        // Applied in the order of the list, which the row with two directions needs: the second
        // text has to meet the word left by the first.
        for (const QString& p : directions)
            setBox(d, "ComboBoxPosition", p);
        setEdit(d, "EditLoop", loop);
        click(d, "Button1");
    });
    QVERIFY(h->trigger(QStringLiteral("N30")));
    QCOMPARE(InsertMarks::render(h->editor()), after);
    QCOMPARE(f.appended(), QString());
}

void TestInsertDialogsStyle::marqueeTakesTheSelection() {
    f.prepare(QStringLiteral("a‹Акция›¦b"));
    QString shown;
    scriptDialog(h, [&](QDialog& d) {
        // Read before the click, since it is the text on opening that is compared; the field has
        // to hold the selection without anyone typing.
        shown = text(d, "EditText");
        click(d, "Button1");
    });
    QVERIFY(h->trigger(QStringLiteral("ToolButton10")));
    QCOMPARE(shown, QStringLiteral("Акция"));
    QCOMPARE(
        InsertMarks::render(h->editor()),
        QStringLiteral("a‹<marquee behavior=\"Scroll\" bgcolor=\"FFFFFF\" direction=\"Left\" loop=\"50000\" "
                       "style=\"color: 000000;\">Акция</marquee>›¦b"));

    f.prepare(QStringLiteral("a¦b"));
    // "shown" still holds "Акция" from the first round, so the empty result proves that the field
    // was read anew and that the old text did not come back.
    scriptDialog(h, [&](QDialog& d) { shown = text(d, "EditText"); });
    QVERIFY(h->trigger(QStringLiteral("N30")));
    QCOMPARE(shown, QString());
}

void TestInsertDialogsStyle::colorRecognition_data() {
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QString>("rgb");
    QTest::addColumn<QString>("swatch");
    // Only the selected text may be Cyrillic, as in the last row, so it alone is read as UTF-8.
    auto row = [](const char* tag, const char* selected, const char* html, const char* rgb,
                  const char* swatch) {
        QTest::newRow(tag) << QString::fromUtf8(selected) << QString::fromLatin1(html)
                           << QString::fromLatin1(rgb) << QString::fromLatin1(swatch);
    };
    // The number has red in its lowest byte: ff8000 is 255 + 128 * 256 = 33023. The code keeps the
    // letters and the '#' as they were written in the page; the swatch is in small letters because
    // QColor::name() gives them so.
    row("lower case", "ff8000", "ff8000", "33023", "#ff8000");
    row("upper case", "FF8000", "FF8000", "33023", "#ff8000");
    row("with #", "#FF8000", "#FF8000", "33023", "#ff8000");
    row("with #, lower case", "#ff8000", "#ff8000", "33023", "#ff8000");
    row("pure red", "FF0000", "FF0000", "255", "#ff0000");
    // Shows the byte order best: blue is the highest byte, 255 * 65536 = 16711680, while pure red
    // above is only 255.
    row("pure blue", "0000ff", "0000ff", "16711680", "#0000ff");
    // From here on the text is no colour: too long, too short after the '#', or not hex. Each
    // falls back to black, 0, and the code shown then has no '#', even where the selection had
    // one.
    row("seven digits", "FF80000", "000000", "0", "#000000");
    row("# and five", "#FF800", "000000", "0", "#000000");
    row("not hex", "FG8000", "000000", "0", "#000000");
    row("a word", "цвет", "000000", "0", "#000000");
}

// The selection shows as the dialog's colour; OK puts the colour text back as it was written.
void TestInsertDialogsStyle::colorRecognition() {
    QFETCH(QString, selected);
    QFETCH(QString, html);
    QFETCH(QString, rgb);
    QFETCH(QString, swatch);
    f.prepare(QStringLiteral("a‹") + selected + QStringLiteral("›¦b"));
    scriptDialog(h, [&](QDialog& d) {
        // Both fields are compared before OK, while the dialog is open. They are read-only: the
        // colour is changed through the colour dialog, not by typing.
        QCOMPARE(text(d, "Edit1"), html);
        QCOMPARE(text(d, "Edit2"), rgb);
        QVERIFY(child<QLineEdit>(d, "Edit1")->isReadOnly() && child<QLineEdit>(d, "Edit2")->isReadOnly());
        QCOMPARE(child<QFrame>(d, "Shape1")->palette().color(QPalette::Window).name(), swatch);
        click(d, "Button1");
    });
    QVERIFY(h->trigger(QStringLiteral("N71")));
    // In the rows that are no colour, OK replaces the selection with the fallback: "цвет" becomes
    // 000000 in the page.
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("a‹") + html + QStringLiteral("›¦b"));
    QCOMPARE(f.appended(), QStringLiteral("Распознание цвета"));
}

void TestInsertDialogsStyle::colorChange() {
    struct Case {
        const char* selected;
        const char* chosen; // "" cancels the colour dialog
        const char* html;
        const char* rgb;
    };
    // A newly chosen colour is written in capitals, while a cancelled choice leaves the small
    // letters of the page. Green gives 255 * 256 = 65280. "xyz" has no '#' to keep, so its new
    // code has none either.
    const Case cases[] = {
        {"ff8000", "#00ff00", "00FF00", "65280"},
        {"#ff8000", "#00ff00", "#00FF00", "65280"}, // the '#' stays
        {"xyz", "#0000ff", "0000FF", "16711680"},
        {"ff8000", "", "ff8000", "33023"},
    };
    for (const Case& c : cases) {
        f.prepare(QStringLiteral("‹") + QString::fromUtf8(c.selected) + QStringLiteral("›¦"));
        // Looks at the first character, so the empty string in the last case takes the other
        // branch and answers with no colour, which is a cancelled dialog.
        if (*c.chosen)
            h->dialogs().answerColor(QColor(QString::fromLatin1(c.chosen)));
        else
            h->dialogs().answerColor(std::nullopt);
        scriptDialog(h, [&](QDialog& d) {
            // A click on the label opens the colour dialog, so the answer had to be queued before
            // the steps run. The fields are compared before OK, to see that they follow the choice
            // at once.
            click(d, "Label2");
            QCOMPARE(text(d, "Edit1"), QString::fromLatin1(c.html));
            QCOMPARE(text(d, "Edit2"), QString::fromLatin1(c.rgb));
            click(d, "Button1");
        });
        QVERIFY(h->trigger(QStringLiteral("N71")));
        QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("‹") + QString::fromLatin1(c.html) + "›¦");
        // The colour dialog starts from the dialog's colour.
        const auto asked = h->dialogs().asked(QStringLiteral("color"));
        // One question in each round of the loop: the record starts afresh with each case, or the
        // second round would find two.
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked.first().text, QString::fromUtf8(c.selected) == QLatin1String("xyz")
                                         ? QStringLiteral("#000000")
                                         : QStringLiteral("#ff8000"));
    }
}

void TestInsertDialogsStyle::colorHelpOpensThePage() {
    QStringList opened;
    // Puts a recorder in place of the real opening, so the click opens no browser. It holds a
    // reference to the local list.
    HelpPage::set([&](const QString& path) { opened << path; });
    f.prepare(QStringLiteral("‹ff8000›¦"));
    // Help only, no OK: the selection stays as it was, and the history line checked at the end
    // comes from opening the dialog.
    scriptDialog(h, [&](QDialog& d) { click(d, "SpeedButton9"); });
    QVERIFY(h->trigger(QStringLiteral("N71")));
    // Taken out again before the comparisons, because a failing one leaves the test at once and
    // the recorder would then refer to a list that no longer exists.
    HelpPage::set({});
    QCOMPARE(opened.size(), 1);
    QCOMPARE(QFileInfo(opened.first()).fileName(), QStringLiteral("HlpColor.htm"));
    // The page has to be there, not just be named: the application folder of the test needs the
    // Data files beside it. appDir() ends with a slash, as nothing is put between the two parts.
    QVERIFY(QFileInfo(opened.first()).isFile());
    QVERIFY(opened.first().startsWith(h->appDir() + QStringLiteral("Data/")));
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("‹ff8000›¦"));
    QCOMPARE(f.appended(), QStringLiteral("Распознание цвета"));
}

// The help button has its own column because its name differs in the three dialogs.
void TestInsertDialogsStyle::helpTexts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("help");
    QTest::newRow("font")
        << "Font1"
        << "Button3"
        << "Тег <font> определяет выводимый шрифт, его цвет и размер. Закрывающий тег требуется";
    QTest::newRow("rule") << "N121"
                          << "SpeedButton9"
                          << "Тег <HR> добавляет в HTML документ горизонтальную линию. Перед и после линии "
                             "помещается пустая строка";
    QTest::newRow("running line")
        << "N30"
        << "SpeedButton2"
        << "Элемент MARQUEE является ответом Microsoft на BLINK. MARQUEE заставляет текст не мигать, а "
           "прокручиваться либо перемещаться из стороны в сторону. Требуется закрывающий тег";
}

void TestInsertDialogsStyle::helpTexts() {
    QFETCH(QString, item);
    QFETCH(QString, button);
    QFETCH(QString, help);
    checkHelp(f, item, button.toLatin1().constData(), help);
}

// Only colour recognition leaves a history line after a cancel, as it appends the line before it
// opens; the other three append none at all.
void TestInsertDialogsStyle::cancelInsertsNothing_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("history");
    QTest::newRow("font") << "Font1"
                          << "";
    QTest::newRow("rule") << "N121"
                          << "";
    QTest::newRow("running line") << "N30"
                                  << "";
    QTest::newRow("colour recognition") << "N71"
                                        << "Распознание цвета";
}

void TestInsertDialogsStyle::cancelInsertsNothing() {
    QFETCH(QString, item);
    QFETCH(QString, history);
    f.prepare(QStringLiteral("a‹ff8000›¦b"));
    // Clears the flag after the page was filled, so that a set flag at the end can come only from
    // the cancelled dialog. Text that was replaced by the same text would be caught this way.
    h->editor().setModified(false);
    // Button2 cancels in all four dialogs of the rows.
    scriptDialog(h, [&](QDialog& d) { click(d, "Button2"); });
    QVERIFY(h->trigger(item));
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("a‹ff8000›¦b"));
    QVERIFY(!h->editor().isModified());
    QCOMPARE(f.appended(), history);
}

// Enter presses the default button, Escape cancels, Tab follows the fields.
void TestInsertDialogsStyle::keyboard() {
    f.prepare(QStringLiteral("¦"));
    QStringList order;
    scriptDialog(h, [&](QDialog& d) {
        order = tabOrder(d);
        // The key goes to an edit and not to the button itself, so what is tested is that Return
        // reaches the default button from a field. The tag with the design values shows that it
        // was the inserting one.
        QTest::keyClick(child<QLineEdit>(d, "Edit1"), Qt::Key_Return);
    });
    QVERIFY(h->trigger(QStringLiteral("N121")));
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("‹<HR align=Center size=3 width=100>›¦"));
    QCOMPARE(order, (QStringList{"Edit2", "Edit1", "COL1", "SpeedButton1", "ComboBox1", "CheckBox1",
                                 "SpeedButton9", "Button1", "Button2"}));

    f.prepare(QStringLiteral("¦"));
    scriptDialog(h, [&](QDialog& d) {
        order = tabOrder(d);
        // Sent from a check box, a control that has no use of its own for Escape, so the key has
        // to reach the dialog and close it without a tag.
        QTest::keyClick(child<QCheckBox>(d, "CheckBox1"), Qt::Key_Escape);
    });
    QVERIFY(h->trigger(QStringLiteral("Font1")));
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("¦"));
    // The start and the end of the order are enough: CheckBox1 is at index 4, so the twelve boxes
    // fill 4 to 15 and CheckBox12 has to come at 15. A box out of line in between would go
    // unnoticed.
    QCOMPARE(order.mid(0, 5),
             (QStringList{"JvFontComboBox1", "ComboBox1", "COL1", "SpeedButton1", "CheckBox1"}));
    QCOMPARE(order.mid(15), (QStringList{"CheckBox12", "Button3", "Button1", "Button2"}));

    f.prepare(QStringLiteral("¦"));
    scriptDialog(h, [&](QDialog& d) { order = tabOrder(d); });
    QVERIFY(h->trigger(QStringLiteral("N30")));
    // Neither colour has a "Не использовать" button beside it here, which is why the two colour
    // buttons follow each other directly.
    QCOMPARE(order, (QStringList{"EditText", "ComboBoxType", "ColText", "ColBg", "ComboBoxPosition",
                                 "EditLoop", "SpeedButton2", "Button1", "Button2"}));
}

// Makes main() with the QApplication that widgets need; the .moc include after it belongs to a
// Q_OBJECT class defined in a .cpp.
QTEST_MAIN(TestInsertDialogsStyle)
#include "tst_insert_dialogs_style.moc"
