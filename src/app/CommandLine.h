#pragma once
#include <QString>
#include <QStringList>

// The command line as the program reads it: the file opened at start and the path a second
// start hands over to the first.
namespace CommandLine {
// The first argument, as given (only it is tested at show time).
QString firstArgument(const QStringList& args); // args without the program itself
// The whole text after the program, blanks included, expanded to a full path.
QString handOffPath(const QStringList& args, const QString& currentDir);
} // namespace CommandLine
