#pragma once
#include "core/EditorSurface.h"

#include <QString>
#include <optional>

class Workbench;

// The extension table of the file-name refresh: exact, case-sensitive extensions.
namespace FileTypes {

struct Type {
    EditorSurface::Highlighter highlighter;
    QString language; // text for the settings' language box; empty: left as it is
};

// The part of a name from its last full stop on (the stop included); empty without one.
QString extension(const QString& name);
std::optional<Type> lookup(const QString& name);

// Status panel 0, the window title, the highlighter and the language box.
void refresh(Workbench& wb, const QString& name);
QString windowTitle(const QString& name);

// The highlighter the language box names ("HTML", "PHP", ...); HTML for anything else.
EditorSurface::Highlighter highlighterForLanguage(const QString& language);

} // namespace FileTypes
