#pragma once
#include <QString>

class Workbench;

// Which file a preview writes and shows: the document's own file when it has one, the scratch
// file PreviewFile for the untitled page and for a bare name (no folder: a page kind, the
// wizard, a template), so a preview never makes a file in the current folder.
namespace PreviewFiles {

QString previewFile();
QString target(Workbench& wb);
// Writes the editor text to target(wb) in the document's encoding and line ends, without
// touching its name or modified flag. The error text is left in *error.
bool writeTarget(Workbench& wb, QString* error);

} // namespace PreviewFiles
