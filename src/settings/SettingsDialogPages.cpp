// The pages "Основные", "Редактор", "Система", "Программы" and "Личные данные".
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/LinkButton.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "settings/BrowserSearch.h"
#include "settings/CommandModes.h"
#include "settings/MainItems.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsStore.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {
QLabel* blueNote(const QString& text, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    // A palette, not a style sheet: nothing to polish while the dialog is built. A disabled
    // note keeps the platform's grey.
    QPalette pal = l->palette();
    // The two-argument setColor() would turn the disabled group blue as well, and Label9 on the
    // editor page needs the difference.
    pal.setColor(QPalette::Active, QPalette::WindowText, Qt::blue);
    pal.setColor(QPalette::Inactive, QPalette::WindowText, Qt::blue);
    l->setPalette(pal);
    return l;
}

// The editor's font list. The installed families are listed when the list first opens:
// asking the font database for them costs more than the rest of the page.
class FontNameBox : public QComboBox {
public:
    explicit FontNameBox(QWidget* parent) : QComboBox(parent) {
        // Editable, so a font that is not installed keeps its name for the next save.
        setEditable(true);
        // By default Enter would add the typed text to the list as an item. count() would then no
        // longer be 0, and showPopup() would take the list as filled and never ask for the
        // families.
        setInsertPolicy(QComboBox::NoInsert);
    }
    void showPopup() override {
        if (count() == 0) {
            const QString current = currentText();
            // Filling an empty box makes its first item current and puts that family in the edit
            // line, so the name is saved beforehand. The blocker keeps this passing change, and
            // the calls that undo it, from going out as signals.
            const QSignalBlocker block(this);
            addItems(QFontDatabase::families());
            // For a font that is not installed findText() gives -1, which clears the line;
            // setEditText() then puts the name back.
            setCurrentIndex(findText(current));
            setEditText(current);
        }
        QComboBox::showPopup();
    }
};
} // namespace

// Builds the mode buttons and the command group boxes from tables. Every widget has a parent, up
// to m_pages, so nothing is deleted by hand; the caller receives the finished page.
QWidget* SettingsDialog::buildPageBasic() {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("OptionsPageBasic"));
    auto* v = new QVBoxLayout(page);

    auto* modes = new QGroupBox(QStringLiteral("Режим настроек и команд Pagelor"), page);
    auto* mg = new QGridLayout(modes);
    const struct {
        const char* name;
        const char* caption;
        const char* note;
    } rows[] = {{"M1", "Упрощенный", "Минимальный набор команд"},
                {"M2", "Стандарт", "Обычный режим (рекомендуется)"},
                {"M3", "Расширенный", "Полный набор команд и настроек"}};
    for (int i = 0; i < 3; ++i) {
        auto* r = reg(new QRadioButton(QString::fromUtf8(rows[i].caption), modes),
                      QString::fromLatin1(rows[i].name));
        mg->addWidget(r, i, 0);
        mg->addWidget(blueNote(QString::fromUtf8(rows[i].note), modes), i, 1);
        // Modes count from 1 and rows from 0: M2 sits at index 1 and applies mode 2.
        const int mode = i + 1;
        connect(r, &QRadioButton::toggled, this, [this, mode](bool on) {
            // Choosing another mode toggles two buttons, one going off and one coming on; without
            // the test the mode being left would be applied too.
            if (on) CommandModes::apply(m_wb, mode);
        });
    }
    v->addWidget(modes);

    auto* insert = new QGroupBox(QStringLiteral("Вставка"), page);
    auto* ig = new QGridLayout(insert);
    int n = 0;
    for (const CommandModes::Group& g : CommandModes::groups()) {
        QCheckBox* c = checkBox(g.box, QString::fromUtf8(g.caption), insert);
        ig->addWidget(c, n / 3, n % 3);
        ++n;
        // The handler runs long after this loop and keeps only the address, so the list returned
        // by groups() has to stay in place as long as the box exists.
        const CommandModes::Group* group = &g;
        connect(c, &QCheckBox::toggled, this,
                [this, group](bool on) { CommandModes::applyGroup(m_wb, *group, on); });
    }
    v->addWidget(insert);
    v->addWidget(checkBox("CheckBox25", QStringLiteral("Начинать работу сразу с мастера"), page));
    v->addWidget(
        checkBox("CheckBox26", QStringLiteral("Использовать мастера при открыти страницы (тест)"), page));
    v->addStretch(1);
    return page;
}

