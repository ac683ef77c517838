#pragma once
#include <QVector>
#include <vector>

// The markup commands as data: one row per handler, run by CommandInterpreter.
namespace CommandTable {

enum class Primitive {
    Wrap,      // before + selection + after
    Put,       // text
    WrapOrPut, // selection: before + selection + after; nothing selected: text
    Lines,     // lines above the caret's line
};

enum class History { None, Before, After };

enum class Caret {
    Stay,
    Left,      // caretLeft columns to the left after the insertion
    LeftIfPut, // only when nothing was selected
};

struct Row {
    const char* handler;
    Primitive primitive;
    const char* before; // Wrap, WrapOrPut
    const char* after;  // Wrap, WrapOrPut
    const char* text;   // Put, WrapOrPut (nothing selected)
    std::vector<const char*> lines;
    const char* history; // "" for none
    History when;
    Caret caret;
    int caretLeft;
    bool selectWord; // select the word at the caret afterwards
    bool rightEnter; // a plain Right and a plain Enter reach the focused control afterwards
    // With WizardMode on, this handler (a dialog) runs instead, when someone registered it.
    const char* wizard;
};

const QVector<Row>& rows();
const Row* find(const char* handler);

} // namespace CommandTable
