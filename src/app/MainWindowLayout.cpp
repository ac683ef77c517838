// The widgets of the main window, as laid out at design time.
#include "app/CaptionPanel.h"
#include "app/MainWindow.h"
#include "core/DeferredFont.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "platform/Dialogs.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QSplitter>
#include <QStatusBar>
#include <QTabWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeView>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

namespace {
// A status-bar panel of a design width.
class StatusPanel : public QLabel {
public:
    // A squeezable panel (the file name) gives way first when the bar is narrow; the others keep
    // room for their text.
    StatusPanel(int width, bool squeezable, QWidget* parent)
        : QLabel(parent), m_width(width), m_squeezable(squeezable) {}
    // The design width, or the text's when it is wider ("Только чтение" in a larger font).
    QSize sizeHint() const override {
        // A panel designed 75 wide whose text needs 90 asks for 90; a shorter text still gets 75.
        const QSize text = QLabel::sizeHint();
        return {std::max(m_width, text.width()), text.height()};
    }
    QSize minimumSizeHint() const override {
        const QSize text = QLabel::minimumSizeHint();
        // 8 pixels let the layout shrink the file name almost to nothing before a fixed panel
        // loses any text.
        return {m_squeezable ? 8 : text.width(), text.height()};
    }

private:
    // In pixels; a lower bound for the preferred width, not for the minimum.
    int m_width;
    // Affects only the minimum width, so with enough room both kinds of panel look alike.
    bool m_squeezable;
};

// Returns the same pointer with its own type, so a widget can be created and named in one
// expression. The names are not decoration: findWidget() looks widgets up by them.
template <class W> W* named(W* w, const char* name) {
    w->setObjectName(QString::fromLatin1(name));
    return w;
}

// Adds an empty page at the end of the tabs, so the order of the calls is the order of the tabs.
QWidget* page(QTabWidget* tabs, const char* name, const QString& caption) {
    auto* w = named(new QWidget(tabs), name);
    tabs->addTab(w, caption);
    return w;
}

// Installs the layout on the widget, which must not have one yet, and leaves no gap between or
// around its children.
QVBoxLayout* vbox(QWidget* w) {
    auto* l = new QVBoxLayout(w);
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(0);
    return l;
}

// Uniform sizes let the list measure one row and use the result for the others, which keeps long
// lists quick. Rows of different heights would be laid out wrongly.
QListWidget* fileList(QWidget* parent, const char* name) {
    auto* l = named(new QListWidget(parent), name);
    l->setUniformItemSizes(true);
    return l;
}
} // namespace

