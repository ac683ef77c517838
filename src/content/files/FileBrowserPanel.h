#pragma once
#include "content/files/Volumes.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class BrowserFileList;
class QAbstractFileIconProvider;
class QComboBox;
class QFileSystemModel;
class QListWidget;
class QModelIndex;
class QTabWidget;
class QTreeView;
class Workbench;

// The tab "Обзор файлов": the volume box, the folder tree, the two file lists with their
// filters and context menus. Nothing touches the disk before the tab is first shown; the
// folders restored from Window.ini wait in the widgets' "directory" properties till then, and
// the properties follow the shown folder afterwards.
class FileBrowserPanel : public QObject {
    Q_OBJECT
public:
    explicit FileBrowserPanel(Workbench& wb);
    ~FileBrowserPanel() override;

    // Registers the handlers and fills the filter boxes (cheap: no disk yet).
    void install();

    BrowserFileList* pages() const { return m_pages; }
    BrowserFileList* images() const { return m_images; }
    QString folder() const { return m_folder; }
    const QList<Volumes::Volume>& volumes() const { return m_volumes; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void start();
    void showVolumes(const QList<Volumes::Volume>& volumes, const QString& keep);
    void chooseVolume(int index);
    void showFolder(const QString& volume, const QString& folder);
    void followTree(const QModelIndex& current);
    void setFolder(const QString& folder);
    void applyFilter(BrowserFileList* list, bool pagesTable, const QString& caption);
    void attachMenu(QListWidget* list, const char* menu);
    void registerHandlers();

    Workbench& m_wb;
    QWidget* m_tab = nullptr;
    QComboBox* m_volumeBox = nullptr;
    QTreeView* m_tree = nullptr;
    QTabWidget* m_nav = nullptr;
    QWidget* m_imagesPage = nullptr;
    QComboBox* m_pagesFilter = nullptr;
    QComboBox* m_imagesFilter = nullptr;
    QFileSystemModel* m_model = nullptr;
    std::unique_ptr<QAbstractFileIconProvider> m_icons;
    BrowserFileList* m_pages = nullptr;
    BrowserFileList* m_images = nullptr;
    QList<Volumes::Volume> m_volumes;
    QString m_volume, m_folder;
    QString m_reveal; // the folder holding the shown one, until the tree has read it
    QTimer m_revealTimer;
    QString m_goingUpTo; // the shown folder is being removed: its parent, shown next
    bool m_started = false;
};
