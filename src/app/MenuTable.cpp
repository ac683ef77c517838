#include "app/MenuTable.h"

namespace MenuTable {

namespace {

// Row builders for one menu bar, so the table below reads like the menu itself.
struct Bar {
    const char* bar;

    Row menu(const char* parent, const char* name, const char* caption, bool visible = true) const {
        return {bar, parent, name, caption, "", Kind::Submenu, "", false, visible, ""};
    }
    Row item(const char* parent, const char* name, const char* caption, const char* shortcut,
             const char* handler) const {
        return {bar, parent, name, caption, shortcut, Kind::Item, handler, false, true, ""};
    }
    // Present but not shown; hidden items still react to their shortcut.
    Row hidden(const char* parent, const char* name, const char* caption, const char* shortcut,
               const char* handler) const {
        return {bar, parent, name, caption, shortcut, Kind::Item, handler, false, false, ""};
    }
    Row check(const char* parent, const char* name, const char* caption, const char* shortcut,
              const char* handler, bool checked) const {
        return {bar, parent, name, caption, shortcut, Kind::Check, handler, checked, true, ""};
    }
    Row radio(const char* parent, const char* name, const char* caption, const char* handler, bool checked,
              const char* group) const {
        return {bar, parent, name, caption, "", Kind::Radio, handler, checked, true, group};
    }
    // Separators are unnamed unless settings or command modes show and hide them by name.
    Row sep(const char* parent, const char* name = "", bool visible = true) const {
        return {bar, parent, name, "-", "", Kind::Separator, "", false, visible, ""};
    }
};

// clang-format off
QVector<Row> buildRows() {
    const Bar m{"JvMainMenu1"};   // source page
    const Bar p{"JvMainMenu2"}; // preview page
    const Bar t{"JvMainMenu3"}; // text page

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
        m.item("FileMenu", "NewForTemplate1", "Создать по шаблону...", "Ctrl+Shift+N", "NewForTemplate1Click"),
        m.item("FileMenu", "N96", "Новый, используя мастера...", "", "N96Click"),
        m.item("FileMenu", "open1", "Открыть", "Ctrl+O", "open1Click"),
        m.item("FileMenu", "URL1", "Открыть URL...", "", "URL1Click"),
        m.sep("FileMenu"),
        m.item("FileMenu", "save1", "Сохранить", "Ctrl+S", "save1Click"),
        m.item("FileMenu", "saveas1", "Сохранить как...", "", "saveas1Click"),
        m.item("FileMenu", "N164", "Сохранить как шаблон...", "", "N164Click"),
        m.item("FileMenu", "N20", "Сохранить как фрагмент...", "", "N20Click"),
        m.sep("FileMenu"),
        m.item("FileMenu", "check1", "Проверить страницу", "F6", "check1Click"),
        m.item("FileMenu", "Run1", "Запустить страницу", "F5", "Run1Click"),
        m.menu("FileMenu", "OpenWith1", "Открыть в..."),
        m.item("FileMenu", "HTML5", "Импорт в системный HTML-редактор", "", "HTML1Click"),
        m.sep("FileMenu"),
        m.item("FileMenu", "PageSet1", "Параметры страницы...", "", "PageSet1Click"),
        m.item("FileMenu", "Print1", "Печать...", "", "Print1Click"),
        m.item("FileMenu", "properties1", "Свойства...", "", "properties1Click"),
        m.sep("FileMenu"),
        m.item("FileMenu", "exit1", "Выход", "Alt+F4", "exit1Click"),

        // Файл > Создать
        m.item("Create1", "new1", "HTML Страница", "Ctrl+N", "new1Click"),
        m.sep("Create1"),
        m.item("Create1", "HTML4", "HTML приложение", "", "HTML4Click"),
        m.item("Create1", "PHP1", "PHP Страница", "", "PHP1Click"),
        m.item("Create1", "Perl1", "Perl Страница", "", "Perl1Click"),
        m.item("Create1", "Java1", "Java", "", "Java1Click"),
        m.menu("Create1", "N176", "Другое"),
        m.sep("Create1"),
        m.item("Create1", "N103", "Новый, используя мастера...", "", "N96Click"),

        // Файл > Создать > Другое
        m.item("N176", "N99", "Одиночная страница", "", "N99Click"),
        m.item("N176", "N100", "Пустая страница", "", "N100Click"),
        m.item("N176", "FAQ1", "FAQ Страница", "", "FAQ1Click"),
        m.item("N176", "FeedBackForm1", "FeedBack Form", "", "FeedBackForm1Click"),
        m.item("N176", "HTML4011", "HTML 4.01", "", "HTML4011Click"),
        m.item("N176", "HTML401Strict1", "HTML 4.01 Strict", "", "HTML401Strict1Click"),
        m.item("N176", "HTML401Transitional1", "HTML 4.01 Frameset", "", "HTML401Transitional1Click"),
        m.item("N176", "XHTML101", "XHTML 1.0", "", "XHTML101Click"),
        m.item("N176", "XHTML10Strict1", "XHTML 1.0 Strict", "", "XHTML10Strict1Click"),
        m.item("N176", "XHTML1", "XHTML 1.1", "", "XHTML1Click"),

        // Файл > Открыть в... (slots stay hidden until enabled in the settings)
        m.hidden("OpenWith1", "b1", "Пустой слот 1", "", "b1Click"),
        m.hidden("OpenWith1", "b2", "Пустой слот 2", "", "b2Click"),
        m.hidden("OpenWith1", "b3", "Пустой слот 3", "", "b3Click"),
        m.hidden("OpenWith1", "b4", "Пустой слот 4", "", "b4Click"),
        m.sep("OpenWith1", "sepopen", false),
        m.item("OpenWith1", "N220", "Настроить...", "", "N220Click"),

        // Правка
        m.item("EditMenu", "undo1", "Отменить", "Ctrl+Z", "undo1Click"),
        m.item("EditMenu", "redo1", "Вернуть", "Ctrl+Alt+Z", "redo1Click"),
        m.sep("EditMenu"),
        m.item("EditMenu", "cut1", "Вырезать", "Ctrl+X", "cut1Click"),
        m.item("EditMenu", "copy1", "Копировать", "Ctrl+C", "copy1Click"),
        m.item("EditMenu", "paste1", "Вставить", "Ctrl+V", "paste1Click"),
        m.item("EditMenu", "delete1", "Удалить", "Ctrl+D", "delete1Click"),
        m.sep("EditMenu"),
        m.item("EditMenu", "find1", "Найти...", "Ctrl+F", "find1Click"),
        m.item("EditMenu", "findnext1", "Найти далее", "F3", "findnext1Click"),
        m.item("EditMenu", "replace1", "Заменить...", "Ctrl+Alt+R", "replace1Click"),
        m.item("EditMenu", "N93", "Перейти...", "", "N93Click"),
        m.sep("EditMenu"),
        m.item("EditMenu", "Delline1", "Удалить строку", "Ctrl+Y", "Delline1Click"),
        m.item("EditMenu", "clear1", "Очистить", "Ctrl+W", "clear1Click"),
        m.item("EditMenu", "SelWord1", "Выделить слово", "Alt+A", "SelWord1Click"),
        m.item("EditMenu", "selectAll1", "Выделить все", "Ctrl+A", "selectAll1Click"),
        m.sep("EditMenu", "sep1"),
        m.item("EditMenu", "EndText1", "В конец текста", "Ctrl+End", "EndText1Click"),

        // Вид
        m.check("ViewMenu", "vistoolbar1", "Панель инструментов", "", "vistoolbar1Click", true),
        m.check("ViewMenu", "HTML2", "Панель HTML", "", "HTML2Click", true),
        m.check("ViewMenu", "viscomp", "Панель компонентов", "", "viscompClick", true),
        m.check("ViewMenu", "visstatusbar1", "Строка состояния", "", "visstatusbar1Click", true),
        m.check("ViewMenu", "PlugPanel1", "Дополнительная панель", "", "PlugPanel1Click", false),
        m.sep("ViewMenu"),
        m.check("ViewMenu", "WindowTag", "Окно инструментов", "", "WindowTagClick", false),
        m.check("ViewMenu", "ScriptsWindow1", "Окно шаблонов", "F7", "ScriptsWindow1Click", false),
        m.check("ViewMenu", "WindowLinks", "Окно ссылок", "F4", "WindowLinksClick", false),
        m.check("ViewMenu", "BrowserVisible1", "Встроенный браузер", "", "BrowserVisible1Click", false),
        m.sep("ViewMenu"),
        m.item("ViewMenu", "refresh1", "Обновить", "", "refresh1Click"),
        m.item("ViewMenu", "RefreshSyntax1", "Обновить синтаксис", "F2", "RefreshSyntax1Click"),
        m.check("ViewMenu", "syntpods1", "Подсветка синтаксиса", "", "syntpods1Click", false),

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
        m.item("TextMenu1", "N13", "Обычный текст", "", "N13Click"),
        m.item("TextMenu1", "N14", "Красный текст", "", "N14Click"),
        m.item("TextMenu1", "N15", "Зеленый текст", "", "N15Click"),
        m.item("TextMenu1", "N16", "Синий текст", "", "N16Click"),
        m.sep("TextMenu1"),
        m.item("TextMenu1", "N94", "Цитата", "", "N94Click"),
        m.item("TextMenu1", "N30", "Бегущая строка", "", "N30Click"),

        // Вставка > Текст > Примечание
        m.item("Note1", "N18", "Обычное", "", "N18Click"),
        m.item("Note1", "N19", "Особое", "", "N19Click"),
        m.item("Note1", "N17", "Комментарий", "", "N17Click"),

        // Вставка > Ссылка
        m.item("N9", "Link1", "Обычная", "Ctrl+L", "Link1Click"),
        m.item("N9", "N21", "Рисованная", "", "N21Click"),
        m.item("N9", "N22", "На отправление почты", "", "N22Click"),
        m.item("N9", "N143", "Со стилем", "", "N143Click"),

        // Вставка > Рисунок
        m.item("N10", "N23", "Обычный", "Alt+I", "N23Click"),
        m.item("N10", "N24", "С заданными размерами", "", "N24Click"),

        // Вставка > Компоненты
        m.item("N27", "cbutton", "Кнопка", "", "cbuttonClick"),
        m.item("N27", "cedit", "Строка ввода", "", "ceditClick"),
        m.item("N27", "ccombo", "Список", "", "ccomboClick"),
        m.item("N27", "N92", "Выпадающий список", "", "N92Click"),
        m.item("N27", "cmemo", "Текстовая область", "", "cmemoClick"),
        m.item("N27", "ccheck", "Галочка", "", "ccheckClick"),
        m.item("N27", "cradio", "Галочка (радио)", "", "cradioClick"),
        m.item("N27", "N154", "Поле для ввода пароля", "", "N154Click"),
        m.item("N27", "N155", "Поле для выбора файла", "", "N155Click"),
        m.item("N27", "N111", "Рамка с объектами", "", "N111Click"),
        m.item("N27", "N31", "Контейнер формы", "", "N31Click"),

        // Вставка > Таблица
        m.item("N44", "Table1", "Таблица 2x2", "", "Table1Click"),
        m.item("N44", "N45", "Строка", "", "N45Click"),
        m.item("N44", "N47", "Ячейка", "", "N47Click"),
        m.item("N44", "N48", "Заголовок", "", "N48Click"),

        // Вставка > Список
        m.item("N50", "N51", "Нумерованный", "", "N51Click"),
        m.item("N50", "N52", "Обычный", "", "N52Click"),
        m.item("N50", "N54", "Маркированный", "", "N54Click"),
        m.item("N50", "N53", "Компактный", "", "N53Click"),

        // Вставка > Выровненный блок
        m.item("AlignBlock1", "vbleft1", "Влево", "Alt+L", "vbleft1Click"),
        m.item("AlignBlock1", "vbcenter1", "По центру", "Alt+C", "vbcenter1Click"),
        m.item("AlignBlock1", "vbright1", "Вправо", "Alt+R", "vbright1Click"),
        m.item("AlignBlock1", "N110", "По ширине", "Alt+J", "N110Click"),

        // Вставка > Разделитель
        m.item("Razdel1", "N32", "Горизонтальный разделитель", "Ctrl+H", "N32Click"),
        m.item("Razdel1", "N121", "Другой...", "", "N121Click"),

        // Вставка > Мультимедиа
        m.item("N133", "Flash1", "Macromedia Flash", "", "Flash1Click"),
        m.item("N133", "N132", "Фоновый звук", "", "N132Click"),

        // Вставка > Meta
        m.item("Meta1", "Meta2", "Вставить Meta", "Ctrl+M", "Meta2Click"),
        m.item("Meta1", "N136", "Описание", "", "N136Click"),
        m.item("Meta1", "N137", "Ключевые слова", "", "N137Click"),
        m.item("Meta1", "N138", "Автор", "", "N138Click"),
        m.item("Meta1", "N139", "Обновление", "", "N139Click"),
        m.sep("Meta1"),
        m.menu("Meta1", "Effects1", "Эффекты"),
        m.menu("Meta1", "MetaAdditional1", "Дополнительно"),
        m.sep("Meta1"),
        m.item("Meta1", "N55", "Мета-определение", "", "N55Click"),

        // Вставка > Meta > Эффекты
        m.item("Effects1", "N149", "При заходе на страницу", "", "N149Click"),
        m.item("Effects1", "N150", "При уходе со страницы", "", "N150Click"),
        m.item("Effects1", "N147", "При заходе на сайт", "", "N147Click"),
        m.item("Effects1", "N148", "При уходе с сайта", "", "N148Click"),

        // Вставка > Meta > Дополнительно
        m.item("MetaAdditional1", "WindowsXP1", "Поддержка стиля Windows XP", "", "WindowsXP1Click"),
        m.item("MetaAdditional1", "N151", "Отключить панель управления изображениями", "", "N151Click"),
        m.item("MetaAdditional1", "N144", "Запрет индексации поисковых машин", "", "N144Click"),

        // Вставка > Форматирование
        m.item("Formatting1", "Abzac1", "Абзац", "Ctrl+P", "Abzac1Click"),
        m.hidden("Formatting1", "Enter2", "Абзац с Enter", "Alt+Space", "Enter2Click"),
        m.item("Formatting1", "block1", "Блок", "", "block1Click"),
        m.item("Formatting1", "N70", "Пробел", "", "N70Click"),
        m.item("Formatting1", "N153", "Предварительное форматирование", "", "N153Click"),
        m.item("Formatting1", "Obriv1", "Обрыв строки", "Ctrl+Return", "Obriv1Click"),
        m.hidden("Formatting1", "Enter1", "Обрыв строки с Enter", "Alt+Return", "Enter1Click"),
        m.sep("Formatting1", "N142"),
        m.menu("Formatting1", "HTitle1", "Заголовок"),

        // Вставка > Форматирование > Заголовок
        m.item("HTitle1", "H11", "H1", "Alt+1", "H11Click"),
        m.item("HTitle1", "H21", "H2", "Alt+2", "H21Click"),
        m.item("HTitle1", "H31", "H3", "Alt+3", "H31Click"),
        m.item("HTitle1", "H41", "H4", "Alt+4", "H41Click"),
        m.item("HTitle1", "H51", "H5", "Alt+5", "H51Click"),
        m.item("HTitle1", "H61", "H6", "Alt+6", "H61Click"),

        // Вставка > Символ
        m.item("N114", "CopyRight1", "Copyright", "", "CopyRight1Click"),
        m.item("N114", "radeMark1", "Trade Mark", "", "radeMark1Click"),
        m.item("N114", "Registered1", "Registered", "", "Registered1Click"),

        // Вставка > JavaScript
        m.item("JavaScript1", "N177", "Подготовить скрипт", "", "N177Click"),
        m.sep("JavaScript1"),
        m.item("JavaScript1", "N58", "Контейнер", "Ctrl+J", "N58Click"),
        m.item("JavaScript1", "Noscript1", "Отключение скрипта", "", "Noscript1Click"),
        m.item("JavaScript1", "N141", "Комментарий", "", "N141Click"),
        m.item("JavaScript1", "N59", "Массив", "", "N59Click"),
        m.item("JavaScript1", "N60", "Функция", "", "N60Click"),
        m.item("JavaScript1", "For1", "Цикл For", "", "For1Click"),
        m.item("JavaScript1", "While1", "Цикл While", "", "While1Click"),
        m.item("JavaScript1", "N117", "Скрипт-приветствие", "", "N117Click"),
        m.item("JavaScript1", "N124", "Скрипт отключения правой кнопки", "", "N124Click"),
        m.item("JavaScript1", "N125", "Скрипт разворачивания окна на весь экран", "", "N125Click"),
        m.sep("JavaScript1"),
        m.item("JavaScript1", "N127", "Из файла...", "", "N127Click"),

        // Вставка > Дополнительно
        m.item("Additional1", "N57", "Контейнер фреймов", "", "N57Click"),
        m.item("Additional1", "Style1", "Контейнер Style", "", "Style1Click"),
        m.item("Additional1", "N131", "Отключение кэша", "", "N131Click"),
        m.item("Additional1", "PHP2", "PHP блок", "", "PHP2Click"),
        m.sep("Additional1", "N165"),
        m.item("Additional1", "VBScript1", "VBScript", "", "VBScript1Click"),
        m.sep("Additional1"),
        m.item("Additional1", "N63", "Цвет...", "", "N63Click"),
        m.item("Additional1", "fileinset1", "Файл...", "", "fileinset1Click"),
        m.item("Additional1", "N61", "Дата", "", "N61Click"),

        // Стиль
        m.item("StyleMenu", "Font1", "Шрифт...", "", "Font1Click"),
        m.sep("StyleMenu"),
        m.item("StyleMenu", "bold1", "Жирный", "Ctrl+B", "bold1Click"),
        m.item("StyleMenu", "italic1", "Курсив", "Ctrl+I", "italic1Click"),
        m.item("StyleMenu", "underline1", "Подчеркнутый", "Ctrl+U", "underline1Click"),
        m.item("StyleMenu", "N49", "Жирный курсив", "", "N49Click"),
        m.item("StyleMenu", "Fix1", "Фиксированный", "", "Fix1Click"),
        m.sep("StyleMenu"),
        m.item("StyleMenu", "N104", "Большой текст", "", "N104Click"),
        m.item("StyleMenu", "N106", "Маленький текст", "", "N106Click"),
        m.sep("StyleMenu"),
        m.item("StyleMenu", "aright1", "Абзац в право", "", "aright1Click"),
        m.item("StyleMenu", "acenter1", "Абзац по центру", "", "acenter1Click"),
        m.item("StyleMenu", "ajust1", "Абзац равномерно", "", "ajust1Click"),
        m.sep("StyleMenu"),
        m.item("StyleMenu", "N108", "Нижний индекс", "", "N108Click"),
        m.item("StyleMenu", "N107", "Верхний индекс", "", "N107Click"),

        // Проект ("Опции проекта" starts disabled until a project is open)
        m.item("Project1", "N77", "Новый проект...", "", "N77Click"),
        m.item("Project1", "N81", "Открыть проект", "", "N81Click"),
        m.sep("Project1"),
        m.item("Project1", "projectOptions1", "Опции проекта", "", "projectOptions1Click"),

        // Средства (plugin commands are appended after the utilities at run time)
        m.item("ToolsOther1", "N168", "Открывающий тег", "Alt+Left", "N168Click"),
        m.item("ToolsOther1", "N174", "Закрывающий тег", "Alt+Right", "N174Click"),
        m.item("ToolsOther1", "N216", "Уменьшить путь", "Alt+`", "N216Click"),
        m.sep("ToolsOther1"),
        m.item("ToolsOther1", "N213", "Верхний регистр", "Ctrl+Up", "N213Click"),
        m.item("ToolsOther1", "N214", "Нижний регистр", "Ctrl+Down", "N214Click"),
        m.sep("ToolsOther1"),
        m.item("ToolsOther1", "TagHelp1", "Справка по тегу", "Alt+F1", "TagHelp1Click"),
        m.sep("ToolsOther1", "seputil", false),
        m.hidden("ToolsOther1", "u1", "Утилита 1", "", "u1Click"),
        m.hidden("ToolsOther1", "u2", "Утилита 2", "", "u2Click"),
        m.hidden("ToolsOther1", "u3", "Утилита 3", "", "u3Click"),
        m.hidden("ToolsOther1", "u4", "Утилита 4", "", "u4Click"),

        // Опции
        m.item("OptionsMenu", "N192", "История событий", "", "N192Click"),
        m.item("OptionsMenu", "N217", "Консоль ошибок", "", "N217Click"),
        m.sep("OptionsMenu"),
        m.menu("OptionsMenu", "BrowserPos1", "Позиция браузера"),
        m.check("OptionsMenu", "AlwOnTop1", "Поверх всех окон", "", "AlwOnTop1Click", false),
        m.item("OptionsMenu", "AlphaBlend1", "Прозрачность...", "", "AlphaBlend1Click"),
        m.sep("OptionsMenu"),
        m.check("OptionsMenu", "Readonly1", "Только чтение", "", "Readonly1Click", false),
        m.item("OptionsMenu", "FontEditor1", "Шрифт редактора...", "", "FontEditor1Click"),
        m.menu("OptionsMenu", "popupEditor1", "Контекстное меню редактора"),
        m.sep("OptionsMenu"),
        m.item("OptionsMenu", "Settings1", "Настройки...", "", "Settings1Click"),

        // Опции > Позиция браузера
        m.item("BrowserPos1", "N205", "Браузер сверху", "", "N205Click"),
        m.item("BrowserPos1", "N206", "Браузер снизу", "", "N206Click"),
        m.item("BrowserPos1", "N210", "Браузер слева", "", "N210Click"),
        m.item("BrowserPos1", "N211", "Браузер справа", "", "N211Click"),

        // Опции > Контекстное меню редактора
        m.radio("popupEditor1", "StandPM", "Стандартное", "StandPMClick", true, "EditorPopup"),
        m.radio("popupEditor1", "SysPM", "Системное", "SysPMClick", false, "EditorPopup"),

        // Помощь
        m.item("HelpMenu", "Help2", "Справка по тегам", "F1", "Help2Click"),
        m.item("HelpMenu", "N207", "Справка по цветам", "", "N207Click"),
        m.item("HelpMenu", "N115", "Справка по символам", "", "N115Click"),
        m.sep("HelpMenu"),
        m.item("HelpMenu", "about1", "О программе", "", "about1Click"),
        m.item("HelpMenu", "N86", "Написать автору", "", "N86Click"),
        m.item("HelpMenu", "N166", "Сайт разработчика", "", "N166Click"),

        // Main menu bar of the preview page
        p.menu("", "PreviewNav1", "Навигация"),
        p.menu("", "PreviewTools1", "Инструменты"),
        p.menu("", "PreviewView1", "Вид"),
        p.menu("", "PreviewHelp1", "Помощь"),

        // Навигация
        p.item("PreviewNav1", "N67", "Назад", "", "N67Click"),
        p.item("PreviewNav1", "N66", "Вперед", "", "N66Click"),
        p.item("PreviewNav1", "N75", "Перейти", "", "N75Click"),
        p.item("PreviewNav1", "N68", "Остановить", "", "N68Click"),
        p.item("PreviewNav1", "N69", "Обновить", "", "N69Click"),
        p.sep("PreviewNav1"),
        p.item("PreviewNav1", "N78", "Найти на странице...", "", "N78Click"),

        // Инструменты
        p.item("PreviewTools1", "N84", "Открыть", "", "N84Click"),
        p.item("PreviewTools1", "N83", "Сохранить страницу как...", "", "N83Click"),
        p.item("PreviewTools1", "N88", "Отправить ярлык на рабочий стол", "", "N88Click"),
        p.sep("PreviewTools1", "sep5"),
        p.check("PreviewTools1", "OfflineMode1", "Автономный режим", "", "OfflineMode1Click", false),

        // Вид
        p.item("PreviewView1", "HTML3", "Просмотр HTML-кода", "", "HTML3Click"),
        p.item("PreviewView1", "HTML1", "Просмотр HTML-кода в системе", "", "HTML1Click"),
        p.item("PreviewView1", "N79", "Свойства интернета", "", "N79Click"),
        p.item("PreviewView1", "N80", "Свойства страницы", "", "N80Click"),
        p.sep("PreviewView1"),
        p.item("PreviewView1", "N73", "Вернуться в редактор", "F7", "N73Click"),

        // Помощь
        p.item("PreviewHelp1", "N191", "О программе", "", "about1Click"),

        // Main menu bar of the text page
        t.menu("", "TextFile1", "Файл"),
        t.menu("", "TextTools1", "Инструменты"),
        t.menu("", "TextHelp1", "Помощь"),

        // Файл
        t.item("TextFile1", "N194", "Сохранить текст", "Ctrl+S", "N194Click"),
        t.sep("TextFile1"),
        t.item("TextFile1", "N195", "Выход", "Alt+F4", "exit1Click"),

        // Инструменты
        t.item("TextTools1", "copy2", "Копировать", "Ctrl+C", "copy2Click"),
        t.item("TextTools1", "N198", "Копировать все", "Ctrl+Alt+C", "N198Click"),
        t.item("TextTools1", "N199", "Выделить все", "Ctrl+A", "N199Click"),
        t.item("TextTools1", "N204", "Найти в тексте...", "Ctrl+F", "N204Click"),
        t.sep("TextTools1"),
        t.item("TextTools1", "N203", "Вернуться в редактор", "F7", "N203Click"),

        // Помощь
        t.item("TextHelp1", "N201", "О программе", "Ctrl+F1", "about1Click"),
    };
}
// clang-format on

} // namespace

const QVector<Row>& rows() {
    static const QVector<Row> table = buildRows();
    return table;
}

} // namespace MenuTable
