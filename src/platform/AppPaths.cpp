/*
 * Works out where the program reads its data and where it may write, and converts Windows-style
 * names to native paths. Everything starts from appDir, the executable's folder unless
 * overrideAppDir has set another; dataDir hangs below it, and writableDir picks it or the per-user
 * folder. The choice is made anew on each call, so an override or a changed permission takes
 * effect at once, and writableDir may create the per-user folder as it answers.
 */
#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace AppPaths {

namespace {

QString& overriddenDir() {
    static QString dir;
    return dir;
}

QString withSlash(QString dir) {
    if (!dir.endsWith(QLatin1Char('/'))) dir += QLatin1Char('/');
    return dir;
}

QString normalizedRelative(const QString& relative) {
    QString rel = relative;
    rel.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // Leading slashes go so the result can be appended to a base: "\Tags\a.dat" becomes
    // "Tags/a.dat".
    while (rel.startsWith(QLatin1Char('/')))
        rel.remove(0, 1);
    return rel;
}

} // namespace

QString appDir() {
    if (!overriddenDir().isEmpty()) return overriddenDir();
    return withSlash(QCoreApplication::applicationDirPath());
}

QString dataDir() {
    return appDir() + QStringLiteral("Data/");
}

QString writableDir() {
    const QString app = appDir();
    const QFileInfo info(app);
    // An installed copy says so with a file beside it: root may write the folder, but files
    // written there would land in the installed tree.
    if (info.isDir() && info.isWritable() && !QFileInfo::exists(app + QStringLiteral("Installed.txt")))
        return app;
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (base.isEmpty()) base = QDir::homePath() + QStringLiteral("/.local/share");
    const QString dir = withSlash(base) + QStringLiteral("Pagelor/");
    if (!QFileInfo::exists(dir)) {
        QDir().mkpath(dir);
        // Owner-only access is set just when the folder is new; a mode the user gives it later
        // stays.
        QFile::setPermissions(dir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    return dir;
}

QString writableFile(const QString& name) {
    return writableDir() + normalizedRelative(name);
}

QString findCaseInsensitive(const QString& base, const QString& relative) {
    const QString rel = normalizedRelative(relative);
    QString current = base;
    if (current.isEmpty()) current = QStringLiteral(".");
    if (!current.endsWith(QLatin1Char('/'))) current += QLatin1Char('/');
    // Returned when a part has no match: the requested spelling throughout, even for parts already
    // matched on disk.
    const QString fallback = current + rel;

    const QStringList parts = rel.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < parts.size(); ++i) {
        const QString& part = parts[i];
        if (QFileInfo::exists(current + part)) { // the exact name wins, and it is the cheap case
            current += part;
        } else {
            // With "Tags/html.dat" on disk, "tags\HTML.dat" fails the exact test twice, and each
            // folder listing supplies the real spelling.
            const QStringList entries = QDir(current).entryList(QDir::AllEntries | QDir::Hidden |
                                                                QDir::System | QDir::NoDotAndDotDot);
            QString match;
            for (const QString& e : entries) {
                if (e.compare(part, Qt::CaseInsensitive) == 0) {
                    match = e;
                    break;
                }
            }
            if (match.isEmpty()) return fallback;
            current += match;
        }
        // A slash goes between parts and not after the last, so a matched folder comes back
        // without one.
        if (i + 1 < parts.size()) current += QLatin1Char('/');
    }
    return current;
}

QString dataFile(const QString& relative) {
    return findCaseInsensitive(dataDir(), relative);
}

QString fromWindowsPath(const QString& path) {
    // Trimming serves the comparison alone. A longer path keeps its drive: "C:\Docs" becomes
    // "C:/Docs".
    const QString trimmed = path.trimmed();
    if (trimmed.compare(QLatin1String("C:\\"), Qt::CaseInsensitive) == 0 ||
        trimmed.compare(QLatin1String("C:"), Qt::CaseInsensitive) == 0 ||
        trimmed.compare(QLatin1String("C:/"), Qt::CaseInsensitive) == 0)
        return withSlash(QDir::homePath());
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return p;
}

void overrideAppDir(const QString& dir) {
    // Made absolute here, so a later change of working folder doesn't move it.
    overriddenDir() = dir.isEmpty() ? QString() : withSlash(QDir(dir).absolutePath());
}

bool isWritableFolder(const QString& folder) {
    const QFileInfo fi(QDir::cleanPath(fromWindowsPath(folder)));
    return fi.isDir() && fi.isWritable() && fi.permissions().testFlag(QFileDevice::WriteOwner);
}

QString userDataFolder(const QString& folder) {
    if (folder.isEmpty() || isWritableFolder(folder)) return {};
    auto cleaned = [](const QString& p) {
        // canonicalFilePath resolves links but is empty for a missing path, which is then just
        // cleaned as text.
        const QString real = QFileInfo(p).canonicalFilePath();
        return real.isEmpty() ? QDir::cleanPath(QFileInfo(p).absoluteFilePath()) : real;
    };
    const QString data = cleaned(dataDir());
    const QString path = cleaned(fromWindowsPath(folder));
    // The added slash keeps a sibling such as "Data2" out; DataDir itself also gives an empty
    // answer.
    if (!path.startsWith(data + QLatin1Char('/'))) return {};
    const QString own = QDir::cleanPath(writableFile(path.mid(data.size() + 1)));
    return own == path ? QString() : own;
}

} // namespace AppPaths
