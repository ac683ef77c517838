#include "content/files/FileBrowserPanel.h"
#include "content/files/BrowserFileList.h"
#include "content/files/FileCommands.h"
#include "content/files/FileFilters.h"
#include "core/CommandRegistry.h"
#include "core/Icons.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"

#include <QAbstractFileIconProvider>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTreeView>

namespace {
constexpr char kDirectory[] = "directory"; // what Window.ini keeps of a widget

// The tree shows folders only: one folder icon, and no type lookup (the standard provider asks
// the MIME database and the icon theme for every row).
class FolderIcons : public QAbstractFileIconProvider {
public:
    FolderIcons() : m_folder(Icons::get(QStringLiteral("folder"))) {}
    QIcon icon(IconType) const override { return m_folder; }
    QIcon icon(const QFileInfo&) const override { return m_folder; }
    QString type(const QFileInfo&) const override { return QStringLiteral("Папка"); }

private:
    QIcon m_folder;
};
} // namespace

FileBrowserPanel::FileBrowserPanel(Workbench& wb) : QObject(wb.window()), m_wb(wb) {
    setObjectName(QStringLiteral("FileBrowserPanel"));
}

FileBrowserPanel::~FileBrowserPanel() {
    delete m_model; // before the icon provider it uses
}

void FileBrowserPanel::install() {
    m_tab = m_wb.widget(QStringLiteral("TabSheet11"));
    m_volumeBox = qobject_cast<QComboBox*>(m_wb.widget(QStringLiteral("JvDriveCombo1")));
    m_tree = qobject_cast<QTreeView*>(m_wb.widget(QStringLiteral("JvDirectoryListBox1")));
    m_nav = qobject_cast<QTabWidget*>(m_wb.widget(QStringLiteral("JvNavigationPane1")));
    m_imagesPage = m_wb.widget(QStringLiteral("Images1"));
    m_pagesFilter = qobject_cast<QComboBox*>(m_wb.widget(QStringLiteral("JvComboBox2")));
    m_imagesFilter = qobject_cast<QComboBox*>(m_wb.widget(QStringLiteral("JvComboBox3")));
    auto* pagesList = qobject_cast<QListWidget*>(m_wb.widget(QStringLiteral("FileListBox1")));
    auto* imagesList = qobject_cast<QListWidget*>(m_wb.widget(QStringLiteral("FileListBox2")));
    if (!m_tab || !m_volumeBox || !m_tree || !m_nav || !m_pagesFilter || !m_imagesFilter || !pagesList ||
        !imagesList)
        return;

    m_pages = new BrowserFileList(pagesList, QString::fromLatin1(FileFilters::kPagesMask), this);
    m_images = new BrowserFileList(imagesList, QString::fromLatin1(FileFilters::kImagesMask), this);

    // The boxes get their rows now, so the text Window.ini restores into the first one (read
    // after the modules are installed) sets its list's mask when it names a row.
    m_pagesFilter->addItems(FileFilters::captions(FileFilters::pages()));
    m_imagesFilter->addItems(FileFilters::captions(FileFilters::images()));
    connect(m_pagesFilter, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { applyFilter(m_pages, true, text); });
    connect(m_imagesFilter, &QComboBox::currentTextChanged, this,
            [this](const QString& text) { applyFilter(m_images, false, text); });

    connect(pagesList, &QListWidget::itemDoubleClicked, this,
            [this] { FileCommands::open(m_wb, m_pages->currentPath()); });
    connect(imagesList, &QListWidget::itemDoubleClicked, this,
            [this] { FileCommands::insertPicture(m_wb, m_images->currentPath()); });
    attachMenu(pagesList, "JvPopupMenu9");
    attachMenu(imagesList, "JvPopupMenu10");

    // The pictures follow a click in the tree, and the files page when their page shows.
    connect(m_tree, &QTreeView::clicked, this, [this] { m_images->setFolder(m_folder); });
    connect(m_tree, &QTreeView::doubleClicked, this, [this] { m_images->setFolder(m_folder); });
    connect(m_nav, &QTabWidget::currentChanged, this, [this] {
        if (m_nav->currentWidget() == m_imagesPage && m_started) m_images->setFolder(m_pages->folder());
    });
    connect(m_volumeBox, &QComboBox::activated, this, &FileBrowserPanel::chooseVolume);
    m_volumeBox->installEventFilter(this);
    m_tab->installEventFilter(this);
    registerHandlers();
}

