/*
 * Holds the menus of three pages as one flat list of rows and works out which handler a row runs.
 * Small builders fill in the fields that a kind of row has in common, so each line of the table
 * states only what differs. The tree exists through names alone: a row belongs to the submenu
 * whose name equals its parent, and the rows of one parent keep their menu order. The list is
 * built at the first call of rows() and shared read-only after that. Handler names are not stored
 * for ordinary items but derived from the row's name when asked for.
 */
#include "app/MenuTable.h"

namespace MenuTable {

namespace {

// Row builders for one menu bar, so the table below reads like the menu itself.
struct Bar {
    // The only state of a builder; it is copied into each row it makes, so a row still tells its
    // menu bar once it stands in the common list. Like the other texts of a row it is a plain
    // pointer to a string literal, which lives as long as the program, so rows can be copied
    // freely and own nothing.
    const char* bar;

    // Makes a top-level menu when parent is "", and a nested one otherwise. The name given here is
    // what the child rows repeat as their parent: "Create1" is a submenu of "FileMenu", "N176" a
    // submenu of "Create1", and "N99" an item within "N176". Renaming a submenu therefore means
    // changing the parent of all its rows too, since the compiler cannot notice a parent that
    // matches no menu.
    Row menu(const char* parent, const char* name, const char* caption, bool visible = true) const {
        // The values follow the field order of Row by position, here and in the other builders.
        // The two flags next to each other are the check mark and then the visibility; swapped,
        // they would still compile and give a hidden menu with a mark. A field added in the middle
        // of Row has to be added at the same place in each builder.
        return {bar, parent, name, caption, "", Kind::Submenu, nullptr, false, visible, ""};
    }
    // An item runs name + "Click"; the few that run another item's handler name it.
    Row item(const char* parent, const char* name, const char* caption, const char* shortcut,
             const char* handler = nullptr) const {
        // A null handler is kept as null and resolved later by handler(), so "save1" runs
        // "save1Click" without the table saying so. Naming another handler lets two items share
        // one command: "N103" passes "N96Click" and does the same as "N96". An item starts visible
        // and without a check mark.
        return {bar, parent, name, caption, shortcut, Kind::Item, handler, false, true, ""};
    }
    // Present but not shown; hidden items still react to their shortcut.
    Row hidden(const char* parent, const char* name, const char* caption, const char* shortcut) const {
        // Differs from an ordinary item in the visible flag alone, and takes no handler of its own
        // choice: "Enter2" runs "Enter2Click". The row keeps its place among its neighbours, so
        // when the item is shown later it appears where the table has it, as the slots "b1" to
        // "b4" do above "N220".
        return {bar, parent, name, caption, shortcut, Kind::Item, nullptr, false, false, ""};
    }
    // The mark given here is the state at the start. It matters beyond the menu, because the view
    // commands read the mark of their item to decide whether a panel is shown: "vistoolbar1"
    // starts checked and "PlugPanel1" does not. A changed starting mark should therefore be
    // matched by the starting state of the panel itself.
    Row check(const char* parent, const char* name, const char* caption, const char* shortcut,
              bool checked) const {
        // The caller's mark goes into the first flag; the second is fixed to true, so a check item
        // made here is never hidden at the start. The handler is null, which gives "WindowTag" the
        // command "WindowTagClick", the very name under which the view commands register it.
        return {bar, parent, name, caption, shortcut, Kind::Check, nullptr, checked, true, ""};
    }
    // Items with the same group text belong together as one choice. "StandPM" and "SysPM" both
    // give "EditorPopup", and just one of them passes true; a new member of the group has to start
    // with false to keep that rule. There is no shortcut parameter, so radio rows carry an empty
    // one.
    Row radio(const char* parent, const char* name, const char* caption, bool checked,
              const char* group) const {
        // The one builder that fills the last field; the others leave the group empty. Each radio
        // item still has a handler of its own, "StandPMClick" and "SysPMClick" here, so the group
        // links the marks and not the commands.
        return {bar, parent, name, caption, "", Kind::Radio, nullptr, checked, true, group};
    }
    // Separators are unnamed unless settings or command modes show and hide them by name.
    Row sep(const char* parent, const char* name = "", bool visible = true) const {
        // The "-" caption goes with the kind and is not a text to show. Many separators share the
        // empty name, so only a named one can be found again. "sepopen" and "seputil" start hidden
        // because the items they set apart are hidden too: a visible line would stand alone above
        // "N220" in one menu and at the very end of the other.
        return {bar, parent, name, "-", "", Kind::Separator, nullptr, false, visible, ""};
    }
};

// clang-format off
QVector<Row> buildRows() {
    // Shortcuts have to be unique within one bar, as Qt triggers no action when two active ones
    // claim the same keys. Across bars they may repeat, since one bar is shown at a time: Ctrl+S
    // is "save1" here and "N194" on the text page, and F7 is "ScriptsWindow1" here but leads back
    // to the editor from the other two pages.
    const Bar m{"JvMainMenu1"};   // source page
    // Items of this bar can share commands with the source page in both directions: "N191" borrows
    // "about1Click" from there, while "HTML5" on the source page runs "HTML1Click", the default
    // handler of an item in this bar. Renaming "HTML1" would change its derived handler and leave
    // "HTML5" with the old one.
    const Bar p{"JvMainMenu2"}; // preview page
    // Commands that exist on the source page too get a new item name here, such as "copy2" beside
    // "copy1", because the window looks actions up by name without saying which bar. Where the
    // work is the same, the row names the existing handler instead: "N195" runs "exit1Click" and
    // "N201" runs "about1Click".
    const Bar t{"JvMainMenu3"}; // text page

    // Each submenu row stands before the rows that name it as parent, so a reader of the list can
    // build the menus in a single pass and always find the parent made already. Keep this when
    // adding a submenu: first its own row in the parent's block, then a block with its items. Only
    // the order among rows of the same parent shows in the menu; moving a whole block is free as
    // long as it stays below its submenu's row.
    return {
        // Main menu bar of the source page
        m.menu("", "FileMenu", "Файл"),
        m.menu("", "EditMenu", "Правка"),
        m.menu("", "ViewMenu", "Вид"),
        m.menu("", "InsertMenu", "Вставка"),
        m.menu("", "StyleMenu", "Стиль"),
        m.menu("", "Project1", "Проект"),
        m.menu("", "ToolsOther1", "Средства"),
        m.menu("", "OptionsMenu", "Опции"),
        m.menu("", "HelpMenu", "Помощь"),

        // Файл
        m.menu("FileMenu", "Create1", "Создать"),
        m.item("FileMenu", "NewForTemplate1", "Создать по шаблону...", "Ctrl+Shift+N"),
        m.item("FileMenu", "N96", "Новый, используя мастера...", ""),
        m.item("FileMenu", "open1", "Открыть", "Ctrl+O"),
        m.item("FileMenu", "URL1", "Открыть URL...", ""),
        m.menu("FileMenu", "RecentFiles1", "Последние файлы"), // filled by the documents when it opens
        m.sep("FileMenu"),
        m.item("FileMenu", "save1", "Сохранить", "Ctrl+S"),
        m.item("FileMenu", "saveas1", "Сохранить как...", ""),
        m.item("FileMenu", "N164", "Сохранить как шаблон...", ""),
        m.item("FileMenu", "N20", "Сохранить как фрагмент...", ""),
        m.sep("FileMenu"),
        m.item("FileMenu", "check1", "Проверить страницу", "F6"),
        m.item("FileMenu", "Run1", "Запустить страницу", "F5"),
        m.menu("FileMenu", "OpenWith1", "Открыть в..."),
        m.item("FileMenu", "HTML5", "Импорт в системный HTML-редактор", "", "HTML1Click"),
        m.sep("FileMenu"),
        m.item("FileMenu", "PageSet1", "Параметры страницы...", ""),
        m.item("FileMenu", "Print1", "Печать...", ""),
        m.item("FileMenu", "properties1", "Свойства...", ""),
        m.sep("FileMenu"),
        m.item("FileMenu", "exit1", "Выход", "Alt+F4"),

        // Файл > Создать
        m.item("Create1", "new1", "HTML Страница", "Ctrl+N"),
        m.sep("Create1"),
        m.item("Create1", "HTML4", "HTML приложение", ""),
        m.item("Create1", "PHP1", "PHP Страница", ""),
        m.item("Create1", "Perl1", "Perl Страница", ""),
        m.item("Create1", "Java1", "Java", ""),
        m.menu("Create1", "N176", "Другое"),
        m.sep("Create1"),
        m.item("Create1", "N103", "Новый, используя мастера...", "", "N96Click"),

        // Файл > Создать > Другое
        m.item("N176", "N99", "Одиночная страница", ""),
        m.item("N176", "N100", "Пустая страница", ""),
        m.item("N176", "FAQ1", "FAQ Страница", ""),
        m.item("N176", "FeedBackForm1", "FeedBack Form", ""),
        m.item("N176", "HTML4011", "HTML 4.01", ""),
        m.item("N176", "HTML401Strict1", "HTML 4.01 Strict", ""),
        m.item("N176", "HTML401Transitional1", "HTML 4.01 Frameset", ""),
        m.item("N176", "XHTML101", "XHTML 1.0", ""),
        m.item("N176", "XHTML10Strict1", "XHTML 1.0 Strict", ""),
        m.item("N176", "XHTML1", "XHTML 1.1", ""),

        // Файл > Открыть в... (slots stay hidden until enabled in the settings)
        m.hidden("OpenWith1", "b1", "Пустой слот 1", ""),
        m.hidden("OpenWith1", "b2", "Пустой слот 2", ""),
        m.hidden("OpenWith1", "b3", "Пустой слот 3", ""),
        m.hidden("OpenWith1", "b4", "Пустой слот 4", ""),
        m.sep("OpenWith1", "sepopen", false),
        m.item("OpenWith1", "N220", "Настроить...", ""),

        // Правка
        m.item("EditMenu", "undo1", "Отменить", "Ctrl+Z"),
        m.item("EditMenu", "redo1", "Вернуть", "Ctrl+Alt+Z"),
        m.sep("EditMenu"),
        m.item("EditMenu", "cut1", "Вырезать", "Ctrl+X"),
        m.item("EditMenu", "copy1", "Копировать", "Ctrl+C"),
        m.item("EditMenu", "paste1", "Вставить", "Ctrl+V"),
        m.item("EditMenu", "delete1", "Удалить", "Ctrl+D"),
        m.sep("EditMenu"),
        m.item("EditMenu", "find1", "Найти...", "Ctrl+F"),
        m.item("EditMenu", "findnext1", "Найти далее", "F3"),
        m.item("EditMenu", "replace1", "Заменить...", "Ctrl+Alt+R"),
        m.item("EditMenu", "N93", "Перейти...", ""),
        m.sep("EditMenu"),
        m.item("EditMenu", "Delline1", "Удалить строку", "Ctrl+Y"),
        m.item("EditMenu", "clear1", "Очистить", "Ctrl+W"),
        m.item("EditMenu", "SelWord1", "Выделить слово", "Alt+A"),
        m.item("EditMenu", "selectAll1", "Выделить все", "Ctrl+A"),
        m.sep("EditMenu", "sep1"),
        m.item("EditMenu", "EndText1", "В конец текста", "Ctrl+End"),

        // Вид
        m.check("ViewMenu", "vistoolbar1", "Панель инструментов", "", true),
        m.check("ViewMenu", "HTML2", "Панель HTML", "", true),
        m.check("ViewMenu", "viscomp", "Панель компонентов", "", true),
        m.check("ViewMenu", "visstatusbar1", "Строка состояния", "", true),
        m.check("ViewMenu", "PlugPanel1", "Дополнительная панель", "", false),
        m.sep("ViewMenu"),
        m.check("ViewMenu", "WindowTag", "Окно инструментов", "", false),
        m.check("ViewMenu", "ScriptsWindow1", "Окно шаблонов", "F7", false),
        m.check("ViewMenu", "WindowLinks", "Окно ссылок", "F4", false),
        m.check("ViewMenu", "BrowserVisible1", "Встроенный браузер", "", false),
        m.sep("ViewMenu"),
        m.item("ViewMenu", "refresh1", "Обновить", ""),
        m.item("ViewMenu", "RefreshSyntax1", "Обновить синтаксис", "F2"),
        m.check("ViewMenu", "syntpods1", "Подсветка синтаксиса", "", false),

        // Вставка
        m.menu("InsertMenu", "TextMenu1", "Текст"),
        m.menu("InsertMenu", "N9", "Ссылка"),
        m.menu("InsertMenu", "N10", "Рисунок"),
        m.sep("InsertMenu"),
        m.menu("InsertMenu", "N27", "Компоненты"),
        m.menu("InsertMenu", "N44", "Таблица"),
        m.menu("InsertMenu", "N50", "Список"),
        m.menu("InsertMenu", "AlignBlock1", "Выровненный блок"),
        m.menu("InsertMenu", "Razdel1", "Разделитель"),
        m.menu("InsertMenu", "N133", "Мультимедиа"),
        m.menu("InsertMenu", "Meta1", "Meta"),
        m.menu("InsertMenu", "Formatting1", "Форматирование"),
        m.menu("InsertMenu", "N114", "Символ"),
        m.menu("InsertMenu", "JavaScript1", "JavaScript"),
        m.sep("InsertMenu"),
        m.menu("InsertMenu", "Additional1", "Дополнительно"),

        // Вставка > Текст
        m.menu("TextMenu1", "Note1", "Примечание"),
        m.item("TextMenu1", "N13", "Обычный текст", ""),
        m.item("TextMenu1", "N14", "Красный текст", ""),
        m.item("TextMenu1", "N15", "Зеленый текст", ""),
        m.item("TextMenu1", "N16", "Синий текст", ""),
        m.sep("TextMenu1"),
        m.item("TextMenu1", "N94", "Цитата", ""),
        m.item("TextMenu1", "N30", "Бегущая строка", ""),

        // Вставка > Текст > Примечание
        m.item("Note1", "N18", "Обычное", ""),
        m.item("Note1", "N19", "Особое", ""),
        m.item("Note1", "N17", "Комментарий", ""),

        // Вставка > Ссылка
        m.item("N9", "Link1", "Обычная", "Ctrl+L"),
        m.item("N9", "N21", "Рисованная", ""),
        m.item("N9", "N22", "На отправление почты", ""),
        m.item("N9", "N143", "Со стилем", ""),

        // Вставка > Рисунок
        m.item("N10", "N23", "Обычный", "Alt+I"),
        m.item("N10", "N24", "С заданными размерами", ""),

        // Вставка > Компоненты
        m.item("N27", "cbutton", "Кнопка", ""),
        m.item("N27", "cedit", "Строка ввода", ""),
        m.item("N27", "ccombo", "Список", ""),
        m.item("N27", "N92", "Выпадающий список", ""),
        m.item("N27", "cmemo", "Текстовая область", ""),
        m.item("N27", "ccheck", "Галочка", ""),
        m.item("N27", "cradio", "Галочка (радио)", "", "cradioClick"),
        m.item("N27", "N154", "Поле для ввода пароля", ""),
        m.item("N27", "N155", "Поле для выбора файла", ""),
        m.item("N27", "N111", "Рамка с объектами", ""),
        m.item("N27", "N31", "Контейнер формы", ""),

        // Вставка > Таблица
        m.item("N44", "Table1", "Таблица 2x2", ""),
        m.item("N44", "N45", "Строка", ""),
        m.item("N44", "N47", "Ячейка", ""),
        m.item("N44", "N48", "Заголовок", ""),

        // Вставка > Список
        m.item("N50", "N51", "Нумерованный", ""),
        m.item("N50", "N52", "Обычный", ""),
        m.item("N50", "N54", "Маркированный", ""),
        m.item("N50", "N53", "Компактный", ""),

        // Вставка > Выровненный блок
        m.item("AlignBlock1", "vbleft1", "Влево", "Alt+L"),
        m.item("AlignBlock1", "vbcenter1", "По центру", "Alt+C"),
        m.item("AlignBlock1", "vbright1", "Вправо", "Alt+R"),
        m.item("AlignBlock1", "N110", "По ширине", "Alt+J"),

        // Вставка > Разделитель
        m.item("Razdel1", "N32", "Горизонтальный разделитель", "Ctrl+H"),
        m.item("Razdel1", "N121", "Другой...", ""),

        // Вставка > Мультимедиа
        m.item("N133", "Flash1", "Macromedia Flash", ""),
        m.item("N133", "N132", "Фоновый звук", ""),

        // Вставка > Meta
        m.item("Meta1", "Meta2", "Вставить Meta", "Ctrl+M"),
        m.item("Meta1", "N136", "Описание", ""),
        m.item("Meta1", "N137", "Ключевые слова", ""),
        m.item("Meta1", "N138", "Автор", ""),
        m.item("Meta1", "N139", "Обновление", ""),
        m.sep("Meta1"),
        m.menu("Meta1", "Effects1", "Эффекты"),
        m.menu("Meta1", "MetaAdditional1", "Дополнительно"),
        m.sep("Meta1"),
        m.item("Meta1", "N55", "Мета-определение", ""),

        // Вставка > Meta > Эффекты
        m.item("Effects1", "N149", "При заходе на страницу", ""),
        m.item("Effects1", "N150", "При уходе со страницы", ""),
        m.item("Effects1", "N147", "При заходе на сайт", ""),
        m.item("Effects1", "N148", "При уходе с сайта", ""),

        // Вставка > Meta > Дополнительно
        m.item("MetaAdditional1", "WindowsXP1", "Поддержка стиля Windows XP", ""),
        m.item("MetaAdditional1", "N151", "Отключить панель управления изображениями", ""),
        m.item("MetaAdditional1", "N144", "Запрет индексации поисковых машин", ""),

        // Вставка > Форматирование
        m.item("Formatting1", "Abzac1", "Абзац", "Ctrl+P"),
        m.hidden("Formatting1", "Enter2", "Абзац с Enter", "Alt+Space"),
        m.item("Formatting1", "block1", "Блок", ""),
        m.item("Formatting1", "N70", "Пробел", ""),
        m.item("Formatting1", "N153", "Предварительное форматирование", ""),
        m.item("Formatting1", "Obriv1", "Обрыв строки", "Ctrl+Return"),
        m.hidden("Formatting1", "Enter1", "Обрыв строки с Enter", "Alt+Return"),
        m.sep("Formatting1", "N142"),
        m.menu("Formatting1", "HTitle1", "Заголовок"),

        // Вставка > Форматирование > Заголовок
        m.item("HTitle1", "H11", "H1", "Alt+1"),
        m.item("HTitle1", "H21", "H2", "Alt+2"),
        m.item("HTitle1", "H31", "H3", "Alt+3"),
        m.item("HTitle1", "H41", "H4", "Alt+4"),
        m.item("HTitle1", "H51", "H5", "Alt+5"),
        m.item("HTitle1", "H61", "H6", "Alt+6"),

        // Вставка > Символ
        m.item("N114", "CopyRight1", "Copyright", ""),
        m.item("N114", "radeMark1", "Trade Mark", ""),
        m.item("N114", "Registered1", "Registered", ""),

        // Вставка > JavaScript
        m.item("JavaScript1", "N177", "Подготовить скрипт", ""),
        m.sep("JavaScript1"),
        m.item("JavaScript1", "N58", "Контейнер", "Ctrl+J"),
        m.item("JavaScript1", "Noscript1", "Отключение скрипта", ""),
        m.item("JavaScript1", "N141", "Комментарий", ""),
        m.item("JavaScript1", "N59", "Массив", ""),
        m.item("JavaScript1", "N60", "Функция", ""),
        m.item("JavaScript1", "For1", "Цикл For", ""),
        m.item("JavaScript1", "While1", "Цикл While", ""),
        m.item("JavaScript1", "N117", "Скрипт-приветствие", ""),
        m.item("JavaScript1", "N124", "Скрипт отключения правой кнопки", ""),
        m.item("JavaScript1", "N125", "Скрипт разворачивания окна на весь экран", ""),
        m.sep("JavaScript1"),
        m.item("JavaScript1", "N127", "Из файла...", ""),

        // Вставка > Дополнительно
        m.item("Additional1", "N57", "Контейнер фреймов", ""),
        m.item("Additional1", "Style1", "Контейнер Style", ""),
        m.item("Additional1", "N131", "Отключение кэша", ""),
        m.item("Additional1", "PHP2", "PHP блок", ""),
        m.sep("Additional1", "N165"),
        m.item("Additional1", "VBScript1", "VBScript", ""),
        m.sep("Additional1"),
        m.item("Additional1", "N63", "Цвет...", ""),
        m.item("Additional1", "fileinset1", "Файл...", ""),
        m.item("Additional1", "N61", "Дата", ""),

        // Стиль
        m.item("StyleMenu", "Font1", "Шрифт...", ""),
        m.sep("StyleMenu"),
        m.item("StyleMenu", "bold1", "Жирный", "Ctrl+B"),
        m.item("StyleMenu", "italic1", "Курсив", "Ctrl+I"),
        m.item("StyleMenu", "underline1", "Подчеркнутый", "Ctrl+U"),
        m.item("StyleMenu", "N49", "Жирный курсив", ""),
        m.item("StyleMenu", "Fix1", "Фиксированный", ""),
        m.sep("StyleMenu"),
        m.item("StyleMenu", "N104", "Большой текст", ""),
        m.item("StyleMenu", "N106", "Маленький текст", ""),
        m.sep("StyleMenu"),
        m.item("StyleMenu", "aright1", "Абзац в право", ""),
        m.item("StyleMenu", "acenter1", "Абзац по центру", ""),
        m.item("StyleMenu", "ajust1", "Абзац равномерно", ""),
        m.sep("StyleMenu"),
        m.item("StyleMenu", "N108", "Нижний индекс", ""),
        m.item("StyleMenu", "N107", "Верхний индекс", ""),

        // Проект ("Опции проекта" starts disabled until a project is open)
        m.item("Project1", "N77", "Новый проект...", ""),
        m.item("Project1", "N81", "Открыть проект", ""),
        m.sep("Project1"),
        m.item("Project1", "projectOptions1", "Опции проекта", ""),

        // Средства (plugin commands are appended after the utilities at run time)
        m.item("ToolsOther1", "N168", "Открывающий тег", "Alt+Left"),
        m.item("ToolsOther1", "N174", "Закрывающий тег", "Alt+Right"),
        m.item("ToolsOther1", "N216", "Уменьшить путь", "Alt+`"),
        m.sep("ToolsOther1"),
        m.item("ToolsOther1", "N213", "Верхний регистр", "Ctrl+Up"),
        m.item("ToolsOther1", "N214", "Нижний регистр", "Ctrl+Down"),
        m.sep("ToolsOther1"),
        m.item("ToolsOther1", "TagHelp1", "Справка по тегу", "Alt+F1"),
        m.sep("ToolsOther1", "seputil", false),
        m.hidden("ToolsOther1", "u1", "Утилита 1", ""),
        m.hidden("ToolsOther1", "u2", "Утилита 2", ""),
        m.hidden("ToolsOther1", "u3", "Утилита 3", ""),
        m.hidden("ToolsOther1", "u4", "Утилита 4", ""),

        // Опции
        m.item("OptionsMenu", "N192", "История событий", ""),
        m.item("OptionsMenu", "N217", "Консоль ошибок", ""),
        m.sep("OptionsMenu"),
        m.menu("OptionsMenu", "BrowserPos1", "Позиция браузера"),
        m.check("OptionsMenu", "AlwOnTop1", "Поверх всех окон", "", false),
        m.item("OptionsMenu", "AlphaBlend1", "Прозрачность...", ""),
        m.sep("OptionsMenu"),
        m.check("OptionsMenu", "Readonly1", "Только чтение", "", false),
        m.item("OptionsMenu", "FontEditor1", "Шрифт редактора...", ""),
        m.menu("OptionsMenu", "popupEditor1", "Контекстное меню редактора"),
        m.sep("OptionsMenu"),
        m.item("OptionsMenu", "Settings1", "Настройки...", ""),

        // Опции > Позиция браузера
        m.item("BrowserPos1", "N205", "Браузер сверху", ""),
        m.item("BrowserPos1", "N206", "Браузер снизу", ""),
        m.item("BrowserPos1", "N210", "Браузер слева", ""),
        m.item("BrowserPos1", "N211", "Браузер справа", ""),

        // Опции > Контекстное меню редактора
        m.radio("popupEditor1", "StandPM", "Стандартное", true, "EditorPopup"),
        m.radio("popupEditor1", "SysPM", "Системное", false, "EditorPopup"),

        // Помощь
        m.item("HelpMenu", "Help2", "Справка по тегам", "F1"),
        m.item("HelpMenu", "N207", "Справка по цветам", ""),
        m.item("HelpMenu", "N115", "Справка по символам", ""),
        m.sep("HelpMenu"),
        m.item("HelpMenu", "about1", "О программе", ""),
        m.item("HelpMenu", "N86", "Написать автору", ""),
        m.item("HelpMenu", "N166", "Сайт разработчика", ""),

        // Main menu bar of the preview page
        p.menu("", "PreviewNav1", "Навигация"),
        p.menu("", "PreviewTools1", "Инструменты"),
        p.menu("", "PreviewView1", "Вид"),
        p.menu("", "PreviewHelp1", "Помощь"),

        // Навигация
        p.item("PreviewNav1", "N67", "Назад", ""),
        p.item("PreviewNav1", "N66", "Вперед", ""),
        p.item("PreviewNav1", "N75", "Перейти", ""),
        p.item("PreviewNav1", "N68", "Остановить", ""),
        p.item("PreviewNav1", "N69", "Обновить", ""),
        p.sep("PreviewNav1"),
        p.item("PreviewNav1", "N78", "Найти на странице...", ""),

        // Инструменты
        p.item("PreviewTools1", "N84", "Открыть", ""),
        p.item("PreviewTools1", "N83", "Сохранить страницу как...", ""),
        p.item("PreviewTools1", "N88", "Отправить ярлык на рабочий стол", ""),
        p.sep("PreviewTools1", "sep5"),
        p.check("PreviewTools1", "OfflineMode1", "Автономный режим", "", false),

        // Вид
        p.item("PreviewView1", "HTML3", "Просмотр HTML-кода", ""),
        p.item("PreviewView1", "HTML1", "Просмотр HTML-кода в системе", ""),
        p.item("PreviewView1", "N79", "Свойства интернета", ""),
        p.item("PreviewView1", "N80", "Свойства страницы", ""),
        p.sep("PreviewView1"),
        p.item("PreviewView1", "N73", "Вернуться в редактор", "F7"),

        // Помощь
        p.item("PreviewHelp1", "N191", "О программе", "", "about1Click"),

        // Main menu bar of the text page
        t.menu("", "TextFile1", "Файл"),
        t.menu("", "TextTools1", "Инструменты"),
        t.menu("", "TextHelp1", "Помощь"),

        // Файл
        t.item("TextFile1", "N194", "Сохранить текст", "Ctrl+S"),
        t.sep("TextFile1"),
        t.item("TextFile1", "N195", "Выход", "Alt+F4", "exit1Click"),

        // Инструменты
        t.item("TextTools1", "copy2", "Копировать", "Ctrl+C"),
        t.item("TextTools1", "N198", "Копировать все", "Ctrl+Alt+C"),
        t.item("TextTools1", "N199", "Выделить все", "Ctrl+A"),
        t.item("TextTools1", "N204", "Найти в тексте...", "Ctrl+F"),
        t.sep("TextTools1"),
        t.item("TextTools1", "N203", "Вернуться в редактор", "F7"),

        // Помощь
        t.item("TextHelp1", "N201", "О программе", "Ctrl+F1", "about1Click"),
    };
}
// clang-format on

} // namespace

// Hands out a reference to the one table, so a caller can walk it repeatedly without copying the
// rows. The reference and pointers to its rows stay valid until the program ends its static
// objects.
const QVector<Row>& rows() {
    // Built at the first call and not at program start, so it does not depend on the order in
    // which other static objects are made. The language guarantees a single build even if two
    // threads arrive together.
    static const QVector<Row> table = buildRows();
    // The const reference keeps callers from changing the shared rows, and looping over it does
    // not make the Qt container detach into a copy. State that changes at run time, such as check
    // marks or shown slots, therefore belongs to the actions and not to this table.
    return table;
}

// An empty result means there is nothing to run, so callers should test for it before they connect
// or start a command. Otherwise the row's own choice comes first and the derived name second. The
// visible flag plays no part: a hidden item has a handler like any other.
QString handler(const Row& row) {
    // This test has to come first. An unnamed separator would otherwise turn into the handler
    // "Click", and the menu "FileMenu" into "FileMenuClick", a command for something that only
    // opens.
    if (row.kind == Kind::Submenu || row.kind == Kind::Separator) return {};
    // The pointer is tested and not the text, so only nullptr leads on to the derived name; a row
    // that gave "" would get an empty handler. "N103" returns "N96Click" here and never reaches
    // "N103Click".
    if (row.handler) return QString::fromLatin1(row.handler);
    // Makes an item's name part of its command: "find1" gives "find1Click", so renaming the item
    // also changes the handler that must be registered. Latin-1 is enough because names and
    // handlers are plain ASCII; the Cyrillic captions could not be read this way.
    return QString::fromLatin1(row.name) + QStringLiteral("Click");
}

} // namespace MenuTable
