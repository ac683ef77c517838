// Shared by the library panel tests: the lists and their menu items, a running application
// with a trash of its own, and helpers that lay files into the library folders.
#pragma once
#include "core/EditorSurface.h"
#include "core/FileList.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "platform/Codec.h"
#include "support/AppHarness.h"
#include "support/EnvGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace LibraryTest {

// Each list, its folder below Data/, a file kind its mask takes, and its menu items.
struct ListCase {
    const char* list;
    const char* folder;
    const char* suffix;
    const char* open;
    const char* add;
    const char* run;
    const char* remove;
    const char* refresh;
};

// clang-format off
const ListCase kLists[] = {
    {"PagesListBox",      "Templates",     ".htm",  "MenuItem1",  "MenuItem2",  "N158",       "N172",       "N130"},
    {"ListBoxScripts",    "Scripts",       ".jsl",  "N118",       "N101",       "N156",       "N171",       "N122"},
    {"JavaScriptListBox", "JavaScript",    ".js",   "MenuItem5",  "MenuItem6",  "N160",       "N170",       "MenuItem8"},
    {"VBSListBox",        "VBScripts",     ".vbs",  "MenuItem22", "MenuItem23", "MenuItem25", "MenuItem26", "MenuItem28"},
    {"UserListBox",       "UserTemplates", ".html", "MenuItem9",  "MenuItem10", "N162",       "N169",       "MenuItem15"},
    {"FragmentListBox",   "Passages",      ".frg",  "MenuItem13", "MenuItem16", "MenuItem18", "MenuItem19", "MenuItem21"},
};
// clang-format on

enum class Command { Open, Add, Run, Remove, Refresh };

inline const char* itemOf(const ListCase& c, Command cmd) {
    switch (cmd) {
    case Command::Open:
        return c.open;
    case Command::Add:
        return c.add;
    case Command::Run:
        return c.run;
    case Command::Remove:
        return c.remove;
    case Command::Refresh:
        return c.refresh;
    }
    return "";
}

// One row per list: the list, its folder, a file name its mask takes and the command's item.
inline void addListRows(Command cmd) {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("item");
    for (const ListCase& c : kLists)
        QTest::newRow(c.list) << QString::fromLatin1(c.list) << QString::fromLatin1(c.folder)
                              << QStringLiteral("Проба") + QString::fromLatin1(c.suffix)
                              << QString::fromLatin1(itemOf(c, cmd));
}

const QString kText = QStringLiteral("<p>Привет, мир!</p>\r\n<p>Вторая строка</p>\r\n");

// A view takes a double click as such only after the press that started it.
inline void doubleClick(QWidget* viewport, const QPoint& at) {
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
}

inline QStringList names(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace LibraryTest

class LibraryFixture {
protected:
    void setUp();
    void tearDown();

    // The list with its folder read (a hidden list is read when first shown).
    QListWidget* list(const QString& name) const {
        auto* l = h->find<QListWidget>(name);
        FileList::ensureRead(l);
        return l;
    }
    QTreeWidget* tree() const { return h->find<QTreeWidget>(QStringLiteral("JvTreeView2")); }
    // Writes Data/<folder>/<file>, re-reads the list and selects the file.
    QString put(const QString& listName, const QString& folder, const QString& file,
                const QByteArray& bytes = Codec::encode1251(LibraryTest::kText));
    bool select(const QString& listName, const QString& file);
    QTreeWidgetItem* node(const QString& text) const;
    // Shows the library window at the tab that holds this list or tree.
    void showPanel(QWidget* view);

    std::unique_ptr<QTemporaryDir> m_xdg;
    std::unique_ptr<EnvGuard> m_dataHome;
    std::unique_ptr<AppHarness> h;
};

inline void LibraryFixture::setUp() {
    // The trash lives in the data home (the harness points it into its own folder too).
    m_xdg = std::make_unique<QTemporaryDir>();
    m_dataHome = std::make_unique<EnvGuard>("XDG_DATA_HOME", m_xdg->filePath("data").toUtf8());
    h = std::make_unique<AppHarness>();
    h->start();
    QGuiApplication::clipboard()->clear();
}

inline void LibraryFixture::tearDown() {
    h.reset();
    m_dataHome.reset();
    m_xdg.reset();
}

inline QString LibraryFixture::put(const QString& listName, const QString& folder, const QString& file,
                                   const QByteArray& bytes) {
    const QString rel = QStringLiteral("Data/") + folder + QLatin1Char('/') + file;
    h->writeFile(rel, bytes);
    FileList::refresh(list(listName));
    select(listName, file);
    return h->path(rel);
}

inline bool LibraryFixture::select(const QString& listName, const QString& file) {
    QListWidget* l = list(listName);
    const QList<QListWidgetItem*> found = l->findItems(file, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    l->setCurrentItem(found.first());
    return true;
}

inline void LibraryFixture::showPanel(QWidget* view) {
    h->find<QWidget>(QStringLiteral("PanelScripts"))->show();
    for (QWidget* w = view; w; w = w->parentWidget()) {
        // A tab page's parent is the tab widget's stack, whose parent is the tab widget.
        if (auto* tabs =
                qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            tabs->setCurrentWidget(w);
    }
    QTRY_VERIFY(view->isVisible());
}

inline QTreeWidgetItem* LibraryFixture::node(const QString& text) const {
    const QList<QTreeWidgetItem*> found = tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}
