// Markup insertion: every command row against the texts it must put into the editor.
#include "core/CommandRegistry.h"
#include "insert/CommandTable.h"
#include "tst_insert_fixture.h"

using namespace InsertTest;

// Runs the insertion commands of a running application by their item names and checks what each
// leaves in the editor and in the history. A test calls prepare with a marked text, triggers an
// item, and then renders the editor back into the same marked form, so that text, caret and
// selection are compared as one string. The application is started once and shared by all tests,
// so each one has to prepare its own text. The bulk is a table of rows built by small helpers; the
// later tests cover nesting, blocks of lines and undo.
class TestInsert : public QObject {
    Q_OBJECT

private:
    InsertFixture f;
    // A reference to the fixture's own pointer, not a copy, so a harness stored there later is
    // seen here as well. It has to stay declared after f, because members are initialised in the
    // order of declaration and this one binds to a part of f.
    AppHarness*& h = f.h;

    void prepare(const QString& marked) { f.prepare(marked); }
    QString appended() const { return f.appended(); }
    void setWizardMode(bool on) { f.setWizardMode(on); }

private slots:
    // Runs once before the first test, unlike init, so the tests share one application and
    // whatever state they leave in it.
    void initTestCase() { f.start(); }
    void cleanupTestCase() { f.stop(); }
    // Runs before every test and data row. With wizard mode off the commands put in their fixed
    // templates, which is what the expected texts describe.
    void init() { setWizardMode(false); }

    // ‹ › mark the selection, ¦ the caret; the texts are those the commands must put in.
    void commandRows_data();
    void commandRows();
    void everyDialogCommandHasItsDialog_data();
    void everyDialogCommandHasItsDialog();
    void nestingAndSelection();
    void linesAboveTheCaretLine();
    void lineCommandsAreUndoableEdits_data();
    void lineCommandsAreUndoableEdits();
    void oneUndoStep();
};

