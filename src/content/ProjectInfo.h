#pragma once
#include <QString>
#include <QStringList>

// The project info file "ProjectInfo.project": seven lines, Windows-1251, CR LF. Line 3 is the
// project's name, 5 the start page, 6 the project folder, 7 the images folder; lines 1, 2 and
// 4 are kept as they were read.
namespace ProjectInfo {

inline constexpr int kLines = 7;
inline constexpr int kName = 2; // 0-based line indexes
inline constexpr int kStartPage = 4;
inline constexpr int kFolder = 5;
inline constexpr int kImages = 6;

QString fileName();  // "ProjectInfo.project"
QString startPage(); // "index.html"
QStringList initialLines();
// The new project's start page.
QStringList startPageLines();

// Empty for a name that may become a file name; otherwise why not, in Russian.
QString nameProblem(const QString& name);

// Reads an info file; fails with a Russian message for an unreadable file or one of fewer
// than seven lines. Lines 5 to 7 come back as native paths.
bool read(const QString& path, QStringList* lines, QString* error);
// The same for the file's bytes; name is the file's name for the message.
bool parse(const QByteArray& bytes, const QString& name, QStringList* lines, QString* error);

} // namespace ProjectInfo
