#pragma once
#include "content/files/FolderScan.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>

class QFileSystemWatcher;
class QListWidget;
class QListWidgetItem;

// One file list of the file browser: a folder and a mask, read off the window's thread while
// the list is shown, and kept up with the disk (files that come or go in the folder show up
// without a refresh, the current file stays current).
class BrowserFileList : public QObject {
    Q_OBJECT
public:
    BrowserFileList(QListWidget* list, const QString& mask, QObject* parent = nullptr);

    QListWidget* widget() const { return m_list; }
    QString folder() const { return m_folder; }
    QString mask() const { return m_mask; }
    // Both re-read the folder (at once when the list is shown, else when it shows).
    void setFolder(const QString& folder);
    void setMask(const QString& mask);
    void refresh();

    // The selected file: its name and full path, empty when none is selected.
    QString currentName() const;
    QString currentPath() const;

    // The rows are a whole reading of the folder with the mask, and none is due.
    bool settled() const {
        return !m_pending && !m_settle.isActive() && m_shownFolder == m_folder && m_shownMask == m_mask &&
               m_filled == m_names.size();
    }

signals:
    // A reading of the folder has reached the list.
    void updated();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void scanSoon();
    void scan();
    void apply(quint64 generation, const FolderScan::Result& result);
    void fill(const QStringList& names, bool keepCurrent);
    void fillMore(quint64 generation);
    void merge(const QStringList& names);
    void showError(const QString& text);
    QListWidgetItem* makeItem(const QString& name) const;
    void watch();

    QListWidget* m_list;
    QString m_folder, m_mask;
    QString m_shownFolder, m_shownMask; // what the rows are a reading of
    QStringList m_names;                // the rows' names (empty while an error row is shown)
    qsizetype m_filled = 0;             // rows in so far: all of m_names once a fill is done
    quint64 m_fillGeneration = 0;
    QString m_keep; // the current file, made current again when a refill is done
    int m_keepScroll = 0;
    QFileSystemWatcher* m_watcher = nullptr;
    QTimer m_settle; // a burst of changes on disk is read once
    quint64 m_generation = 0;
    bool m_pending = false; // a reading is due when the list shows
};
