/*
 * Starts programs and opens documents, web addresses and mail links, reporting each outcome as a
 * Shell code. Documents and mail go to xdg-open, while openInBrowser finds the default browser's
 * desktop entry, turns its Exec value into an argument list and starts that itself. The launches
 * meet in spawn, which doesn't wait for the program to end. Questions to desktop tools go through
 * firstLine, which blocks the caller until the tool answers or its time is up.
 */
#include "platform/Shell.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMimeDatabase>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <vector>

extern char** environ;

namespace {

// Not owned: whoever installs a shell must set nullptr again before destroying it.
Shell* g_current = nullptr;

// The first line a helper prints, empty when it is missing, fails or hangs.
QString firstLine(const QString& program, const QStringList& arguments) {
    if (QStandardPaths::findExecutable(program).isEmpty()) return {};
    QProcess p;
    p.start(program, arguments);
    // False on a failed start as well as after 3 seconds; the short wait after kill() lets the
    // process be reaped before p is destroyed.
    if (!p.waitForFinished(3000)) {
        p.kill();
        p.waitForFinished(500);
        return {};
    }
    if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput()).section(QLatin1Char('\n'), 0, 0).trimmed();
}

QString desktopFile(const QString& id) {
    // The user's own folder comes first, so a personal copy of an entry wins over the system's.
    QStringList dirs{QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation)};
    dirs += QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation);
    for (const QString& dir : std::as_const(dirs)) {
        const QString path = dir + QStringLiteral("/applications/") + id;
        if (QFileInfo(path).isFile()) return path;
    }
    return {};
}

