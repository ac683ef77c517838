#include "content/files/FolderScan.h"
#include "core/FileList.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <algorithm>

namespace FolderScan {

bool lessName(const QString& a, const QString& b) {
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
}

Result scan(const QString& folder, const QString& mask) {
    Result r;
    const QFileInfo dir(folder);
    const QString shown = QDir::toNativeSeparators(folder);
    if (folder.isEmpty() || !dir.isDir()) {
        r.error = QStringLiteral("Папка %1 не найдена.").arg(shown);
        return r;
    }
    if (!dir.isReadable() || !dir.isExecutable()) {
        r.error = QStringLiteral("Нет доступа к папке %1.").arg(shown);
        return r;
    }
    // Files only (no pipes, sockets or devices, which a read would hang on or make no sense
    // of); hidden ones too, but not the empty placeholders (".keep") that hold a folder in a
    // repository.
    QDirIterator it(folder, FileList::nameFilters(mask), QDir::Files | QDir::Hidden);
    while (it.hasNext()) {
        it.next();
        const QFileInfo fi = it.fileInfo();
        if (!fi.isFile()) continue;
        if (fi.isHidden() && fi.size() == 0) continue;
        r.names << fi.fileName();
    }
    std::sort(r.names.begin(), r.names.end(), lessName);
    return r;
}

} // namespace FolderScan
