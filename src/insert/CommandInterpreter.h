#pragma once
#include "insert/CommandTable.h"

class Workbench;

// Runs one row of the command table against the main editor.
namespace CommandInterpreter {

void run(Workbench& wb, const CommandTable::Row& row);
// The off branch alone (also what a wizard row falls back to while its dialog is missing).
void insert(Workbench& wb, const CommandTable::Row& row);
// Registers every row under its handler name.
void registerAll(Workbench& wb);

} // namespace CommandInterpreter
