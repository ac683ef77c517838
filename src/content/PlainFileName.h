#pragma once
#include <QString>

// Names typed by the user (a page title, a project name) that become file names.
namespace PlainFileName {

// A name of one file in the current folder: not empty, not "." or "..", without a folder
// separator or a control character.
bool isPlain(const QString& name);

} // namespace PlainFileName
