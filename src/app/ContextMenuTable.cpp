#include "app/ContextMenuTable.h"

namespace ContextMenuTable {

namespace {

using MenuTable::Kind;
using MenuTable::Row;

Row item(const char* bar, const char* name, const char* caption, const char* handler) {
    return {bar, "", name, caption, "", Kind::Item, handler, false, true, ""};
}

// Separators are unnamed unless the command modes show and hide them by name.
Row sep(const char* bar, const char* name = "") {
    return {bar, "", name, "-", "", Kind::Separator, "", false, true, ""};
}

// clang-format off
QVector<Row> buildRows() {
    return {
        // Editor context menu while text is selected
        item("JvPopupMenuSel", "PopupCut1", "Вырезать", "cut1Click"),
        item("JvPopupMenuSel", "PopupCopy1", "Копировать", "copy1Click"),
        item("JvPopupMenuSel", "PopupPaste1", "Вставить", "paste1Click"),
        sep("JvPopupMenuSel", "sep2"),
        item("JvPopupMenuSel", "N2", "Жирный", "bold1Click"),
        item("JvPopupMenuSel", "N3", "Курсив", "italic1Click"),
        item("JvPopupMenuSel", "N4", "Подчеркнутый", "underline1Click"),
        item("JvPopupMenuSel", "N40", "Фиксированный", "Fix1Click"),
        sep("JvPopupMenuSel"),
        item("JvPopupMenuSel", "N179", "Справка по тегу", "TagHelp1Click"),
        sep("JvPopupMenuSel", "N87"),
        item("JvPopupMenuSel", "N97", "Закомментировать", "N17Click"),
        item("JvPopupMenuSel", "plink", "Использовать как ссылку", "Link1Click"),
        item("JvPopupMenuSel", "LinkToFile1", "Ссылка на файл...", "LinkToFile1Click"),
        item("JvPopupMenuSel", "Pcolor", "Цвет текста", "PcolorClick"),
        item("JvPopupMenuSel", "N71", "Распознать цвет", "N71Click"),

        // Editor context menu while nothing is selected
        item("JvPopupMenuUnsel", "PopupPaste2", "Вставить", "paste1Click"),
        sep("JvPopupMenuUnsel"),
        item("JvPopupMenuUnsel", "HelpTag1", "Справка по тегу", "TagHelp1Click"),
        item("JvPopupMenuUnsel", "N212", "Открыть файл по курсору", "N212Click"),
        sep("JvPopupMenuUnsel"),
        item("JvPopupMenuUnsel", "MenuItem11", "Добавить ссылку...", "Link1Click"),
        item("JvPopupMenuUnsel", "N91", "Добавить рисунок...", "N23Click"),
        sep("JvPopupMenuUnsel", "sep3"),
        item("JvPopupMenuUnsel", "PopupFind1", "Найти...", "find1Click"),
        item("JvPopupMenuUnsel", "N42", "Обновить", "refresh1Click"),
        sep("JvPopupMenuUnsel", "sep4"),
        item("JvPopupMenuUnsel", "N173", "Удалить строку", "Delline1Click"),
        item("JvPopupMenuUnsel", "PopupSelectAll1", "Выделить все", "selectAll1Click"),
        sep("JvPopupMenuUnsel"),
        item("JvPopupMenuUnsel", "PopupUndo1", "Отменить", "undo1Click"),

        // Drop-down of the tool button "Сохранить"
        item("JvPopupMenu6", "N41", "Сохранить как...", "saveas1Click"),
        item("JvPopupMenu6", "N28", "Сохранить как шаблон...", "N164Click"),
        item("JvPopupMenu6", "N29", "Сохранить как фрагмент...", "N20Click"),

        // Library list "Страницы"
        item("JvPopupMenu2", "MenuItem1", "Открыть", "MenuItem1Click"),
        item("JvPopupMenu2", "MenuItem2", "Добавить к тексту", "MenuItem2Click"),
        sep("JvPopupMenu2"),
        item("JvPopupMenu2", "N158", "Выполнить", "N158Click"),
        item("JvPopupMenu2", "N172", "Удалить", "N172Click"),
        sep("JvPopupMenu2"),
        item("JvPopupMenu2", "N130", "Обновить", "N130Click"),

        // Library tree "Скрипты" > "По категориям"
        item("JvPopupMenu8", "MenuItem29", "Открыть", "MenuItem29Click"),
        item("JvPopupMenu8", "MenuItem30", "Добавить к тексту", "MenuItem30Click"),
        sep("JvPopupMenu8"),
        item("JvPopupMenu8", "MenuItem32", "Выполнить", "MenuItem32Click"),

        // Library list "Скрипты" > "Список"
        item("JvPopupMenu1", "N118", "Открыть", "N118Click"),
        item("JvPopupMenu1", "N101", "Добавить к тексту", "N101Click"),
        sep("JvPopupMenu1"),
        item("JvPopupMenu1", "N156", "Выполнить", "N156Click"),
        item("JvPopupMenu1", "N171", "Удалить", "N171Click"),
        sep("JvPopupMenu1"),
        item("JvPopupMenu1", "N122", "Обновить", "N122Click"),

        // Library list "JavaScript"
        item("JvPopupMenu3", "MenuItem5", "Открыть", "MenuItem5Click"),
        item("JvPopupMenu3", "MenuItem6", "Добавить к тексту", "MenuItem6Click"),
        sep("JvPopupMenu3"),
        item("JvPopupMenu3", "N160", "Выполнить", "N160Click"),
        item("JvPopupMenu3", "N170", "Удалить", "N170Click"),
        sep("JvPopupMenu3"),
        item("JvPopupMenu3", "MenuItem8", "Обновить", "MenuItem8Click"),

        // Library list "VBScript"
        item("JvPopupMenu7", "MenuItem22", "Открыть", "MenuItem22Click"),
        item("JvPopupMenu7", "MenuItem23", "Добавить к тексту", "MenuItem23Click"),
        sep("JvPopupMenu7"),
        item("JvPopupMenu7", "MenuItem25", "Выполнить", "MenuItem25Click"),
        item("JvPopupMenu7", "MenuItem26", "Удалить", "MenuItem26Click"),
        sep("JvPopupMenu7"),
        item("JvPopupMenu7", "MenuItem28", "Обновить", "MenuItem28Click"),

        // Library list "Пользоват."
        item("JvPopupMenu4", "MenuItem9", "Открыть", "MenuItem9Click"),
        item("JvPopupMenu4", "MenuItem10", "Добавить к тексту", "MenuItem10Click"),
        sep("JvPopupMenu4"),
        item("JvPopupMenu4", "N162", "Выполнить", "N162Click"),
        item("JvPopupMenu4", "N169", "Удалить", "N169Click"),
        sep("JvPopupMenu4"),
        item("JvPopupMenu4", "MenuItem15", "Обновить", "MenuItem15Click"),

        // Library list "Фрагменты"
        item("JvPopupMenu5", "MenuItem13", "Открыть", "MenuItem13Click"),
        item("JvPopupMenu5", "MenuItem16", "Добавить к тексту", "MenuItem16Click"),
        sep("JvPopupMenu5"),
        item("JvPopupMenu5", "MenuItem18", "Выполнить", "MenuItem18Click"),
        item("JvPopupMenu5", "MenuItem19", "Удалить", "MenuItem19Click"),
        sep("JvPopupMenu5"),
        item("JvPopupMenu5", "MenuItem21", "Обновить", "MenuItem21Click"),

        // File browser list "Файлы"
        item("JvPopupMenu9", "MenuItem33", "Открыть", "MenuItem33Click"),
        item("JvPopupMenu9", "MenuItem36", "Выполнить", "MenuItem36Click"),
        item("JvPopupMenu9", "MenuItem34", "Добавить к тексту", "MenuItem34Click"),
        sep("JvPopupMenu9"),
        item("JvPopupMenu9", "N182", "Вставить имя файла", "N182Click"),
        item("JvPopupMenu9", "N183", "Вставить имя и путь файла", "N183Click"),
        sep("JvPopupMenu9"),
        item("JvPopupMenu9", "N185", "Вставить ссылку", "N185Click"),
        sep("JvPopupMenu9"),
        item("JvPopupMenu9", "N186", "Обновить", "N186Click"),
        sep("JvPopupMenu9"),
        item("JvPopupMenu9", "N188", "Свойства файла", "N188Click"),

        // File browser list "Изображения"
        item("JvPopupMenu10", "MenuItem37", "Просмотр", "MenuItem37Click"),
        sep("JvPopupMenu10"),
        item("JvPopupMenu10", "MenuItem41", "Вставить имя файла", "MenuItem41Click"),
        item("JvPopupMenu10", "MenuItem42", "Вставить имя и путь файла", "MenuItem42Click"),
        sep("JvPopupMenu10"),
        item("JvPopupMenu10", "MenuItem44", "Вставить ссылку", "MenuItem44Click"),
        sep("JvPopupMenu10"),
        item("JvPopupMenu10", "MenuItem48", "Обновить", "MenuItem48Click"),
        sep("JvPopupMenu10"),
        item("JvPopupMenu10", "MenuItem46", "Свойства файла", "MenuItem46Click"),

        // Links window
        item("LinksPopupMenu", "N129", "Найти в тексте", "N129Click"),
        item("LinksPopupMenu", "N95", "Перейти по ссылке", "N95Click"),
        item("LinksPopupMenu", "N128", "Добавить к тексту", "N128Click"),
    };
}
// clang-format on

} // namespace

const QVector<Row>& rows() {
    static const QVector<Row> table = buildRows();
    return table;
}

} // namespace ContextMenuTable
