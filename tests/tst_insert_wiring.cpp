// Markup insertion: where the commands sit — menus, HTML tool bar, component panel, shortcuts.
#include "tst_insert_fixture.h"

#include <QMenu>
#include <QToolBar>

using namespace InsertTest;

namespace {

// The captions of a menu in order: "-" for a separator, "(caption)" for a hidden item.
QStringList captions(QMenu* menu) {
    QStringList out;
    for (QAction* a : menu->actions()) {
        // A hidden separator is written as "(-)", so a separator that vanishes from view changes
        // the list and fails the comparison instead of passing for a visible one.
        if (a->isSeparator())
            out << (a->isVisible() ? QStringLiteral("-") : QStringLiteral("(-)"));
        else
            out << (a->isVisible() ? a->text() : QLatin1Char('(') + a->text() + QLatin1Char(')'));
    }
    return out;
}

// Looks among the direct entries of one menu and returns nullptr when none fits. The a->menu()
// test matters because a plain command can carry the same caption as a submenu elsewhere: "Список"
// is a plain item under "Компоненты" but a submenu under "Вставка".
QMenu* submenu(QMenu* menu, const QString& caption) {
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == caption) return a->menu();
    return nullptr;
}

} // namespace

class TestInsertWiring : public QObject {
    Q_OBJECT

private:
    InsertFixture f;
    // A reference to the fixture's pointer, not a copy: it is bound when the test object is built,
    // before initTestCase() runs, and so sees whatever value f.h holds later. It has to stay
    // declared after f, which is the object it refers into.
    AppHarness*& h = f.h;

    // A main-menu entry by its caption path ("Вставка/Текст/Примечание").
    QMenu* menuAt(const QString& path) const {
        // The first part of the path picks a menu from the form and each later part goes one
        // submenu down. "Вставка/Текст/Примечание" thus needs one search in the form and two calls
        // of submenu().
        const QStringList parts = path.split(QLatin1Char('/'));
        QMenu* m = nullptr;
        // findChildren() walks the whole object tree, nested menus included, and the first match
        // ends the search. The first part of a path must therefore be a title that no other menu
        // carries earlier in the tree.
        for (QMenu* top : h->form().findChildren<QMenu*>())
            if (top->title() == parts.first() && top->menuAction()->text() == parts.first()) {
                m = top;
                break;
            }
        // The test on m ends the walk at the first caption that is not found, so a wrong path
        // gives nullptr rather than a call on a null menu.
        for (int i = 1; m && i < parts.size(); ++i)
            m = submenu(m, parts.at(i));
        return m;
    }

private slots:
    // One running application serves the whole test class, so state that a test changes stays for
    // the next one unless it is reset.
    void initTestCase() { f.start(); }
    void cleanupTestCase() { f.stop(); }
    // Qt Test calls this before every test function and again for every data row, so each row
    // starts with wizard mode off whatever ran before it.
    void init() { f.setWizardMode(false); }

    void menus_data();
    void menus();
    void hiddenItems();
    void htmlToolBar();
    void componentPanel();
    void shortcuts_data();
    void shortcuts();
};

