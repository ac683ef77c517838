// Start-up loading of the tag and script trees and the library folders.
#include "app/MainWindow.h"
#include "core/FileList.h"
#include "core/HistoryLog.h"
#include "core/StartupProgress.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/TreeText.h"

#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QTreeWidget>

namespace {
// Depth first: an item is attached before its children are visited, so the file's order is kept. A
// null parent makes a root item, so the tree pointer matters at the first level alone; an empty
// list ends the recursion.
void fill(QTreeWidgetItem* parent, QTreeWidget* tree, const QVector<TreeText::Node>& nodes) {
    for (const TreeText::Node& n : nodes) {
        auto* item = parent ? new QTreeWidgetItem(parent, {n.text}) : new QTreeWidgetItem(tree, {n.text});
        fill(item, tree, n.children);
    }
}
} // namespace

// Gives false for a missing widget, without a message, and for a file that fails to parse, which
// is shown and logged.
bool MainWindow::loadTree(const QString& objectName, const QString& dataFile) {
    auto* tree = qobject_cast<QTreeWidget*>(widget(objectName));
    if (!tree) return false;
    // Cleared before parsing: a second load does not double the items, and a failed one leaves the
    // tree empty.
    tree->clear();
    const QString path = AppPaths::dataFile(dataFile);
    const TreeText::Result r = TreeText::parseFile(path);
    // The two-argument arg() fills both markers in one pass, so a %2 inside the path is not itself
    // replaced.
    if (!r.ok) {
        // The program stays usable: the remaining creation steps still run.
        const QString msg =
            QStringLiteral("Не удалось загрузить файл %1: %2").arg(QDir::toNativeSeparators(path), r.error);
        dialogs().message(msg, Dialogs::Icon::Error);
        m_errors->report(msg);
        return false;
    }
    fill(nullptr, tree, r.roots);
    return true;
}

void MainWindow::loadLibraries() {
    // The results are not used: a tree that fails to load does not keep the lists below from being
    // bound.
    loadTree(QStringLiteral("JvTreeView1"), QStringLiteral("Tags\\html.dat"));
    loadTree(QStringLiteral("JvTreeView2"), QStringLiteral("Scripts\\Scripts.dat"));
    auto list = [this](const char* name) {
        return qobject_cast<QListWidget*>(widget(QString::fromLatin1(name)));
    };
    m_progress->step(24, QStringLiteral("Загрузка скриптов..."));
    FileList::bind(list("ListBoxScripts"), AppPaths::dataFile(QStringLiteral("Scripts")),
                   QStringLiteral("*.jsl"));
    m_progress->step(25, QStringLiteral("Загрузка шаблонов..."));
    FileList::bind(list("PagesListBox"), AppPaths::dataFile(QStringLiteral("Templates")),
                   QStringLiteral("*.html;*.htm;*.hta"));
    m_progress->step(26, QStringLiteral("Загрузка скриптов JavaScript..."));
    FileList::bind(list("JavaScriptListBox"), AppPaths::dataFile(QStringLiteral("JavaScript")),
                   QStringLiteral("*.js"));
    m_progress->step(27, QStringLiteral("Загрузка фрагментов..."));
    FileList::bind(list("FragmentListBox"), AppPaths::dataFile(QStringLiteral("Passages")),
                   QStringLiteral("*.frg"));
    m_progress->step(28, QStringLiteral("Загрузка скриптов VBScript..."));
    FileList::bind(list("VBSListBox"), AppPaths::dataFile(QStringLiteral("VBScripts")),
                   QStringLiteral("*.vbs"));
    m_progress->step(29, QStringLiteral("Загрузка пользовательских шаблонов..."));
    // Records a path without listing the folder, as does m_saveFragmentDir below, which gets the
    // same Passages folder that FragmentListBox is bound to.
    m_saveTemplateDir = AppPaths::dataFile(QStringLiteral("UserTemplates"));
    m_progress->step(30, QStringLiteral("Сбор фрагментов..."));
    m_saveFragmentDir = AppPaths::dataFile(QStringLiteral("Passages"));
    // The file browser binds its file list to its folder tree when its tab first shows: start-up
    // lists no folder of the user's.
    m_progress->step(21, QStringLiteral("Настройка директорий..."));
}

// Run it after loadTree: it marks the items that exist now, and a reload creates new ones without
// the mark.
void MainWindow::applyTreeImages() {
    // Top-level nodes show image 0, deeper nodes image 1.
    for (const char* name : {"JvTreeView1", "JvTreeView2"}) {
        auto* tree = qobject_cast<QTreeWidget*>(widget(QString::fromLatin1(name)));
        if (!tree) continue;
        // The test is having a parent, not the depth: a root gets 0, its child 1 and a grandchild
        // 1 too.
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            (*it)->setData(0, Qt::UserRole + 1, (*it)->parent() ? 1 : 0);
    }
}
