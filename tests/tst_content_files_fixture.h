#pragma once
// The program with its file browser tab shown on a folder of the test's own.
#include "content/files/BrowserFileList.h"
#include "content/files/FileBrowserPanel.h"
#include "platform/Codec.h"
#include "support/AppHarness.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QtTest>
#include <sys/stat.h>

namespace FilesTest {

inline bool put(const QString& path, const QByteArray& bytes = "x") {
    if (!QDir().mkpath(QFileInfo(path).absolutePath())) return false;
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// The file names a list shows (rows that are files, not messages).
inline QStringList names(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        if (list->item(i)->flags() & Qt::ItemIsSelectable) out << list->item(i)->text();
    return out;
}

// A message row instead of files, empty when there is none.
inline QString message(const QListWidget* list) {
    return list->count() == 1 && !(list->item(0)->flags() & Qt::ItemIsSelectable) ? list->item(0)->text()
                                                                                  : QString();
}

class Browser {
public:
    AppHarness h;
    const QString site = h.appDir() + QStringLiteral("site");

    // Window.ini names the folder (and any other [Options] lines) before the start.
    void start(const QString& folder, const QString& options = {}) {
        const QString ini = QStringLiteral("[Options]\r\nDirectory=%1\r\n%2").arg(folder, options);
        QVERIFY(h.writeFile(QStringLiteral("Window.ini"), Codec::encode1251(ini)));
        h.start();
    }
    // The tools window with the file browser tab in front.
    void show() {
        if (h.widget(QStringLiteral("PanelTools"))->isHidden()) h.trigger(QStringLiteral("WindowTag"));
        h.find<QTabWidget>(QStringLiteral("PageControl3"))
            ->setCurrentWidget(h.widget(QStringLiteral("TabSheet11")));
        QApplication::processEvents();
    }
    void showFiles() {
        h.find<QTabWidget>(QStringLiteral("JvNavigationPane1"))
            ->setCurrentWidget(h.widget(QStringLiteral("Pages1")));
        QApplication::processEvents();
    }
    void showImages() {
        h.find<QTabWidget>(QStringLiteral("JvNavigationPane1"))
            ->setCurrentWidget(h.widget(QStringLiteral("Images1")));
        QApplication::processEvents();
    }

    // Chooses a filter box text and waits until the list shows the reading it causes.
    void filter(const char* box, const QString& text) {
        this->box(box)->setCurrentText(text);
        BrowserFileList* list = qstrcmp(box, "JvComboBox3") == 0 ? panel()->images() : panel()->pages();
        QTRY_VERIFY(list->settled());
    }

    FileBrowserPanel* panel() const { return h.find<FileBrowserPanel>(QStringLiteral("FileBrowserPanel")); }
    QListWidget* files() const { return h.find<QListWidget>(QStringLiteral("FileListBox1")); }
    QListWidget* images() const { return h.find<QListWidget>(QStringLiteral("FileListBox2")); }
    QTreeView* tree() const { return h.find<QTreeView>(QStringLiteral("JvDirectoryListBox1")); }
    QComboBox* box(const char* name) const { return h.find<QComboBox>(QString::fromLatin1(name)); }

    // Makes the row of this name current (and selected); false when the list lacks it.
    static bool select(QListWidget* list, const QString& name) {
        const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
        if (found.isEmpty()) return false;
        list->setCurrentItem(found.first());
        return found.first()->isSelected();
    }
    // The tree's current folder moved as the keyboard moves it (no click).
    void moveTreeTo(const QString& folder) {
        auto* model = qobject_cast<QFileSystemModel*>(tree()->model());
        QVERIFY(model);
        const QModelIndex at = model->index(folder);
        QVERIFY(at.isValid());
        tree()->setCurrentIndex(at);
    }
};

} // namespace FilesTest
