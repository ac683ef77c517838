/*
 * Previews built-in and user templates in one reused dialog and turns the chosen one into the new
 * document. run builds the controls once, refills the user list and then shows the dialog.
 * Choosing an item leads through previewBuiltIn or previewUserTemplate to loadSource, which fills
 * the source view and records the path in m_sourceFile. create hands that path to the
 * replaceDocument hook, so what is created follows the last successful preview. m_shownItem
 * remembers the item on display, so that it is not loaded twice.
 */
#include "content/TemplateDialog.h"
#include "content/ContentFolders.h"
#include "core/BrowserSurface.h"
#include "core/Icons.h"
#include "core/Workbench.h"
#include "documents/DocumentFile.h"
#include "insert/dialogs/DialogFrame.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <Qsci/qsciscintilla.h>

using Highlighter = EditorSurface::Highlighter;

namespace {

// The built-in templates: a category node with its highlighting, then its children with the
// file each loads from DataDir "WPages". A row without a file is a category.
struct BuiltIn {
    // UTF-8 text that is both the label in the tree and the key builtInFor searches by, so no two
    // rows may share it.
    const char* text;
    const char* file;
    Highlighter highlighter;
};

// The order matters: build hangs each row with a file under the last category before it, so a
// category has to come ahead of its files.
const BuiltIn kBuiltIns[] = {
    {"HTML", nullptr, Highlighter::HTML},
    {"Стандартная страница", "HTMLStandart.html", Highlighter::HTML},
    {"Минимальная разметка страницы", "HTMLMinimal.html", Highlighter::HTML},
    {"Полная разметка страницы", "HTMLFull.html", Highlighter::HTML},
    {"PHP", nullptr, Highlighter::PHP},
    {"Простой скрипт PHP", "PHP.php", Highlighter::PHP},
    {"CSS", nullptr, Highlighter::CSharp}, // the highlighter CSS files get
    {"Простой файл CSS", "CSSFile.css", Highlighter::CSharp},
    {"JavaScript", nullptr, Highlighter::JScript},
    {"Простой скрипт", "Script.js", Highlighter::JScript},
    {"Контейнер скрипта", "Script2.js", Highlighter::JScript},
};

// Returns a pointer into the static table, valid for the whole run, or null when no row has this
// text.
const BuiltIn* builtInFor(const QString& text) {
    for (const BuiltIn& b : kBuiltIns)
        if (text == QString::fromUtf8(b.text)) return &b;
    return nullptr;
}

// These two must match the order in which build adds the preview tabs: browser first, code second.
constexpr int kBrowserTab = 0;
constexpr int kCodeTab = 1;

} // namespace

TemplateDialog::TemplateDialog(Workbench& wb, QWidget* owner, const QStringList& userFolders,
                               const QString& userMask)
    : QDialog(owner), m_wb(wb), m_userFolders(userFolders), m_userMask(userMask) {
    DialogFrame::setUp(this, QStringLiteral("NewForTemplateF"), QStringLiteral("Создание по шаблону"));
}

