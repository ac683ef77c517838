/*
 * Resolves XDG folders from environment variables with fixed fallbacks, and runs helper programs
 * synchronously. desktopFolder and setDefaultApplication both go through run, which blocks the
 * calling thread until the helper ends or its time is up. Folder answers are cleaned with
 * QDir::cleanPath, so callers can append "/name" to them.
 */
#include "settings/integration/XdgTools.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace XdgTools {

namespace {
QString homeFolder() {
    return QDir::homePath();
}

QString absoluteOr(const char* name, const QString& fallback) {
    const QString v = qEnvironmentVariable(name);
    // XDG folders must be absolute; a relative value counts as unset.
    return !v.isEmpty() && QDir::isAbsolutePath(v) ? QDir::cleanPath(v) : fallback;
}

// Relative elements are dropped one by one and the order is kept: "/a/:rel:/b" gives /a and /b,
// while "rel" alone gives the fallback.
QStringList listOr(const char* name, const QStringList& fallback) {
    QStringList out;
    for (const QString& d : qEnvironmentVariable(name).split(QLatin1Char(':'), Qt::SkipEmptyParts))
        if (QDir::isAbsolutePath(d)) out << QDir::cleanPath(d);
    return out.isEmpty() ? fallback : out;
}
} // namespace

QString configHome() {
    return absoluteOr("XDG_CONFIG_HOME", homeFolder() + QStringLiteral("/.config"));
}

QString dataHome() {
    return absoluteOr("XDG_DATA_HOME", homeFolder() + QStringLiteral("/.local/share"));
}

QStringList configDirs() {
    return listOr("XDG_CONFIG_DIRS", {QStringLiteral("/etc/xdg")});
}

QStringList dataDirs() {
    return listOr("XDG_DATA_DIRS", {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")});
}

bool run(const QString& program, const QStringList& arguments, QString* output, QString* error) {
    const QString path = QStandardPaths::findExecutable(program);
    if (path.isEmpty()) {
        if (error) *error = QStringLiteral("Не найдена программа %1").arg(program);
        return false;
    }
    QProcess p;
    // Separate channels keep a helper's warnings out of *output, which desktopFolder parses as a
    // path.
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(path, arguments);
    // Up to 3 s to start and 5 s to finish; after the kill, a further 500 ms lets the process end
    // before p is destroyed.
    if (!p.waitForStarted(3000) || !p.waitForFinished(5000)) {
        p.kill();
        p.waitForFinished(500);
        if (error) *error = QStringLiteral("Программа %1 не ответила").arg(program);
        return false;
    }
    // The exit code means nothing after a crash, so the exit status is tested first.
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        if (error) {
            const QString said = QString::fromLocal8Bit(p.readAllStandardError()).trimmed();
            *error = QStringLiteral("Программа %1 завершилась с ошибкой").arg(program) +
                     (said.isEmpty() ? QString() : QStringLiteral(": ") + said);
        }
        return false;
    }
    if (output) *output = QString::fromLocal8Bit(p.readAllStandardOutput());
    return true;
}

QString desktopFolder() {
    QString out;
    QString dir;
    if (run(QStringLiteral("xdg-user-dir"), {QStringLiteral("DESKTOP")}, &out, nullptr))
        dir = out.section(QLatin1Char('\n'), 0, 0).trimmed();
    else // without the helper, the same file it reads
        dir = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
    if (dir.isEmpty() || !QDir::isAbsolutePath(dir)) return {};
    dir = QDir::cleanPath(dir);
    // The helper answers the home folder when the desktop has no folder of its own.
    if (dir == QDir::cleanPath(homeFolder()) || !QFileInfo(dir).isDir()) return {};
    return dir;
}

bool setDefaultApplication(const QString& entry, const QString& type, QString* error) {
    return run(QStringLiteral("xdg-mime"), {QStringLiteral("default"), entry, type}, nullptr, error);
}

} // namespace XdgTools