void TestInsert::commandRows_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("history");

    // A QString and not a plain literal, because the additions below need a QString on one side to
    // join the pieces.
    const QString Q = QStringLiteral("\"");
    auto row = [](const char* tag, const char* item, const QString& before, const QString& after,
                  const char* history) {
        // The item names are plain ASCII, while the history texts are Russian and must be read as
        // UTF-8. QTest keeps its own copy of the tag, so callers may pass the data of a temporary.
        QTest::newRow(tag) << QString::fromLatin1(item) << before << after << QString::fromUtf8(history);
    };
    auto wrapRows = [&](const char* item, const QString& open, const QString& close, const char* history) {
        const QByteArray t = item;
        // With a selection, the tags go round it and the whole result stays selected with the
        // caret behind it: for bold1, "x" becomes "<B>x</B>".
        row((t + " sel").constData(), item, QStringLiteral("a‹x›¦b"), "a‹" + open + "x" + close + "›¦b",
            history);
        // Without a selection, the bare pair of tags is put in at the caret and selected, so "a¦b"
        // gives "<B></B>" between the two letters.
        row((t + " none").constData(), item, QStringLiteral("a¦b"), "a‹" + open + close + "›¦b", history);
    };
    auto putRows = [&](const char* item, const QString& text, const char* history) {
        const QByteArray t = item;
        // For commands with a fixed text the selected "x" is replaced and lost, so both rows
        // expect the same result.
        row((t + " sel").constData(), item, QStringLiteral("a‹x›¦b"), "a‹" + text + "›¦b", history);
        row((t + " none").constData(), item, QStringLiteral("a¦b"), "a‹" + text + "›¦b", history);
    };
    auto linesRow = [&](const char* item, const QStringList& lines, const char* history) {
        // The block goes above the caret's line; the caret keeps its line index and column.
        QStringList want = lines;
        want.first().insert(qMin(2, int(want.first().size())), QStringLiteral("¦"));
        // The line that held the caret must come out unchanged as "abcd" below the block, with the
        // lines before and after it untouched.
        row(item, item, QStringLiteral("zero\r\nab¦cd\r\nend"),
            QStringLiteral("zero\r\n") + want.join(QStringLiteral("\r\n")) +
                QStringLiteral("\r\nabcd\r\nend"),
            history);
    };

    // Стиль
    wrapRows("bold1", "<B>", "</B>", "Жирное начертание");
    wrapRows("italic1", "<I>", "</I>", "Курсивное начертание");
    wrapRows("underline1", "<U>", "</U>", "Подчеркнутое начертание");
    // Two tags are closed in the reverse order of their opening, so the pair nests properly round
    // the selection.
    wrapRows("N49", "<B><I>", "</I></B>", "Жирный и курсивный стиль начертания");
    wrapRows("Fix1", "<TT>", "</TT>", "Фиксирование");
    wrapRows("N104", "<big>", "</big>", "Увеличение текста");
    wrapRows("N106", "<small>", "</small>", "Уменьшение текста");
    wrapRows("aright1", "<P ALIGN=Right>", "</P>", "Выравнивание по правому краю");
    wrapRows("acenter1", "<P ALIGN=Center>", "</P>", "Выравнивание по центру");
    wrapRows("ajust1", "<P ALIGN=Justify>", "</P>", "Выравнивание по ширине");
    wrapRows("N108", "<sub>", "</sub>", "Нижний индекс");
    wrapRows("N107", "<sup>", "</sup>", "Верхний индекс");
    wrapRows("Font1", "<FONT SIZE=+0 COLOR=" + Q + "#000000" + Q + ">", "</FONT>", "Изменен шрифт");
    // Tool bar buttons and context items run the same handlers.
    row("ToolButton50", "ToolButton50", QStringLiteral("‹x›¦"), QStringLiteral("‹<B>x</B>›¦"),
        "Жирное начертание");
    row("ToolButton51", "ToolButton51", QStringLiteral("‹x›¦"), QStringLiteral("‹<I>x</I>›¦"),
        "Курсивное начертание");
    row("ToolButton52", "ToolButton52", QStringLiteral("‹x›¦"), QStringLiteral("‹<U>x</U>›¦"),
        "Подчеркнутое начертание");
    row("ToolButton86", "ToolButton86", QStringLiteral("‹x›¦"), QStringLiteral("‹<sub>x</sub>›¦"),
        "Нижний индекс");
    row("ToolButton87", "ToolButton87", QStringLiteral("‹x›¦"), QStringLiteral("‹<sup>x</sup>›¦"),
        "Верхний индекс");
    // The context items must leave the same history text as the menu items, not only the same
    // markup.
    row("N2", "N2", QStringLiteral("‹x›¦"), QStringLiteral("‹<B>x</B>›¦"), "Жирное начертание");
    row("N3", "N3", QStringLiteral("‹x›¦"), QStringLiteral("‹<I>x</I>›¦"), "Курсивное начертание");
    row("N4", "N4", QStringLiteral("‹x›¦"), QStringLiteral("‹<U>x</U>›¦"), "Подчеркнутое начертание");
    row("N40", "N40", QStringLiteral("‹x›¦"), QStringLiteral("‹<TT>x</TT>›¦"), "Фиксирование");
    row("N97", "N97", QStringLiteral("‹x›¦"), QStringLiteral("‹<!-- x -->›¦"), "Вставка комментария");
    row("ToolButton15", "ToolButton15", QStringLiteral("‹x›¦"),
        "‹<FONT SIZE=+0 COLOR=" + Q + "#000000" + Q + ">x</FONT>›¦", "Изменен шрифт");

    // Вставка > Текст
    putRows("N18",
            "<B> <FONT SIZE=" + Q + "+0" + Q +
                " <FONT COLOR=#ff0000> Примечание: </B><FONT SIZE=+0> {Введите текст примечания}</FONT>",
            "Вставка обычного примечания");
    putRows("N19",
            "<B><U><FONT SIZE=" + Q + "+1" + Q + "<FONT COLOR=" + Q + "PURPLE" + Q +
                ">Примечание:</U></B></FONT><FONT SIZE=" + Q + "+0" + Q + "><FONT COLOR=" + Q + "PURPLE" + Q +
                ">{Введите текст примечания}",
            "Вставка особого примечания");
    // The blanks inside both marks belong to the template and keep the comment's text apart from
    // the dashes.
    wrapRows("N17", "<!-- ", " -->", "Вставка комментария");
    // With nothing selected, the blank of the opening mark and the blank of the closing one meet,
    // so two of them stand between the dashes.
    row("ToolButton44", "ToolButton44", QStringLiteral("¦"), QStringLiteral("‹<!--  -->›¦"),
        "Вставка комментария");
    putRows("N13", "{Введите ваш текст здесь}", "Вставка обычного текста");
    putRows("N14", "<FONT COLOR=#ff0000>Текст</FONT>", "Вставка красного текста");
    putRows("N15", "<FONT COLOR=#00ff00>Текст</FONT>", "Вставка зеленого текста");
    putRows("N16", "<FONT COLOR=#0000ff>Текст</FONT>", "Вставка синего текста");
    wrapRows("N94", "<BLOCKQUOTE>", "</BLOCKQUOTE>", "Вставка цитаты");
    // Shared by the three rows below. The two helpers do not fit here, because with no selection a
    // default text goes between the tags instead of nothing.
    const QString marquee = "<marquee behavior=" + Q + "scroll" + Q + " bgcolor=" + Q + "green" + Q +
                            " direction=" + Q + "left" + Q + " loop=" + Q + "50000" + Q + " style=" + Q +
                            "color: yellow;" + Q + ">";
    // An empty history text in a row means that the command must add nothing to the history.
    row("N30 sel", "N30", QStringLiteral("a‹Акция›¦b"), "a‹" + marquee + "Акция</marquee>›¦b", "");
    row("N30 none", "N30", QStringLiteral("a¦b"), "a‹" + marquee + "Ваш текст</marquee>›¦b", "");
    row("ToolButton10", "ToolButton10", QStringLiteral("¦"), "‹" + marquee + "Ваш текст</marquee>›¦", "");

    // Вставка > Ссылка: the caret goes 4 to the left, before "</A>", and the word there is selected.
    row("Link1 sel", "Link1", QStringLiteral("‹главная›¦"), "<A HREF=" + Q + Q + ">‹главная›¦</A>",
        "Вставка ссылки");
    // The word selection stops at the blank, so of the two words in the link only the last one
    // ends up selected.
    row("Link1 sel two words", "Link1", QStringLiteral("‹на главную›¦"),
        "<A HREF=" + Q + Q + ">на ‹главную›¦</A>", "Вставка ссылки");
    // Without a selection both the address and the text are filled with placeholders. With one,
    // the address stays empty and the selection becomes the link's text.
    row("Link1 none", "Link1", QStringLiteral("¦"), "<A HREF=" + Q + "Адрес" + Q + ">Текст ‹ссылки›¦</A>",
        "Вставка ссылки");
    row("ToolButton41", "ToolButton41", QStringLiteral("‹x›¦"), "<A HREF=" + Q + Q + ">‹x›¦</A>",
        "Вставка ссылки");
    row("plink", "plink", QStringLiteral("‹x›¦"), "<A HREF=" + Q + Q + ">‹x›¦</A>", "Вставка ссылки");
    row("MenuItem11", "MenuItem11", QStringLiteral("¦"),
        "<A HREF=" + Q + "Адрес" + Q + ">Текст ‹ссылки›¦</A>", "Вставка ссылки");
    // These two links are fixed texts: a selection is overwritten and not used as the link's text
    // or address.
    putRows("N21",
            "<A HREF=" + Q + "{Здесь введите, куда ведёт гиперссылка}" + Q + "><IMG SRC=" + Q +
                "{Здесь введите путь к рисунку}" + Q + "></A>",
            "Вставка рисованной ссылки");
    putRows("N22", "<A HREF=" + Q + "mailto:{Введите Email}" + Q + ">{Введите текст ссылки}</A>", "");

    // Вставка > Рисунок
    row("N23 sel", "N23", QStringLiteral("‹a.gif›¦"), "‹<IMG SRC=" + Q + "a.gif" + Q + ">›¦",
        "Вставка рисунка");
    // A selected text is taken as the path of the picture; only without one does the placeholder
    // go between the quotes.
    row("N23 none", "N23", QStringLiteral("¦"),
        "‹<IMG SRC=" + Q + "{Введите здесь путь к рисунку}" + Q + ">›¦", "Вставка рисунка");
    row("N91", "N91", QStringLiteral("¦"), "‹<IMG SRC=" + Q + "{Введите здесь путь к рисунку}" + Q + ">›¦",
        "Вставка рисунка");
    putRows("N24",
            "<IMG SRC=" + Q + "{Введите здесь путь к рисунку} " + Q + "WIDTH=" + Q +
                "{Здесь введите ширину}" + Q + "HEIGHT=" + Q + "{Здесь введите длину}" + Q + ">",
            "Вставка рисунка с размерами");
    row("ToolButton42", "ToolButton42", QStringLiteral("¦"),
        "‹<IMG SRC=" + Q + "{Введите здесь путь к рисунку} " + Q + "WIDTH=" + Q + "{Здесь введите ширину}" +
            Q + "HEIGHT=" + Q + "{Здесь введите длину}" + Q + ">›¦",
        "Вставка рисунка с размерами");

    // Вставка > Компоненты (WizardMode off); MoveCaretLeft leaves no selection behind.
    row("cbutton sel", "cbutton", QStringLiteral("‹Пуск›¦"),
        "<INPUT TYPE=" + Q + "button" + Q + " VALUE=" + Q + "Пуск" + Q + " ONCLICK=" + Q +
            "window.location.href=¦" + Q + ">",
        "Вставка кнопки");
    // The caret goes two characters back from the end, to just before the closing quote, where the
    // address is to be typed. The default caption stands in for the missing selection.
    row("cbutton none", "cbutton", QStringLiteral("¦"),
        "<INPUT TYPE=" + Q + "button" + Q + " VALUE=" + Q + "Кнопка" + Q + " ONCLICK=" + Q +
            "window.location.href=¦" + Q + ">",
        "Вставка кнопки");
    row("JvSpeedButton1", "JvSpeedButton1", QStringLiteral("¦"),
        "<INPUT TYPE=" + Q + "button" + Q + " VALUE=" + Q + "Кнопка" + Q + " ONCLICK=" + Q +
            "window.location.href=¦" + Q + ">",
        "Вставка кнопки");
    // A selection becomes the field's name, and then the whole tag stays selected. The caret moves
    // into the value only in the row without a selection.
    row("cedit sel", "cedit", QStringLiteral("‹login›¦"),
        "‹ <INPUT TYPE=" + Q + "Text" + Q + " NAME=" + Q + "login" + Q + " VALUE=" + Q + Q + ">›¦",
        "Вставка строки для ввода");
    // Without a selection the name is "Text1" and the caret lands between the quotes of VALUE, two
    // characters from the end. The blank before the tag is part of the template.
    row("cedit none", "cedit", QStringLiteral("¦"),
        " <INPUT TYPE=" + Q + "Text" + Q + " NAME=" + Q + "Text1" + Q + " VALUE=" + Q + "¦" + Q + ">",
        "Вставка строки для ввода");
    row("JvSpeedButton2", "JvSpeedButton2", QStringLiteral("¦"),
        " <INPUT TYPE=" + Q + "Text" + Q + " NAME=" + Q + "Text1" + Q + " VALUE=" + Q + "¦" + Q + ">",
        "Вставка строки для ввода");
    // The list is put in as whole lines above the caret's line, so "ab" and "cd" stay together
    // instead of being split by the block.
    linesRow("ccombo",
             {"<SELECT NAME=" + Q + "combobox1" + Q + ">", "<OPTION SELECTED>Значение1", "<OPTION>Значение2",
              "</SELECT>"},
             "Вставка списка");
    linesRow("JvSpeedButton4",
             {"<SELECT NAME=" + Q + "combobox1" + Q + ">", "<OPTION SELECTED>Значение1", "<OPTION>Значение2",
              "</SELECT>"},
             "Вставка списка");
    // Unlike ccombo, this list is a single text put in at the caret, so it replaces a selection
    // and stays selected.
    putRows("N92", "<select size=" + Q + "1" + Q + " name=" + Q + Q + "></select>",
            "Вставка выпадающего списка");
    row("JvSpeedButton9", "JvSpeedButton9", QStringLiteral("¦"),
        "‹<select size=" + Q + "1" + Q + " name=" + Q + Q + "></select>›¦", "Вставка выпадающего списка");
    putRows("cmemo", "<TEXTAREA NAME=" + Q + "TEXT1" + Q + " COLS=60% ROWS=5 WRAP=VIRTUAL></TEXTAREA>",
            "Вставка текстовой области");
    row("JvSpeedButton3", "JvSpeedButton3", QStringLiteral("¦"),
        "‹<TEXTAREA NAME=" + Q + "TEXT1" + Q + " COLS=60% ROWS=5 WRAP=VIRTUAL></TEXTAREA>›¦",
        "Вставка текстовой области");
    // The selected "x" is dropped, not turned into a caption, and the caret ends before the
    // closing quote with no selection.
    row("ccheck", "ccheck", QStringLiteral("a‹x›¦b"),
        "a<INPUT TYPE=" + Q + "checkbox" + Q + " ONCLICK=" + Q + " ¦" + Q + ">b", "Вставка галочки");
    row("JvSpeedButton5", "JvSpeedButton5", QStringLiteral("¦"),
        "<INPUT TYPE=" + Q + "checkbox" + Q + " ONCLICK=" + Q + " ¦" + Q + ">", "Вставка галочки");
    row("cradio", "cradio", QStringLiteral("a¦b"),
        "a<INPUT TYPE=" + Q + "radio" + Q + " ONCLICK=" + Q + " ¦" + Q + ">b", "Вставка радио-галочки");
    row("JvSpeedButton6", "JvSpeedButton6", QStringLiteral("¦"),
        "<INPUT TYPE=" + Q + "radio" + Q + " ONCLICK=" + Q + " ¦" + Q + ">", "Вставка радио-галочки");
    row("N154", "N154", QStringLiteral("¦"),
        "<input type=" + Q + "password" + Q + " name=" + Q + Q + " value=" + Q + "¦" + Q + ">",
        "Вставка поля для ввода пароля");
    // The same command as N154 but started with a selection, which shows that the selected text is
    // replaced and not used as a name or value.
    row("JvSpeedButton7", "JvSpeedButton7", QStringLiteral("‹x›¦"),
        "<input type=" + Q + "password" + Q + " name=" + Q + Q + " value=" + Q + "¦" + Q + ">",
        "Вставка поля для ввода пароля");
    putRows("N155", "<input type=" + Q + "file" + Q + " name=" + Q + Q + " accept=" + Q + Q + ">",
            "Вставка поля для выбора файла");
    row("JvSpeedButton8", "JvSpeedButton8", QStringLiteral("¦"),
        "‹<input type=" + Q + "file" + Q + " name=" + Q + Q + " accept=" + Q + Q + ">›¦",
        "Вставка поля для выбора файла");
    // The selection goes behind the legend, as the contents of the frame. The row below it expects
    // a comment there instead, to mark the place.
    row("N111 sel", "N111", QStringLiteral("‹x›¦"),
        QStringLiteral("‹<FIELDSET><LEGEND>Рамка</LEGEND>x</FIELDSET>›¦"), "");
    row("N111 none", "N111", QStringLiteral("¦"),
        QStringLiteral(
            "‹<FIELDSET><LEGEND>Рамка</LEGEND><!-- Здесь находится содержимое рамки --></FIELDSET>›¦"),
        "");
    row("JvSpeedButton10", "JvSpeedButton10", QStringLiteral("‹x›¦"),
        QStringLiteral("‹<FIELDSET><LEGEND>Рамка</LEGEND>x</FIELDSET>›¦"), "");
    // The middle line is empty and has to survive as a line of its own, since that is where the
    // form's contents go.
    linesRow("N31", {"<FORM name=" + Q + "FormOne" + Q + ">", "", "</FORM>"}, "Вставка контейнера формы");

    // Вставка > Таблица
    const QStringList table = {"<TABLE ALIGN=JUSTIFY BORDER=2 COLS=2 WIDTH=" + Q + "100%" + Q + ">",
                               "<TR>",
                               "<TD> </TD>",
                               "<TD> </TD>",
                               "</TR>",
                               "<TR>",
                               "<TD> </TD>",
                               "<TD> </TD>",
                               "</TR>",
                               "</TABLE>"};
    // The menu item and the tool button share one list of expected lines, so a change to the table
    // template has to reach both.
    linesRow("Table1", table, "Вставка таблицы");
    linesRow("ToolButton43", table, "Вставка таблицы");
    wrapRows("N45", "<TR>", "</TR>", "Вставка строки в таблицу");
    wrapRows("N47", "<TD>", "</TD>", "Вставка ячейки в таблицу");
    wrapRows("N48", "<CAPTION ALIGN=TOP>", "</CAPTION>", "Вставка заголовка таблицы");

    // Вставка > Список
    wrapRows("N51", "<OL><LI>", "</OL>", "Вставка нумерованного списка");
    // The item tag belongs to the opening part, so a selected text becomes the first entry of the
    // list.
    wrapRows("N52", "<UL><LI>", "</UL>", "Вставка обычного списка");
    wrapRows("N54", "<MENU><LI>", "</MENU>", "Вставка маркированного списка");
    wrapRows("N53", "<DL><LI>", "</DL>", "Вставка компактного списка");
    row("ToolButton46", "ToolButton46", QStringLiteral("¦"), QStringLiteral("‹<MENU><LI></MENU>›¦"),
        "Вставка маркированного списка");

    // Вставка > Выровненный блок
    wrapRows("vbleft1", "<DIV ALIGN=LEFT>", "</DIV>", "Блок - влево");
    // The blank at the end of this history text is part of it. The comparison is exact, so
    // trimming it here or in the command alone makes the row fail.
    wrapRows("vbcenter1", "<DIV ALIGN=CENTER>", "</DIV>", "Блок - по центру ");
    wrapRows("vbright1", "<DIV ALIGN=RIGHT>", "</DIV>", "Блок - вправо");
    // This alignment is done with a paragraph, while the other three use a DIV, so the closing tag
    // differs as well.
    wrapRows("N110", "<p align=" + Q + "justify" + Q + ">", "</p>", "Блок - по ширине");
    row("ToolButton29", "ToolButton29", QStringLiteral("‹x›¦"), QStringLiteral("‹<DIV ALIGN=LEFT>x</DIV>›¦"),
        "Блок - влево");
    row("ToolButton30", "ToolButton30", QStringLiteral("‹x›¦"),
        QStringLiteral("‹<DIV ALIGN=CENTER>x</DIV>›¦"), "Блок - по центру ");
    row("ToolButton35", "ToolButton35", QStringLiteral("‹x›¦"), QStringLiteral("‹<DIV ALIGN=RIGHT>x</DIV>›¦"),
        "Блок - вправо");
    row("ToolButton12", "ToolButton12", QStringLiteral("‹x›¦"), "‹<p align=" + Q + "justify" + Q + ">x</p>›¦",
        "Блок - по ширине");

    // Вставка > Разделитель
    putRows("N32", QStringLiteral("<HR>"), "Вставка горизонтального разделителя");
    row("ToolButton45", "ToolButton45", QStringLiteral("¦"), QStringLiteral("‹<HR>›¦"),
        "Вставка горизонтального разделителя");

    // Вставка > Meta
    putRows("WindowsXP1",
            "<META HTTP-EQUIV=" + Q + "MSThemeCompatible" + Q + " Content=" + Q + "No" + Q + ">", "");
    putRows("N151", "<META HTTP-EQUIV=" + Q + "imagetoolbar" + Q + " CONTENT=" + Q + "no" + Q + ">", "");
    putRows("N144", "<META name=" + Q + "robots" + Q + " content=" + Q + "none" + Q + ">", "");
    // The four transition commands share this ending and differ only in the event they name:
    // entering or leaving a page or a site.
    const QString trans = " CONTENT=" + Q + "revealTrans(Duration=4.0,Transition=12)" + Q + ">";
    putRows("N149", "<META HTTP-EQUIV=" + Q + "Page-Enter" + Q + trans, "");
    putRows("N150", "<META HTTP-EQUIV=" + Q + "Page-Exit" + Q + trans, "");
    putRows("N147", "<META HTTP-EQUIV=" + Q + "Site-Enter" + Q + trans, "");
    putRows("N148", "<META HTTP-EQUIV=" + Q + "Site-Exit" + Q + trans, "");

    // Вставка > Форматирование
    putRows("Abzac1", QStringLiteral("<P>"), "Вставка абзаца");
    row("ToolButton49", "ToolButton49", QStringLiteral("¦"), QStringLiteral("‹<P>›¦"), "Вставка абзаца");
    wrapRows("block1", "<DIV>", "</DIV>", "Вставка блока");
    // The entity is compared as source text, since a plain blank in the editor would look much the
    // same but mean something else in HTML.
    putRows("N70", QStringLiteral("&nbsp;"), "Вставка пробела");
    wrapRows("N153", "<pre>", "</pre>", "Вставка предварительного форматирования");
    putRows("Obriv1", QStringLiteral("<BR>"), "Обрыв строки");
    row("ToolButton48", "ToolButton48", QStringLiteral("¦"), QStringLiteral("‹<BR>›¦"), "Обрыв строки");
    wrapRows("H11", "<H1>", "</H1>", "Вставка заголовка");
    wrapRows("H21", "<H2>", "</H2>", "Вставка заголовка");
    wrapRows("H31", "<H3>", "</H3>", "Вставка заголовка");
    wrapRows("H41", "<H4>", "</H4>", "Вставка заголовка");
    wrapRows("H51", "<H5>", "</H5>", "Вставка заголовка");
    wrapRows("H61", "<H6>", "</H6>", "Вставка заголовка");
    row("ToolButton89", "ToolButton89", QStringLiteral("‹x›¦"), QStringLiteral("‹<H1>x</H1>›¦"),
        "Вставка заголовка");

    // Вставка > Символ
    putRows("CopyRight1", QStringLiteral("&copy;"), "Вставка символа");
    putRows("radeMark1", QStringLiteral("&#153;"), "Вставка символа");
    putRows("Registered1", QStringLiteral("&reg;"), "Вставка символа");

    // Вставка > JavaScript
    wrapRows("N58", "<SCRIPT language=" + Q + "JavaScript" + Q + "><!--", "//--></SCRIPT>",
             "Вставка контейнера JavaScript");
    // With nothing between them, the opening and closing comment marks of the container touch.
    row("ToolButton11", "ToolButton11", QStringLiteral("¦"),
        "‹<SCRIPT language=" + Q + "JavaScript" + Q + "><!--//--></SCRIPT>›¦",
        "Вставка контейнера JavaScript");
    wrapRows("Noscript1", "<NOSCRIPT>", "</NOSCRIPT>", "");
    wrapRows("N141", "/* ", " */", "");
    // The selection gives the variable's name inside a complete statement, and "myarray" is used
    // without one. The function command below works the same way with "myfunc".
    row("N59 sel", "N59", QStringLiteral("‹list›¦"), QStringLiteral("‹var list = new array (1,2);›¦"), "");
    row("N59 none", "N59", QStringLiteral("¦"), QStringLiteral("‹var myarray = new array (1,2);›¦"), "");
    row("N60 sel", "N60", QStringLiteral("‹go›¦"), QStringLiteral("‹function go { ;}›¦"), "");
    row("N60 none", "N60", QStringLiteral("¦"), QStringLiteral("‹function myfunc { ;}›¦"), "");
    // The leading blank is part of the text and keeps the loop apart from whatever stands before
    // the caret.
    putRows("For1", QStringLiteral(" for (var i=0; i<2; i++) { ;}"), "");
    putRows("While1", QStringLiteral(" while (i<5) { ;}"), "");
    // The first line begins with Cyrillic letters, so the caret mark is expected behind "До".
    // Columns count characters here, not bytes.
    linesRow("N117",
             {"Добр<script language=" + Q + "JavaScript" + Q + ">", "<!--", "date = new Date();",
              "date = date.getHours();",
              "if (date >= 0 && date < 6) {document.write(" + Q + "ой ночи" + Q + ")}",
              "else {if (date >= 6 && date < 12) {document.write(" + Q + "ое утро" + Q + ")}",
              "else {if (date >= 12 && date < 18) {document.write(" + Q + "ый день" + Q + ")}",
              "else {document.write(" + Q + "ый вечер" + Q + ")}", "}", "}", "//-->",
              "</script><noscript>о пожаловать</noscript>!"},
             "");
    linesRow("N124",
             {"<Script Language=" + Q + "JavaScript" + Q + ">",
              "var message=" + Q + "Забудь о правой кнопке" + Q + ";", "function click(e) {if (document.all)",
              "{if (event.button == 2)", "{alert(message);return false;}}",
              "if (document.layers) {if (e.which == 3)", "{alert(message);return false;}}}",
              "if (document.layers)", "{document.captureEvents(Event.MouseDown);}",
              "document.onmousedown=click;", "</Script>"},
             "");
    // The blanks at the start of some lines are compared too, so the script must go in with its
    // indentation.
    linesRow("N125",
             {"<script language=" + Q + "JavaScript" + Q + ">", "window.onload = maxWindow;",
              "function maxWindow()", "{", "window.moveTo(0,0);", "if (document.all)", "{",
              "  top.window.resizeTo(screen.availWidth,screen.availHeight);", "}",
              "else if (document.layers||document.getElementById)", "{",
              "  if (top.window.outerHeight<screen.availHeight||top.window.outerWidth<screen.availWidth)",
              "  {", "    top.window.outerHeight = screen.availHeight;",
              "    top.window.outerWidth = screen.availWidth;", "  }", "}", "}", "</script>"},
             "");

    // Вставка > Дополнительно
    linesRow("N57",
             {"<FRAMESET FRAMEBORDER=0 FRAMESPASING=0 BORDER=0 COLS=" + Q + "150,*" + Q + ">",
              "<FRAME NAME=frame1 NORESIZE SRC=" + Q + " " + Q + ">",
              "<FRAME NAME=frame2 SRC=" + Q + " " + Q + ">", "</FRAMESET>", "<NOFRAMES>"},
             "");
    wrapRows("Style1", "<STYLE TYPE=" + Q + "text/css" + Q + "><!--", "--></STYLE>", "");
    putRows("N131",
            "<meta http-equiv=" + Q + "Cache-control" + Q + " content=" + Q + "no-cache" + Q + "forua=" + Q +
                "true" + Q + "/>",
            "");
    // The empty string stands for the line left free for code between the two marks.
    linesRow("PHP2", {"<?PHP", "", "?>"}, "");
    linesRow("VBScript1",
             {"<script language=" + Q + "VBScript" + Q + " type=" + Q + "text/vbscript" + Q + ">", "<!--", "",
              "//-->", "</script>"},
             "");

    // Средства
    row("N168 sel", "N168", QStringLiteral("‹td›¦"), QStringLiteral("‹<td>›¦"), "");
    // An empty selection is still wrapped: the brackets alone go in and stay selected.
    row("N168 none", "N168", QStringLiteral("a¦b"), QStringLiteral("a‹<>›¦b"), "");
    row("N174 sel", "N174", QStringLiteral("‹td›¦"), QStringLiteral("‹</td>›¦"), "");
    row("N174 none", "N174", QStringLiteral("a¦b"), QStringLiteral("a‹</>›¦b"), "");
    // A path with backslashes is cut down to the file name behind the last one.
    row("N216 windows path", "N216", QStringLiteral("‹C:\\Sites\\img\\logo.gif›¦"),
        QStringLiteral("‹logo.gif›¦"), "");
    // A relative path has nothing to cut and must come out as it was, folder included.
    row("N216 relative", "N216", QStringLiteral("‹images/logo.gif›¦"), QStringLiteral("‹images/logo.gif›¦"),
        "");
    // With forward slashes only the part up to the colon goes, so the folders stay and the result
    // begins with a slash.
    row("N216 drive slash", "N216", QStringLiteral("‹C:/site/a.html›¦"), QStringLiteral("‹/site/a.html›¦"),
        "");
    // An absolute path without a drive is reduced to its file name, unlike the drive path above,
    // which keeps its folders.
    row("N216 linux path", "N216", QStringLiteral("‹/home/user/site/a.html›¦"), QStringLiteral("‹a.html›¦"),
        "");
    // The scheme is cut like a drive letter, up to and including the colon, which leaves an
    // address that starts with two slashes.
    row("N216 url", "N216", QStringLiteral("‹http://host/a.html›¦"), QStringLiteral("‹//host/a.html›¦"), "");
    // With no selection there is nothing to convert, so both the text and the caret stay where
    // they were.
    row("N216 none", "N216", QStringLiteral("ab¦c"), QStringLiteral("ab¦c"), "");
    // Only the Latin letters change case. The Cyrillic word keeps its capital and its small
    // letters here, and in the lower-case row below as well.
    row("N213", "N213", QStringLiteral("‹abc Где›¦"), QStringLiteral("‹ABC Где›¦"), "");
    row("N214", "N214", QStringLiteral("‹ABC Где›¦"), QStringLiteral("‹abc Где›¦"), "");
    row("N213 none", "N213", QStringLiteral("ab¦c"), QStringLiteral("ab¦c"), "");
}

