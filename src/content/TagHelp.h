#pragma once
#include <QObject>
#include <QString>

class Workbench;

// Tag help: the help file Tags/<word>.tag of the word at the caret in the panel under the
// editor; a word without help goes to the error console.
class TagHelp : public QObject {
    Q_OBJECT
public:
    TagHelp(Workbench& wb, QObject* parent);

    // Selects the word at the caret and shows its help. The word stays selected either way.
    void showForWordAtCaret();
    // The help text of a tag; false when there is none that may be read.
    static bool read(const QString& tag, QString* text);

private:
    void notFound(const QString& quoted);
    Workbench& m_wb;
};
