#pragma once
#include <QString>

class Workbench;

// The five commands of the library panel on an item's path. Open, paste and run give back
// what went wrong for the caller to show (empty when there is nothing to tell: the save
// prompt was cancelled, or the documents already said why); delete asks and reports itself.
class LibraryCommands {
public:
    explicit LibraryCommands(Workbench& wb) : m_wb(wb) {}

    // The item becomes the document (after the save prompt) under its own name.
    bool open(const QString& path, QString* error);
    // The item's text goes to the clipboard and is pasted at the caret.
    bool addToText(const QString& path, QString* error);
    // Opens the item with the desktop's default application for its type.
    bool run(const QString& path, QString* error);
    // Moves the item to the trash; without a trash, deletes it for good if the user agrees.
    void remove(const QString& path);

private:
    void report(const QString& text);
    Workbench& m_wb;
};
