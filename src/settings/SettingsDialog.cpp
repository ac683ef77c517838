// The settings dialog: its frame, navigation, "OK", "Отмена" and the reset.
#include "settings/SettingsDialog.h"
#include "core/BalloonHint.h"
#include "core/ColorButton.h"
#include "core/CommandRegistry.h"
#include "core/DeferredFont.h"
#include "core/FileList.h"
#include "core/HistoryLog.h"
#include "core/Icons.h"
#include "core/LinkButton.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "platform/Registry.h"
#include "settings/MainItems.h"
#include "settings/SettingsBinding.h"
#include "settings/SettingsStore.h"

#include <QAction>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QTimer>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const char* const kPageNames[] = {"Основные",  "Редактор",   "Подсветка синтакиса", "Оформление", "Система",
                                  "Программы", "Интеграция", "Личные данные",       "Плагины"};
const char* const kPageIcons[] = {
    "preferences-system", "accessories-text-editor", "format-text-bold",    "preferences-desktop-theme",
    "computer",           "applications-other",      "preferences-desktop", "system-users",
    "applications-system"};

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

SettingsDialog::SettingsDialog(Workbench& wb, SettingsStore& store)
    : QDialog(nullptr), m_wb(wb), m_store(store), m_fontDialogFont(QStringLiteral("Courier New")) {
    setObjectName(QStringLiteral("Options"));
    setWindowTitle(QStringLiteral("Настройки"));
    // Fixed single border with the system-menu button only.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setModal(false);
    // An open settings window must not keep the program alive once the main window closed.
    setAttribute(Qt::WA_QuitOnClose, false);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    // Made at every start but seldom shown: the font loads when it is.
    new DeferredFont(this, f);
    setFixedSize(599, 438);

    m_binding = new SettingsBinding(m_wb, m_store, this);
    connect(&m_store, &SettingsStore::optionsRequested, this, &SettingsDialog::showOptions);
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

void SettingsDialog::bindControl(QObject* control) {
    m_binding->bind(control);
}

Colors::TColor SettingsDialog::storedColor(const char* control) const {
    const SettingsTable::Row* r = SettingsTable::rowOfControl(QString::fromLatin1(control));
    return r ? m_store.intValue(QString::fromLatin1(r->key)) : Colors::clBlack;
}

QCheckBox* SettingsDialog::checkBox(const char* name, const QString& caption, QWidget* parent) {
    return reg(new QCheckBox(caption, parent), QString::fromLatin1(name));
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
    for (int i = 0; i < 9; ++i)
        new QTreeWidgetItem(m_tree, {QString::fromUtf8(kPageNames[i])});
    grid->addWidget(m_tree, 0, 0, 2, 1);

    m_title = reg(new TitlePanel(QStringLiteral(" Редактор"), this), QStringLiteral("TitlePanel"));
    m_title->setFixedHeight(30);
    grid->addWidget(m_title, 0, 1);

    // The pages without tabs of their own: the tree switches them. Each page is built inside
    // the stack, so its widgets take the dialog's font as they are made rather than through a
    // font change sent to all of them when the page is added.
    m_pages = reg(new QStackedWidget(this), QStringLiteral("PageControl1"));
    m_pages->setFixedSize(417, 353);
    QWidget* pages[] = {buildPageBasic(),       buildPageEditor(),   buildPageSyntax(),
                        buildPageLook(),        buildPageSystem(),   buildPagePrograms(),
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
        if (index == 2 && preview()) {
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

int SettingsDialog::schemeIndex() const {
    return m_store.intValue(QStringLiteral("Scheme"));
}

void SettingsDialog::showOptions(const QString& page) {
    for (int i = 0; i < 9 && !page.isEmpty(); ++i)
        if (page == QString::fromUtf8(kPageNames[i])) selectPage(i);
    show();
    raise();
    activateWindow();
}

// --- showing, OK, Cancel

void SettingsDialog::showEvent(QShowEvent* e) {
    if (!m_iconsSet) {
        m_iconsSet = true;
        for (int i = 0; i < 9; ++i)
            m_tree->topLevelItem(i)->setIcon(0, Icons::get(QString::fromLatin1(kPageIcons[i])));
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
        FileList::setMask(pages, m_store.pagesMask());
    if (auto* user = qobject_cast<QListWidget*>(m_wb.widget(QStringLiteral("UserListBox")))) {
        user->setProperty("mask", m_store.userMask());
        FileList::setFolder(user, AppPaths::fromWindowsPath(m_store.userDir()));
    }
}

void SettingsDialog::applyCaptions() {
    for (const auto* block : {&SettingsTable::utilities(), &SettingsTable::browsers()})
        for (const SettingsTable::ProgramSlot& slot : *block)
            if (QAction* item = MainItems::action(m_wb, QString::fromLatin1(slot.item)))
                item->setText(m_store.stringValue(QString::fromLatin1(slot.name)));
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
    // Every control that changes acts on it, as at load; the main-window items take their
    // defaults whether or not they changed.
    m_store.reset([this](const Row& r, bool changed) {
        if (r.holder == Holder::MainVisible || r.holder == Holder::MainCheck) m_binding->applyToMainItem(r);
        if (r.after == After::ReadOnly && changed) m_wb.commands().run(QStringLiteral("Readonly1Click"));
        if (r.after == After::Font) m_wb.editor().setFontName(m_store.editorFontName());
    });
    if (auto* user = qobject_cast<QListWidget*>(m_wb.widget(QStringLiteral("UserListBox"))))
        FileList::setFolder(user, m_store.userDir());

    m_wb.commands().run(QStringLiteral("UndoShellIntegration"));
}