void TestInsert::commandRows() {
    QFETCH(QString, item);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QFETCH(QString, history);
    prepare(before);
    // A failed trigger stops the row here with the item's name, instead of showing up later as a
    // puzzling difference in the text.
    QVERIFY2(h->trigger(item), qPrintable(item));
    // Compared as one marked string, so a right text with a wrong caret or selection fails as
    // well.
    QCOMPARE(InsertMarks::render(h->editor()), after);
    QCOMPARE(appended(), history);
}

// With WizardMode on, every command that has a dialog opens it: none falls back to its template.
void TestInsert::everyDialogCommandHasItsDialog_data() {
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("dialog");
    // The rows come from the command table itself, so a command added there is checked without
    // touching this test. A null or empty dialog name means the command has no dialog and is
    // skipped.
    for (const CommandTable::Row& r : CommandTable::rows())
        if (r.wizard && *r.wizard)
            QTest::newRow(r.handler) << QString::fromLatin1(r.handler) << QString::fromLatin1(r.wizard);
}

void TestInsert::everyDialogCommandHasItsDialog() {
    QFETCH(QString, command);
    QFETCH(QString, dialog);
    // Only looks the dialog up among the registered commands and opens nothing, so no window waits
    // for an answer.
    QVERIFY2(h->wb().commands().has(dialog), qPrintable(command + " has no dialog " + dialog));
}

