#include "core/FileList.h"

#include <QDir>
#include <QListWidget>

namespace FileList {

namespace {
QStringList nameFilters(const QString& mask) {
    QStringList out;
    for (const QString& m : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = m.trimmed();
        out << (t == QLatin1String("*.*") ? QStringLiteral("*") : t);
    }
    if (out.isEmpty()) out << QStringLiteral("*");
    return out;
}
} // namespace

void bind(QListWidget* list, const QString& folder, const QString& mask) {
    if (!list) return;
    list->setProperty("folder", folder);
    list->setProperty("mask", mask);
    refresh(list);
}

void setFolder(QListWidget* list, const QString& folder) {
    if (!list) return;
    list->setProperty("folder", folder);
    refresh(list);
}

void setMask(QListWidget* list, const QString& mask) {
    if (!list) return;
    list->setProperty("mask", mask);
    refresh(list);
}

QString folder(const QListWidget* list) {
    return list ? list->property("folder").toString() : QString();
}
QString mask(const QListWidget* list) {
    return list ? list->property("mask").toString() : QString();
}

void refresh(QListWidget* list) {
    if (!list) return;
    list->clear();
    QDir dir(folder(list));
    if (folder(list).isEmpty() || !dir.exists()) return;
    dir.setNameFilters(nameFilters(mask(list)));
    dir.setFilter(QDir::Files | QDir::Hidden | QDir::System);
    dir.setSorting(QDir::Name | QDir::IgnoreCase);
    for (const QString& name : dir.entryList())
        list->addItem(name);
}

QString currentPath(const QListWidget* list) {
    if (!list || !list->currentItem()) return {};
    return QDir(folder(list)).filePath(list->currentItem()->text());
}

} // namespace FileList
