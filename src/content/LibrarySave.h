#pragma once

class Workbench;

// "Сохранить как шаблон..." and "Сохранить как фрагмент...": the whole editor text into a file
// of the user-template or fragment folder. The document keeps its name and modified state.
namespace LibrarySave {

enum class Kind { Template, Fragment };

// The save dialog, a question before an existing file is replaced, the write, the status
// text and the HistoryLog line. False when cancelled or the write failed (the error shown).
bool saveEditorText(Workbench& wb, Kind kind);

} // namespace LibrarySave
