#pragma once
#include <QString>
#include <functional>

class Workbench;

// Opens a help page of the data folder in the desktop's web browser (the handler of http
// addresses, not the program for .html files, which may be this one). Tests replace the opener.
namespace HelpPage {

using Fn = std::function<void(const QString& path)>;
void set(Fn fn);
void open(Workbench& wb, const QString& path);

} // namespace HelpPage