// The check boxes are only created here. CheckBox2, 3, 9 and 11 get their handlers in
// connectEditorSwitches(), so a new switch that acts on the editor needs a line in both places.
QWidget* SettingsDialog::buildPageEditor() {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("OptionsPageEditor"));
    auto* v = new QVBoxLayout(page);

    auto* fontBox = new QGroupBox(QStringLiteral("Шрифт редактора"), page);
    auto* fh = new QHBoxLayout(fontBox);
    auto* fonts = reg(new FontNameBox(fontBox), QStringLiteral("FontComboBox1"));
    // textActivated comes when the user picks an entry, not when code changes the text. A name
    // arriving from the store does not reach the editor this way; loadAndApply() and
    // chooseEditorFont() call setFontName() themselves.
    connect(fonts, &QComboBox::textActivated, this,
            [this](const QString& name) { m_wb.editor().setFontName(name); });
    fh->addWidget(fonts, 1);
    auto* more =
        reg(new QPushButton(QStringLiteral("Дополнительно..."), fontBox), QStringLiteral("PDJXPButton3"));
    connect(more, &QPushButton::clicked, this, &SettingsDialog::chooseEditorFont);
    fh->addWidget(more);
    v->addWidget(fontBox);

    auto* set = new QGroupBox(QStringLiteral("Установки"), page);
    auto* sv = new QVBoxLayout(set);
    sv->addWidget(
        checkBox("CheckBox4", QStringLiteral("Использовать мастеров и диалоги для облегчения работы"), set));
    sv->addWidget(checkBox("CheckBox6", QStringLiteral("Запрашивать ввод имени страницы при создании"), set));
    sv->addWidget(checkBox("CheckBox5", QStringLiteral("Оповещание при закрытии страницы"), set));
    sv->addWidget(checkBox("CheckBox9", QStringLiteral("Выделять парные теги рамкой"), set));
    sv->addWidget(checkBox("CheckBox3", QStringLiteral("Выделять линию двойным щелчком"), set));
    auto* hint =
        reg(blueNote(QStringLiteral("Для выделения слова используется комбинация клавиш Alt+A"), set),
            QStringLiteral("Label9"));
    hint->setEnabled(false);
    sv->addWidget(hint);
    sv->addWidget(checkBox("CheckBox2", QStringLiteral("Умная табуляция"), set));
    sv->addWidget(checkBox("CheckBox11", QStringLiteral("Курсор после EOF"), set));
    v->addWidget(set);
    v->addStretch(1);
    return page;
}

// Finds the switches by name, so it must run after the controls are built, including CheckBox10,
// which is not on the editor page. Capturing the reference ed by reference binds to the editor
// itself, not to the local name: the lambdas may outlive this call but not the editor.
void SettingsDialog::connectEditorSwitches() {
    EditorSurface& ed = m_wb.editor();
    connect(ctl<QCheckBox>("CheckBox2"), &QCheckBox::toggled, this, [&ed](bool on) { ed.setSmartTab(on); });
    connect(ctl<QCheckBox>("CheckBox3"), &QCheckBox::toggled, this, [this, &ed](bool on) {
        ed.setDoubleClickSelectsLine(on);
        ctl<QLabel>("Label9")->setEnabled(on);
    });
    connect(ctl<QCheckBox>("CheckBox9"), &QCheckBox::toggled, this,
            [&ed](bool on) { ed.setBracketHighlighting(on); });
    connect(ctl<QCheckBox>("CheckBox11"), &QCheckBox::toggled, this, [&ed](bool on) { ed.setBeyondEof(on); });
    connect(ctl<QCheckBox>("CheckBox10"), &QCheckBox::toggled, this,
            [&ed](bool on) { ed.setRightMarginVisible(on); });
}

// The font picked last is handed to the dialog and the new one is kept whole, so its size and
// style are remembered although the editor never takes them. An empty result changes nothing.
void SettingsDialog::chooseEditorFont() {
    const auto chosen = m_wb.dialogs().font(m_fontDialogFont);
    if (!chosen) return;
    m_fontDialogFont = *chosen;
    // Only the name is taken; size, style and colour stay the editor's own.
    const QString name = chosen->family();
    // The editor is set directly because the store stays silent when it already holds this name.
    m_wb.editor().setFontName(name);
    m_store.setValue(QStringLiteral("Font"), name);
}

