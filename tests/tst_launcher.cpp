// Opendock's ShellExec and the platform Shell: result codes, the error box, argument vectors.
#include "launcher/Opendock.h"
#include "platform/Shell.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

namespace {

// What ShellExec asked of its starter and showed in its box.
struct Recorder {
    // What fakeStart() will answer. The tests set it to a failure or success code before they call
    // ShellExec().
    int code = Shell::Started;
    QList<QByteArray> started; // Path | FileName | Params
    QList<QPair<QByteArray, QByteArray>> boxes;
};

// Stands in for a real start: it notes the request and returns the prepared code. A call with
// "/tmp", "prog" and "" is recorded as "/tmp|prog|", so empty parts stay visible.
int fakeStart(void* context, const char* path, const char* file, const char* params) {
    auto* r = static_cast<Recorder*>(context);
    r->started << QByteArray(path) + '|' + file + '|' + params;
    return r->code;
}

void recordBox(void* context, const char* text, const char* caption) {
    // Both texts are copied into byte arrays, because the pointers need not outlive the callback
    // while the tests read them after ShellExec() has returned.
    static_cast<Recorder*>(context)->boxes.append(qMakePair(QByteArray(text), QByteArray(caption)));
}

// Waits for a file a started program writes.
bool appears(const QString& path) {
    // Looks every 10 ms for at most five seconds. A true result means that the file exists, not
    // that it has content: a shell creates the target of a redirection before it writes to it.
    QDeadlineTimer deadline(5000);
    while (!QFile::exists(path) && !deadline.hasExpired())
        QThread::msleep(10);
    return QFile::exists(path);
}

bool makeExecutable(const QString& path, const QByteArray& body) {
    QFile f(path);
    // A short write counts as failure too, so that a truncated script is never run.
    if (!f.open(QIODevice::WriteOnly) || f.write(body) != body.size()) return false;
    // Closing flushes the body to disk and gives up the write handle. Linux can refuse to execute
    // a file that is still open for writing.
    f.close();
    // Read permission is needed besides the execute bit, since the interpreter named in the #!
    // line opens the script itself.
    return f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

} // namespace

class TestLauncher : public QObject {
    Q_OBJECT
private slots:
    void init() {
        // Clears what the previous row recorded. The box callback keeps the address of m_rec, so
        // the object is reassigned in place rather than replaced.
        m_rec = Recorder();
        OpendockSetMessageBox(&recordBox, &m_rec);
    }
    void cleanup() {
        // Removes the callbacks that point into this object. realStartsYieldTheirCodes() depends
        // on it: it sets no starter of its own and needs programs to be started for real.
        OpendockSetStarter(nullptr, nullptr);
        OpendockSetMessageBox(nullptr, nullptr);
    }

    void failedStartShowsTheCodeAndItsDescription_data();
    void failedStartShowsTheCodeAndItsDescription();
    void successfulStartShowsNothing();
    void realStartsYieldTheirCodes_data();
    void realStartsYieldTheirCodes();
    void paramsReachTheProgramAsOneArgument();
    void systemErrorsMapToTheClassicCodes_data();
    void systemErrorsMapToTheClassicCodes();
    void shellStartsWithAnArgumentVectorInItsFolder();
    void shellReportsWhatCannotStart();
    void desktopEntryCommands_data();
    void desktopEntryCommands();

private:
    Recorder m_rec;
};

void TestLauncher::failedStartShowsTheCodeAndItsDescription_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("description");
    QTest::newRow("0") << 0 << QByteArray("The operating system is out of memory or resources.");
    // A code without a description still shows the box, with empty parentheses after it: "Error
    // code: 1 ()".
    QTest::newRow("1, no row") << 1 << QByteArray();
    QTest::newRow("2") << 2 << QByteArray("The specified file was not found.");
    QTest::newRow("3") << 3 << QByteArray("The specified path was not found.");
    // The blank at the end belongs to the expected text, so the box reads "file. )" with a gap
    // before the parenthesis.
    QTest::newRow("5, trailing blank")
        << 5 << QByteArray("The operating system denied access to the specified file. ");
    QTest::newRow("8") << 8 << QByteArray("There was not enough memory to complete the operation.");
    QTest::newRow("11") << 11
                        << QByteArray("The .EXE file is invalid (non-Win32 .EXE or error in .EXE image).");
    QTest::newRow("26") << 26 << QByteArray("A sharing violation occurred.");
    QTest::newRow("27") << 27 << QByteArray("The filename association is incomplete or invalid.");
    QTest::newRow("28") << 28
                        << QByteArray(
                               "The DDE transaction could not be completed because the request timed out.");
    QTest::newRow("29") << 29 << QByteArray("The DDE transaction failed.");
    QTest::newRow("30") << 30
                        << QByteArray(
                               "The DDE transaction could not be completed because other DDE transactions "
                               "were being processed.");
    QTest::newRow("31") << 31
                        << QByteArray(
                               "There is no application associated with the given filename extension.");
    // 32 still counts as a failure, while successfulStartShowsNothing() uses 33; together they pin
    // the border between the two.
    QTest::newRow("32, trailing blank")
        << 32 << QByteArray("The specified dynamic-link library was not found. ");
    QTest::newRow("4, no row") << 4 << QByteArray();
}

