/*
 * Connects the library window's lists and script tree to the commands that open, paste, run and
 * delete files. The constructor goes through the tables of LibraryLists, registers a handler under
 * each command name and hooks up activation and the context menus. Activation runs its command by
 * name, so it reaches the same handler as any other use of that name. A handler finds the path of
 * the current item, from the list or through scriptOf() for the tree, and passes it to
 * LibraryCommands.
 */
#include "content/library/LibraryPanel.h"

#include "content/library/LibraryLists.h"
#include "core/CommandRegistry.h"
#include "core/FileList.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"

#include <QFileInfo>
#include <QListWidget>
#include <QMenu>
#include <QTreeWidget>

namespace {

QString str(const char* s) {
    return QString::fromLatin1(s);
}

// A context menu on a list or tree: the item under the mouse becomes the current one first,
// as in a file manager.
template <class View, class Item> void popupAt(View* view, QMenu* menu, const QPoint& pos, Item* item) {
    // Done before the menu opens, because the commands act on the current item. A click on empty
    // space gives no item and leaves the current one as it was.
    if (item) view->setCurrentItem(item);
    if (menu) menu->popup(view->viewport()->mapToGlobal(pos));
}

} // namespace

// The window owns the panel as its QObject parent and deletes it, so install() keeps no pointer.
// The widgets must exist by now: a list not found here stays without commands.
LibraryPanel::LibraryPanel(Workbench& wb) : QObject(wb.window()), m_wb(wb), m_commands(wb) {
    setObjectName(QStringLiteral("LibraryPanel"));
    for (const LibraryLists::List& row : LibraryLists::lists())
        wireList(row);
    wireTree();
}

void LibraryPanel::install(Workbench& wb) {
    new LibraryPanel(wb);
}

// Null when the widget is missing or of another class; the wiring then skips that row.
QListWidget* LibraryPanel::list(const char* name) {
    return qobject_cast<QListWidget*>(m_wb.widget(str(name)));
}

QTreeWidget* LibraryPanel::tree() {
    return qobject_cast<QTreeWidget*>(m_wb.widget(str(LibraryLists::scriptTree().widget)));
}

void LibraryPanel::wireList(const LibraryLists::List& row) {
    QListWidget* view = list(row.widget);
    if (!view) return;
    CommandRegistry& c = m_wb.commands();
    // Each lambda holds its own list, so a command acts on that list whichever one has the focus.
    c.add(str(row.open), this, [this, view] { openItem(view); });
    c.add(str(row.addToText), this, [this, view] { addItem(view); });
    c.add(str(row.run), this, [this, view] { runItem(view); });
    c.add(str(row.remove), this, [this, view] { removeItem(view); });
    c.add(str(row.refresh), this, [view] { FileList::refresh(view); });

    // Activation is a double click, or Enter from the keyboard.
    const QString onActivate = str(row.doubleClickAdds ? row.addToText : row.open);
    connect(view, &QListWidget::itemActivated, this, [this, onActivate] { m_wb.commands().run(onActivate); });
    QMenu* menu = m_wb.menu(str(row.menu));
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this,
            [view, menu](const QPoint& pos) { popupAt(view, menu, pos, view->itemAt(pos)); });
}

void LibraryPanel::wireTree() {
    QTreeWidget* view = tree();
    if (!view) return;
    const LibraryLists::Tree& row = LibraryLists::scriptTree();
    CommandRegistry& c = m_wb.commands();
    c.add(str(row.open), this, [this] { openNode(); });
    c.add(str(row.addToText), this, [this] { addNode(); });
    c.add(str(row.run), this, [this] { runNode(); });

    // A double click on a category opens and closes it (the tree's own way); on a script it
    // opens the script.
    const QString open = str(row.open);
    connect(view, &QTreeWidget::itemActivated, this, [this, open](QTreeWidgetItem* item) {
        // A node with children that does have a script is opened all the same; a childless node
        // without one goes on to openNode(), which shows the error.
        if (item && item->childCount() > 0 && scriptOf(item).isEmpty()) return;
        m_wb.commands().run(open);
    });
    QMenu* menu = m_wb.menu(str(row.menu));
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this,
            [view, menu](const QPoint& pos) { popupAt(view, menu, pos, view->itemAt(pos)); });
}

