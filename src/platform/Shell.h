#pragma once
#include <QString>
#include <QStringList>

// Starting programs and opening files and addresses on the desktop. Every start takes an
// argument vector (no shell ever parses it) and answers the classic result code: greater than
// 32 when the program started, otherwise 2 file not found, 3 path not found, 5 access denied,
// 8 out of memory, 11 bad executable, 31 no association, 0 out of resources.
class Shell {
public:
    enum Code {
        OutOfResources = 0,
        FileNotFound = 2,
        PathNotFound = 3,
        AccessDenied = 5,
        OutOfMemory = 8,
        BadFormat = 11,
        NoAssociation = 31,
        Started = 42,
    };
    static bool succeeded(int code) { return code > 32; }

    virtual ~Shell() = default;

    // Starts program (a path, or a name searched in PATH) with these arguments, in folder when
    // it is not empty.
    virtual int start(const QString& program, const QStringList& arguments, const QString& folder = {}) = 0;
    // Opens a local file with the desktop's default application for its type (xdg-open).
    virtual int openDocument(const QString& path) = 0;
    // Opens an address (http, https, ftp, file) in the desktop's default web browser, the
    // handler of http addresses, never the default application for the file's type.
    virtual int openInBrowser(const QString& url) = 0;
    // Opens a mailto: address with the default mail program.
    virtual int openMail(const QString& url) = 0;

    // The shell the program uses; tests install a recording one (nullptr: the desktop's).
    static Shell& current();
    static void setCurrent(Shell* shell);

    // The result code for a system error number.
    static int codeForError(int error);
};

// The desktop's shell: posix_spawn, xdg-open and the default web browser's desktop entry.
class DesktopShell : public Shell {
public:
    int start(const QString& program, const QStringList& arguments, const QString& folder) override;
    int openDocument(const QString& path) override;
    int openInBrowser(const QString& url) override;
    int openMail(const QString& url) override;

    // The command of a desktop entry's Exec value for one address: field codes %u %U %f %F
    // become the address as one argument, other field codes go. Empty when the value does not
    // parse.
    static QStringList execArguments(const QString& exec, const QString& url);
    // The desktop entry id of the default web browser ("firefox-esr.desktop"), empty if none.
    static QString defaultBrowserEntry();
};
