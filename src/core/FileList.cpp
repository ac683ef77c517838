/*
 * Fills list widgets with the files of a folder, keeping the folder, the mask and a stale mark as
 * properties of each widget. A change of binding stores the values, then reads the folder at once
 * for a visible list or marks a hidden one stale and leaves the reading to an event filter. The
 * reading merges two folders in a sorted map and makes one item per entry, with the path that
 * currentPath() later returns.
 */
#include "core/FileList.h"

#include "core/Icons.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QDirIterator>
#include <QEvent>
#include <QFileInfo>
#include <QListWidget>
#include <QMap>

namespace FileList {

namespace {
// The item's text is the bare file name, so this role records which of the two folders the file
// came from.
constexpr int kPathRole = Qt::UserRole;

// Judged by the last suffix alone, in lower case: "Page.HTML" gets text-html, "a.js.bak" the
// generic text icon.
QString iconName(const QString& name) {
    const QString ext = QFileInfo(name).suffix().toLower();
    if (ext == QLatin1String("html") || ext == QLatin1String("htm") || ext == QLatin1String("hta") ||
        ext == QLatin1String("xhtml"))
        return QStringLiteral("text-html");
    if (ext == QLatin1String("js") || ext == QLatin1String("jsl") || ext == QLatin1String("vbs") ||
        ext == QLatin1String("php") || ext == QLatin1String("pl") || ext == QLatin1String("asp"))
        return QStringLiteral("text-x-script");
    static const QStringList images = {"png", "gif", "jpg", "jpeg", "bmp", "ico", "svg", "webp"};
    if (images.contains(ext)) return QStringLiteral("image-x-generic");
    return QStringLiteral("text-x-generic");
}

// Regular files (or links to them) only: a pipe or a device in a library folder would hang
// or feed without end whoever opens it.
void collect(const QString& dir, const QStringList& filters, QMap<QString, QString>* files) {
    if (dir.isEmpty()) return;
    // Without the Subdirectories flag the iterator stays in this one folder.
    QDirIterator all(dir, filters, QDir::Files);
    while (all.hasNext()) {
        all.next();
        const QFileInfo fi = all.fileInfo();
        if (!fi.isFile() || fi.isHidden()) continue;
        // Sorted without regard to case; names differing in case only both stay.
        const QString key = fi.fileName().toCaseFolded() + QChar(0) + fi.fileName();
        // The first folder collected wins, since a name already in the map is not replaced. The
        // null character sorts before any other, so "a.htm" comes ahead of "a.html".
        if (!files->contains(key)) files->insert(key, fi.filePath());
    }
}
// True from a deferred binding until refresh() reads the folder.
constexpr const char* kStale = "fileListStale";

// A hidden list is read when it is first shown: the library window is closed at most starts,
// and reading six folders would hold up every one of them.
class ReadWhenShown : public QObject {
public:
    // The list is the parent, so the filter is deleted with it.
    explicit ReadWhenShown(QListWidget* list) : QObject(list) {
        setObjectName(QStringLiteral("FileListReadWhenShown"));
        list->installEventFilter(this);
    }
    // A list gets Show each time it appears, so the stale mark decides whether there is anything
    // to read. The cast holds because the filter is installed only on a QListWidget.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show) {
            auto* list = static_cast<QListWidget*>(watched);
            if (list->property(kStale).toBool()) refresh(list);
        }
        return QObject::eventFilter(watched, event);
    }
};

// isVisible() is also false while a parent window is hidden. Several changes made before the show
// cost one reading, with the last values.
void refreshOrDefer(QListWidget* list) {
    if (list->isVisible()) {
        refresh(list);
        return;
    }
    list->setProperty(kStale, true);
    // The class has no meta-object of its own, so the search by type would accept any child
    // object; the name is what finds the filter and prevents a second one.
    if (!list->findChild<ReadWhenShown*>(QStringLiteral("FileListReadWhenShown"), Qt::FindDirectChildrenOnly))
        new ReadWhenShown(list);
}
} // namespace

// "*.htm; *.*" gives "*.htm" and "*", as a literal "*.*" would miss names without a dot. The
// result is never empty.
QStringList nameFilters(const QString& mask) {
    QStringList out;
    for (const QString& m : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = m.trimmed();
        if (!t.isEmpty()) out << (t == QLatin1String("*.*") ? QStringLiteral("*") : t);
    }
    if (out.isEmpty()) out << QStringLiteral("*");
    return out;
}

// Stores both values before the one reading; two setter calls on a visible list would read it
// twice.
void bind(QListWidget* list, const QString& folder, const QString& mask) {
    if (!list) return;
    list->setProperty("folder", folder);
    list->setProperty("mask", mask);
    refreshOrDefer(list);
}

void setFolder(QListWidget* list, const QString& folder) {
    if (!list) return;
    list->setProperty("folder", folder);
    refreshOrDefer(list);
}

void setMask(QListWidget* list, const QString& mask) {
    if (!list) return;
    list->setProperty("mask", mask);
    refreshOrDefer(list);
}

// refresh() clears the mark, so the later show does not read the folder again.
void ensureRead(QListWidget* list) {
    if (list && list->property(kStale).toBool()) refresh(list);
}

QString folder(const QListWidget* list) {
    return list ? list->property("folder").toString() : QString();
}
QString mask(const QListWidget* list) {
    return list ? list->property("mask").toString() : QString();
}

// All items are made anew: the current item is lost and pointers to old items are invalid
// afterwards. An empty folder name leaves an empty list that counts as read.
void refresh(QListWidget* list) {
    if (!list) return;
    list->setProperty(kStale, false);
    list->clear();
    const QString shipped = folder(list);
    if (shipped.isEmpty()) return;
    const QStringList filters = nameFilters(mask(list));
    QMap<QString, QString> files;
    // The user's own copy first, so that its file of a shipped name is the one listed.
    collect(AppPaths::userDataFolder(shipped), filters, &files);
    collect(shipped, filters, &files);
    for (auto it = files.cbegin(); it != files.cend(); ++it) {
        auto* item = new QListWidgetItem(QFileInfo(it.value()).fileName(), list);
        item->setData(kPathRole, it.value());
        item->setIcon(Icons::get(iconName(item->text())));
    }
}

// An item that carries no path is taken to lie in the bound folder: "a.htm" in "pages" gives
// "pages/a.htm".
QString currentPath(const QListWidget* list) {
    if (!list || !list->currentItem()) return {};
    const QString path = list->currentItem()->data(kPathRole).toString();
    return path.isEmpty() ? QDir(folder(list)).filePath(list->currentItem()->text()) : path;
}

} // namespace FileList