// Creates m_pages, m_status, the status panels and m_editor, and attaches the list widgets to the
// logs. The logs must exist already, and the menu and command steps that follow depend on these
// widgets.
void MainWindow::buildLayout() {
    // Size and position are only defaults; the constructor reads the saved window state later.
    resize(kDefaultSize);
    move(262, 234);

    // Tool bars in the cool bar at the top.
    auto* tb1 = named(new QToolBar(QStringLiteral("Панель инструментов"), this), "ToolBar1");
    auto* tb2 = named(new QToolBar(QStringLiteral("Панель HTML"), this), "JvToolBar2");
    auto* tbp = named(new QToolBar(QStringLiteral("Дополнительная панель"), this), "ToolBarPlugins");
    for (QToolBar* t : {tb1, tb2, tbp}) {
        t->setIconSize(QSize(16, 16));
        t->setFloatable(false);
        // Hides the bar's entry in Qt's own list of tool bars, so that list offers no way to
        // switch it.
        t->toggleViewAction()->setVisible(false);
        addToolBar(Qt::TopToolBarArea, t);
    }
    // Begins a second row at JvToolBar2. ToolBarPlugins was added after it and so shares that row.
    insertToolBarBreak(tb2);
    tbp->hide();
    // Without this a right click on the bars or the frame would open QMainWindow's built-in menu.
    setContextMenuPolicy(Qt::NoContextMenu);

    m_pages = named(new QTabWidget(this), "PageControl1");
    setCentralWidget(m_pages);
    auto* source = page(m_pages, "TabSheet1", QStringLiteral("Исходный код"));
    auto* preview = page(m_pages, "TabSheet2", QStringLiteral("Предварительный просмотр"));
    auto* textPage = page(m_pages, "TabSheet7", QStringLiteral("Текст"));
    // Connected after the pages were added, because the first added page becomes current and would
    // otherwise call onPageChanged() in the middle of building.
    connect(m_pages, &QTabWidget::currentChanged, this, &MainWindow::onPageChanged);

    m_status = named(new QStatusBar(this), "StatusBar1");
    setStatusBar(m_status);
    // The order is the panel number used by setStatusText(): 0 is the file name, 3 the caret
    // position, 4 the modified mark and 5 the editing mode.
    static const int widths[6] = {400, 100, 50, 75, 75, 75};
    for (int i = 0; i < 6; ++i) {
        // Only panel 0 may be squeezed.
        m_panels[i] = new StatusPanel(widths[i], i == 0, m_status);
        m_panels[i]->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
        m_status->addWidget(m_panels[i]);
    }
    m_panels[0]->setText(untitledName());

    // "Исходный код": component panel | editor area | library window.
    auto* srcLayout = new QHBoxLayout(source);
    srcLayout->setContentsMargins(0, 0, 0, 0);
    srcLayout->setSpacing(0);
    // An ordinary child of the page and not added to the window's tool bar areas, so it stays at
    // the left edge of the source page.
    auto* comp = named(new QToolBar(source), "JvPanel1");
    comp->setOrientation(Qt::Vertical);
    comp->setIconSize(QSize(16, 16));
    comp->setFixedWidth(33);
    srcLayout->addWidget(comp);
    // A splitter takes its children in the order they are created with it as parent. The editor
    // area gets index 0 and the library window index 1, and the sizes and collapse settings below
    // count on that.
    auto* split2 = named(new QSplitter(Qt::Horizontal, source), "Splitter2");
    srcLayout->addWidget(split2, 1);

    auto* editorArea = named(new QWidget(split2), "EditorArea");
    auto* areaLayout = vbox(editorArea);
    auto* toolsSplit = named(new QSplitter(Qt::Horizontal, editorArea), "ToolsSplitter");
    // Only this splitter stretches. The panels added below it have fixed heights, so opening one
    // takes its height from the editor.
    areaLayout->addWidget(toolsSplit, 1);

    // Tools window: tag inspector and file browser.
    auto* tools =
        new CaptionPanel(QStringLiteral("PanelTools"), QStringLiteral("Инструменты"),
                         QStringLiteral("JvNavPaneToolPanel2"), QStringLiteral("Закрыть"), toolsSplit);
    auto* toolTabs = named(new QTabWidget(tools), "PageControl3");
    tools->setContent(toolTabs);
    auto* inspector = page(toolTabs, "TabSheet10", QStringLiteral("Инспектор"));
    auto* inspLayout = vbox(inspector);
    auto* lang = named(new QComboBox(inspector), "JvComboBox1");
    lang->addItems({QStringLiteral("ASP"), QStringLiteral("CSS"), QStringLiteral("HTML"),
                    QStringLiteral("JavaScript"), QStringLiteral("PHP"), QStringLiteral("VBScript")});
    // The box is not editable, so the text has to be one of the items above or the selection would
    // not change.
    lang->setCurrentText(QStringLiteral("HTML"));
    inspLayout->addWidget(lang);
    auto* tagTree = named(new QTreeWidget(inspector), "JvTreeView1");
    tagTree->setHeaderHidden(true);
    inspLayout->addWidget(tagTree, 1);
    auto* browse = page(toolTabs, "TabSheet11", QStringLiteral("Обзор файлов"));
    auto* browseLayout = vbox(browse);
    browseLayout->addWidget(named(new QComboBox(browse), "JvDriveCombo1"));
    auto* fsplit = named(new QSplitter(Qt::Vertical, browse), "JvxSplitter1");
    browseLayout->addWidget(fsplit, 1);
    auto* dirs = named(new QTreeView(fsplit), "JvDirectoryListBox1");
    dirs->setHeaderHidden(true);
    auto* nav = named(new QTabWidget(fsplit), "JvNavigationPane1");
    auto* files = page(nav, "Pages1", QStringLiteral("Файлы"));
    auto* filesLayout = vbox(files);
    auto* mask = named(new QComboBox(files), "JvComboBox2");
    // Editable, so a mask that is not in the list can be typed; the box for images offers only its
    // items.
    mask->setEditable(true);
    mask->setToolTip(QStringLiteral("Фильтр файлов"));
    filesLayout->addWidget(mask);
    filesLayout->addWidget(fileList(files, "FileListBox1"), 1);
    auto* images = page(nav, "Images1", QStringLiteral("Изображения"));
    auto* imagesLayout = vbox(images);
    auto* imask = named(new QComboBox(images), "JvComboBox3");
    imask->setToolTip(QStringLiteral("Фильтр файлов"));
    imagesLayout->addWidget(imask);
    imagesLayout->addWidget(fileList(images, "FileListBox2"), 1);
    // Splitter sizes are shares: the available height is divided between directories and files in
    // about this proportion.
    fsplit->setSizes({234, 200});
    // Hidden until a command opens it; the splitter gives the space of a hidden child to its
    // neighbour.
    tools->hide();
    tools->setMinimumWidth(120);

    // Editor with the inline browser.
    auto* split3 = named(new QSplitter(Qt::Vertical, toolsSplit), "Splitter3");
    auto* browserPanel = named(new QWidget(split3), "Panel1");
    auto* inlineBar = named(new QToolBar(browserPanel), "JvToolBar3");
    inlineBar->setIconSize(QSize(16, 16));
    vbox(browserPanel)->addWidget(inlineBar);
    browserPanel->resize(434, 110);
    browserPanel->hide();
    m_editor = new EditorSurface(split3);
    // The editor can be made small but not dragged shut.
    split3->setCollapsible(1, false);
    split3->setSizes({110, 400});
    // The size the user drags the inline browser to is the one Window.ini keeps.
    connect(split3, &QSplitter::splitterMoved, browserPanel, [split3, browserPanel] {
        // A hidden panel has no size worth keeping, so a move of the handle must not overwrite the
        // stored one.
        if (browserPanel->isHidden()) return;
        // Only the dimension the splitter controls is stored. Dragging to a height of 150 sets
        // designHeight to 150 and leaves designWidth as it was, so each orientation keeps its own
        // size.
        if (split3->orientation() == Qt::Vertical)
            browserPanel->setProperty("designHeight", browserPanel->height());
        else
            browserPanel->setProperty("designWidth", browserPanel->width());
    });
    toolsSplit->setSizes({233, 500});
    // Index 1 is the splitter with the editor, which therefore cannot be collapsed by widening the
    // tools window.
    toolsSplit->setCollapsible(1, false);

    auto* infoTag =
        new CaptionPanel(QStringLiteral("PanelInfoTag"), QStringLiteral("  Справка по тегу"),
                         QStringLiteral("JvXPToolButton2"), QStringLiteral("Закрыть"), editorArea);
    auto* memoTag = named(new QPlainTextEdit(infoTag), "MemoTag");
    memoTag->setReadOnly(true);
    new DeferredFont(memoTag, QFont(QStringLiteral("Courier New")));
    infoTag->setContent(memoTag);
    infoTag->setFixedHeight(136);
    infoTag->hide();
    areaLayout->addWidget(infoTag);

    auto* links = new CaptionPanel(QStringLiteral("PanelLinks"), QStringLiteral("  Окно ссылок"),
                                   QStringLiteral("JvXPToolButton1"), QStringLiteral("Закрыть окно ссылок"),
                                   editorArea);
    links->setContent(named(new QListWidget(links), "LinksListBox"));
    links->setFixedHeight(71);
    links->hide();
    areaLayout->addWidget(links);

    auto* hist = new CaptionPanel(QStringLiteral("PanelHistory"), QStringLiteral("  История событий"),
                                  QStringLiteral("JvXPToolButton3"), QStringLiteral("Закрыть"), editorArea);
    auto* hlb = named(new QListWidget(hist), "HLB");
    hist->setContent(hlb);
    hist->setFixedHeight(86);
    hist->hide();
    areaLayout->addWidget(hist);
    // From here on the history has a list to show its lines in; it was created with none.
    m_history->setView(hlb);

    auto* err = new CaptionPanel(QStringLiteral("Panelerror"), QStringLiteral("  Консоль ошибок"),
                                 QStringLiteral("JvXPToolButton4"), QStringLiteral("Закрыть"), editorArea);
    auto* errList = named(new QListWidget(err), "ERRORLIST");
    err->setContent(errList);
    err->setFixedHeight(86);
    err->hide();
    areaLayout->addWidget(err);
    m_errors->setView(errList);
    // The error console is given its surrounding panel as well as the list, which the history log
    // is not.
    m_errors->setPanel(err);

    // Library window "Шаблоны".
    auto* lib = new CaptionPanel(QStringLiteral("PanelScripts"), QStringLiteral("Шаблоны"),
                                 QStringLiteral("JvNavPaneToolPanel1"), QStringLiteral("Закрыть"), split2);
    auto* libTabs = named(new QTabWidget(lib), "PageControl2");
    lib->setContent(libTabs);
    // The list is created with the tab widget as parent only for the moment; adding it to the
    // page's layout makes the page its parent. The same holds for the other lists of this window.
    vbox(page(libTabs, "TabSheet4", QStringLiteral("Страницы")))
        ->addWidget(fileList(libTabs, "PagesListBox"));
    auto* scripts = page(libTabs, "TabSheet3", QStringLiteral("Скрипты"));
    // A second set of tabs inside the scripts page, with the tabs at the bottom to set them apart
    // from the outer ones.
    auto* inner = named(new QTabWidget(scripts), "PageControl4");
    inner->setTabPosition(QTabWidget::South);
    vbox(scripts)->addWidget(inner);
    auto* byCat = named(new QTreeWidget(inner), "JvTreeView2");
    byCat->setHeaderHidden(true);
    vbox(page(inner, "TabSheet12", QStringLiteral("По категориям")))->addWidget(byCat);
    vbox(page(inner, "TabSheet13", QStringLiteral("Список")))->addWidget(fileList(inner, "ListBoxScripts"));
    vbox(page(libTabs, "TabSheet5", QStringLiteral("JavaScript")))
        ->addWidget(fileList(libTabs, "JavaScriptListBox"));
    vbox(page(libTabs, "TabSheet9", QStringLiteral("VBScript")))->addWidget(fileList(libTabs, "VBSListBox"));
    vbox(page(libTabs, "TabSheet6", QStringLiteral("Пользоват.")))
        ->addWidget(fileList(libTabs, "UserListBox"));
    vbox(page(libTabs, "TabSheet8", QStringLiteral("Фрагменты")))
        ->addWidget(fileList(libTabs, "FragmentListBox"));
    lib->hide();
    split2->setSizes({536, 220});
    // Index 0 is the editor area, so widening the library window cannot close it.
    split2->setCollapsible(0, false);

    // "Предварительный просмотр": the preview subsystem puts its browser below the bar.
    auto* previewBar = named(new QToolBar(preview), "ToolBarPreview");
    previewBar->setIconSize(QSize(16, 16));
    // The layout holds only the bar for now, and what is added to it later goes underneath.
    vbox(preview)->addWidget(previewBar);
    // "Текст": the page's plain text.
    auto* memoText = named(new QPlainTextEdit(textPage), "MemoText");
    memoText->setReadOnly(true);
    new DeferredFont(memoText, QFont(QStringLiteral("Tahoma")));
    vbox(textPage)->addWidget(memoText);

    // HLBDblClick, for both lists: the stored text of the line, without its number.
    for (HistoryLog* log : {m_history, static_cast<HistoryLog*>(m_errors)}) {
        // Each connection captures its own log by value, so a double click in one list cannot show
        // a line of the other.
        connect(log->view(), &QListWidget::itemDoubleClicked, this, [this, log](QListWidgetItem*) {
            // The row serves as index into the stored lines, so list and log must keep the same
            // order. The check covers a list without a current row (-1) and a row beyond the
            // stored lines.
            const int row = log->view()->currentRow();
            if (row >= 0 && row < log->count()) dialogs().message(log->lines().at(row));
        });
    }
    // The slot can run before the menus exist, which is why updateEditorStatus() accepts a missing
    // save item. The panels it writes to have been created above.
    connect(m_editor, &EditorSurface::statusChanged, this, &MainWindow::updateEditorStatus);
    connect(m_editor, &EditorSurface::keyReleased, this, &MainWindow::onEditorKeyReleased);
}