QWidget* SettingsDialog::buildPageSystem() {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("OptionsPageSystem"));
    auto* v = new QVBoxLayout(page);

    auto* set = new QGroupBox(QStringLiteral("Установки"), page);
    auto* sv = new QVBoxLayout(set);
    sv->addWidget(
        checkBox("CheckBox7", QStringLiteral("Запускать программу при старте вместе с Windows"), set));
    sv->addWidget(
        checkBox("CheckBox8", QStringLiteral("При перетаскивании файла на форму открывать его"), set));
    sv->addWidget(checkBox("OneCopy", QStringLiteral("Разрешить запуск нескольких копий Pagelor"), set));
    v->addWidget(set);

    auto* dirBox = new QGroupBox(QStringLiteral("Папка с пользовательскими шаблонами"), page);
    auto* dh = new QHBoxLayout(dirBox);
    dh->addWidget(edit("UserDirEdit", dirBox), 1);
    auto* browse = reg(new QPushButton(QStringLiteral("Обзор..."), dirBox), QStringLiteral("Button3"));
    connect(browse, &QPushButton::clicked, this, [this] {
        const QString chosen =
            m_wb.dialogs().folder(QStringLiteral("Выберите директорию для шаблонов"), m_store.userDir());
        // An empty string means no folder was chosen and must not replace the current one. Only
        // the store is written; the edit field follows its change.
        if (!chosen.isEmpty()) m_store.setValue(QStringLiteral("UserDir"), chosen);
    });
    dh->addWidget(browse);
    v->addWidget(dirBox);

    auto* tmpl = new QGroupBox(QStringLiteral("Шаблоны"), page);
    auto* tg = new QGridLayout(tmpl);
    tg->addWidget(new QLabel(QStringLiteral("Типы файлов для \"Страницы\":"), tmpl), 0, 0);
    tg->addWidget(edit("Edit1", tmpl), 0, 1);
    tg->addWidget(new QLabel(QStringLiteral("Пользовательские типы файлов: "), tmpl), 1, 0);
    tg->addWidget(edit("Edit2", tmpl), 1, 1);
    tg->addWidget(blueNote(QStringLiteral("Все типы писать через точку с запятой, используя знак *"), tmpl),
                  2, 0, 1, 2);
    tg->addWidget(blueNote(QStringLiteral("Например:"), tmpl), 3, 0);
    tg->addWidget(blueNote(QStringLiteral("*.htm;*.html;*.php"), tmpl), 3, 1);
    v->addWidget(tmpl);
    v->addStretch(1);
    return page;
}

// One lambda lays out both program tables, so the rows follow the slots. holder() uses the result
// of find() without a null test: each key named in a slot must exist in the settings table.
QWidget* SettingsDialog::buildPagePrograms() {
    using SettingsTable::ProgramSlot;
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("OptionsPagePrograms"));
    auto* v = new QVBoxLayout(page);
    // The control that holds a key ("Ut1" is CheckBox27).
    auto holder = [](const char* key) { return SettingsTable::find(QString::fromLatin1(key))->holderName; };

    auto block = [&](bool browser) {
        auto* box = new QGroupBox(browser ? QStringLiteral("Браузеры") : QStringLiteral("Утилиты"), page);
        auto* g = new QGridLayout(box);
        g->setVerticalSpacing(2);
        // Next free grid row. For utilities the common box takes row 0, the headings row 1 and the
        // slots start at row 2. For browsers the slots start at row 1, so three of them would put
        // the search link in row 4.
        int top = 0;
        if (!browser) {
            QCheckBox* all = checkBox(holder("UtEnabled"), QStringLiteral("Использовать утилиты"), box);
            connect(all, &QCheckBox::toggled, this, &SettingsDialog::onUtilities);
            g->addWidget(all, top++, 0, 1, 4);
        }
        g->addWidget(new QLabel(browser ? QStringLiteral("Имя браузера") : QStringLiteral("Название"), box),
                     top, 1);
        g->addWidget(
            new QLabel(browser ? QStringLiteral("Путь браузера") : QStringLiteral("Путь утилиты"), box), top,
            2);
        ++top;
        for (const ProgramSlot& slot : browser ? SettingsTable::browsers() : SettingsTable::utilities()) {
            // The handlers keep this address, so the slot lists must stay in place as long as the
            // page does.
            const ProgramSlot* s = &slot;
            QCheckBox* c = checkBox(holder(slot.enabled), QString(), box);
            c->setToolTip(browser ? QStringLiteral("Использовать") : QStringLiteral("Использовать утилиту"));
            c->setEnabled(browser); // the utility rows follow the block's box
            connect(c, &QCheckBox::toggled, this, [this, s](bool on) { onProgramRow(*s, on); });
            g->addWidget(c, top, 0);
            g->addWidget(edit(holder(slot.name), box, false), top, 1);
            g->addWidget(edit(holder(slot.path), box, false), top, 2);
            auto* pick = reg(new QToolButton(box), QString::fromLatin1(slot.pickButton));
            pick->setText(QStringLiteral("..."));
            pick->setAutoRaise(true);
            // Off until the row's own box is ticked; onProgramRow() then switches it together with
            // the two edit fields.
            pick->setEnabled(false);
            connect(pick, &QToolButton::clicked, this, [this, s, browser] { pickProgram(*s, browser); });
            g->addWidget(pick, top, 3);
            ++top;
        }
        if (browser) {
            auto* search = reg(
                new LinkButton(QStringLiteral("Label27"), QStringLiteral("Поиск браузеров..."), false, box),
                QStringLiteral("Label27"));
            connect(search, &QPushButton::clicked, this, &SettingsDialog::searchBrowsers);
            g->addWidget(search, top, 1);
        }
        v->addWidget(box);
    };
    block(false);
    block(true);
    v->addStretch(1);
    return page;
}

