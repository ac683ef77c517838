#pragma once
#include <QString>
#include <functional>

class Workbench;

// The documents' open routine ("Файл" > "Открыть" without its dialog), as "Открыть файл по
// курсору" needs it. The main window hooks it up; insert/ cannot reach documents/ itself.
namespace OpenRoutine {

using Fn = std::function<void(const QString& path)>;
void set(Fn fn);
bool available();
void open(Workbench& wb, const QString& path);

} // namespace OpenRoutine
