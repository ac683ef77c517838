/*
 * Holds the context and drop-down menus as one flat table of rows, in the same Row type that
 * MenuTable defines. Each row names its menu in the first field, and the rows of one menu stand
 * together in display order. The helpers item() and sep() fill in the fields that do not vary,
 * buildRows() lists the menus, and rows() builds the table once and hands out a reference to it.
 * Nothing here creates a menu or runs a command: the table only supplies names, captions and
 * handler names.
 */
#include "app/ContextMenuTable.h"

namespace ContextMenuTable {

namespace {

using MenuTable::Kind;
using MenuTable::Row;

// An item runs name + "Click"; one that repeats a main-menu command names that handler.
Row item(const char* bar, const char* name, const char* caption, const char* handler = nullptr) {
    // The values are matched to Row's members by position, so a change in the order of its members
    // has to be followed here and in sep(). A null handler is stored as it is; the name + "Click"
    // rule is not applied at this point. The row "N2" carries "bold1Click", while "LinkToFile1"
    // carries nullptr and so stands for "LinkToFile1Click". Only pointers are passed in, and the
    // callers below use string literals, which last as long as the program.
    return {bar, "", name, caption, "", Kind::Item, handler, false, true, ""};
}

// Separators are unnamed unless the command modes show and hide them by name.
Row sep(const char* bar, const char* name = "") {
    // The caption "-" goes with Kind::Separator, and the handler is null because there is nothing
    // to run. Unnamed separators share the empty name, even within one menu, so they cannot be
    // told apart by name. The four named ones are sep2 and N87 in the menu for selected text, and
    // sep3 and sep4 in the one for no selection.
    return {bar, "", name, "-", "", Kind::Separator, nullptr, false, true, ""};
}

// clang-format off
QVector<Row> buildRows() {
    // Item names are unique across the whole table, and new ones must stay so where the handler
    // comes from the name. "Открыть" occurs in several lists, but as MenuItem1 it stands for
    // MenuItem1Click and as N118 for N118Click, so each list opens its own entry. Where menus
    // should share a command, the handler is given instead: PopupPaste1 and PopupPaste2 both name
    // paste1Click. Such explicit handlers occur in the two editor menus and the save drop-down;
    // the library, file browser and links menus rely on their item names.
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
        item("JvPopupMenuSel", "LinkToFile1", "Ссылка на файл..."),
        item("JvPopupMenuSel", "Pcolor", "Цвет текста"),
        item("JvPopupMenuSel", "N71", "Распознать цвет"),

        // Editor context menu while nothing is selected
        item("JvPopupMenuUnsel", "PopupPaste2", "Вставить", "paste1Click"),
        sep("JvPopupMenuUnsel"),
        item("JvPopupMenuUnsel", "HelpTag1", "Справка по тегу", "TagHelp1Click"),
        item("JvPopupMenuUnsel", "N212", "Открыть файл по курсору"),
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
        item("JvPopupMenu2", "MenuItem1", "Открыть"),
        item("JvPopupMenu2", "MenuItem2", "Добавить к тексту"),
        sep("JvPopupMenu2"),
        item("JvPopupMenu2", "N158", "Выполнить"),
        item("JvPopupMenu2", "N172", "Удалить"),
        sep("JvPopupMenu2"),
        item("JvPopupMenu2", "N130", "Обновить"),

        // Library tree "Скрипты" > "По категориям"
        item("JvPopupMenu8", "MenuItem29", "Открыть"),
        item("JvPopupMenu8", "MenuItem30", "Добавить к тексту"),
        sep("JvPopupMenu8"),
        item("JvPopupMenu8", "MenuItem32", "Выполнить"),

        // Library list "Скрипты" > "Список"
        item("JvPopupMenu1", "N118", "Открыть"),
        item("JvPopupMenu1", "N101", "Добавить к тексту"),
        sep("JvPopupMenu1"),
        item("JvPopupMenu1", "N156", "Выполнить"),
        item("JvPopupMenu1", "N171", "Удалить"),
        sep("JvPopupMenu1"),
        item("JvPopupMenu1", "N122", "Обновить"),

        // Library list "JavaScript"
        item("JvPopupMenu3", "MenuItem5", "Открыть"),
        item("JvPopupMenu3", "MenuItem6", "Добавить к тексту"),
        sep("JvPopupMenu3"),
        item("JvPopupMenu3", "N160", "Выполнить"),
        item("JvPopupMenu3", "N170", "Удалить"),
        sep("JvPopupMenu3"),
        item("JvPopupMenu3", "MenuItem8", "Обновить"),

        // Library list "VBScript"
        item("JvPopupMenu7", "MenuItem22", "Открыть"),
        item("JvPopupMenu7", "MenuItem23", "Добавить к тексту"),
        sep("JvPopupMenu7"),
        item("JvPopupMenu7", "MenuItem25", "Выполнить"),
        item("JvPopupMenu7", "MenuItem26", "Удалить"),
        sep("JvPopupMenu7"),
        item("JvPopupMenu7", "MenuItem28", "Обновить"),

        // Library list "Пользоват."
        item("JvPopupMenu4", "MenuItem9", "Открыть"),
        item("JvPopupMenu4", "MenuItem10", "Добавить к тексту"),
        sep("JvPopupMenu4"),
        item("JvPopupMenu4", "N162", "Выполнить"),
        item("JvPopupMenu4", "N169", "Удалить"),
        sep("JvPopupMenu4"),
        item("JvPopupMenu4", "MenuItem15", "Обновить"),

        // Library list "Фрагменты"
        item("JvPopupMenu5", "MenuItem13", "Открыть"),
        item("JvPopupMenu5", "MenuItem16", "Добавить к тексту"),
        sep("JvPopupMenu5"),
        item("JvPopupMenu5", "MenuItem18", "Выполнить"),
        item("JvPopupMenu5", "MenuItem19", "Удалить"),
        sep("JvPopupMenu5"),
        item("JvPopupMenu5", "MenuItem21", "Обновить"),

        // File browser list "Файлы"
        item("JvPopupMenu9", "MenuItem33", "Открыть"),
        item("JvPopupMenu9", "MenuItem36", "Выполнить"),
        item("JvPopupMenu9", "MenuItem34", "Добавить к тексту"),
        sep("JvPopupMenu9"),
        item("JvPopupMenu9", "N182", "Вставить имя файла"),
        item("JvPopupMenu9", "N183", "Вставить имя и путь файла"),
        sep("JvPopupMenu9"),
        item("JvPopupMenu9", "N185", "Вставить ссылку"),
        sep("JvPopupMenu9"),
        item("JvPopupMenu9", "N186", "Обновить"),
        sep("JvPopupMenu9"),
        item("JvPopupMenu9", "N188", "Свойства файла"),

        // File browser list "Изображения"
        item("JvPopupMenu10", "MenuItem37", "Просмотр"),
        sep("JvPopupMenu10"),
        item("JvPopupMenu10", "MenuItem41", "Вставить имя файла"),
        item("JvPopupMenu10", "MenuItem42", "Вставить имя и путь файла"),
        sep("JvPopupMenu10"),
        item("JvPopupMenu10", "MenuItem44", "Вставить ссылку"),
        sep("JvPopupMenu10"),
        item("JvPopupMenu10", "MenuItem48", "Обновить"),
        sep("JvPopupMenu10"),
        item("JvPopupMenu10", "MenuItem46", "Свойства файла"),

        // Links window
        item("LinksPopupMenu", "N129", "Найти в тексте"),
        item("LinksPopupMenu", "N95", "Перейти по ссылке"),
        item("LinksPopupMenu", "N128", "Добавить к тексту"),
    };
}
// clang-format on

} // namespace

const QVector<Row>& rows() {
    // Built on the first call, under the language's guarantee that a local static is initialised
    // once even with several threads. This also keeps it independent of the order in which other
    // files' globals are set up. The table is const, so references to its rows stay valid until
    // the program's statics are destroyed.
    static const QVector<Row> table = buildRows();
    return table;
}

} // namespace ContextMenuTable