// Makes the controls once; later calls return at the flag. The preview methods and create use
// m_source without a check, so they may run only after this.
void TemplateDialog::build() {
    if (m_built) return;
    m_built = true;
    auto* v = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    v->addLayout(row, 1);

    m_lists = new QTabWidget(this);
    m_lists->setObjectName(QStringLiteral("JvPageControl2"));
    m_tree = new QTreeWidget;
    m_tree->setObjectName(QStringLiteral("JvTreeView1"));
    m_tree->setHeaderHidden(true);
    m_tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    QTreeWidgetItem* category = nullptr;
    for (const BuiltIn& b : kBuiltIns) {
        const QString text = QString::fromUtf8(b.text);
        if (!b.file) {
            category = new QTreeWidgetItem(m_tree, {text});
            category->setIcon(0, Icons::get(QStringLiteral("folder")));
            category->setExpanded(true);
        } else {
            auto* child = new QTreeWidgetItem(category, {text});
            child->setIcon(0, Icons::get(QStringLiteral("text-x-generic")));
        }
    }
    auto* systemPage = new QWidget;
    systemPage->setObjectName(QStringLiteral("TabSheet3"));
    (new QVBoxLayout(systemPage))->addWidget(m_tree);
    m_lists->addTab(systemPage, QStringLiteral("Системные"));

    m_userList = new QListWidget;
    m_userList->setObjectName(QStringLiteral("UserListBox"));
    auto* userPage = new QWidget;
    userPage->setObjectName(QStringLiteral("TabSheet4"));
    (new QVBoxLayout(userPage))->addWidget(m_userList);
    m_lists->addTab(userPage, QStringLiteral("Пользовательские"));
    m_lists->setFixedWidth(270);
    row->addWidget(m_lists);

    m_previews = new QTabWidget(this);
    m_previews->setObjectName(QStringLiteral("JvPageControl1"));
    auto* browserPage = new QWidget;
    browserPage->setObjectName(QStringLiteral("TabSheet1"));
    // The layout is kept because the browser is added to it later, when showBrowserPreview makes
    // it.
    m_browserPage = new QVBoxLayout(browserPage);
    m_browserPage->setContentsMargins(0, 0, 0, 0);
    m_previews->addTab(browserPage, QStringLiteral("Браузер"));
    auto* codePage = new QWidget;
    codePage->setObjectName(QStringLiteral("TabSheet2"));
    auto* codeLayout = new QVBoxLayout(codePage);
    codeLayout->setContentsMargins(0, 0, 0, 0);
    m_source = new EditorSurface(codePage, QStringLiteral("JvHLEditor1"), false);
    m_source->setFontName(QStringLiteral("Courier New"));
    m_source->setRightMarginVisible(false);
    m_source->widget()->setMarginWidth(0, 0); // no gutter
    m_source->setReadOnly(true);
    codeLayout->addWidget(m_source->widget());
    m_previews->addTab(codePage, QStringLiteral("Код"));
    m_previews->setMinimumSize(520, 380);
    row->addWidget(m_previews, 1);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    QPushButton* createButton =
        DialogFrame::button(this, QStringLiteral("Button2"), QStringLiteral("Создать"), true);
    QPushButton* cancel = DialogFrame::button(this, QStringLiteral("Button1"), QStringLiteral("Отмена"));
    buttons->addWidget(createButton);
    buttons->addWidget(cancel);
    v->addLayout(buttons);

    // A click previews, and so does moving through the items with the keys.
    auto builtIn = [this](QTreeWidgetItem* item) {
        // One click can emit both signals connected below. The first loads the item and stores it
        // in m_shownItem, so the second finds it already shown. The item is null when the current
        // item goes away.
        if (item && item != m_shownItem) previewBuiltIn(item);
    };
    connect(m_tree, &QTreeWidget::itemClicked, this, builtIn);
    connect(m_tree, &QTreeWidget::currentItemChanged, this, builtIn);
    auto user = [this](QListWidgetItem* item) {
        // previewUserTemplate knows just a path and resets m_shownItem, so the item is stored
        // here, after it has succeeded.
        if (item && item != m_shownItem && previewUserTemplate(item->data(Qt::UserRole).toString()))
            m_shownItem = item;
    };
    connect(m_userList, &QListWidget::itemClicked, this, user);
    connect(m_userList, &QListWidget::currentItemChanged, this, user);
    // Connected before the code tab is chosen below; that change has index 1 and is ignored, so
    // opening the dialog does not make the browser.
    connect(m_previews, &QTabWidget::currentChanged, this, [this](int index) {
        if (index == kBrowserTab) showBrowserPreview();
    });
    connect(createButton, &QPushButton::clicked, this, &TemplateDialog::create);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // The code and the built-in templates show first.
    m_previews->setCurrentIndex(kCodeTab);
    m_lists->setCurrentIndex(0);
    DialogFrame::fixToLayout(this);
    DialogFrame::centreOnScreen(this);
}

void TemplateDialog::fillUserList() {
    // The folders are the start-up ones; what they hold is read at each opening, so a template
    // saved since shows.
    const QString current = m_userList->currentItem() ? m_userList->currentItem()->text() : QString();
    // Clearing the list and restoring the current item would otherwise emit currentItemChanged and
    // load a preview while the list is being filled.
    QSignalBlocker block(m_userList);
    m_userList->clear();
    // The old list items are deleted by now. A new item could get the same address and would then
    // be taken for the one already shown.
    m_shownItem = nullptr;
    for (const QString& path : ContentFolders::files(m_userFolders, m_userMask)) {
        auto* item = new QListWidgetItem(QFileInfo(path).fileName(), m_userList);
        item->setData(Qt::UserRole, path);
        item->setToolTip(QDir::toNativeSeparators(path));
        // The choice is restored by file name, not by path: if two folders both hold "page.html",
        // the later one in the list becomes current.
        if (item->text() == current) m_userList->setCurrentItem(item);
    }
}

