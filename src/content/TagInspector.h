#pragma once
#include <QObject>
#include <QString>

class Workbench;
class QComboBox;
class QTreeWidget;
class QTreeWidgetItem;

// The tag inspector: the language box picks the tag tree Tags/<language>.dat, read when the
// choice changes (never at start-up), and a double click puts a node's markup into the text.
class TagInspector : public QObject {
    Q_OBJECT
public:
    TagInspector(Workbench& wb, QObject* parent);

    // The tree of this language in place of the shown one, top-level nodes with image 0 and
    // deeper ones with image 1. A file that cannot be read is reported and the tree stays.
    bool loadLanguage(const QString& language);
    // Replaces the editor's selection (or goes in at the caret) with the node's text and gives
    // the editor the focus.
    void insertNode(const QTreeWidgetItem* item);

private:
    Workbench& m_wb;
    QComboBox* m_box = nullptr;
    QTreeWidget* m_tree = nullptr;
};