QString LibraryPanel::scriptOf(const QTreeWidgetItem* node) {
    if (!node) return {};
    const QString text = node->text(0);
    // Only a plain name is a script in the folder; a category's text is no file name.
    if (text.trimmed().isEmpty() || text.contains(QLatin1Char('/')) || text.contains(QLatin1Char('\\')))
        return {};
    const QString name = text + QStringLiteral(".jsl");
    const QString shipped = AppPaths::dataFile(QStringLiteral("Scripts"));
    // A node named clock is looked up as clock.jsl, letter case aside, and the first regular file
    // found ends the search. A folder that comes back empty is skipped.
    for (const QString& folder : {AppPaths::userDataFolder(shipped), shipped}) {
        if (folder.isEmpty()) continue;
        const QString path = AppPaths::findCaseInsensitive(folder, name);
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

// Serves open and paste. Run and delete read the current path themselves and show no message when
// nothing is chosen.
QString LibraryPanel::chosenPath(QListWidget* view) {
    const QString path = FileList::currentPath(view);
    if (path.isEmpty()) showError(QStringLiteral("Выберите файл в списке."));
    return path;
}

void LibraryPanel::openItem(QListWidget* view) {
    const QString path = chosenPath(view);
    QString error;
    // An empty path has already been reported, and showError() drops an empty text, so a cancelled
    // save prompt shows nothing.
    if (!path.isEmpty() && !m_commands.open(path, &error)) showError(error);
}

void LibraryPanel::addItem(QListWidget* view) {
    const QString path = chosenPath(view);
    QString error;
    if (!path.isEmpty() && !m_commands.addToText(path, &error)) showError(error);
}

void LibraryPanel::runItem(QListWidget* view) {
    const QString path = FileList::currentPath(view);
    if (path.isEmpty()) return;
    QString error;
    if (!m_commands.run(path, &error)) showError(error);
}

void LibraryPanel::removeItem(QListWidget* view) {
    const QString path = FileList::currentPath(view);
    if (!path.isEmpty()) m_commands.remove(path);
    // Refreshed in every case, as remove() does not tell whether the file is gone.
    FileList::refresh(view);
}

void LibraryPanel::openNode() {
    QTreeWidget* view = tree();
    // With no tree or no current node scriptOf() gets null and returns an empty path, so open
    // shows an error where paste and run return silently.
    const QString path = scriptOf(view ? view->currentItem() : nullptr);
    if (path.isEmpty()) {
        showNodeError({});
        return;
    }
    // A cancelled save prompt, or a load the documents reported, needs no second message.
    QString error;
    if (!m_commands.open(path, &error) && !error.isEmpty()) showNodeError(error);
}

void LibraryPanel::addNode() {
    QTreeWidget* view = tree();
    if (!view || !view->currentItem()) return;
    const QString path = scriptOf(view->currentItem());
    if (path.isEmpty()) {
        showNodeError({});
        return;
    }
    QString error;
    // Once the script is found, a failure is shown by showError() with its own text, without the
    // general sentence that showNodeError() puts first.
    if (!m_commands.addToText(path, &error)) showError(error);
}

void LibraryPanel::runNode() {
    QTreeWidget* view = tree();
    if (!view || !view->currentItem()) return;
    const QString path = scriptOf(view->currentItem());
    if (path.isEmpty()) {
        showNodeError({});
        return;
    }
    QString error;
    if (!m_commands.run(path, &error)) showError(error);
}

void LibraryPanel::showError(const QString& text) {
    if (!text.isEmpty()) m_wb.dialogs().message(text, Dialogs::Icon::Error);
}

// Shows its general sentence even without a reason, where showError() would stay silent; a reason
// goes on a second line.
void LibraryPanel::showNodeError(const QString& reason) {
    QString text = QStringLiteral("Не удается открыть выбранный вами элемент!");
    if (!reason.isEmpty()) text += QLatin1Char('\n') + reason;
    m_wb.dialogs().message(text);
}