void TemplateDialog::run() {
    build();
    fillUserList();
    m_wb.dialogs().exec(this);
}

// Reads into a local document first, so a failed read leaves the source view and m_sourceFile as
// they were, still belonging together.
bool TemplateDialog::loadSource(const QString& path) {
    LoadedDocument doc;
    QString error;
    if (!DocumentFile::read(path, &doc, &error)) {
        m_wb.dialogs().message(error, Dialogs::Icon::Error, QStringLiteral("Ошибка"));
        return false;
    }
    // Only LF is kept as such; a file with any other line end is shown with CR LF.
    m_source->setLineEnd(doc.format.lineEnd == Codec::LineEnd::Lf ? EditorSurface::LineEnd::Lf
                                                                  : EditorSurface::LineEnd::CrLf);
    // Text that is available as UTF-8 goes in as bytes; otherwise, and for an empty file, the
    // decoded string is used.
    if (!doc.utf8.isEmpty())
        m_source->setTextUtf8(doc.utf8);
    else
        m_source->setText(doc.text);
    m_sourceFile = path;
    return true;
}

// Finds the table row by the item's text. "Простой файл CSS" gives WPages/CSSFile.css with the
// CSharp highlighter; a category empties the source view but still sets its highlighter.
void TemplateDialog::previewBuiltIn(QTreeWidgetItem* item) {
    if (!item) return;
    const BuiltIn* b = builtInFor(item->text(0));
    if (!b) return;
    if (!b->file) {
        m_source->setText(QString());
        // create prefers this path to the text in the view, so leaving it set would make a
        // document from the template previewed before.
        m_sourceFile.clear();
    } else if (!loadSource(AppPaths::dataFile(QStringLiteral("WPages/") + QString::fromUtf8(b->file)))) {
        return; // the preview and its highlighting stay as they were
    }
    m_source->setHighlighter(b->highlighter);
    m_shownItem = item;
}

bool TemplateDialog::previewUserTemplate(const QString& path) {
    if (path.isEmpty() || !loadSource(path)) return false;
    m_shownItem = nullptr;
    m_source->setHighlighter(Highlighter::HTML); // whatever the file's type
    // Just noted for now; a page is loaded in the browser only when its tab is in view.
    m_browserPending = path;
    // With the browser tab already in front no currentChanged will come, so the page has to be
    // loaded from here.
    if (m_previews->currentIndex() == kBrowserTab) showBrowserPreview();
    return true;
}

// Makes the browser on first use, then loads the pending address once. Clearing it means that
// switching between the tabs does not load the same page again.
void TemplateDialog::showBrowserPreview() {
    if (!m_browser) {
        m_browser = new BrowserSurface(QStringLiteral("EmbeddedWB1"), QStringLiteral("EmbeddedWB1Address"),
                                       BrowserSurface::Agent::Default, m_previews->widget(kBrowserTab));
        m_browser->addressBox()->hide();
        m_browserPage->addWidget(m_browser);
    }
    if (m_browserPending.isEmpty()) return;
    m_browser->navigate(m_browserPending);
    m_browserPending.clear();
}

// Passes on a name without extension and the previewed file's path; the source view's lines are
// used only if there is text but no path.
void TemplateDialog::create() {
    Workbench::Replacement r;
    r.name = newDocumentName();
    // Taken from the file itself, so a UTF-8 template stays UTF-8; nothing previewed (or a
    // category) gives an empty document.
    r.file = m_sourceFile;
    if (r.file.isEmpty() && m_source->length() > 0) r.lines = m_source->lines();
    // Cancel in the save prompt (or a template that went away) leaves the dialog open.
    if (!m_wb.hooks().replaceDocument || !m_wb.hooks().replaceDocument(r)) return;
    // Set only after the replacement went through, so a refused one leaves the current document's
    // highlighting alone. It carries over the template's highlighter, such as JScript for
    // Script.js.
    m_wb.editor().setHighlighter(m_source->highlighter());
    accept();
}