void TestLauncher::failedStartShowsTheCodeAndItsDescription() {
    QFETCH(int, code);
    QFETCH(QByteArray, description);
    m_rec.code = code;
    OpendockSetStarter(&fakeStart, &m_rec);
    QVERIFY(!ShellExec("", "/opt/Браузер/run", "/home/u/my page.html"));
    // The parameter reaches the starter with its blank and without added quotes; neither splitting
    // nor quoting happens on the way.
    QCOMPARE(m_rec.started, QList<QByteArray>{"|/opt/Браузер/run|/home/u/my page.html"});
    QCOMPARE(m_rec.boxes.size(), 1);
    QCOMPARE(m_rec.boxes[0].second, QByteArray("Error"));
    // The lines are parted by bare carriage returns, with an empty line before the code. For code
    // 2 the text ends in "Error code: 2 (The specified file was not found.)".
    QCOMPARE(m_rec.boxes[0].first, QByteArray("FileName: '/opt/Браузер/run'\rPath: ''\r\rError code: ") +
                                       QByteArray::number(code) + " (" + description + ")");
}

void TestLauncher::successfulStartShowsNothing() {
    m_rec.code = 33;
    OpendockSetStarter(&fakeStart, &m_rec);
    QVERIFY(ShellExec("/tmp", "prog", ""));
    QCOMPARE(m_rec.started, QList<QByteArray>{"/tmp|prog|"});
    QVERIFY(m_rec.boxes.isEmpty());
}

void TestLauncher::realStartsYieldTheirCodes_data() {
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("code");
    QTest::newRow("missing program") << ""
                                     << "missing-program" << 2;
    // The "pagelor-" prefix makes local() leave the name alone, so this row starts a bare name,
    // whereas the row above gets a full path inside the temporary folder. Both must give 2.
    QTest::newRow("missing program, bare name") << ""
                                                << "pagelor-no-such-program" << 2;
    QTest::newRow("empty program") << ""
                                   << "" << 2;
    // The program exists here, so code 3 can come only from the working folder.
    QTest::newRow("missing folder") << "missing-folder"
                                    << "/bin/true" << 3;
    QTest::newRow("not executable") << ""
                                    << "plain.txt" << 5;
    // In this table 0 marks success. It is not a code that a start returns: elsewhere in these
    // tests 0 is a failure with its own description.
    QTest::newRow("started") << ""
                             << "/bin/true" << 0;
}

void TestLauncher::realStartsYieldTheirCodes() {
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(int, code);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile plain(dir.filePath(QStringLiteral("plain.txt")));
    QVERIFY(plain.open(QIODevice::WriteOnly));
    plain.close();
    // Turns plain names into paths inside the temporary folder. Empty names, absolute paths and
    // the "pagelor-" names pass unchanged, because the rows test exactly those forms.
    const auto local = [&](const QString& name) {
        return name.isEmpty() || name.startsWith(QLatin1Char('/')) ||
                       name.startsWith(QLatin1String("pagelor-"))
                   ? name
                   : dir.filePath(name);
    };
    // The byte arrays are kept in variables because ShellExec() takes raw pointers, which must
    // stay valid during the call.
    const QByteArray path = local(folder).toUtf8(), program = local(file).toUtf8();
    const bool started = ShellExec(path.constData(), program.constData(), "");
    QCOMPARE(started, code == 0);
    QCOMPARE(m_rec.boxes.size(), started ? 0 : 1);
    // The blank and parenthesis after the number keep the match exact: a bare "Error code: 2"
    // would also be found in "Error code: 26".
    if (!started)
        QVERIFY2(m_rec.boxes[0].first.contains("Error code: " + QByteArray::number(code) + " ("),
                 m_rec.boxes[0].first.constData());

    // The same case goes through DesktopShell, which must return the same failure codes; the
    // table's 0 is translated to Shell::Started for the comparison.
    const int shellCode = DesktopShell().start(local(file), {}, local(folder));
    QCOMPARE(shellCode, code == 0 ? int(Shell::Started) : code);
}