void FileBrowserPanel::registerHandlers() {
    CommandRegistry& c = m_wb.commands();
    auto pages = [this] { return m_pages->currentPath(); };
    auto images = [this] { return m_images->currentPath(); };
    auto name = [](const QString& path) { return path.isEmpty() ? QString() : QFileInfo(path).fileName(); };
    auto full = [](const QString& path) { return QDir::toNativeSeparators(path); };
    Workbench& wb = m_wb;

    c.add(QStringLiteral("MenuItem33Click"), this, [&wb, pages] { FileCommands::open(wb, pages()); });
    c.add(QStringLiteral("MenuItem36Click"), this, [&wb, pages] { FileCommands::run(wb, pages()); });
    c.add(QStringLiteral("MenuItem34Click"), this, [&wb, pages] { FileCommands::addToText(wb, pages()); });
    c.add(QStringLiteral("N182Click"), this, [&wb, pages, name] { FileCommands::insert(wb, name(pages())); });
    c.add(QStringLiteral("N183Click"), this, [&wb, pages, full] { FileCommands::insert(wb, full(pages())); });
    c.add(QStringLiteral("N185Click"), this,
          [&wb, pages] { FileCommands::insert(wb, FileCommands::linkTag(pages())); });
    c.add(QStringLiteral("N186Click"), this, [this] { m_pages->refresh(); });
    c.add(QStringLiteral("N188Click"), this, [&wb, pages] { FileCommands::showProperties(wb, pages()); });

    c.add(QStringLiteral("MenuItem37Click"), this, [&wb, images] { FileCommands::run(wb, images()); });
    c.add(QStringLiteral("MenuItem41Click"), this,
          [&wb, images, name] { FileCommands::insert(wb, name(images())); });
    c.add(QStringLiteral("MenuItem42Click"), this,
          [&wb, images, full] { FileCommands::insert(wb, full(images())); });
    c.add(QStringLiteral("MenuItem44Click"), this,
          [&wb, images] { FileCommands::insertPicture(wb, images()); });
    c.add(QStringLiteral("MenuItem48Click"), this, [this] { m_images->refresh(); });
    c.add(QStringLiteral("MenuItem46Click"), this,
          [&wb, images] { FileCommands::showProperties(wb, images()); });
}

void FileBrowserPanel::attachMenu(QListWidget* list, const char* menu) {
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(list, &QWidget::customContextMenuRequested, this, [this, list, menu](const QPoint& at) {
        if (QMenu* m = m_wb.menu(QString::fromLatin1(menu))) m->popup(list->viewport()->mapToGlobal(at));
    });
}

bool FileBrowserPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_tab && event->type() == QEvent::Show && !m_started) start();
    // The mount table is read again each time the box is opened: a stick put in since shows.
    if (watched == m_volumeBox && m_started &&
        (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress))
        showVolumes(Volumes::current(), m_volume);
    return QObject::eventFilter(watched, event);
}