void TestInsertWiring::menus_data() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QStringList>("items");
    // The path serves twice: its raw UTF-8 bytes name the row in the test log, and the decoded
    // string is what menuAt() splits. The path of a new row must be unique to keep failures
    // distinguishable.
    auto row = [](const char* path, const QStringList& items) {
        QTest::newRow(path) << QString::fromUtf8(path) << items;
    };
    row("Стиль", {"Шрифт...", "-", "Жирный", "Курсив", "Подчеркнутый", "Жирный курсив", "Фиксированный", "-",
                  "Большой текст", "Маленький текст", "-", "Абзац в право", "Абзац по центру",
                  "Абзац равномерно", "-", "Нижний индекс", "Верхний индекс"});
    row("Вставка", {"Текст", "Ссылка", "Рисунок", "-", "Компоненты", "Таблица", "Список", "Выровненный блок",
                    "Разделитель", "Мультимедиа", "Meta", "Форматирование", "Символ", "JavaScript", "-",
                    "Дополнительно"});
    row("Вставка/Текст", {"Примечание", "Обычный текст", "Красный текст", "Зеленый текст", "Синий текст", "-",
                          "Цитата", "Бегущая строка"});
    row("Вставка/Текст/Примечание", {"Обычное", "Особое", "Комментарий"});
    row("Вставка/Ссылка", {"Обычная", "Рисованная", "На отправление почты", "Со стилем"});
    row("Вставка/Рисунок", {"Обычный", "С заданными размерами"});
    row("Вставка/Компоненты", {"Кнопка", "Строка ввода", "Список", "Выпадающий список", "Текстовая область",
                               "Галочка", "Галочка (радио)", "Поле для ввода пароля", "Поле для выбора файла",
                               "Рамка с объектами", "Контейнер формы"});
    row("Вставка/Таблица", {"Таблица 2x2", "Строка", "Ячейка", "Заголовок"});
    row("Вставка/Список", {"Нумерованный", "Обычный", "Маркированный", "Компактный"});
    row("Вставка/Выровненный блок", {"Влево", "По центру", "Вправо", "По ширине"});
    row("Вставка/Разделитель", {"Горизонтальный разделитель", "Другой..."});
    row("Вставка/Мультимедиа", {"Macromedia Flash", "Фоновый звук"});
    row("Вставка/Meta", {"Вставить Meta", "Описание", "Ключевые слова", "Автор", "Обновление", "-", "Эффекты",
                         "Дополнительно", "-", "Мета-определение"});
    row("Вставка/Meta/Эффекты",
        {"При заходе на страницу", "При уходе со страницы", "При заходе на сайт", "При уходе с сайта"});
    row("Вставка/Meta/Дополнительно",
        {"Поддержка стиля Windows XP", "Отключить панель управления изображениями",
         "Запрет индексации поисковых машин"});
    // The two captions in parentheses must exist in the menu but be invisible, which is the form
    // captions() gives them. Showing or removing either one fails this row.
    row("Вставка/Форматирование",
        {"Абзац", "(Абзац с Enter)", "Блок", "Пробел", "Предварительное форматирование", "Обрыв строки",
         "(Обрыв строки с Enter)", "-", "Заголовок"});
    row("Вставка/Форматирование/Заголовок", {"H1", "H2", "H3", "H4", "H5", "H6"});
    row("Вставка/Символ", {"Copyright", "Trade Mark", "Registered"});
    row("Вставка/JavaScript",
        {"Подготовить скрипт", "-", "Контейнер", "Отключение скрипта", "Комментарий", "Массив", "Функция",
         "Цикл For", "Цикл While", "Скрипт-приветствие", "Скрипт отключения правой кнопки",
         "Скрипт разворачивания окна на весь экран", "-", "Из файла..."});
    row("Вставка/Дополнительно", {"Контейнер фреймов", "Контейнер Style", "Отключение кэша", "PHP блок", "-",
                                  "VBScript", "-", "Цвет...", "Файл...", "Дата"});
    // The text tools open the menu; what follows them belongs to other commands.
    row("Средства",
        {"Открывающий тег", "Закрывающий тег", "Уменьшить путь", "-", "Верхний регистр", "Нижний регистр"});
}

void TestInsertWiring::menus() {
    QFETCH(QString, path);
    QFETCH(QStringList, items);
    QMenu* m = menuAt(path);
    // Stops here when the path leads nowhere; the lines below would otherwise read through a null
    // menu.
    QVERIFY2(m, qPrintable(path));
    // Only as many entries as the row lists are compared. A menu that is too short still fails,
    // since mid() then returns a shorter list.
    QCOMPARE(captions(m).mid(0, items.size()), items);
    // The length check catches extra entries at the end. It is left out for "Средства", whose row
    // describes just the start of the menu.
    if (path != QStringLiteral("Средства")) QCOMPARE(captions(m).size(), items.size());
}

