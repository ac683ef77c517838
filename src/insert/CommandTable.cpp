/*
 * Holds the markup commands as data and offers them as a list and as a lookup by handler. make()
 * fills a row with neutral values, the builder for each primitive adds its texts, and chained
 * calls such as left() or wizard() set the extras; the result turns into a Row as it enters the
 * list in build(). rows() builds that list once and find() searches it. The texts are string
 * literals held by pointer, so a row owns no characters and frees none.
 */
#include "insert/CommandTable.h"

#include <cstring>

namespace CommandTable {

namespace {

// Row builders, so that each row below reads as: handler, primitive and texts, history line.
struct B {
    // The row being built. The chained calls each return the same builder and touch separate
    // fields, so their order is free, except that left() and leftIfPut() write the same two fields
    // and the later call wins.
    Row r;
    // Replaces the moment make() chose. It matters most beside a wizard: cbuttonClick uses Before,
    // so its entry is logged even when the dialog runs, while Link1Click keeps After and logs
    // nothing in that case. Use it on rows that have a history text, since run() looks at this
    // field alone and would append an empty entry.
    B& when(History w) {
        r.when = w;
        return *this;
    }
    // Applies whether or not something was selected. The count is the length of the tail the caret
    // must step back over: Link1Click uses 4 for the closing A tag, so the caret lands just before
    // it, and ccheckClick uses 2 for the quote and the bracket. A change to the end of such a text
    // needs a new count.
    B& left(int k) {
        r.caret = Caret::Left;
        r.caretLeft = k;
        return *this;
    }
    // In ceditClick the put text ends with an empty VALUE, and 2 columns back from its end lies
    // between the two quotes, ready for typing. With a selection the caret stays where wrapping
    // leaves it. The test is on the selection, not on the primitive, so a Wrap row with nothing
    // selected would move as well.
    B& leftIfPut(int k) {
        r.caret = Caret::LeftIfPut;
        r.caretLeft = k;
        return *this;
    }
    // Works together with left(). In Link1Click with nothing selected, the caret first steps back
    // to the end of the link's sample text, and the word there is then selected so that typing
    // replaces it.
    B& word() {
        r.selectWord = true;
        return *this;
    }
    // This is what sets Enter2Click and Enter1Click apart from Abzac1Click and Obriv1Click, which
    // put the same tags: the two extra key presses follow the insertion.
    B& rightEnter() {
        r.rightEnter = true;
        return *this;
    }
    // Takes the name of another registered command, looked up when the row runs, so a row may name
    // a dialog that nobody has registered. The name must differ from the row's own handler, or
    // run() would keep calling itself in wizard mode. The rows below keep to this by adding
    // "Wizard" to the handler, as in N23Click and N23ClickWizard.
    B& wizard(const char* handler) {
        r.wizard = handler;
        return *this;
    }
    // Implicit on purpose: the list in build() mixes builders returned by value, as from wrap(),
    // with references returned by chained calls, and both must become a Row. It returns a copy, so
    // the row outlives the temporary builder.
    operator Row() const { return r; }
};

// The history text also decides the moment: "" gives None, anything else After. So N22Click, which
// passes no text, logs nothing, and N32Click logs once its rule is inserted. The pointer must not
// be null, because its first character is read.
B make(const char* handler, Primitive p, const char* history) {
    // The values go by position and must follow the field order of Row. Several neighbours share a
    // type, such as the three texts or the two flags, so a swap there would still compile.
    return B{Row{handler,
                 p,
                 "",
                 "",
                 "",
                 {},
                 history,
                 *history ? History::After : History::None,
                 Caret::Stay,
                 0,
                 false,
                 false,
                 ""}};
}
// For a pair of texts around the selection; text stays "" because this primitive does not use it.
// With "hi" selected, N174Click turns it into a closing tag of that name. Nested tags have to
// close in reverse order, as N49Click does with bold and italic.
B wrap(const char* handler, const char* before, const char* after, const char* history = "") {
    B b = make(handler, Primitive::Wrap, history);
    b.r.before = before;
    b.r.after = after;
    return b;
}
// For a fixed text that takes nothing from the selection, so before and after stay "". Where a row
// spells its text as two adjacent literals, as N18Click does, the compiler joins them with nothing
// between, and the result is a single line.
B put(const char* handler, const char* text, const char* history = "") {
    B b = make(handler, Primitive::Put, history);
    b.r.text = text;
    return b;
}
// Carries both outcomes in one row. For N59Click with "x" selected the result is "var x = new
// array (1,2);", and with nothing selected it is "var myarray = new array (1,2);". All the
// arguments are plain strings, so a wrong order goes unnoticed by the compiler: before, after,
// text, then history.
B wrapOrPut(const char* handler, const char* before, const char* after, const char* text,
            const char* history = "") {
    B b = wrap(handler, before, after, history);
    // Replaces the Wrap that wrap() has set; left as it was, the row would wrap even an empty
    // selection and its text would go unused.
    b.r.primitive = Primitive::WrapOrPut;
    b.r.text = text;
    return b;
}
// One string per line, without line breaks of its own; an empty string stands for a blank line.
// N31Click passes three, the middle one empty to leave room inside the form.
B lines(const char* handler, std::vector<const char*> ls, const char* history = "") {
    B b = make(handler, Primitive::Lines, history);
    b.r.lines = std::move(ls);
    return b;
}

// Lets a row say when(first). Most of the form components use it; N155Click and N31Click do not,
// so they log after the insertion.
constexpr History first = History::Before;

// clang-format off
QVector<Row> build() {
    // Handlers must be unique, because registration files each row under its name and find() stops
    // at the first match. The order of the rows matters to neither. The interpreter decodes these
    // strings as UTF-8, so the Cyrillic literals must be compiled as UTF-8.
    return {
        // Стиль
        wrap("bold1Click", "<B>", "</B>", "Жирное начертание"),
        wrap("italic1Click", "<I>", "</I>", "Курсивное начертание"),
        wrap("underline1Click", "<U>", "</U>", "Подчеркнутое начертание"),
        wrap("N49Click", "<B><I>", "</I></B>", "Жирный и курсивный стиль начертания"),
        wrap("Fix1Click", "<TT>", "</TT>", "Фиксирование"),
        wrap("N104Click", "<big>", "</big>", "Увеличение текста"),
        wrap("N106Click", "<small>", "</small>", "Уменьшение текста"),
        wrap("aright1Click", "<P ALIGN=Right>", "</P>", "Выравнивание по правому краю"),
        wrap("acenter1Click", "<P ALIGN=Center>", "</P>", "Выравнивание по центру"),
        wrap("ajust1Click", "<P ALIGN=Justify>", "</P>", "Выравнивание по ширине"),
        wrap("N108Click", "<sub>", "</sub>", "Нижний индекс"),
        wrap("N107Click", "<sup>", "</sup>", "Верхний индекс"),
        wrap("Font1Click", "<FONT SIZE=+0 COLOR=\"#000000\">", "</FONT>", "Изменен шрифт").wizard("Font1ClickWizard"),

        // Вставка > Текст
        put("N18Click", "<B> <FONT SIZE=\"+0\" <FONT COLOR=#ff0000> Примечание: </B>"
                        "<FONT SIZE=+0> {Введите текст примечания}</FONT>", "Вставка обычного примечания"),
        put("N19Click", "<B><U><FONT SIZE=\"+1\"<FONT COLOR=\"PURPLE\">Примечание:</U></B></FONT>"
                        "<FONT SIZE=\"+0\"><FONT COLOR=\"PURPLE\">{Введите текст примечания}", "Вставка особого примечания"),
        wrap("N17Click", "<!-- ", " -->", "Вставка комментария"),
        put("N13Click", "{Введите ваш текст здесь}", "Вставка обычного текста"),
        put("N14Click", "<FONT COLOR=#ff0000>Текст</FONT>", "Вставка красного текста"),
        put("N15Click", "<FONT COLOR=#00ff00>Текст</FONT>", "Вставка зеленого текста"),
        put("N16Click", "<FONT COLOR=#0000ff>Текст</FONT>", "Вставка синего текста"),
        wrap("N94Click", "<BLOCKQUOTE>", "</BLOCKQUOTE>", "Вставка цитаты"),
        wrapOrPut("N30Click", "<marquee behavior=\"scroll\" bgcolor=\"green\" direction=\"left\" loop=\"50000\" style=\"color: yellow;\">", "</marquee>",
                  "<marquee behavior=\"scroll\" bgcolor=\"green\" direction=\"left\" loop=\"50000\" style=\"color: yellow;\">Ваш текст</marquee>").wizard("N30ClickWizard"),

        // Вставка > Ссылка
        wrapOrPut("Link1Click", "<A HREF=\"\">", "</A>", "<A HREF=\"Адрес\">Текст ссылки</A>", "Вставка ссылки").left(4).word().wizard("Link1ClickWizard"),
        put("N21Click", "<A HREF=\"{Здесь введите, куда ведёт гиперссылка}\">"
                        "<IMG SRC=\"{Здесь введите путь к рисунку}\"></A>", "Вставка рисованной ссылки").wizard("N21ClickWizard"),
        put("N22Click", "<A HREF=\"mailto:{Введите Email}\">{Введите текст ссылки}</A>").wizard("N22ClickWizard"),

        // Вставка > Рисунок
        wrapOrPut("N23Click", "<IMG SRC=\"", "\">", "<IMG SRC=\"{Введите здесь путь к рисунку}\">", "Вставка рисунка").wizard("N23ClickWizard"),
        put("N24Click", "<IMG SRC=\"{Введите здесь путь к рисунку} \"WIDTH=\"{Здесь введите ширину}"
                        "\"HEIGHT=\"{Здесь введите длину}\">", "Вставка рисунка с размерами").wizard("N24ClickWizard"),

        // Вставка > Компоненты
        wrapOrPut("cbuttonClick", "<INPUT TYPE=\"button\" VALUE=\"", "\" ONCLICK=\"window.location.href=\">",
                  "<INPUT TYPE=\"button\" VALUE=\"Кнопка\" ONCLICK=\"window.location.href=\">", "Вставка кнопки").when(first).left(2).wizard("cbuttonClickWizard"),
        wrapOrPut("ceditClick", " <INPUT TYPE=\"Text\" NAME=\"", "\" VALUE=\"\">",
                  " <INPUT TYPE=\"Text\" NAME=\"Text1\" VALUE=\"\">", "Вставка строки для ввода").when(first).leftIfPut(2),
        lines("ccomboClick", {"<SELECT NAME=\"combobox1\">", "<OPTION SELECTED>Значение1", "<OPTION>Значение2", "</SELECT>"}, "Вставка списка").when(first),
        put("N92Click", "<select size=\"1\" name=\"\"></select>", "Вставка выпадающего списка").when(first),
        put("cmemoClick", "<TEXTAREA NAME=\"TEXT1\" COLS=60% ROWS=5 WRAP=VIRTUAL></TEXTAREA>", "Вставка текстовой области").when(first),
        put("ccheckClick", "<INPUT TYPE=\"checkbox\" ONCLICK=\" \">", "Вставка галочки").when(first).left(2),
        put("cradioClick", "<INPUT TYPE=\"radio\" ONCLICK=\" \">", "Вставка радио-галочки").when(first).left(2),
        put("N154Click", "<input type=\"password\" name=\"\" value=\"\">", "Вставка поля для ввода пароля").when(first).left(2),
        put("N155Click", "<input type=\"file\" name=\"\" accept=\"\">", "Вставка поля для выбора файла"),
        wrapOrPut("N111Click", "<FIELDSET><LEGEND>Рамка</LEGEND>", "</FIELDSET>",
                  "<FIELDSET><LEGEND>Рамка</LEGEND><!-- Здесь находится содержимое рамки --></FIELDSET>").wizard("N111ClickWizard"),
        lines("N31Click", {"<FORM name=\"FormOne\">", "", "</FORM>"}, "Вставка контейнера формы"),

        // Вставка > Таблица
        lines("Table1Click", {"<TABLE ALIGN=JUSTIFY BORDER=2 COLS=2 WIDTH=\"100%\">", "<TR>", "<TD> </TD>", "<TD> </TD>", "</TR>",
                              "<TR>", "<TD> </TD>", "<TD> </TD>", "</TR>", "</TABLE>"}, "Вставка таблицы"),
        wrap("N45Click", "<TR>", "</TR>", "Вставка строки в таблицу"),
        wrap("N47Click", "<TD>", "</TD>", "Вставка ячейки в таблицу"),
        wrap("N48Click", "<CAPTION ALIGN=TOP>", "</CAPTION>", "Вставка заголовка таблицы"),

        // Вставка > Список
        wrap("N51Click", "<OL><LI>", "</OL>", "Вставка нумерованного списка"),
        wrap("N52Click", "<UL><LI>", "</UL>", "Вставка обычного списка"),
        wrap("N54Click", "<MENU><LI>", "</MENU>", "Вставка маркированного списка"),
        wrap("N53Click", "<DL><LI>", "</DL>", "Вставка компактного списка"),

        // Вставка > Выровненный блок
        wrap("vbleft1Click", "<DIV ALIGN=LEFT>", "</DIV>", "Блок - влево"),
        wrap("vbcenter1Click", "<DIV ALIGN=CENTER>", "</DIV>", "Блок - по центру "),
        wrap("vbright1Click", "<DIV ALIGN=RIGHT>", "</DIV>", "Блок - вправо"),
        wrap("N110Click", "<p align=\"justify\">", "</p>", "Блок - по ширине"),

        // Вставка > Разделитель
        put("N32Click", "<HR>", "Вставка горизонтального разделителя"),

        // Вставка > Meta
        put("WindowsXP1Click", "<META HTTP-EQUIV=\"MSThemeCompatible\" Content=\"No\">"),
        put("N151Click", "<META HTTP-EQUIV=\"imagetoolbar\" CONTENT=\"no\">"),
        put("N144Click", "<META name=\"robots\" content=\"none\">"),
        put("N149Click", "<META HTTP-EQUIV=\"Page-Enter\" CONTENT=\"revealTrans(Duration=4.0,Transition=12)\">"),
        put("N150Click", "<META HTTP-EQUIV=\"Page-Exit\" CONTENT=\"revealTrans(Duration=4.0,Transition=12)\">"),
        put("N147Click", "<META HTTP-EQUIV=\"Site-Enter\" CONTENT=\"revealTrans(Duration=4.0,Transition=12)\">"),
        put("N148Click", "<META HTTP-EQUIV=\"Site-Exit\" CONTENT=\"revealTrans(Duration=4.0,Transition=12)\">"),

        // Вставка > Форматирование
        put("Abzac1Click", "<P>", "Вставка абзаца"),
        put("Enter2Click", "<P>").rightEnter(),
        wrap("block1Click", "<DIV>", "</DIV>", "Вставка блока"),
        put("N70Click", "&nbsp;", "Вставка пробела"),
        wrap("N153Click", "<pre>", "</pre>", "Вставка предварительного форматирования"),
        put("Obriv1Click", "<BR>", "Обрыв строки"),
        put("Enter1Click", "<BR>").rightEnter(),
        wrap("H11Click", "<H1>", "</H1>", "Вставка заголовка"),
        wrap("H21Click", "<H2>", "</H2>", "Вставка заголовка"),
        wrap("H31Click", "<H3>", "</H3>", "Вставка заголовка"),
        wrap("H41Click", "<H4>", "</H4>", "Вставка заголовка"),
        wrap("H51Click", "<H5>", "</H5>", "Вставка заголовка"),
        wrap("H61Click", "<H6>", "</H6>", "Вставка заголовка"),

        // Вставка > Символ
        put("CopyRight1Click", "&copy;", "Вставка символа"),
        put("radeMark1Click", "&#153;", "Вставка символа"),
        put("Registered1Click", "&reg;", "Вставка символа"),

        // Вставка > JavaScript
        wrap("N58Click", "<SCRIPT language=\"JavaScript\"><!--", "//--></SCRIPT>", "Вставка контейнера JavaScript"),
        wrap("Noscript1Click", "<NOSCRIPT>", "</NOSCRIPT>"),
        wrap("N141Click", "/* ", " */"),
        wrapOrPut("N59Click", "var ", " = new array (1,2);", "var myarray = new array (1,2);"),
        wrapOrPut("N60Click", "function ", " { ;}", "function myfunc { ;}"),
        put("For1Click", " for (var i=0; i<2; i++) { ;}"),
        put("While1Click", " while (i<5) { ;}"),
        lines("N117Click", {
            "Добр<script language=\"JavaScript\">",
            "<!--",
            "date = new Date();",
            "date = date.getHours();",
            "if (date >= 0 && date < 6) {document.write(\"ой ночи\")}",
            "else {if (date >= 6 && date < 12) {document.write(\"ое утро\")}",
            "else {if (date >= 12 && date < 18) {document.write(\"ый день\")}",
            "else {document.write(\"ый вечер\")}",
            "}",
            "}",
            "//-->",
            "</script><noscript>о пожаловать</noscript>!"}),
        lines("N124Click", {
            "<Script Language=\"JavaScript\">",
            "var message=\"Забудь о правой кнопке\";",
            "function click(e) {if (document.all)",
            "{if (event.button == 2)",
            "{alert(message);return false;}}",
            "if (document.layers) {if (e.which == 3)",
            "{alert(message);return false;}}}",
            "if (document.layers)",
            "{document.captureEvents(Event.MouseDown);}",
            "document.onmousedown=click;",
            "</Script>"}).wizard("N124ClickWizard"),
        lines("N125Click", {
            "<script language=\"JavaScript\">",
            "window.onload = maxWindow;",
            "function maxWindow()",
            "{",
            "window.moveTo(0,0);",
            "if (document.all)",
            "{",
            "  top.window.resizeTo(screen.availWidth,screen.availHeight);",
            "}",
            "else if (document.layers||document.getElementById)",
            "{",
            "  if (top.window.outerHeight<screen.availHeight||top.window.outerWidth<screen.availWidth)",
            "  {",
            "    top.window.outerHeight = screen.availHeight;",
            "    top.window.outerWidth = screen.availWidth;",
            "  }",
            "}",
            "}",
            "</script>"}),

        // Вставка > Дополнительно
        lines("N57Click", {"<FRAMESET FRAMEBORDER=0 FRAMESPASING=0 BORDER=0 COLS=\"150,*\">", "<FRAME NAME=frame1 NORESIZE SRC=\" \">",
                           "<FRAME NAME=frame2 SRC=\" \">", "</FRAMESET>", "<NOFRAMES>"}),
        wrap("Style1Click", "<STYLE TYPE=\"text/css\"><!--", "--></STYLE>"),
        put("N131Click", "<meta http-equiv=\"Cache-control\" content=\"no-cache\"forua=\"true\"/>"),
        lines("PHP2Click", {"<?PHP", "", "?>"}),
        lines("VBScript1Click", {"<script language=\"VBScript\" type=\"text/vbscript\">", "<!--", "", "//-->", "</script>"}),

        // Средства
        wrap("N168Click", "<", ">"),
        wrap("N174Click", "</", ">"),
    };
}
// clang-format on

} // namespace

const QVector<Row>& rows() {
    // Built on the first call, which avoids any dependence on the order in which static objects
    // start up. The table is constant and not rebuilt, so the addresses of its rows stay valid;
    // the commands made by registerAll() keep such pointers, and find() returns them.
    static const QVector<Row> table = build();
    return table;
}

// A linear search that compares characters, not pointers, so a name from anywhere matches if its
// spelling and case agree: "bold1click" does not find "bold1Click". The argument must not be null.
// An unknown name gives null, which the caller has to test for, and a found row belongs to the
// table.
const Row* find(const char* handler) {
    // Iterates by reference, since the address of the element itself is returned; with a copy it
    // would point to a loop variable that is gone.
    for (const Row& r : rows())
        if (std::strcmp(r.handler, handler) == 0) return &r;
    return nullptr;
}

} // namespace CommandTable