void FileBrowserPanel::start() {
    m_started = true;
    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::Dirs | QDir::NoDotAndDotDot);
    m_model->setReadOnly(true);
    m_icons = std::make_unique<FolderIcons>();
    m_model->setIconProvider(m_icons.get());
    // When the shown folder goes, the tree and the lists go up to the folder that held it rather
    // than on to whatever neighbour the tree would make current (connected before the view is,
    // so the view's current folder is still the one going).
    connect(m_model, &QAbstractItemModel::rowsAboutToBeRemoved, this,
            [this](const QModelIndex& parent, int first, int last) {
                for (QModelIndex at = m_tree->currentIndex(); at.isValid(); at = at.parent()) {
                    if (at.parent() == parent && at.row() >= first && at.row() <= last) {
                        m_goingUpTo = m_model->filePath(parent);
                        break;
                    }
                }
            });
    connect(m_model, &QAbstractItemModel::rowsRemoved, this, [this] {
        if (m_goingUpTo.isEmpty()) return;
        const QString up = m_goingUpTo;
        m_goingUpTo.clear();
        const QModelIndex at = m_model->index(up);
        if (at.isValid() && at != m_tree->rootIndex()) {
            m_tree->setCurrentIndex(at);
        } else {
            m_tree->selectionModel()->clearCurrentIndex();
            setFolder(m_volume);
        }
    });

    // The model sorts what it has read a moment later: scroll after that.
    m_revealTimer.setSingleShot(true);
    m_revealTimer.setInterval(50);
    connect(&m_revealTimer, &QTimer::timeout, this, [this] { m_tree->scrollTo(m_tree->currentIndex()); });
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this](const QString& path) {
        if (m_reveal.isEmpty() || (path != m_reveal && !m_reveal.startsWith(path))) return;
        if (path == m_reveal) m_reveal.clear();
        m_revealTimer.start();
    });
    m_tree->setModel(m_model);
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_tree->hideColumn(column);
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { followTree(current); });

    // The tree's folder as saved, else the list's, else home.
    QString folder;
    for (QWidget* w : {static_cast<QWidget*>(m_tree), static_cast<QWidget*>(m_pages->widget())}) {
        const QString saved = AppPaths::fromWindowsPath(w->property(kDirectory).toString());
        if (!saved.isEmpty() && QFileInfo(saved).isDir()) {
            folder = QDir::cleanPath(QFileInfo(saved).absoluteFilePath());
            break;
        }
    }
    if (folder.isEmpty()) folder = QDir::homePath();
    const QList<Volumes::Volume> volumes = Volumes::current();
    const int at = Volumes::containing(volumes, folder);
    showVolumes(volumes, at >= 0 ? volumes[at].path : QStringLiteral("/"));
    showFolder(m_volume, folder);
    m_images->setFolder(m_folder);
}

void FileBrowserPanel::showVolumes(const QList<Volumes::Volume>& volumes, const QString& keep) {
    m_volumes = volumes;
    m_volumeBox->blockSignals(true);
    m_volumeBox->clear();
    int current = -1;
    for (int i = 0; i < m_volumes.size(); ++i) {
        m_volumeBox->addItem(m_volumes[i].caption, m_volumes[i].path);
        if (m_volumes[i].path == keep) current = i;
    }
    // A volume that went (unmounted) stays shown until another is chosen.
    if (current < 0 && !keep.isEmpty()) {
        m_volumeBox->addItem(QDir::toNativeSeparators(keep), keep);
        current = m_volumeBox->count() - 1;
    }
    m_volumeBox->setCurrentIndex(current);
    m_volumeBox->blockSignals(false);
    m_volume = keep;
}

void FileBrowserPanel::chooseVolume(int index) {
    const QString path = m_volumeBox->itemData(index).toString();
    if (path.isEmpty() || !QFileInfo(path).isDir()) return;
    m_volume = path;
    showFolder(path, path);
    m_images->setFolder(m_folder);
}

void FileBrowserPanel::showFolder(const QString& volume, const QString& folder) {
    m_volume = volume;
    const QModelIndex root = m_model->setRootPath(volume);
    m_tree->setRootIndex(root);
    const QModelIndex at = m_model->index(folder);
    if (at.isValid() && at != root) {
        m_tree->setCurrentIndex(at);
        m_tree->scrollTo(at);
        // The folders above it are read in the background and push it down as they come in:
        // it is brought into view again once the one holding it is in.
        m_reveal = QFileInfo(folder).absolutePath();
    }
    // The root itself, or a folder the tree does not show (a hidden one): the lists still go there.
    setFolder(folder);
}

void FileBrowserPanel::followTree(const QModelIndex& current) {
    if (!m_goingUpTo.isEmpty()) return;
    setFolder(current.isValid() ? m_model->filePath(current) : m_volume);
}

void FileBrowserPanel::setFolder(const QString& folder) {
    m_folder = folder;
    m_tree->setProperty(kDirectory, folder);
    m_pages->widget()->setProperty(kDirectory, folder);
    m_pages->setFolder(folder);
}

void FileBrowserPanel::applyFilter(BrowserFileList* list, bool pagesTable, const QString& caption) {
    const std::optional<QString> mask =
        FileFilters::maskFor(pagesTable ? FileFilters::pages() : FileFilters::images(), caption);
    if (mask) list->setMask(*mask);
}