// Never shown; their shortcuts work all the same (pressed in the tools test).
void TestInsertWiring::hiddenItems() {
    // Each pair holds an action's name and its expected shortcut in text form. The name is also
    // the failure message, so a broken pass of the loop can be told from the other.
    for (const auto& [name, keys] : {std::pair{"Enter2", "Alt+Space"}, std::pair{"Enter1", "Alt+Return"}}) {
        QAction* a = h->action(QString::fromLatin1(name));
        QVERIFY2(a, name);
        QVERIFY2(!a->isVisible(), name);
        QCOMPARE(a->shortcut(), QKeySequence(QString::fromLatin1(keys)));
    }
}

void TestInsertWiring::htmlToolBar() {
    // One expected button of the bar. An empty dropDown means that the button must have no menu at
    // all, not that its menu goes unchecked.
    struct B {
        const char* name;
        const char* tip;
        const char* status;
        const char* dropDown; // title of the menu its arrow opens
    };
    // nullptr name: a separator.
    const B want[] = {
        {"ToolButton41", "Ссылка", "Ссылка", "Ссылка"},
        {"ToolButton42", "Рисунок", "Рисунок", "Рисунок"},
        {"ToolButton43", "Таблица", "Таблица", "Таблица"},
        {"ToolButton46", "Список", "Список", "Список"},
        {"ToolButton45", "Горизонтальный разделитель", "Горизонтальный разделитель", "Разделитель"},
        {"ToolButton10", "Бегущая строка", "Бегущая строка", ""},
        {"ToolButton44", "Комментарий", "Комментарий", ""},
        {"ToolButton14", "Вставить цвет", "Вставить цвет", ""},
        {"ToolButton56", "Macromedia Flash", "Macromedia Flash", ""},
        {"ToolButton88", "Meta", "Meta", "Meta"},
        {"ToolButton57", "Подготовить скрипт", "Подготовить скрипт", ""},
        {"ToolButton11", "JavaScript", "JavaScript", "JavaScript"},
        {"ToolButton89", "Заголовок", "Заголовок", "Заголовок"},
        {nullptr, "", "", ""},
        {"ToolButton48", "Вставить перенос", "Тег <BR>(BReak line) вставляет перевод строки", ""},
        {"ToolButton49", "Вставить абзац", "Вставить абзац", ""},
        {nullptr, "", "", ""},
        {"ToolButton15", "Шрифт", "Шрифт", ""},
        {nullptr, "", "", ""},
        {"ToolButton29", "Блок - влево", "Блок - влево", ""},
        {"ToolButton30", "Блок - по центру", "Блок - по центру", ""},
        {"ToolButton35", "Блок - вправо", "Блок - вправо", ""},
        {"ToolButton12", "Блок - по ширине", "Блок - по ширине", ""},
        {nullptr, "", "", ""},
        {"ToolButton50", "Жирный", "Жирный", ""},
        {"ToolButton51", "Курсив", "Курсив", ""},
        {"ToolButton52", "Подчеркнутый", "Подчеркнутый", ""},
        {nullptr, "", "", ""},
        {"ToolButton86", "Нижний индекс", "Нижний индекс", ""},
        {"ToolButton87", "Верхний индекс", "Верхний индекс", ""},
    };
    auto* bar = h->find<QToolBar>(QStringLiteral("JvToolBar2"));
    QVERIFY(bar);
    QCOMPARE(bar->toolTip(), QStringLiteral("Панель HTML"));
    const QList<QAction*> actions = bar->actions();
    // The sizes are compared before the loop because the loop indexes want by the bar's own
    // position; a longer bar would read past the end of the array. Separators are actions too and
    // therefore need their own rows.
    QCOMPARE(actions.size(), int(std::size(want)));
    for (int i = 0; i < actions.size(); ++i) {
        const B& w = want[i];
        // Separators have no name to report, so their failure message is the position in the bar.
        const QByteArray at = QByteArray::number(i);
        if (!w.name) {
            QVERIFY2(actions[i]->isSeparator(), at.constData());
            continue;
        }
        // An action on a tool bar is not itself a button; the bar hands out the widget that stands
        // for it. The cast gives null for anything but a tool button, and the next check then
        // names the row.
        auto* b = qobject_cast<QToolButton*>(bar->widgetForAction(actions[i]));
        QVERIFY2(b, w.name);
        QCOMPARE(b->objectName(), QString::fromLatin1(w.name));
        QCOMPARE(b->toolTip(), QString::fromUtf8(w.tip));
        QCOMPARE(b->statusTip(), QString::fromUtf8(w.status));
        // Images only.
        QVERIFY2(!b->icon().isNull() && b->toolButtonStyle() == Qt::ToolButtonIconOnly, w.name);
        // Tests the first character, so "" takes the else branch and a menu on a plain button
        // counts as an error.
        if (*w.dropDown) {
            QVERIFY2(b->menu(), w.name);
            QCOMPARE(b->menu()->title(), QString::fromUtf8(w.dropDown));
            // In this mode the arrow is a separate part of the button: a click on the main part
            // still runs the button's own command, and only the arrow opens the menu.
            QCOMPARE(b->popupMode(), QToolButton::MenuButtonPopup);
        } else {
            QVERIFY2(!b->menu(), w.name);
        }
    }
    // The arrow of "Заголовок" opens "Форматирование" > "Заголовок", not the table's caption item.
    QCOMPARE(h->find<QToolButton>(QStringLiteral("ToolButton89"))->menu(),
             menuAt(QStringLiteral("Вставка/Форматирование/Заголовок")));
    QCOMPARE(h->find<QToolButton>(QStringLiteral("ToolButton88"))->menu(),
             menuAt(QStringLiteral("Вставка/Meta")));
}

