// The settings dialog: its frame, navigation, "OK", "Отмена", the reset and the accessors the
// rest of the program reads.
#include "settings/SettingsDialog.h"
#include "core/FileList.h"
#include "core/CommandRegistry.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "platform/Registry.h"
#include "core/Icons.h"
#include "core/BalloonHint.h"
#include "core/ColorButton.h"
#include "core/LinkButton.h"
#include "settings/MainItems.h"
#include "settings/SettingsTable.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QPainter>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const char* const kPageNames[] = {"Основные", "Редактор", "Подсветка синтакиса", "Оформление", "Система",
                                  "Программы", "Интеграция", "Личные данные", "Плагины"};
const char* const kPageIcons[] = {"preferences-system", "accessories-text-editor", "format-text-bold",
                                  "preferences-desktop-theme", "computer", "applications-other",
                                  "preferences-desktop", "system-users", "applications-system"};

// The header of the page: a left-to-right gradient under white bold text, painted by hand so
// that no style sheet is polished while the dialog is built.
class TitlePanel : public QLabel {
public:
    TitlePanel(const QString& text, QWidget* parent) : QLabel(text, parent) {
        QFont f(QStringLiteral("Tahoma"));
        f.setPixelSize(13);
        f.setBold(true);
        setFont(f);
        QPalette pal = palette();
        pal.setColor(QPalette::WindowText, Qt::white);
        setPalette(pal);
    }

protected:
    void paintEvent(QPaintEvent* e) override {
        {
            QPainter p(this);
            QLinearGradient g(0, 0, width(), 0);
            g.setColorAt(0, Colors::toQColor(16758639));
            g.setColorAt(1, Colors::toQColor(16744448));
            p.fillRect(rect(), g);
        }
        QLabel::paintEvent(e);
    }
};
} // namespace

SettingsDialog::SettingsDialog(Workbench& wb) : QDialog(nullptr), m_wb(wb), m_fontDialogFont(QStringLiteral("Courier New")) {
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Настройки"));
    // Fixed single border with the system-menu button only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setModal(false);
    // An open settings window must not keep the program alive once the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(599, 438);

    m_balloon = new BalloonHint(this);
    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("Timer1"));
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &SettingsDialog::copyPreviewColors);

    buildFrame();
    connectEditorSwitches();
    m_timer->start();
    if (QScreen* s = screen()) move(s->availableGeometry().center() - rect().center());
}

SettingsDialog::~SettingsDialog() = default;

QCheckBox* SettingsDialog::checkBox(const char* name, const QString& caption, bool checked, QWidget* parent) {
    auto* c = reg(new QCheckBox(caption, parent), QString::fromLatin1(name));
    c->setChecked(checked);
    return c;
}

QLineEdit* SettingsDialog::edit(const char* name, QWidget* parent, bool enabled) {
    auto* e = reg(new QLineEdit(parent), QString::fromLatin1(name));
    e->setEnabled(enabled);
    return e;
}

