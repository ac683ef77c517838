#pragma once
#include <QColor>
#include <QObject>
#include <QString>

class Workbench;

// Commands that transform the selected text or act on it: path cut, letter case, colour and
// file links, and opening the file named at the caret.
class TextTools : public QObject {
    Q_OBJECT
public:
    TextTools(Workbench& wb, QObject* parent);
    void install();

    // The part after the last backslash or colon; a path beginning with '/' is also cut at
    // its last '/'. The text itself when it holds no separator.
    static QString fileNamePart(const QString& path);
    // Latin letters only; every other character, Cyrillic included, stays.
    static QString latinUpper(const QString& s);
    static QString latinLower(const QString& s);

private:
    void putTransformed(QString (*transform)(const QString&));
    void colorText();
    void linkToFile();
    void openFileAtCursor();

    Workbench& m_wb;
    QColor m_lastColor = Qt::black; // ColorDialog1 starts from the last choice
    QString m_linkDir;              // OpenDialogLink1
};