void TestInsertWiring::componentPanel() {
    // The rows follow the order on the panel, not the numbers in the names: JvSpeedButton9 and
    // JvSpeedButton10 stand between 6 and 7.
    const char* const want[][2] = {
        {"JvSpeedButton1", "Кнопка"},
        {"JvSpeedButton2", "Поле ввода текста"},
        {"JvSpeedButton3", "Текстовая область"},
        {"JvSpeedButton4", "Список"},
        {"JvSpeedButton5", "Галочка"},
        {"JvSpeedButton6", "Радио-галочка"},
        {"JvSpeedButton9", "Выпадающий список"},
        {"JvSpeedButton10", "Рамка с объектами"},
        {"JvSpeedButton7", "Поле для ввода пароля"},
        {"JvSpeedButton8", "Поле для выбора файла"},
    };
    auto* panel = h->find<QToolBar>(QStringLiteral("JvPanel1"));
    QVERIFY(panel);
    QCOMPARE(panel->toolTip(), QStringLiteral("Панель компонентов"));
    QCOMPARE(panel->orientation(), Qt::Vertical);
    const QList<QAction*> actions = panel->actions();
    // The panel holds buttons and no separators, so the number of actions equals the number of
    // rows, and this also keeps want[i] within the array.
    QCOMPARE(actions.size(), int(std::size(want)));
    for (int i = 0; i < actions.size(); ++i) {
        auto* b = qobject_cast<QToolButton*>(panel->widgetForAction(actions[i]));
        QVERIFY2(b, want[i][0]);
        QCOMPARE(b->objectName(), QString::fromLatin1(want[i][0]));
        QCOMPARE(b->toolTip(), QString::fromUtf8(want[i][1]));
        QVERIFY2(!b->icon().isNull() && b->toolButtonStyle() == Qt::ToolButtonIconOnly, want[i][0]);
    }
}