void TestLauncher::paramsReachTheProgramAsOneArgument() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The program writes its argument count and arguments, one per line, into out.txt beside it.
    const QString prog = dir.filePath(QStringLiteral("browser"));
    QVERIFY(makeExecutable(
        prog, "#!/bin/sh\n{ echo $#; for a in \"$@\"; do echo \"$a\"; done; pwd; } > \"$0.out\"\n"));
    // Blanks, both kinds of quotes and $(x) would be split or expanded if a shell ever saw the
    // command line. The page itself need not exist, since the script just echoes its argument.
    const QByteArray page = dir.filePath(QStringLiteral("my page \"1\" $(x) 'q'.html")).toUtf8();
    QVERIFY(ShellExec(dir.path().toUtf8().constData(), prog.toUtf8().constData(), page.constData()));
    QVERIFY(m_rec.boxes.isEmpty());
    QVERIFY(appears(prog + QStringLiteral(".out")));
    // Waits until something has been written. The QFile is built anew in each attempt, so each one
    // asks for the current size.
    QTRY_VERIFY(QFile(prog + QStringLiteral(".out")).size() > 0);
    QFile out(prog + QStringLiteral(".out"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    // The first line is the argument count: 1 shows that the name with blanks arrived whole. The
    // last line is the working folder from pwd.
    QCOMPARE(out.readAll(), "1\n" + page + "\n" + QFile::encodeName(dir.path()) + "\n");
}

void TestLauncher::systemErrorsMapToTheClassicCodes_data() {
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("code");
    // No error gives 42 and not 0, because 0 is itself one of the failure codes.
    QTest::newRow("none") << 0 << 42;
    QTest::newRow("ENOENT") << ENOENT << 2;
    QTest::newRow("ENOTDIR") << ENOTDIR << 3;
    QTest::newRow("EACCES") << EACCES << 5;
    QTest::newRow("ENOMEM") << ENOMEM << 8;
    QTest::newRow("ENOEXEC") << ENOEXEC << 11;
    QTest::newRow("ETXTBSY") << ETXTBSY << 26;
    // An error without a code of its own, such as EIO here, falls back to 0.
    QTest::newRow("EIO") << EIO << 0;
}

void TestLauncher::systemErrorsMapToTheClassicCodes() {
    QFETCH(int, error);
    QFETCH(int, code);
    // Two functions offer this mapping, and both must agree on every row.
    QCOMPARE(OpendockCodeForError(error), code);
    QCOMPARE(Shell::codeForError(error), code);
}

void TestLauncher::shellStartsWithAnArgumentVectorInItsFolder() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString prog = dir.filePath(QStringLiteral("tool"));
    QVERIFY(makeExecutable(
        prog, "#!/bin/sh\n{ echo $#; for a in \"$@\"; do echo \"$a\"; done; pwd; } > \"$0.out\"\n"));
    // The empty string in the middle is the telling case: it must arrive as an argument of its
    // own, which shows as the count 3 and an empty line in the output.
    const QStringList args{QStringLiteral("a b; rm -rf x"), QString(), QStringLiteral("Страница.html")};
    // The folder differs from the one that holds the program, so the "/" printed by pwd proves
    // that the requested folder is used.
    QCOMPARE(DesktopShell().start(prog, args, QStringLiteral("/")), int(Shell::Started));
    QVERIFY(appears(prog + QStringLiteral(".out")));
    QTRY_VERIFY(QFile(prog + QStringLiteral(".out")).size() > 0);
    QFile out(prog + QStringLiteral(".out"));
    QVERIFY(out.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(out.readAll()), QStringLiteral("3\na b; rm -rf x\n\nСтраница.html\n/\n"));
}

void TestLauncher::shellReportsWhatCannotStart() {
    DesktopShell shell;
    // Here the parent folder is missing, which gives PathNotFound. In the next call /tmp exists
    // and just the page is missing, which gives FileNotFound.
    QCOMPARE(shell.openDocument(QStringLiteral("/nonexistent-folder-pagelor/page.html")),
             int(Shell::PathNotFound));
    QCOMPARE(shell.openDocument(QStringLiteral("/tmp/nonexistent-pagelor-page.html")),
             int(Shell::FileNotFound));
}

void TestLauncher::desktopEntryCommands_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("command");
    const QString url = QStringLiteral("file:///home/u/my page.html");
    QTest::newRow("%u") << "firefox-esr %u" << QStringList{"firefox-esr", url};
    QTest::newRow("%U and options") << "/usr/bin/chromium --new-window %U"
                                    << QStringList{"/usr/bin/chromium", "--new-window", url};
    // Without a field code the address is added at the end, so that the page still reaches the
    // browser.
    QTest::newRow("no field code") << "x-www-browser" << QStringList{"x-www-browser", url};
    // The quotes group the program path and then disappear, %i leaves no argument behind, and %f
    // receives the same address as %u does.
    QTest::newRow("quoted program, icon code")
        << "\"/opt/my browser/run\" %i -- %f" << QStringList{"/opt/my browser/run", "--", url};
    // Inside quotes \" stands for a plain quote, and %% for one percent sign, so 100%% arrives as
    // 100%.
    QTest::newRow("escaped quote, percent")
        << "run \"a\\\"b\" 100%% %u" << QStringList{"run", "a\"b", "100%", url};
    // A broken quote gives an empty list, not the words read so far, so no half-parsed command can
    // be started.
    QTest::newRow("unterminated quote") << "run \"a %u" << QStringList{};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestLauncher::desktopEntryCommands() {
    QFETCH(QString, exec);
    QFETCH(QStringList, command);
    QCOMPARE(DesktopShell::execArguments(exec, QStringLiteral("file:///home/u/my page.html")), command);
}

// These tests open no window, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestLauncher)
#include "tst_launcher.moc"
