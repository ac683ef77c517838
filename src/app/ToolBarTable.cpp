/*
 * Holds the button rows as constant data and answers questions about a row. Small helpers each
 * build one kind of row, and wrappers such as hiddenAtStart() take a finished row and change one
 * aspect of it. buildButtons() lists the rows, buttons() builds that list at the first call and
 * keeps it, and the lookups at the end derive icon names, handlers and menus from the rows. A text
 * field without a value must be "" and not null, because the lookups test its first character to
 * see whether it is empty.
 */
#include "app/ToolBarTable.h"

namespace ToolBarTable {

namespace {

// A button that shows a menu item's command.
Button button(const char* bar, const char* name, const char* caption, const char* hint, const char* item,
              const char* icon, const char* dropDownMenu = "") {
    // The initialiser goes by position and follows the field order of Button, where dropDownMenu
    // stands before icon; the parameters have icon first so that the menu can be left out. Both
    // are const char*, so swapping them would still compile. For the "save1" row, "JvPopupMenu6"
    // becomes the menu and "document-save" the icon. The list ends at separator, and the fields
    // behind it keep their defaults.
    return {bar, name, caption, hint, item, dropDownMenu, icon, false};
}

// A button whose command has no menu item: it runs name + "Click".
Button own(const char* bar, const char* name, const char* caption, const char* hint, const char* icon) {
    // The empty item marks the row as having its own command: ownHandler() turns the name
    // "ToolButton13" into "ToolButton13Click". Renaming such a button therefore also changes the
    // handler it asks for.
    return {bar, name, caption, hint, "", "", icon, false};
}

// A button that only opens its drop-down menu.
Button menuOnly(const char* bar, const char* name, const char* caption, const char* hint, const char* icon,
                const char* dropDownMenu) {
    Button b{bar, name, caption, hint, "", dropDownMenu, icon, false};
    // Without this flag the empty item would make ownHandler() answer "ToolButtonOpenWithClick"
    // for the "Открыть в..." row.
    b.menuOnly = true;
    return b;
}

// Shown and hidden with a menu other than its drop-down (the menu that holds its command).
Button shownWith(Button b, const char* menu) {
    // Changes its own copy of the row, so a call can wrap button() right in the table.
    // ToolButton57 has no drop-down and follows "JavaScript1" this way, the same menu that
    // ToolButton11 follows through its drop-down.
    b.shownWith = menu;
    return b;
}

// Sets the starting state only: the row stays in the table, and its icon still counts in
// iconNames().
Button hiddenAtStart(Button b) {
    b.hidden = true;
    return b;
}

// Both flags go together, since a Qt button that is not checkable ignores setChecked(true).
Button downAtStart(Button b) {
    b.checkable = b.checked = true;
    return b;
}

// Only the bar and the separator flag carry meaning. The empty icon keeps the row out of
// iconNames().
Button sep(const char* bar) {
    return {bar, "", "", "", "", "", "", true};
}

// clang-format off
QVector<Button> buildButtons() {
    // Rows of one bar stand together in the order of the bar, so a new button or separator goes
    // where it should appear. Wrappers apply from the inside out: the ToolButton58 row is first
    // made as a button with its own command, then marked checkable and checked. Captions and hints
    // hold Cyrillic text, so they need a UTF-8 conversion; the fromLatin1() used below suits only
    // the ASCII names, menus and icons.
    return {
        // Main tool bar "Панель инструментов"
        button("ToolBar1", "ToolButton1", "Создать", "Создать", "new1", "document-new", "Create1"),
        button("ToolBar1", "ToolButton2", "Открыть", "Открыть", "open1", "document-open"),
        button("ToolBar1", "ToolButton3", "Сохранить", "Сохранить", "save1", "document-save", "JvPopupMenu6"),
        button("ToolBar1", "ToolButton8", "Печать", "Печать", "Print1", "document-print"),
        sep("ToolBar1"),
        button("ToolBar1", "ToolButton16", "Вырезать", "Вырезать", "cut1", "edit-cut"),
        button("ToolBar1", "ToolButton17", "Копировать", "Копировать", "copy1", "edit-copy"),
        button("ToolBar1", "ToolButton18", "Вставить", "Вставить", "paste1", "edit-paste"),
        sep("ToolBar1"),
        button("ToolBar1", "ToolButton31", "Отмена", "Отмена", "undo1", "edit-undo"),
        button("ToolBar1", "ToolButton37", "Вернуть", "Вернуть", "redo1", "edit-redo"),
        sep("ToolBar1"),
        own("ToolBar1", "ToolButton13", "Найти...", "Найти...", "edit-find"),
        button("ToolBar1", "ToolButton7", "Найти", "Замена", "replace1", "edit-find-replace"),
        sep("ToolBar1"),
        button("ToolBar1", "ToolButton38", "Обновить", "Обновить", "refresh1", "view-refresh"),
        // Hidden until syntax highlighting is switched on.
        hiddenAtStart(button("ToolBar1", "ToolButtonSyntax", "Обновить синтаксис", "Обновить синтакис", "RefreshSyntax1", "tools-check-spelling")),
        sep("ToolBar1"),
        button("ToolBar1", "ToolButton24", "Проверить страницу", "Проверить страницу, используя встроенный обозреватель (F6)", "check1", "document-print-preview"),
        button("ToolBar1", "ToolButton5", "Запустить страницу", "Запустить страницу в системном браузере (F5)", "Run1", "internet-web-browser"),
        menuOnly("ToolBar1", "ToolButtonOpenWith", "Открыть в...", "Открыть в...", "applications-internet", "OpenWith1"),
        sep("ToolBar1"),
        button("ToolBar1", "ToolButton32", "Настройки", "Настройки программы", "Settings1", "preferences-system"),
        button("ToolBar1", "ToolButton55", "Справка по тегам", "Справка по тегам", "Help2", "help-contents"),

        // HTML tool bar "Панель HTML"
        button("JvToolBar2", "ToolButton41", "Ссылка", "Ссылка", "Link1", "insert-link", "N9"),
        button("JvToolBar2", "ToolButton42", "Рисунок", "Рисунок", "N24", "insert-image", "N10"),
        button("JvToolBar2", "ToolButton43", "Таблица", "Таблица", "Table1", "x-office-spreadsheet", "N44"),
        button("JvToolBar2", "ToolButton46", "Список", "Список", "N54", "view-list-details", "N50"),
        button("JvToolBar2", "ToolButton45", "Разделитель", "Горизонтальный разделитель", "N32", "list-remove", "Razdel1"),
        button("JvToolBar2", "ToolButton10", "Бегущая строка", "Бегущая строка", "N30", "media-seek-backward"),
        button("JvToolBar2", "ToolButton44", "Комментарий", "Комментарий", "N17", "insert-text"),
        button("JvToolBar2", "ToolButton14", "Вставить цвет", "Вставить цвет", "N63", "preferences-desktop-color"),
        shownWith(button("JvToolBar2", "ToolButton56", "Macromedia Flash", "Macromedia Flash", "Flash1", "video-x-generic"), "N133"),
        button("JvToolBar2", "ToolButton88", "Meta", "Meta", "N55", "document-properties", "Meta1"),
        shownWith(button("JvToolBar2", "ToolButton57", "Подготовить скрипт", "Подготовить скрипт", "N177", "text-x-script"), "JavaScript1"),
        button("JvToolBar2", "ToolButton11", "JavaScript", "JavaScript", "N58", "application-x-executable", "JavaScript1"),
        button("JvToolBar2", "ToolButton89", "Заголовок", "Заголовок", "H11", "format-text-larger", "HTitle1"),
        sep("JvToolBar2"),
        button("JvToolBar2", "ToolButton48", "Вставить перенос", "Вставить перенос|Тег <BR>(BReak line) вставляет перевод строки", "Obriv1", "go-jump"),
        button("JvToolBar2", "ToolButton49", "Вставить абзац", "Вставить абзац", "Abzac1", "format-indent-more"),
        sep("JvToolBar2"),
        button("JvToolBar2", "ToolButton15", "Шрифт", "Шрифт", "Font1", "preferences-desktop-font"),
        sep("JvToolBar2"),
        button("JvToolBar2", "ToolButton29", "Блок - влево", "Блок - влево", "vbleft1", "format-justify-left"),
        button("JvToolBar2", "ToolButton30", "Блок - по центру", "Блок - по центру", "vbcenter1", "format-justify-center"),
        button("JvToolBar2", "ToolButton35", "Блок - вправо", "Блок - вправо", "vbright1", "format-justify-right"),
        button("JvToolBar2", "ToolButton12", "Блок - по ширине", "Блок - по ширине", "N110", "format-justify-fill"),
        sep("JvToolBar2"),
        button("JvToolBar2", "ToolButton50", "Жирный", "Жирный", "bold1", "format-text-bold"),
        button("JvToolBar2", "ToolButton51", "Курсив", "Курсив", "italic1", "format-text-italic"),
        button("JvToolBar2", "ToolButton52", "Подчеркнутый", "Подчеркнутый", "underline1", "format-text-underline"),
        sep("JvToolBar2"),
        button("JvToolBar2", "ToolButton86", "Нижний индекс", "Нижний индекс", "N108", "format-text-subscript"),
        button("JvToolBar2", "ToolButton87", "Верхний индекс", "Верхний индекс", "N107", "format-text-superscript"),

        // Component panel "Панель компонентов", top to bottom
        button("JvPanel1", "JvSpeedButton1", "Кнопка", "Кнопка", "cbutton", ""),
        button("JvPanel1", "JvSpeedButton2", "Поле ввода текста", "Поле ввода текста", "cedit", ""),
        button("JvPanel1", "JvSpeedButton3", "Текстовая область", "Текстовая область", "cmemo", ""),
        button("JvPanel1", "JvSpeedButton4", "Список", "Список", "ccombo", ""),
        button("JvPanel1", "JvSpeedButton5", "Галочка", "Галочка", "ccheck", ""),
        button("JvPanel1", "JvSpeedButton6", "Радио-галочка", "Радио-галочка", "cradio", ""),
        button("JvPanel1", "JvSpeedButton9", "Выпадающий список", "Выпадающий список", "N92", ""),
        button("JvPanel1", "JvSpeedButton10", "Рамка с объектами", "Рамка с объектами", "N111", ""),
        button("JvPanel1", "JvSpeedButton7", "Поле для ввода пароля", "Поле для ввода пароля", "N154", ""),
        button("JvPanel1", "JvSpeedButton8", "Поле для выбора файла", "Поле для выбора файла", "N155", ""),

        // Tool bar of the preview page
        button("ToolBarPreview", "ToolButton19", "Назад", "Назад", "N67", "go-previous"),
        button("ToolBarPreview", "ToolButton21", "Вперед", "Вперед", "N66", "go-next"),
        button("ToolBarPreview", "ToolButton20", "Перейти", "Перейти по адресу", "N75", "go-jump"),
        button("ToolBarPreview", "ToolButton23", "Стоп", "Стоп", "N68", "process-stop"),
        button("ToolBarPreview", "ToolButton22", "Обновить", "Обновить", "N69", "view-refresh"),
        sep("ToolBarPreview"),
        own("ToolBarPreview", "ToolButton83", "Печать", "Печать", "document-print"),
        // A check button, down at start.
        downAtStart(own("ToolBarPreview", "ToolButton58", "Разрешать фоновые звуки", "Разрешать фоновые звуки", "audio-volume-high")),
        button("ToolBarPreview", "ToolButton26", "Просмотр HTML-кода в системном редакторе", "Просмотр HTML-кода в системном редакторе", "HTML1", "text-html"),

        // Tool bar of the inline browser
        own("JvToolBar3", "ToolButton36", "Назад", "Назад", "go-previous"),
        own("JvToolBar3", "ToolButton60", "Вперед", "Вперед", "go-next"),
        own("JvToolBar3", "ToolButton61", "Обновить", "Обновить", "view-refresh"),
        own("JvToolBar3", "ToolButton62", "Остановить", "Остановить", "process-stop"),
        own("JvToolBar3", "ToolButton66", "Перейти", "Перейти", "go-jump"),
        own("JvToolBar3", "ToolButton64", "Исходный код", "Исходный код", "text-html"),
    };
}
// clang-format on

} // namespace

// The table is a local static, built once at the first call even when several threads ask, and it
// stays until the program exits, so a caller may hold on to the reference. The rows point to
// string literals, so a copied Button stays valid too.
const QVector<Button>& buttons() {
    static const QVector<Button> table = buildButtons();
    return table;
}

// Walks the table in row order and skips rows without an icon, such as those of the component
// panel.
QStringList iconNames() {
    QStringList names;
    for (const Button& b : buttons())
        if (*b.icon) names << QString::fromLatin1(b.icon);
    // Keeps the first occurrence and the order: "view-refresh" stands on three bars and comes out
    // once, at its place from ToolBar1.
    names.removeDuplicates();
    return names;
}

// A filled item wins: the "bold1" row gives an empty string because the menu item brings the
// command. The separator test is needed because a separator's item is empty as well, and its empty
// name would otherwise produce just "Click".
QString ownHandler(const Button& b) {
    if (b.separator || b.menuOnly || *b.item) return {};
    return QString::fromLatin1(b.name) + QStringLiteral("Click");
}

// An explicitly set menu goes before the drop-down. ToolButton56 gives "N133", ToolButton11 falls
// back to its drop-down "JavaScript1", and ToolButton50, which has neither, gives an empty string.
QString shownWith(const Button& b) {
    return QString::fromLatin1(*b.shownWith ? b.shownWith : b.dropDownMenu);
}

} // namespace ToolBarTable