// The common box decides whether the utility items are enabled, a row's own box whether its item
// is shown. This handler leaves the rows' ticks alone, so turning the utilities off and on again
// brings back the same selection.
void SettingsDialog::onUtilities(bool on) {
    MainItems::setShown(m_wb, QStringLiteral("seputil"), on);
    for (const SettingsTable::ProgramSlot& slot : SettingsTable::utilities()) {
        MainItems::setEnabled(m_wb, QString::fromLatin1(slot.item), on);
        if (auto* c = controlOf<QCheckBox>(slot.enabled)) c->setEnabled(on);
    }
}

// Serves both tables and brings the main-window item and the row's fields in line with its box. A
// slot may have no separator; the pointer is then null and the step is skipped.
void SettingsDialog::onProgramRow(const SettingsTable::ProgramSlot& slot, bool on) {
    MainItems::setShown(m_wb, QString::fromLatin1(slot.item), on);
    if (slot.separator) MainItems::setShown(m_wb, QString::fromLatin1(slot.separator), on);
    for (const char* key : {slot.name, slot.path})
        if (auto* e = controlOf<QLineEdit>(key)) e->setEnabled(on);
    // pickButton names a control and is looked up with ctl(), while name and path are setting keys
    // that controlOf() resolves to their controls.
    if (auto* b = ctl<QWidget>(slot.pickButton)) b->setEnabled(on);
}

void SettingsDialog::pickProgram(const SettingsTable::ProgramSlot& slot, bool browser) {
    Dialogs::FileSpec spec;
    // Programs here carry no extension: both pickers open on every file.
    spec.filter = QStringLiteral("Приложение (*.exe *.com);;Все файлы (*)");
    spec.filterIndex = 1;
    if (browser) spec.directory = QStringLiteral("/usr/bin");
    const QString file = m_wb.dialogs().openFile(spec);
    if (file.isEmpty()) return;
    m_store.setValue(QString::fromLatin1(slot.path), file);
    const QString name = QString::fromLatin1(slot.name);
    // A name already entered is kept. An empty one is filled from the file: /usr/bin/foo gives
    // foo, /opt/tool.sh gives tool.sh with its extension.
    if (m_store.stringValue(name).isEmpty()) m_store.setValue(name, QFileInfo(file).fileName());
}

// Each setValue() takes effect at once, so the next browser finds the row taken: with three rows
// and the first one named, two finds go to rows two and three and a further one is dropped. Only
// the name marks a row as used, so a path without a name is overwritten. The row's check box is
// not touched.
void SettingsDialog::searchBrowsers() {
    for (const BrowserSearch::Found& b : BrowserSearch::find()) {
        // The first row without a name takes it.
        for (const SettingsTable::ProgramSlot& slot : SettingsTable::browsers()) {
            const QString name = QString::fromLatin1(slot.name);
            if (!m_store.stringValue(name).isEmpty()) continue;
            m_store.setValue(name, b.name);
            m_store.setValue(QString::fromLatin1(slot.path), b.path);
            break;
        }
    }
    // Logged once per search, also when nothing was found or no row was free.
    m_wb.history().append(QStringLiteral("Поиск программ-браузеров"));
}

QWidget* SettingsDialog::buildPagePersonal() {
    auto* page = new QWidget(m_pages);
    page->setObjectName(QStringLiteral("OptionsPagePersonal"));
    auto* v = new QVBoxLayout(page);
    auto* box = new QGroupBox(QStringLiteral("Ваши личные данные"), page);
    auto* g = new QGridLayout(box);
    g->addWidget(new QLabel(QStringLiteral("Имя:"), box), 0, 0);
    g->addWidget(edit("EditName", box), 0, 1);
    g->addWidget(new QLabel(QStringLiteral("E-mail:"), box), 1, 0);
    g->addWidget(edit("EditEMail", box), 1, 1);
    v->addWidget(box);
    v->addStretch(1);
    return page;
}