// Pressed in the editor, as the user does: the editor's own key bindings must not swallow them.
void TestInsertWiring::shortcuts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    // The action name doubles as the row name. The key text is parsed here into a QKeySequence, so
    // that it can be both compared with the action's shortcut and typed.
    auto row = [](const char* item, const char* keys, const char* before, const char* after) {
        QTest::newRow(item) << QString::fromLatin1(item) << QKeySequence(QString::fromLatin1(keys))
                            << QString::fromUtf8(before) << QString::fromUtf8(after);
    };
    row("bold1", "Ctrl+B", "‹x›¦", "‹<B>x</B>›¦");
    row("italic1", "Ctrl+I", "‹x›¦", "‹<I>x</I>›¦");
    row("underline1", "Ctrl+U", "‹x›¦", "‹<U>x</U>›¦");
    // Here the marks stay around x, inside the new tag, whereas the bold row has them around the
    // tag and its content together. The render() comparison in shortcuts() checks that position as
    // well as the text.
    row("Link1", "Ctrl+L", "‹x›¦", "<A HREF=\"\">‹x›¦</A>");
    // The marked text is consumed as the value of SRC instead of being wrapped between an opening
    // and a closing tag.
    row("N23", "Alt+I", "‹a.gif›¦", "‹<IMG SRC=\"a.gif\">›¦");
    // Nothing is marked beforehand, so the tag goes in at ¦ and ends up marked itself.
    row("Abzac1", "Ctrl+P", "a¦", "a‹<P>›¦");
    row("Obriv1", "Ctrl+Return", "a¦", "a‹<BR>›¦");
    row("H11", "Alt+1", "‹x›¦", "‹<H1>x</H1>›¦");
    row("H21", "Alt+2", "‹x›¦", "‹<H2>x</H2>›¦");
    row("H31", "Alt+3", "‹x›¦", "‹<H3>x</H3>›¦");
    row("H41", "Alt+4", "‹x›¦", "‹<H4>x</H4>›¦");
    row("H51", "Alt+5", "‹x›¦", "‹<H5>x</H5>›¦");
    row("H61", "Alt+6", "‹x›¦", "‹<H6>x</H6>›¦");
    row("vbleft1", "Alt+L", "‹x›¦", "‹<DIV ALIGN=LEFT>x</DIV>›¦");
    row("vbcenter1", "Alt+C", "‹x›¦", "‹<DIV ALIGN=CENTER>x</DIV>›¦");
    row("vbright1", "Alt+R", "‹x›¦", "‹<DIV ALIGN=RIGHT>x</DIV>›¦");
    row("N110", "Alt+J", "‹x›¦", "‹<p align=\"justify\">x</p>›¦");
    row("N32", "Ctrl+H", "a¦", "a‹<HR>›¦");
    row("N58", "Ctrl+J", "‹x›¦", "‹<SCRIPT language=\"JavaScript\"><!--x//--></SCRIPT>›¦");
    // The marked word becomes the tag name: td gives <td> with this shortcut and </td> with the
    // next one.
    row("N168", "Alt+Left", "‹td›¦", "‹<td>›¦");
    row("N174", "Alt+Right", "‹td›¦", "‹</td>›¦");
    // What is left is the part after the last backslash, so C:\img\logo.gif becomes logo.gif.
    row("N216", "Alt+`", "‹C:\\img\\logo.gif›¦", "‹logo.gif›¦");
    // Just the Latin letters change case; the Cyrillic word stays as typed. The next row checks
    // the same in the other direction.
    row("N213", "Ctrl+Up", "‹abc Где›¦", "‹ABC Где›¦");
    row("N214", "Ctrl+Down", "‹ABC Где›¦", "‹abc Где›¦");
}

void TestInsertWiring::shortcuts() {
    QFETCH(QString, item);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, before);
    QFETCH(QString, after);
    QAction* a = h->action(item);
    QVERIFY2(a, qPrintable(item));
    // Checked before the key is pressed, so that a wrong or missing binding is reported as such
    // and not as a text difference.
    QCOMPARE(a->shortcut(), keys);

    // Window shortcuts fire only while their window is active. Activation can take effect later,
    // hence the wait below before anything is typed.
    h->form().activateWindow();
    QWidget* editor = h->editor().widget();
    editor->setFocus();
    QVERIFY(QTest::qWaitForWindowActive(&h->form()));
    f.prepare(before);
    // The keys go to the widget that really holds the focus, which may be a child of the editor.
    // That way the editor's own key handling gets its chance first, as with a real user.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : editor;
    QTest::keySequence(target, keys);
    // Lets events that the shortcut has queued run before the text is read back.
    QApplication::processEvents();
    QCOMPARE(InsertMarks::render(h->editor()), after);
}

// Creates a QApplication, which the menus and tool bars need. The moc file is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestInsertWiring)
#include "tst_insert_wiring.moc"
