#pragma once
#include "core/EditorSurface.h"

#include <QDialog>
#include <QString>
#include <QStringList>

class BrowserSurface;
class Workbench;
class QListWidget;
class QTabWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QVBoxLayout;

// "Создание по шаблону": a new document from a built-in template (the tree, files in
// DataDir "WPages") or one of the user's templates (the list), previewed before it is taken.
// One dialog for the whole run; its controls are made on first use.
class TemplateDialog : public QDialog {
    Q_OBJECT
public:
    // The user list's folders and mask are the ones given here, as they were at start-up.
    TemplateDialog(Workbench& wb, QWidget* owner, const QStringList& userFolders, const QString& userMask);

    // Modal; "Создать" takes the previewed text.
    void run();

    // The tree's handlers; an item that is no node does nothing.
    void previewBuiltIn(QTreeWidgetItem* item);
    // False when the file could not be read (the error is shown, nothing changes).
    bool previewUserTemplate(const QString& path);
    void create(); // "Создать"

    // The name a document made from a template gets: no folder, no extension.
    static QString newDocumentName() { return QStringLiteral("Без имени"); }

private:
    void build();
    void fillUserList();
    bool loadSource(const QString& path);
    void showBrowserPreview();

    Workbench& m_wb;
    QStringList m_userFolders;
    QString m_userMask;
    bool m_built = false;
    QTabWidget* m_lists = nullptr;
    QTreeWidget* m_tree = nullptr;
    QListWidget* m_userList = nullptr;
    QTabWidget* m_previews = nullptr;
    QVBoxLayout* m_browserPage = nullptr;
    BrowserSurface* m_browser = nullptr; // made when its tab first shows
    EditorSurface* m_source = nullptr;
    const void* m_shownItem = nullptr; // the tree or list item the preview shows
    QString m_sourceFile;              // the file the source preview shows; empty after a category
    QString m_browserPending;          // the address the browser shows once it is made
};