void TestInsert::nestingAndSelection() {
    // The insertion stays selected, so a second command wraps the first.
    prepare(QStringLiteral("‹x›¦"));
    QVERIFY(h->trigger(QStringLiteral("bold1")));
    QVERIFY(h->trigger(QStringLiteral("italic1")));
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("‹<I><B>x</B></I>›¦"));

    // A selection over two lines keeps its line break.
    prepare(QStringLiteral("‹ab\r\ncd›¦"));
    // The break inside the selection must come through the replacement as the same CR LF, neither
    // doubled nor lost.
    QVERIFY(h->trigger(QStringLiteral("N94")));
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("‹<BLOCKQUOTE>ab\r\ncd</BLOCKQUOTE>›¦"));

    // "Обычное" in the middle of a word.
    prepare(QStringLiteral("ab¦cd"));
    // A fixed text goes in exactly at the caret, with no blanks added, so the word ends up split
    // into "ab" and "cd" round it.
    QVERIFY(h->trigger(QStringLiteral("N18")));
    QCOMPARE(h->text(),
             QStringLiteral("ab<B> <FONT SIZE=\"+0\" <FONT COLOR=#ff0000> Примечание: </B><FONT SIZE=+0> "
                            "{Введите текст примечания}</FONT>cd"));

    // A selection made backwards is treated the same.
    prepare(QStringLiteral("¦‹x›"));
    // Here the caret stands before the selected text. Afterwards it must be behind the insertion,
    // as for a selection made forwards.
    QVERIFY(h->trigger(QStringLiteral("underline1")));
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("‹<U>x</U>›¦"));
}

