#include "app/ToolBarTable.h"

namespace ToolBarTable {

namespace {

Button button(const char* bar, const char* name, const char* caption, const char* hint, const char* handler,
              const char* icon, const char* dropDownMenu = "") {
    return {bar, name, caption, hint, handler, dropDownMenu, icon, false};
}

Button hiddenAtStart(Button b) {
    b.hidden = true;
    return b;
}

Button downAtStart(Button b) {
    b.checkable = b.checked = true;
    return b;
}

Button sep(const char* bar) {
    return {bar, "", "", "", "", "", "", true};
}

// clang-format off
QVector<Button> buildButtons() {
    return {
        // Main tool bar "Панель инструментов"
        button("ToolBar1", "ToolButton1", "Создать", "Создать", "new1Click", "document-new", "Create1"),
        button("ToolBar1", "ToolButton2", "Открыть", "Открыть", "open1Click", "document-open"),
        button("ToolBar1", "ToolButton3", "Сохранить", "Сохранить", "save1Click", "document-save", "JvPopupMenu6"),
        button("ToolBar1", "ToolButton8", "Печать", "Печать", "Print1Click", "document-print"),
        sep("ToolBar1"),
        button("ToolBar1", "ToolButton16", "Вырезать", "Вырезать", "cut1Click", "edit-cut"),
        button("ToolBar1", "ToolButton17", "Копировать", "Копировать", "copy1Click", "edit-copy"),
        button("ToolBar1", "ToolButton18", "Вставить", "Вставить", "paste1Click", "edit-paste"),
        sep("ToolBar1"),
        button("ToolBar1", "ToolButton31", "Отмена", "Отмена", "undo1Click", "edit-undo"),
        button("ToolBar1", "ToolButton37", "Вернуть", "Вернуть", "redo1Click", "edit-redo"),
        sep("ToolBar1"),
        button("ToolBar1", "ToolButton13", "Найти...", "Найти...", "ToolButton13Click", "edit-find"),
        button("ToolBar1", "ToolButton7", "Найти", "Замена", "replace1Click", "edit-find-replace"),
        sep("ToolBar1"),
        button("ToolBar1", "ToolButton38", "Обновить", "Обновить", "refresh1Click", "view-refresh"),
        // Hidden until syntax highlighting is switched on.
        hiddenAtStart(button("ToolBar1", "ToolButtonSyntax", "Обновить синтаксис", "Обновить синтакис", "RefreshSyntax1Click", "tools-check-spelling")),
        sep("ToolBar1"),
        button("ToolBar1", "ToolButton24", "Проверить страницу", "Проверить страницу, используя встроенный обозреватель (F6)", "check1Click", "document-print-preview"),
        button("ToolBar1", "ToolButton5", "Запустить страницу", "Запустить страницу в системном браузере (F5)", "Run1Click", "internet-web-browser"),
        button("ToolBar1", "ToolButtonOpenWith", "Открыть в...", "Открыть в...", "", "applications-internet", "OpenWith1"),
        sep("ToolBar1"),
        button("ToolBar1", "ToolButton32", "Настройки", "Настройки программы", "Settings1Click", "preferences-system"),
        button("ToolBar1", "ToolButton55", "Справка по тегам", "Справка по тегам", "Help2Click", "help-contents"),

        // HTML tool bar "Панель HTML"
        button("JvToolBar2", "ToolButton41", "Ссылка", "Ссылка", "Link1Click", "insert-link", "N9"),
        button("JvToolBar2", "ToolButton42", "Рисунок", "Рисунок", "N24Click", "insert-image", "N10"),
        button("JvToolBar2", "ToolButton43", "Таблица", "Таблица", "Table1Click", "x-office-spreadsheet", "N44"),
        button("JvToolBar2", "ToolButton46", "Список", "Список", "N54Click", "view-list-details", "N50"),
        button("JvToolBar2", "ToolButton45", "Разделитель", "Горизонтальный разделитель", "N32Click", "list-remove", "Razdel1"),
        button("JvToolBar2", "ToolButton10", "Бегущая строка", "Бегущая строка", "N30Click", "media-seek-backward"),
        button("JvToolBar2", "ToolButton44", "Комментарий", "Комментарий", "N17Click", "insert-text"),
        button("JvToolBar2", "ToolButton14", "Вставить цвет", "Вставить цвет", "N63Click", "preferences-desktop-color"),
        button("JvToolBar2", "ToolButton56", "Macromedia Flash", "Macromedia Flash", "Flash1Click", "video-x-generic"),
        button("JvToolBar2", "ToolButton88", "Meta", "Meta", "N55Click", "document-properties", "Meta1"),
        button("JvToolBar2", "ToolButton57", "Подготовить скрипт", "Подготовить скрипт", "N177Click", "text-x-script"),
        button("JvToolBar2", "ToolButton11", "JavaScript", "JavaScript", "N58Click", "application-x-executable", "JavaScript1"),
        button("JvToolBar2", "ToolButton89", "Заголовок", "Заголовок", "H11Click", "format-text-larger", "HTitle1"),
        sep("JvToolBar2"),
        button("JvToolBar2", "ToolButton48", "Вставить перенос", "Вставить перенос|Тег <BR>(BReak line) вставляет перевод строки", "Obriv1Click", "go-jump"),
        button("JvToolBar2", "ToolButton49", "Вставить абзац", "Вставить абзац", "Abzac1Click", "format-indent-more"),
        sep("JvToolBar2"),
        button("JvToolBar2", "ToolButton15", "Шрифт", "Шрифт", "Font1Click", "preferences-desktop-font"),
        sep("JvToolBar2"),
        button("JvToolBar2", "ToolButton29", "Блок - влево", "Блок - влево", "vbleft1Click", "format-justify-left"),
        button("JvToolBar2", "ToolButton30", "Блок - по центру", "Блок - по центру", "vbcenter1Click", "format-justify-center"),
        button("JvToolBar2", "ToolButton35", "Блок - вправо", "Блок - вправо", "vbright1Click", "format-justify-right"),
        button("JvToolBar2", "ToolButton12", "Блок - по ширине", "Блок - по ширине", "N110Click", "format-justify-fill"),
        sep("JvToolBar2"),
        button("JvToolBar2", "ToolButton50", "Жирный", "Жирный", "bold1Click", "format-text-bold"),
        button("JvToolBar2", "ToolButton51", "Курсив", "Курсив", "italic1Click", "format-text-italic"),
        button("JvToolBar2", "ToolButton52", "Подчеркнутый", "Подчеркнутый", "underline1Click", "format-text-underline"),
        sep("JvToolBar2"),
        button("JvToolBar2", "ToolButton86", "Нижний индекс", "Нижний индекс", "N108Click", "format-text-subscript"),
        button("JvToolBar2", "ToolButton87", "Верхний индекс", "Верхний индекс", "N107Click", "format-text-superscript"),

        // Component panel "Панель компонентов", top to bottom
        button("JvPanel1", "JvSpeedButton1", "Кнопка", "Кнопка", "cbuttonClick", ""),
        button("JvPanel1", "JvSpeedButton2", "Поле ввода текста", "Поле ввода текста", "ceditClick", ""),
        button("JvPanel1", "JvSpeedButton3", "Текстовая область", "Текстовая область", "cmemoClick", ""),
        button("JvPanel1", "JvSpeedButton4", "Список", "Список", "ccomboClick", ""),
        button("JvPanel1", "JvSpeedButton5", "Галочка", "Галочка", "ccheckClick", ""),
        button("JvPanel1", "JvSpeedButton6", "Радио-галочка", "Радио-галочка", "cradioClick", ""),
        button("JvPanel1", "JvSpeedButton9", "Выпадающий список", "Выпадающий список", "N92Click", ""),
        button("JvPanel1", "JvSpeedButton10", "Рамка с объектами", "Рамка с объектами", "N111Click", ""),
        button("JvPanel1", "JvSpeedButton7", "Поле для ввода пароля", "Поле для ввода пароля", "N154Click", ""),
        button("JvPanel1", "JvSpeedButton8", "Поле для выбора файла", "Поле для выбора файла", "N155Click", ""),

        // Tool bar of the preview page
        button("ToolBarPreview", "ToolButton19", "Назад", "Назад", "N67Click", "go-previous"),
        button("ToolBarPreview", "ToolButton21", "Вперед", "Вперед", "N66Click", "go-next"),
        button("ToolBarPreview", "ToolButton20", "Перейти", "Перейти по адресу", "N75Click", "go-jump"),
        button("ToolBarPreview", "ToolButton23", "Стоп", "Стоп", "N68Click", "process-stop"),
        button("ToolBarPreview", "ToolButton22", "Обновить", "Обновить", "N69Click", "view-refresh"),
        sep("ToolBarPreview"),
        button("ToolBarPreview", "ToolButton83", "Печать", "Печать", "ToolButton83Click", "document-print"),
        // A check button, down at start.
        downAtStart(button("ToolBarPreview", "ToolButton58", "Разрешать фоновые звуки", "Разрешать фоновые звуки", "ToolButton58Click", "audio-volume-high")),
        button("ToolBarPreview", "ToolButton26", "Просмотр HTML-кода в системном редакторе", "Просмотр HTML-кода в системном редакторе", "HTML1Click", "text-html"),

        // Tool bar of the inline browser
        button("JvToolBar3", "ToolButton36", "Назад", "Назад", "ToolButton36Click", "go-previous"),
        button("JvToolBar3", "ToolButton60", "Вперед", "Вперед", "ToolButton60Click", "go-next"),
        button("JvToolBar3", "ToolButton61", "Обновить", "Обновить", "ToolButton61Click", "view-refresh"),
        button("JvToolBar3", "ToolButton62", "Остановить", "Остановить", "ToolButton62Click", "process-stop"),
        button("JvToolBar3", "ToolButton66", "Перейти", "Перейти", "ToolButton66Click", "go-jump"),
        button("JvToolBar3", "ToolButton64", "Исходный код", "Исходный код", "ToolButton64Click", "text-html"),
    };
}
// clang-format on

} // namespace

const QVector<Button>& buttons() {
    static const QVector<Button> table = buildButtons();
    return table;
}

} // namespace ToolBarTable