// The Exec value of a desktop file's main group, with the string escapes undone.
QString execValue(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    bool main = false;
    while (!f.atEnd()) {
        const QString line = QString::fromUtf8(f.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Other groups, such as [Desktop Action new-window], have Exec lines of their own that
            // must not be taken.
            main = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        if (!main || !line.startsWith(QLatin1String("Exec"))) continue;
        const int eq = line.indexOf(QLatin1Char('='));
        // Rejects longer keys that merely begin with Exec, and allows spaces before the '='.
        if (eq < 0 || line.left(eq).trimmed() != QLatin1String("Exec")) continue;
        const QString raw = line.mid(eq + 1).trimmed();
        // String escapes; any other backslash belongs to the quoting of the command.
        QString out;
        for (int i = 0; i < raw.size(); ++i) {
            const QChar next = i + 1 < raw.size() ? raw[i + 1] : QChar();
            // Undoes one layer of escaping and leaves the other to execArguments: \\" in the file
            // becomes \" here and a plain quote there. A backslash at the end is kept.
            if (raw[i] != QLatin1Char('\\') || !QStringLiteral("sntr\\").contains(next)) {
                out += raw[i];
                continue;
            }
            ++i;
            out += next == QLatin1Char('s')   ? QChar(' ')
                   : next == QLatin1Char('n') ? QChar('\n')
                   : next == QLatin1Char('t') ? QChar('\t')
                   : next == QLatin1Char('r') ? QChar('\r')
                                              : next;
        }
        return out;
    }
    return {};
}

int spawn(const QString& program, const QStringList& arguments, const QString& folder) {
    if (program.isEmpty()) return Shell::FileNotFound;
    // Checked beforehand, as a failed change of folder would come back as ENOENT and be reported
    // as FileNotFound.
    if (!folder.isEmpty() && !QFileInfo(folder).isDir()) return Shell::PathNotFound;
    const QByteArray file = QFile::encodeName(program);
    const QByteArray dir = QFile::encodeName(folder);
    QList<QByteArray> args{file};
    for (const QString& a : arguments)
        args << a.toUtf8();
    std::vector<char*> argv;
    // argv points into the buffers of args, so args must stay unchanged until the spawn call
    // returns.
    for (QByteArray& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The folder changes in the child alone, before the program is executed, so this process keeps
    // its own.
    if (!folder.isEmpty()) posix_spawn_file_actions_addchdir_np(&actions, dir.constData());
    pid_t pid = 0;
    // A bare name is searched in PATH; a name with a folder is taken as it is.
    const int rc = file.contains('/')
                       ? posix_spawn(&pid, file.constData(), &actions, nullptr, argv.data(), environ)
                       : posix_spawnp(&pid, file.constData(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawn returns the error number itself instead of setting errno.
    if (rc != 0) return Shell::codeForError(rc);
    // The program outlives the command: reap it in the background so it leaves no zombie.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return Shell::Started;
}

} // namespace

Shell& Shell::current() {
    static DesktopShell desktop;
    return g_current ? *g_current : desktop;
}

void Shell::setCurrent(Shell* shell) {
    g_current = shell;
}

int Shell::codeForError(int error) {
    switch (error) {
    case 0:
        return Started;
    case ENOENT:
        return FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
        return AccessDenied;
    case ENOMEM:
    case E2BIG:
        return OutOfMemory;
    case ENOEXEC:
    case ELIBBAD:
        return BadFormat;
    case ETXTBSY:
        // No Code constant has this value, but being below 33 it still counts as a failure in
        // succeeded().
        return 26; // sharing violation
    default:
        return OutOfResources;
    }
}

int DesktopShell::start(const QString& program, const QStringList& arguments, const QString& folder) {
    return spawn(program, arguments, folder);
}

int DesktopShell::openDocument(const QString& path) {
    const QFileInfo fi(path);
    // Tells a missing file in an existing folder from a missing folder.
    if (!fi.exists()) return fi.absoluteDir().exists() ? FileNotFound : PathNotFound;
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return NoAssociation;
    // No default application for the file's type: say so rather than let xdg-open fail unseen.
    if (!QStandardPaths::findExecutable(QStringLiteral("xdg-mime")).isEmpty()) {
        const QString type = QMimeDatabase().mimeTypeForFile(fi).name();
        // Without xdg-mime this question can't be asked, and xdg-open is simply started.
        if (firstLine(QStringLiteral("xdg-mime"), {QStringLiteral("query"), QStringLiteral("default"), type})
                .isEmpty())
            return NoAssociation;
    }
    // The absolute path also keeps a file named like -x.pdf from being taken for an option.
    return spawn(opener, {fi.absoluteFilePath()}, {});
}

// Works in two passes: the first splits the text into words and removes the quoting, the second
// replaces the field codes. The address is inserted after the split, so spaces or quotes in it
// can't break it up. With "my app" --new %u the result is my app, --new and the address.
QStringList DesktopShell::execArguments(const QString& exec, const QString& url) {
    QStringList words;
    QString word;
    // inWord is kept apart from the text so that a pair of quotes with nothing between them still
    // counts as an empty argument.
    bool inWord = false, quoted = false;
    for (int i = 0; i < exec.size(); ++i) {
        const QChar c = exec[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                quoted = false;
            } else if (c == QLatin1Char('\\') && i + 1 < exec.size()) {
                word += exec[++i];
            } else {
                word += c;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = inWord = true;
        } else if (c == QLatin1Char(' ') || c == QLatin1Char('\t')) {
            if (inWord) words << word;
            word.clear();
            inWord = false;
        } else {
            word += c;
            inWord = true;
        }
    }
    // An unclosed quote makes the whole value unusable.
    if (quoted) return {};
    if (inWord) words << word;

    QStringList out;
    bool placed = false;
    for (const QString& w : std::as_const(words)) {
        if (w == QLatin1String("%u") || w == QLatin1String("%U") || w == QLatin1String("%f") ||
            w == QLatin1String("%F")) {
            out << url;
            placed = true;
            continue;
        }
        // Other field codes go; "%%" is a percent sign.
        QString plain;
        for (int i = 0; i < w.size(); ++i) {
            if (w[i] == QLatin1Char('%') && i + 1 < w.size()) {
                // Skips the code letter as well: 100%% becomes 100%, and %k disappears.
                if (w[++i] == QLatin1Char('%')) plain += QLatin1Char('%');
                continue;
            }
            plain += w[i];
        }
        // A word made up of dropped codes vanishes, while an empty quoted argument stays.
        if (!plain.isEmpty() || !w.startsWith(QLatin1Char('%'))) out << plain;
    }
    // Must come before the address is appended, or an empty Exec value would make the address
    // itself the program to run.
    if (out.isEmpty()) return {};
    // An entry with no place for an address gets it as the last argument.
    if (!placed) out << url;
    return out;
}

QString DesktopShell::defaultBrowserEntry() {
    QString id = firstLine(QStringLiteral("xdg-settings"),
                           {QStringLiteral("get"), QStringLiteral("default-web-browser")});
    // Any other answer, including none, leads to the question to gio.
    if (id.endsWith(QLatin1String(".desktop"))) return id;
    const QString gio =
        firstLine(QStringLiteral("gio"), {QStringLiteral("mime"), QStringLiteral("x-scheme-handler/http")});
    // Takes the entry id after the last colon of the line, whatever the words before it.
    static const QRegularExpression entry(QStringLiteral(":\\s*(\\S+\\.desktop)\\s*$"));
    const QRegularExpressionMatch m = entry.match(gio);
    return m.hasMatch() ? m.captured(1) : QString();
}

int DesktopShell::openInBrowser(const QString& url) {
    const QString id = defaultBrowserEntry();
    const QString file = id.isEmpty() ? QString() : desktopFile(id);
    // A missing id, entry file or usable Exec value all end as an empty command, which leads to
    // the fallback below.
    const QStringList command = file.isEmpty() ? QStringList() : execArguments(execValue(file), url);
    if (!command.isEmpty()) return spawn(command.first(), command.mid(1), {});
    // Debian's choice of web browser, when the desktop names none.
    const QString fallback = QStandardPaths::findExecutable(QStringLiteral("x-www-browser"));
    if (!fallback.isEmpty()) return spawn(fallback, {url}, {});
    return NoAssociation;
}

int DesktopShell::openMail(const QString& url) {
    const QString opener = QStandardPaths::findExecutable(QStringLiteral("xdg-open"));
    if (opener.isEmpty()) return NoAssociation;
    // Started means here that xdg-open was launched, not that a mail program was found.
    return spawn(opener, {url}, {});
}
