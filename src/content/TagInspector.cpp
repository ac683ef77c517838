/*
 * Fills the tag tree from a language's data file and inserts the text of a double-clicked node
 * into the editor. The constructor looks up the box and the tree by name and connects just those
 * it finds. A new choice in the box runs loadLanguage, which builds the items apart from the tree
 * and swaps them in once the file has parsed.
 */
#include "content/TagInspector.h"
#include "core/EditorSurface.h"
#include "core/Icons.h"
#include "core/Workbench.h"
#include "insert/Primitives.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/TreeText.h"

#include <QComboBox>
#include <QDir>
#include <QTreeWidget>

namespace {

// The image index of a node, as the start-up trees keep it.
constexpr int kImageRole = Qt::UserRole + 1;

// Made once per load and passed down by reference, so all nodes share two icons instead of looking
// them up again.
struct TagImages {
    QIcon top = Icons::get(QStringLiteral("text-html"));
    QIcon inner = Icons::get(QStringLiteral("text-x-generic"));
};

// Recurses to any depth; giving the parent to the constructor appends the item there and makes the
// parent its owner.
void addChildren(QTreeWidgetItem* parent, const QVector<TreeText::Node>& nodes, const TagImages& images) {
    for (const TreeText::Node& n : nodes) {
        auto* item = new QTreeWidgetItem(parent, {n.text});
        item->setIcon(0, images.inner);
        item->setData(0, kImageRole, 1);
        addChildren(item, n.children, images);
    }
}

} // namespace

TagInspector::TagInspector(Workbench& wb, QObject* parent) : QObject(parent), m_wb(wb) {
    m_box = qobject_cast<QComboBox*>(wb.widget(QStringLiteral("JvComboBox1")));
    m_tree = qobject_cast<QTreeWidget*>(wb.widget(QStringLiteral("JvTreeView1")));
    if (m_box)
        connect(m_box, &QComboBox::currentTextChanged, this,
                [this](const QString& text) { loadLanguage(text); });
    if (m_tree)
        connect(m_tree, &QTreeWidget::itemDoubleClicked, this,
                [this](QTreeWidgetItem* item) { insertNode(item); });
}

// "HTML" leads to Tags/HTML.dat. Without a tree it returns false and shows no message.
bool TagInspector::loadLanguage(const QString& language) {
    if (!m_tree) return false;
    const QString path = AppPaths::dataFile(QStringLiteral("Tags/") + language + QStringLiteral(".dat"));
    const TreeText::Result tree = TreeText::parseFile(path);
    if (!tree.ok) {
        m_wb.dialogs().message(QStringLiteral("Не удалось загрузить файл %1: %2.")
                                   .arg(QDir::toNativeSeparators(path), tree.error),
                               Dialogs::Icon::Error);
        return false;
    }
    const TagImages images;
    QList<QTreeWidgetItem*> top;
    top.reserve(tree.roots.size());
    for (const TreeText::Node& n : tree.roots) {
        auto* item = new QTreeWidgetItem(QStringList{n.text});
        item->setIcon(0, images.top);
        item->setData(0, kImageRole, 0);
        addChildren(item, n.children, images);
        top.append(item);
    }
    // Clearing deletes the old items, so it waits until the new ones are complete; the tree then
    // takes ownership of them.
    m_tree->clear();
    m_tree->addTopLevelItems(top);
    return true;
}

void TagInspector::insertNode(const QTreeWidgetItem* item) {
    if (!item) return;
    Primitives::InsertAtSelection(m_wb.editor(), item->text(0));
    // The double click left the focus in the tree; typing should go on in the text.
    if (QWidget* editor = m_wb.widget(QStringLiteral("Memo1"))) editor->setFocus();
}
