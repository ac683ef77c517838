/*
 * Chooses the file a preview uses and has Documents write the editor's text there. Callers write
 * first and then navigate to the same target.
 */
#include "preview/PreviewFiles.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>

namespace PreviewFiles {

QString previewFile() {
    return AppPaths::writableFile(QStringLiteral("Temp")) + QStringLiteral("/PagePreview.html");
}

QString target(Workbench& wb) {
    const QString name = wb.currentFileName();
    if (wb.isUntitled() || name.isEmpty() || !QFileInfo(name).isAbsolute()) return previewFile();
    return name;
}

bool writeTarget(Workbench& wb, QString* error) {
    const QString path = target(wb);
    // Only the scratch file's folder is created here; the folder of a document's own file is left
    // as it is.
    if (path == previewFile()) QDir().mkpath(QFileInfo(path).absolutePath());
    Documents* docs = Documents::of(wb);
    if (!docs) {
        if (error) *error = QStringLiteral("Не удалось записать файл %1").arg(path);
        return false;
    }
    return path == previewFile() ? docs->writeTo(path, error) : docs->writePreview(path, error);
}

} // namespace PreviewFiles