void TestInsert::linesAboveTheCaretLine() {
    // The caret on the first line: the block opens the document.
    prepare(QStringLiteral("a¦b\r\nc"));
    QVERIFY(h->trigger(QStringLiteral("PHP2")));
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("<¦?PHP\r\n\r\n?>\r\nab\r\nc"));

    // On the last line, the block goes just before it.
    prepare(QStringLiteral("a\r\nlast¦"));
    QVERIFY(h->trigger(QStringLiteral("PHP2")));
    // The caret was at column 4, behind "last", and stays at column 4, now in the first line of
    // the block. The old last line still ends without a break.
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("a\r\n<?PH¦P\r\n\r\n?>\r\nlast"));

    // An empty document.
    prepare(QStringLiteral("¦"));
    QVERIFY(h->trigger(QStringLiteral("N31")));
    // An empty document must give exactly the three lines of the block, with no fourth empty one
    // left from the line that was there.
    QCOMPARE(h->editor().lines(),
             QStringList({QStringLiteral("<FORM name=\"FormOne\">"), QString(), QStringLiteral("</FORM>")}));

    // The selection has no say in where the lines go.
    prepare(QStringLiteral("one\r\nt‹wo\r\nthr›¦ee"));
    QVERIFY(h->trigger(QStringLiteral("PHP2")));
    QCOMPARE(h->editor().lines(),
             QStringList({QStringLiteral("one"), QStringLiteral("two"), QStringLiteral("<?PHP"), QString(),
                          QStringLiteral("?>"), QStringLiteral("three")}));
    // Line and column are those from before the command: the caret was three characters into
    // "three" and is now three characters into "<?PHP".
    QCOMPARE(h->editor().caretLine(), 2);
    QCOMPARE(h->editor().caretColumn(), 3);
}