void SettingsDialog::buildFrame() {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->setSpacing(6);

    m_tree = reg(new QTreeWidget(this), QStringLiteral("JvTreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setRootIsDecorated(false);
    m_tree->setFixedWidth(161);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_tree->setMouseTracking(true); // hot tracking
    // The node icons are set when the dialog is first shown.
    for (int i = 0; i < 9; ++i) new QTreeWidgetItem(m_tree, {QString::fromUtf8(kPageNames[i])});
    grid->addWidget(m_tree, 0, 0, 2, 1);

    m_title = reg(new TitlePanel(QStringLiteral(" Редактор"), this), QStringLiteral("TitlePanel"));
    m_title->setFixedHeight(30);
    grid->addWidget(m_title, 0, 1);

    // The pages without tabs of their own: the tree switches them. Each page is built inside
    // the stack, so its widgets take the dialog's font as they are made rather than through a
    // font change sent to all of them when the page is added.
    m_pages = reg(new QStackedWidget(this), QStringLiteral("PageControl1"));
    m_pages->setFixedSize(417, 353);
    QWidget* pages[] = {buildPageBasic(),   buildPageEditor(),       buildPageSyntax(),
                        buildPageLook(),    buildPageSystem(),       buildPagePrograms(),
                        buildPageIntegration(), buildPagePersonal(), buildPagePlugins()};
    for (int i = 0; i < 9; ++i) {
        pages[i]->setWindowTitle(QString::fromUtf8(kPageNames[i]));
        m_pages->addWidget(pages[i]);
    }
    grid->addWidget(m_pages, 1, 1);

    auto* bottom = new QHBoxLayout;
    auto* reset = reg(new LinkButton(QStringLiteral("Label8"), QStringLiteral("По умолчанию"), true, this),
                      QStringLiteral("Label8"));
    reset->setToolTip(QStringLiteral("Вернуть все настройки в исходные значения"));
    connect(reset, &QPushButton::clicked, this, &SettingsDialog::resetToDefaults);
    bottom->addWidget(reset);
    bottom->addStretch(1);
    auto* ok = reg(new QPushButton(QStringLiteral("OK"), this), QStringLiteral("PDJXPButton2"));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &SettingsDialog::acceptSettings);
    auto* cancel = reg(new QPushButton(QStringLiteral("Отмена"), this), QStringLiteral("PDJXPButton1"));
    connect(cancel, &QPushButton::clicked, this, &SettingsDialog::cancelSettings);
    bottom->addWidget(ok);
    bottom->addWidget(cancel);
    grid->addLayout(bottom, 2, 0, 1, 2);

    connect(m_tree, &QTreeWidget::currentItemChanged, this, [this](QTreeWidgetItem* item) {
        if (!item) return;
        const int index = m_tree->indexOfTopLevelItem(item);
        if (index >= 0) m_pages->setCurrentIndex(index);
        m_title->setText(QLatin1Char(' ') + item->text(0));
    });
    connect(m_pages, &QStackedWidget::currentChanged, this, [this](int index) {
        if (index == 2 && m_preview) {
            // Repaint the preview with the colours it has now.
            m_preview->beginUpdate();
            m_preview->endUpdate();
        }
    });
}

void SettingsDialog::selectPage(int index) {
    if (index < 0 || index >= m_tree->topLevelItemCount()) return;
    m_tree->setCurrentItem(m_tree->topLevelItem(index));
}

// --- SettingsView

bool SettingsDialog::boolOf(const QString& control) const {
    auto* b = qobject_cast<QAbstractButton*>(m_controls.value(control));
    return b && b->isChecked();
}

QString SettingsDialog::textOf(const QString& control) const {
    QObject* o = m_controls.value(control);
    if (auto* e = qobject_cast<QLineEdit*>(o)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(o)) return c->currentText();
    return {};
}

void SettingsDialog::setText(const QString& control, const QString& text) {
    QObject* o = m_controls.value(control);
    if (auto* e = qobject_cast<QLineEdit*>(o)) e->setText(text);
    else if (auto* c = qobject_cast<QComboBox*>(o)) c->setEditText(text);
}

bool SettingsDialog::wizardMode() const { return boolOf(QStringLiteral("CheckBox4")); }
bool SettingsDialog::closeQuery() const { return boolOf(QStringLiteral("CheckBox5")); }
bool SettingsDialog::askPageName() const { return boolOf(QStringLiteral("CheckBox6")); }
bool SettingsDialog::dragDropOpens() const { return boolOf(QStringLiteral("CheckBox8")); }
bool SettingsDialog::startWithWizard() const { return boolOf(QStringLiteral("CheckBox25")); }
bool SettingsDialog::wizardAfterOpen() const { return boolOf(QStringLiteral("CheckBox26")); }
bool SettingsDialog::syntaxEnabled() const { return boolOf(QStringLiteral("CheckBox1")); }
bool SettingsDialog::setSyntaxEnabled(bool on) {
    // A change runs the highlighting switch, as a click on the box does.
    if (auto* c = ctl<QCheckBox>("CheckBox1")) c->setChecked(on);
    return true;
}
bool SettingsDialog::pluginsEnabled() const { return boolOf(QStringLiteral("CheckBox36")); }
QString SettingsDialog::pagesMask() const { return textOf(QStringLiteral("Edit1")); }
QString SettingsDialog::userMask() const { return textOf(QStringLiteral("Edit2")); }
QString SettingsDialog::userDir() const { return textOf(QStringLiteral("UserDirEdit")); }
QString SettingsDialog::userName() const { return textOf(QStringLiteral("EditName")); }
QString SettingsDialog::userEMail() const { return textOf(QStringLiteral("EditEMail")); }
bool SettingsDialog::utilitiesEnabled() const { return boolOf(QStringLiteral("CheckBox31")); }
QString SettingsDialog::editorFontName() const { return textOf(QStringLiteral("FontComboBox1")); }

QLineEdit* SettingsDialog::programEdit(bool browser, int row, bool path) const {
    if (row < 1 || row > 4) return nullptr;
    const int n = (browser ? 11 : 3) + (row - 1) * 2 + (path ? 1 : 0);
    return qobject_cast<QLineEdit*>(m_controls.value(QStringLiteral("Edit%1").arg(n)));
}

QString SettingsDialog::utilityName(int slot) const {
    QLineEdit* e = programEdit(false, slot, false);
    return e ? e->text() : QString();
}
QString SettingsDialog::utilityPath(int slot) const {
    QLineEdit* e = programEdit(false, slot, true);
    return e ? e->text() : QString();
}
QString SettingsDialog::browserName(int slot) const {
    QLineEdit* e = programEdit(true, slot, false);
    return e ? e->text() : QString();
}
QString SettingsDialog::browserPath(int slot) const {
    QLineEdit* e = programEdit(true, slot, true);
    return e ? e->text() : QString();
}
bool SettingsDialog::utilityEnabled(int slot) const {
    return slot >= 1 && slot <= 4 && boolOf(QStringLiteral("CheckBox%1").arg(26 + slot));
}
bool SettingsDialog::browserEnabled(int slot) const {
    return slot >= 1 && slot <= 4 && boolOf(QStringLiteral("CheckBox%1").arg(31 + slot));
}

bool SettingsDialog::setSyntaxType(const QString& text) {
    // Set by the program: the language choice runs only on a change by the user.
    if (auto* c = ctl<QComboBox>("ComboBox1")) c->setEditText(text);
    return true;
}

QString SettingsDialog::syntaxType() const { return textOf(QStringLiteral("ComboBox1")); }

bool SettingsDialog::showOptions(const QString& page) {
    for (int i = 0; i < 9 && !page.isEmpty(); ++i)
        if (page == QString::fromUtf8(kPageNames[i])) selectPage(i);
    show();
    raise();
    activateWindow();
    return true;
}

// --- showing, OK, Cancel

void SettingsDialog::showEvent(QShowEvent* e) {
    if (!m_iconsSet) {
        m_iconsSet = true;
        for (int i = 0; i < 9; ++i) m_tree->topLevelItem(i)->setIcon(0, Icons::get(QString::fromLatin1(kPageIcons[i])));
        // Font metrics are resolved now rather than while the dialog is built at start-up.
        if (auto* d = ctl<QLabel>("labDescription")) d->setMinimumHeight(3 * d->fontMetrics().lineSpacing());
    }
    // Ticked means several copies may run, so the stored flag is the opposite.
    if (auto* one = ctl<QCheckBox>("OneCopy")) one->setChecked(!InstanceKey::allowOneCopy());
    QDialog::showEvent(e);
}

void SettingsDialog::showSettingsReview() {
    showOptions(QString());
    m_wb.history().append(QStringLiteral("Просмотр настроек"));
}

void SettingsDialog::applyListsAndCaptions() {
    if (auto* pages = qobject_cast<QListWidget*>(m_wb.widget(QStringLiteral("PagesListBox"))))
        FileList::setMask(pages, pagesMask());
    if (auto* user = qobject_cast<QListWidget*>(m_wb.widget(QStringLiteral("UserListBox")))) {
        user->setProperty("mask", userMask());
        FileList::setFolder(user, AppPaths::fromWindowsPath(userDir()));
    }
}

void SettingsDialog::applyCaptions() {
    for (int i = 1; i <= 4; ++i) {
        if (QAction* u = MainItems::action(m_wb, QStringLiteral("u%1").arg(i))) u->setText(utilityName(i));
        if (QAction* b = MainItems::action(m_wb, QStringLiteral("b%1").arg(i))) b->setText(browserName(i));
    }
}

void SettingsDialog::acceptSettings() {
    applyListsAndCaptions();
    applyCaptions();
    if (auto* one = ctl<QCheckBox>("OneCopy")) InstanceKey::setAllowOneCopy(!one->isChecked());
    // The shell and shortcut registrations belong to the integration page.
    m_wb.commands().run(QStringLiteral("ApplyShellIntegration"));
    m_wb.history().append(QStringLiteral("Применение настроек"));
    hide();
}

void SettingsDialog::cancelSettings() {
    m_wb.history().append(QStringLiteral("Закрытие окна настроек"));
    hide();
}

void SettingsDialog::resetToDefaults() {
    using namespace SettingsTable;
    m_wb.history().append(QStringLiteral("Возврат настроек в исходные значения"));

    if (QAction* ro = MainItems::action(m_wb, QStringLiteral("Readonly1")); ro && ro->isChecked()) {
        ro->setChecked(false);
        m_wb.commands().run(QStringLiteral("Readonly1Click"));
    }
    for (const char* w : {"ToolBar1", "JvToolBar2", "JvPanel1", "StatusBar1"})
        MainItems::setShown(m_wb, QString::fromLatin1(w), true);
    for (const char* a : {"vistoolbar1", "HTML2", "viscomp", "visstatusbar1", "StandPM"})
        MainItems::setChecked(m_wb, QString::fromLatin1(a), true);
    MainItems::setChecked(m_wb, QStringLiteral("SysPM"), false);

    for (const Row& r : rows()) {
        const bool def = QByteArray(r.def) == "1";
        if (r.type == Type::Bool && r.holder == Holder::Control) placeBool(QString::fromLatin1(r.holderName), def);
        if (r.holder == Holder::ListItem)
            if (auto* list = ctl<QListWidget>("CheckListBox1"); list && r.index < list->count())
                list->item(r.index)->setCheckState(def ? Qt::Checked : Qt::Unchecked);
    }

    setText(QStringLiteral("FontComboBox1"), QStringLiteral("Courier New"));
    m_wb.editor().setFontName(QStringLiteral("Courier New"));

    for (const Row& r : rows())
        if (r.type == Type::Colour)
            if (auto* b = qobject_cast<ColorButton*>(m_controls.value(QString::fromLatin1(r.holderName))))
                b->setColor(Colors::TColor(QByteArray(r.def).toLongLong()));

    setText(QStringLiteral("ComboBox1"), QStringLiteral("HTML"));
    setText(QStringLiteral("Edit1"), QStringLiteral("*.html;*.htm;*.hta"));
    setText(QStringLiteral("Edit2"), QStringLiteral("*.*"));
    for (int i = 3; i <= 18; ++i) setText(QStringLiteral("Edit%1").arg(i), QString());
    setText(QStringLiteral("EditEMail"), QString());
    setText(QStringLiteral("EditName"), QStringLiteral("Пользователь"));

    const QString dir = SettingsView::userDir();
    setText(QStringLiteral("UserDirEdit"), dir);
    if (auto* user = qobject_cast<QListWidget*>(m_wb.widget(QStringLiteral("UserListBox"))))
        FileList::setFolder(user, dir);

    m_wb.commands().run(QStringLiteral("UndoShellIntegration"));
}
