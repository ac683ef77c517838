#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

// The tree-view text format: one node per line, depth from leading blanks or tabs (one character
// per level), a jump of more than one level deeper is an error.
namespace TreeText {

struct Node {
    QString text;
    QVector<Node> children;
};

struct Result {
    QVector<Node> roots;
    bool ok = true;
    QString error;     // Russian, names the line (or says why the file was not read)
    int errorLine = 0; // 1-based
};

Result parse(const QStringList& lines);
// A Windows-1251 text file read as a start-up file (StartupFile::kTreeBytes at most); a file that
// may not be read gives the reason as the error, without the file name.
Result parseFile(const QString& path);
QStringList write(const QVector<Node>& roots);

} // namespace TreeText