// A block of lines is one edit: set the modified flag, one undo step after the edits before it.
void TestInsert::lineCommandsAreUndoableEdits_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("table") << "Table1";
    QTest::newRow("list") << "ccombo";
    QTest::newRow("script") << "VBScript1";
    // This command and the Flash one have no row in the table of expected texts, so here only
    // their undo behaviour and the number of lines are checked.
    QTest::newRow("meta definition") << "N55";
    QTest::newRow("Flash") << "Flash1";
}

void TestInsert::lineCommandsAreUndoableEdits() {
    QFETCH(QString, item);
    prepare(QStringLiteral("a¦\r\nb"));
    h->editor().replaceSelection(QStringLiteral("x")); // an earlier edit, then saved
    // The replacement leaves "x" selected. Dropping the selection gives the command a plain caret
    // to start from.
    h->editor().deselect();
    // Marks the present state as saved, so that undoing the command alone must bring the document
    // back to unmodified.
    h->editor().setModified(false);
    // The command asks for a file, so the answer has to be in place before it is triggered.
    if (item == QLatin1String("Flash1")) h->dialogs().answerOpenFile(QStringLiteral("/site/movie.swf"));
    QVERIFY(h->trigger(item));
    // The text had two lines, so more than three means that at least two lines were added and a
    // block really went in.
    QVERIFY(h->editor().lineCount() > 3);
    QVERIFY(h->editor().isModified());
    // One step must take away the whole block, however many lines it has, and return exactly to
    // the saved state.
    h->editor().undo();
    QCOMPARE(h->text(), QStringLiteral("ax\r\nb"));
    QVERIFY(!h->editor().isModified());
    // A second step removes the earlier "x". Had the block been merged with that edit, the first
    // undo would already have taken both.
    h->editor().undo();
    QCOMPARE(h->text(), QStringLiteral("a\r\nb"));
}

void TestInsert::oneUndoStep() {
    prepare(QStringLiteral("a‹x›¦b"));
    QVERIFY(h->trigger(QStringLiteral("bold1")));
    // Putting in the tags and replacing the selected text must count as one step. If they were
    // two, this undo would leave a half-finished text without "x".
    h->editor().undo();
    QCOMPARE(h->text(), QStringLiteral("axb"));
}

// Provides the main function with the application object. The moc file has to be included after
// the class, since the Q_OBJECT class lives in this source file.
QTEST_MAIN(TestInsert)
#include "tst_insert.moc"
