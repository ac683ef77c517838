#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "documents/Documents.h"

#include <QDir>
#include <QFileInfo>

namespace {

bool sameFile(const QString& a, const QString& b) {
    return QDir::cleanPath(QFileInfo(a).absoluteFilePath()) ==
           QDir::cleanPath(QFileInfo(b).absoluteFilePath());
}

} // namespace

bool Documents::replaceDocument(const Workbench::Replacement& replacement) {
    return checkFileSave() && replaceText(replacement);
}

// Every whole-text replacement ends here: a loaded text starts unmodified, with an empty undo
// history (the load empties it), and knows its file only when it is named after it.
bool Documents::replaceText(const Workbench::Replacement& r) {
    // Also for the paths that ask nothing first (the command line, a reload): before the read,
    // so that the same file reads as it was saved.
    discardPreviewWrites();
    if (r.file.isEmpty()) {
        loadNewLines(r.lines);
        forgetFile();
    } else {
        // Taken before the read, so a change while reading counts as a change.
        const FileStamp stamp = FileStamp::of(r.file);
        if (!loadFile(r.file)) return false;
        if (sameFile(r.file, r.name))
            rememberFile(r.file, stamp);
        else
            forgetFile(); // a template: the name's file, if any, is someone else's
    }
    m_wb.setCurrentFileName(r.name);
    m_wb.editor().setModified(false);
    if (!m_diskPath.isEmpty()) emit fileUsed(m_diskPath);
    return true;
}
