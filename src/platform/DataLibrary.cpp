/*
 * Maps each library file name to one QLibrary, whose path is settled at the first request and
 * kept.
 */
#include "platform/DataLibrary.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QLibrary>

QLibrary& DataLibrary::library(const char* fileName, const char* builtAt) {
    static auto* libraries = new QHash<QString, QLibrary*>; // loaded libraries stay for the run
    const QString name = QString::fromLatin1(fileName);
    // A new name gets a null entry, so assigning lib fills the table itself.
    QLibrary*& lib = (*libraries)[name];
    if (!lib) {
        const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/Data/") + name;
        lib = new QLibrary(QFileInfo::exists(beside) ? beside : QString::fromUtf8(builtAt));
    }
    return *lib;
}
