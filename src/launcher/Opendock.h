#pragma once

// Opendock: the small launcher library the program loads from its Data folder. It starts a
// program and, when that fails, tells the user why in an error box. Strings are UTF-8.
extern "C" {
// Version of the library's interface.
int OpendockVersion();

// Starts FileName in the folder Path (empty: the caller's), with Params as its one argument
// (none when empty), never through a shell. True when the program started; otherwise shows
// the error box and answers false.
bool ShellExec(const char* Path, const char* FileName, const char* Params);

// The classic result code for a system error number (errno): 2 file not found, 3 path not
// found, 5 access denied, 8 out of memory, 11 bad executable, 26 sharing violation, 0 out of
// resources; 42 for 0 (started).
int OpendockCodeForError(int error);
// The English description of a result code, empty for a code without one.
const char* OpendockDescription(int code);
// The error box text for a failed start (four lines separated by CR). Valid until the next call
// on this thread.
const char* OpendockMessage(const char* Path, const char* FileName, int code);

// How the library starts a program: answers a result code (greater than 32 when started).
typedef int (*OpendockStarter)(void* context, const char* Path, const char* FileName, const char* Params);
// How the library shows its error box (caption "Error", error icon, one OK button).
typedef void (*OpendockMessageBox)(void* context, const char* text, const char* caption);
// The program routes the box through its own dialogs; tests also replace the starter. A null
// function restores the library's own.
void OpendockSetStarter(OpendockStarter starter, void* context);
void OpendockSetMessageBox(OpendockMessageBox box, void* context);
}
