#pragma once
#include "content/library/LibraryCommands.h"

#include <QObject>
#include <QString>

class Workbench;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
namespace LibraryLists {
struct List;
}

// The library window "Шаблоны": its file lists and the script tree, their context menus,
// double clicks and the five commands.
class LibraryPanel : public QObject {
    Q_OBJECT
public:
    explicit LibraryPanel(Workbench& wb);

    static void install(Workbench& wb);

    // The script a tree node stands for: the node's text + ".jsl" in the Scripts folder (the
    // user's own copy first); empty for a category or a node with no script behind it.
    static QString scriptOf(const QTreeWidgetItem* node);

private:
    void wireList(const LibraryLists::List& row);
    void wireTree();
    QListWidget* list(const char* name);
    QTreeWidget* tree();

    void openItem(QListWidget* list);
    void addItem(QListWidget* list);
    void runItem(QListWidget* list);
    void removeItem(QListWidget* list);
    void openNode();
    void addNode();
    void runNode();

    void showError(const QString& text);
    // The file chosen in the list; empty, with the error shown, when none is.
    QString chosenPath(QListWidget* view);
    // Any failure of the tree's "Открыть", with the reason when there is one.
    void showNodeError(const QString& reason);

    Workbench& m_wb;
    LibraryCommands m_commands;
};
