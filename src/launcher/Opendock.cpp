/*
 * Starts a program with posix_spawn and turns a failure into a numbered result code, an English
 * text and an error box. ShellExec runs the whole path: the starter callback, or spawnProgram
 * without one, gives a code; anything above 32 counts as started, and a lower one goes through
 * OpendockMessage to the box callback or showBox. The two callbacks sit in one process-wide struct
 * without a lock, so set them before other threads call ShellExec.
 */
#include "launcher/Opendock.h"

#include <QApplication>
#include <QMessageBox>
#include <QString>

#include <cerrno>
#include <fcntl.h>
#include <spawn.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

// Any value above 32 would do, since ShellExec tests just for that.
constexpr int kStarted = 42;

struct Callbacks {
    OpendockStarter starter = nullptr;
    void* starterContext = nullptr;
    OpendockMessageBox box = nullptr;
    void* boxContext = nullptr;
};

Callbacks& callbacks() {
    static Callbacks c;
    return c;
}

bool isDirectory(const char* path) {
    struct stat st {};
    return ::stat(path, &st) == 0 && S_ISDIR(st.st_mode);
}

// Starts the program with an argument vector, in its own folder when one is given, and reaps
// it in the background so it leaves no zombie.
int spawnProgram(void*, const char* path, const char* file, const char* params) {
    if (!file || !*file) return 2;
    // Checked before the spawn so that a missing folder gives 3; the failed chdir would come back
    // as ENOENT, which maps to 2, file not found.
    if (path && *path && !isDirectory(path)) return 3;
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(file));
    // Params stays one argument however many spaces it holds: "-a b" reaches the program as a
    // single argv[1].
    if (params && *params) argv.push_back(const_cast<char*>(params));
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The folder changes in the child alone; the caller's working folder stays as it is.
    if (path && *path) posix_spawn_file_actions_addchdir_np(&actions, path);
    pid_t pid = 0;
    // A bare name is searched in PATH; a name with a folder is taken as it is.
    const bool bare = std::string(file).find('/') == std::string::npos;
    const int rc = bare ? posix_spawnp(&pid, file, &actions, nullptr, argv.data(), environ)
                        : posix_spawn(&pid, file, &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) return OpendockCodeForError(rc);
    // The thread holds its own copy of pid and drops the exit status, so a program that starts and
    // then fails still counts as started.
    std::thread([pid] { ::waitpid(pid, nullptr, 0); }).detach();
    return kStarted;
}

void showBox(void*, const char* text, const char* caption) {
    // A message box needs a QApplication; without one the failure shows just in ShellExec's false.
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    QMessageBox box(QMessageBox::Critical, QString::fromUtf8(caption), QString::fromUtf8(text),
                    QMessageBox::Ok);
    box.exec();
}

} // namespace

extern "C" int OpendockVersion() {
    return 2;
}

extern "C" int OpendockCodeForError(int error) {
    switch (error) {
    case 0:
        return kStarted;
    case ENOENT:
        return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP:
        return 3;
    case EACCES:
    case EPERM:
    case EISDIR:
        return 5;
    case ENOMEM:
    case E2BIG:
        return 8;
    case ENOEXEC:
    case ELIBBAD:
        return 11;
    case ETXTBSY:
        return 26;
    // Unlisted errors, EAGAIN among them, share 0, whose text speaks of memory or resources.
    default:
        return 0;
    }
}

// Codes 27 to 32 don't come from OpendockCodeForError; a replacement starter can return them.
extern "C" const char* OpendockDescription(int code) {
    switch (code) {
    case 0:
        return "The operating system is out of memory or resources.";
    case 2:
        return "The specified file was not found.";
    case 3:
        return "The specified path was not found.";
    case 5:
        return "The operating system denied access to the specified file. ";
    case 8:
        return "There was not enough memory to complete the operation.";
    case 11:
        return "The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).";
    case 26:
        return "A sharing violation occurred.";
    case 27:
        return "The filename association is incomplete or invalid.";
    case 28:
        return "The DDE transaction could not be completed because the request timed out.";
    case 29:
        return "The DDE transaction failed.";
    case 30:
        return "The DDE transaction could not be completed because other DDE transactions were being "
               "processed.";
    case 31:
        return "There is no application associated with the given filename extension.";
    case 32:
        return "The specified dynamic-link library was not found. ";
    default:
        return "";
    }
}

extern "C" const char* OpendockMessage(const char* Path, const char* FileName, int code) {
    thread_local std::string text;
    text = std::string("FileName: '") + (FileName ? FileName : "") + "'\r" + "Path: '" + (Path ? Path : "") +
           "'\r\r" + "Error code: " + std::to_string(code) + " (" + OpendockDescription(code) + ")";
    return text.c_str();
}

extern "C" void OpendockSetStarter(OpendockStarter starter, void* context) {
    callbacks().starter = starter;
    // A null starter drops the context too, so no stale pointer stays behind.
    callbacks().starterContext = starter ? context : nullptr;
}

extern "C" void OpendockSetMessageBox(OpendockMessageBox box, void* context) {
    callbacks().box = box;
    callbacks().boxContext = box ? context : nullptr;
}

extern "C" bool ShellExec(const char* Path, const char* FileName, const char* Params) {
    const Callbacks& c = callbacks();
    const int code = c.starter ? c.starter(c.starterContext, Path, FileName, Params)
                               : spawnProgram(nullptr, Path, FileName, Params);
    if (code > 32) return true;
    // text points into this thread's buffer: a box callback that keeps it beyond another
    // OpendockMessage call must copy it.
    const char* text = OpendockMessage(Path, FileName, code);
    if (c.box)
        c.box(c.boxContext, text, "Error");
    else
        showBox(nullptr, text, "Error");
    return false;
}
