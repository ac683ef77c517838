// Saving keeps what the file was: its mode, owner and group, both names of a hard link, a
// symbolic link as a link; a read-only file is replaced only when the user says so; a failure
// says in Russian what went wrong with which file; a crash mid-write leaves the old bytes. The
// tests run as the user who runs them and, when that is root, once more as nobody.
#include "tst_documents_fixture.h"

#include "platform/AppPaths.h"
#include "platform/FileReplace.h"

#include <QDirIterator>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <csignal>
#include <grp.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace DocumentsTest;

namespace {

// Set in the run as nobody: the folder the root run laid out with files of another user.
constexpr const char* kForeignEnv = "PAGELOR_TEST_FOREIGN";
// Set to 1 in the child process that asNormalUser starts. Its presence alone, whatever the value,
// makes asNormalUser skip itself, so that run cannot start another one.
constexpr const char* kNormalUserEnv = "PAGELOR_TEST_NORMAL_USER";
// The CRLF matters: the checks compare the saved bytes with an x followed by exactly this text, so
// a save that turned the line end into LF would fail.
const QByteArray kOld = "<p>old</p>\r\n";

// The pointer that constData() takes from the returned array lives until the end of the full
// expression. That is long enough for the system call it is passed to, but it must not be stored.
QByteArray enc(const QString& path) {
    return QFile::encodeName(path);
}

// Every field but link describes what the path leads to once links are followed. A link whose
// target is missing gives link true and exists false, with the other fields left at zero.
struct FileState {
    bool exists = false;
    bool link = false;
    QByteArray bytes;
    int mode = 0;
    uid_t uid = 0;
    gid_t gid = 0;
    ino_t inode = 0;
    nlink_t links = 0;
};

// Two calls are needed: lstat looks at the name itself and tells whether it is a link, then stat
// follows the link for mode, owner, inode and link count. A missing name returns the default state
// instead of failing the test here.
FileState stateOf(const QString& path) {
    FileState s;
    struct stat st {};
    if (::lstat(enc(path).constData(), &st) != 0) return s;
    s.link = S_ISLNK(st.st_mode);
    if (::stat(enc(path).constData(), &st) != 0) return s;
    s.exists = true;
    // The mask drops the file type and keeps the permissions with the set-id and sticky bits: a
    // regular file's 0102775 becomes 02775, which compares directly with the mode column of the
    // tables.
    s.mode = int(st.st_mode & 07777);
    s.uid = st.st_uid;
    s.gid = st.st_gid;
    s.inode = st.st_ino;
    s.links = st.st_nlink;
    QFile f(path);
    // A file that cannot be opened leaves bytes empty, which looks the same as an empty file.
    if (f.open(QIODevice::ReadOnly)) s.bytes = f.readAll();
    return s;
}

QString linkText(const QString& path) {
    char buf[4096];
    // readlink adds no terminating zero, so the array is built from the returned length. A path
    // that is not a link gives -1 and so a null string, which lets the caller ask about any path.
    const ssize_t n = ::readlink(enc(path).constData(), buf, sizeof buf);
    return n < 0 ? QString() : QFile::decodeName(QByteArray(buf, n));
}

// Hidden and System are listed because a leftover temporary file may start with a dot and QDir
// counts a dangling link as a system entry. Sorting by name makes two listings comparable. A
// folder that does not exist gives an empty list.
QStringList entries(const QString& dir) {
    return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                               QDir::Name);
}

// The effective user is asked for, since that is the one file permissions are checked against.
bool isRoot() {
    return ::geteuid() == 0;
}

// The foreign fixture of the run as nobody, or empty.
QString foreign(const QString& name) {
    // Only the environment variable is looked at, not the disk: an empty result means that no root
    // run prepared files, and callers then skip the row.
    const QString dir = qEnvironmentVariable(kForeignEnv);
    return dir.isEmpty() ? QString() : dir + QLatin1Char('/') + name;
}

// Puts a folder's mode back when the test ends, so that a failed check cannot leave a folder
// the temporary folder's clean-up may not empty.
class ModeGuard {
public:
    ModeGuard(const QString& path, mode_t mode) : m_path(enc(path)) {
        struct stat st {};
        m_ok = ::stat(m_path.constData(), &st) == 0;
        m_saved = st.st_mode & 07777;
        // m_ok ends up true only when the old mode was read and the new one set, so the destructor
        // never applies a mode that was not read from the folder.
        if (m_ok) m_ok = ::chmod(m_path.constData(), mode) == 0;
    }
    // A failed QVERIFY returns from the test function, which runs this destructor before cleanup()
    // tears the fixture down.
    ~ModeGuard() {
        if (m_ok) ::chmod(m_path.constData(), m_saved);
    }
    bool ok() const { return m_ok; }

private:
    QByteArray m_path;
    mode_t m_saved = 0;
    bool m_ok = false;
};

// A write of bytes over path in a child process that a file-size limit kills mid-write.
int crashWrite(char** argv) {
    // The parent looks for the copy of the old bytes under its own FileReplace::backupFolder(), so
    // the child has to work with the same program folder.
    AppPaths::overrideAppDir(QFile::decodeName(argv[2]));
    // An ignored signal stays ignored across exec, and then a write over the limit would merely
    // return an error. The default action makes sure the process dies.
    std::signal(SIGXFSZ, SIG_DFL);
    // The default action of SIGXFSZ also dumps core; a core limit of zero keeps that file from
    // being left behind.
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    // The new content is 1048576 bytes and the limit 65536, so the process is stopped with a
    // sixteenth of the bytes written. The old content is smaller than the limit, so making a copy
    // of it does not trip the signal.
    const rlimit limit{64 * 1024, 64 * 1024};
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Should this call ever return, the exit is a normal one and the parent's check for CrashExit
    // fails.
    FileReplace::write(QFile::decodeName(argv[3]), QByteArray(1024 * 1024, 'n'));
    return 0; // not reached: the limit stops the process
}

} // namespace

// Qt Test runs init() and cleanup() around each row of a data table, so modes, links and queued
// dialog answers do not carry over from row to row. The tests share one pattern: lay out files
// with system calls, record their state, drive the program through the harness h, then compare the
// state on disk. The non-slot helpers are not taken for tests.
class TestSaveAttributes : public QObject, public DocumentsFixture {
    Q_OBJECT

private slots:
    // Without this, closing the program's last window in one row could make the application quit
    // while later rows still need it.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void saveKeepsWhatTheFileWas_data();
    void saveKeepsWhatTheFileWas();
    void readOnlyFileAsks_data();
    void readOnlyFileAsks();
    void failureSaysWhatAndWhich_data();
    void failureSaysWhatAndWhich();
    void crashMidWriteKeepsOldBytes_data();
    void crashMidWriteKeepsOldBytes();
    void programFilesKeepLinks();
    // Slots run in the order of declaration, so a root run finishes its own rows before it starts
    // the second run as nobody.
    void asNormalUser();

private:
    bool openAndModify(const QString& path);
    // An empty list also comes back when the backup folder was never made, so the checks for no
    // copies hold either way.
    QStringList backups() const { return entries(FileReplace::backupFolder()); }
};

// Expects start() to have been called. The current file name must equal the path as given: for a
// symbolic link that is the link's own name, not its target's. False means the file did not open
// under that name or the edit left it unmodified.
bool TestSaveAttributes::openAndModify(const QString& path) {
    // The answer is queued first because the dialog is answered while the command runs.
    h->dialogs().answerOpenFile(path);
    if (!h->trigger(QStringLiteral("open1")) || h->wb().currentFileName() != path) return false;
    modify(); // "x" before the old text
    // Forgets the open dialog, so that the counts checked after the save cover the save alone.
    h->dialogs().clear();
    return h->editor().isModified();
}

void TestSaveAttributes::saveKeepsWhatTheFileWas_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("inPlace"); // the file's inode must stay: a rename would lose something
    QTest::newRow("mode 0640") << "plain" << 0640 << false;
    QTest::newRow("private 0600") << "plain" << 0600 << false;
    QTest::newRow("setgid and executable 2775") << "plain" << 02775 << false;
    // On Linux an unprivileged write clears the set-user-id bit, so in the run as an ordinary user
    // this row passes only if the mode is set after the bytes.
    QTest::newRow("setuid 4755") << "plain" << 04755 << false;
    // Root gives the new file the old owner; nobody cannot, and writes in place.
    QTest::newRow("another user's owner and group") << "foreign" << 0666 << !isRoot();
    // The group set after the write: a change of group clears the set-group-id bit.
    QTest::newRow("another group, setgid 2775") << "group" << 02775 << false;
    // A rename would give page.html a new inode and leave the other name with the old bytes.
    QTest::newRow("hard link") << "hardlink" << 0644 << true;
    // The target may get a new inode here; what must survive is the link and the text it holds.
    QTest::newRow("symbolic link") << "symlink" << 0640 << false;
    QTest::newRow("link to a link in another folder") << "symlink2" << 0644 << false;
    // Mode 0555 on the folder keeps an ordinary user from creating or renaming files in it, which
    // leaves writing into the existing file. Root is not held back by the mode, yet the row
    // expects the same inode in the root run too.
    QTest::newRow("writable file in a read-only folder") << "rofolder" << 0644 << true;
    QTest::newRow("hard link in a read-only folder") << "hardlink-rofolder" << 0644 << true;
}

// Two names run through the test: open is what the user opens, file is where the bytes really are.
// They differ for the symbolic link kinds alone. State is taken from file before and after one
// save, and the link text from open.
void TestSaveAttributes::saveKeepsWhatTheFileWas() {
    QFETCH(QString, kind);
    QFETCH(int, mode);
    QFETCH(bool, inPlace);
    start();
    const QString dir = h->path(QStringLiteral("site"));
    QString file = write(QStringLiteral("site/page.html"), kOld);
    QString open = file;
    QString otherName;
    if (kind == QLatin1String("foreign")) {
        // Root gives the file away; nobody gets one root laid out, in a folder nobody may write.
        if (isRoot()) {
            // The ids only have to differ from root's, so that a replacement file created by root
            // shows up unless its owner and group are set back.
            QVERIFY(::chown(enc(file).constData(), 65534, 65534) == 0);
        } else if (!foreign(QStringLiteral("shared/page.html")).isEmpty()) {
            // The page written above is left aside. This one belongs to root and has mode 0666, so
            // nobody may write it but cannot give a new file to root.
            file = open = foreign(QStringLiteral("shared/page.html"));
        } else {
            QSKIP("another user's file needs root to make it");
        }
    } else if (kind == QLatin1String("group")) {
        if (!isRoot()) QSKIP("a file of a group the user is not in needs root to make it");
        // An owner of -1 tells chown to leave the owner as it is, so the group is the one thing
        // that changes.
        QVERIFY(::chown(enc(file).constData(), uid_t(-1), 65534) == 0);
    } else if (kind.startsWith(QLatin1String("hardlink"))) {
        // Matches both hard link kinds. The second name must be made now, because the folder may
        // become read-only further down.
        otherName = dir + QStringLiteral("/other-name.html");
        QVERIFY(::link(enc(file).constData(), enc(otherName).constData()) == 0);
    } else if (kind == QLatin1String("symlink")) {
        open = dir + QStringLiteral("/link.html");
        // The target is stored as the relative text page.html and resolved from the link's folder,
        // so a save that rewrote the link with an absolute path would show in linkText.
        QVERIFY(QFile::link(QStringLiteral("page.html"), open));
    } else if (kind == QLatin1String("symlink2")) {
        file = write(QStringLiteral("elsewhere/real.html"), kOld);
        // The chain is site/link.html to hop.html to ../elsewhere/real.html, so the folder to
        // check for leftovers is elsewhere, not the folder of the opened name.
        QVERIFY(::symlink("../elsewhere/real.html", enc(dir + QStringLiteral("/hop.html")).constData()) == 0);
        open = dir + QStringLiteral("/link.html");
        QVERIFY(QFile::link(QStringLiteral("hop.html"), open));
    }
    // Comes after chown, which can clear set-id bits: in the other order 02775 could be lost
    // before the test begins. The foreign file lies outside the program folder and is skipped, as
    // nobody may not change its mode.
    if (file.startsWith(h->appDir())) QVERIFY(::chmod(enc(file).constData(), mode_t(mode)) == 0);
    const FileState before = stateOf(file);
    // Confirms the starting point. The system may drop a requested bit, and the row should then
    // fail here and not blame the save.
    QCOMPARE(before.mode, mode);
    const QString folder = QFileInfo(file).absolutePath();
    const QStringList folderBefore = entries(folder);
    const QString linkBefore = linkText(open);
    // Created last, once the files and links are in place. Both kinds ending in rofolder get 0555;
    // the others get 0755, so one guard serves every row.
    ModeGuard folderMode(dir, kind.endsWith(QLatin1String("rofolder")) ? 0555 : 0755);
    QVERIFY(folderMode.ok());

    QVERIFY(openAndModify(open));
    QVERIFY(h->run(QStringLiteral("save1Click")));
    QCOMPARE(h->dialogs().asked().size(), 0); // no question, no error
    QVERIFY(!h->editor().isModified());

    const FileState after = stateOf(file);
    QCOMPARE(after.bytes, QByteArray("x") + kOld);
    QCOMPARE(after.mode, before.mode);
    QCOMPARE(after.uid, before.uid);
    QCOMPARE(after.gid, before.gid);
    // Nothing is asserted when inPlace is false: such a save may keep the inode or change it.
    if (inPlace) QCOMPARE(after.inode, before.inode);
    if (!otherName.isEmpty()) {
        QCOMPARE(stateOf(otherName).bytes, after.bytes);
        // Equal bytes under two names could also be two separate files; the link count of 2 shows
        // they are still one.
        QCOMPARE(after.links, nlink_t(2));
    }
    if (open != file) {
        QVERIFY(stateOf(open).link);
        QCOMPARE(linkText(open), linkBefore);
    }
    QCOMPARE(entries(folder), folderBefore); // no temporary file left
    QCOMPARE(backups(), QStringList());      // the copy of the old bytes went with the write
}

void TestSaveAttributes::readOnlyFileAsks_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("answer");
    QTest::newRow("no") << "own" << int(Dialogs::No);
    QTest::newRow("yes") << "own" << int(Dialogs::Yes);
    QTest::newRow("yes, in a read-only folder") << "rofolder" << int(Dialogs::Yes);
    QTest::newRow("yes, through a symbolic link") << "symlink" << int(Dialogs::Yes);
    QTest::newRow("yes, another user's file") << "foreign" << int(Dialogs::Yes);
}

// The file has mode 0444 in each row. The first half checks the question and the refused cases,
// which return early; the second half checks a replaced file and that consent is not remembered.
void TestSaveAttributes::readOnlyFileAsks() {
    QFETCH(QString, kind);
    QFETCH(int, answer);
    start();
    const QString dir = h->path(QStringLiteral("site"));
    QString file = write(QStringLiteral("site/page.html"), kOld);
    QString open = file;
    if (kind == QLatin1String("foreign")) {
        if (isRoot()) {
            QVERIFY(::chown(enc(file).constData(), 65534, 65534) == 0);
        } else if (!foreign(QStringLiteral("shared/readonly.html")).isEmpty()) {
            file = open = foreign(QStringLiteral("shared/readonly.html"));
        } else {
            QSKIP("another user's file needs root to make it");
        }
    } else if (kind == QLatin1String("symlink")) {
        open = dir + QStringLiteral("/link.html");
        QVERIFY(QFile::link(QStringLiteral("page.html"), open));
    }
    // Root could write such a file without any permission bit, and the question is still expected
    // in the root run, so it has to depend on the mode and not on a failed write.
    if (file.startsWith(h->appDir())) QVERIFY(::chmod(enc(file).constData(), 0444) == 0);
    const FileState before = stateOf(file);
    QCOMPARE(before.mode, 0444);
    ModeGuard folderMode(dir, kind == QLatin1String("rofolder") ? 0555 : 0755);
    QVERIFY(folderMode.ok());
    QVERIFY(openAndModify(open));
    // Taken after the open, so that a difference can come only from the save.
    const QStringList historyBefore = h->history();

    h->dialogs().answerAsk(Dialogs::Answer(answer));
    QVERIFY(h->run(QStringLiteral("save1Click")));
    const auto asked = h->dialogs().asked(QStringLiteral("ask"));
    QCOMPARE(asked.size(), 1);
    // The question names the path the user opened; for a symbolic link that is the link, not the
    // file behind it.
    QCOMPARE(asked[0].text, QStringLiteral("Файл %1 доступен только для чтения. Заменить его?")
                                .arg(QDir::toNativeSeparators(open)));
    QCOMPARE(asked[0].buttons, Dialogs::Buttons::YesNo);
    // Root may write another user's file once asked; nobody may not, and is told so.
    const bool mayWrite = answer == Dialogs::Yes && (kind != QLatin1String("foreign") || isRoot());
    // Two cases meet here: the user said no, or said yes where the system refuses. In both the
    // file, the modified flag and the history stay as they were; the message tells them apart,
    // silence after no and an error after yes.
    if (!mayWrite) {
        QCOMPARE(stateOf(file).bytes, kOld);
        QVERIFY(h->editor().isModified());
        QCOMPARE(h->history(), historyBefore);
        if (answer == Dialogs::No) {
            QCOMPARE(h->dialogs().messages(), QStringList());
        } else {
            QCOMPARE(h->dialogs().messages(),
                     QStringList(QStringLiteral("Не удалось записать файл %1: нет прав доступа.")
                                     .arg(QDir::toNativeSeparators(open))));
        }
        return;
    }
    QCOMPARE(h->dialogs().messages(), QStringList());
    const FileState after = stateOf(file);
    QCOMPARE(after.bytes, QByteArray("x") + kOld);
    QCOMPARE(after.mode, 0444);
    QCOMPARE(after.uid, before.uid);
    QCOMPARE(after.gid, before.gid);
    // An ordinary owner cannot open a 0444 file for writing, so with the inode kept the mode has
    // to be raised for the write and put back afterwards, as the check for 0444 above demands.
    if (kind == QLatin1String("rofolder")) QCOMPARE(after.inode, before.inode);
    if (open != file) QVERIFY(stateOf(open).link);
    QVERIFY(!h->editor().isModified());
    QCOMPARE(h->lastHistory(), QStringLiteral("Сохранение"));
    // Asked once: the next save asks again, the file is still read-only.
    modify();
    // Clearing drops the first question from the record, so the count of 1 below means one new
    // question.
    h->dialogs().clear();
    h->dialogs().answerAsk(Dialogs::No);
    QVERIFY(h->run(QStringLiteral("save1Click")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 1);
}

void TestSaveAttributes::failureSaysWhatAndWhich_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the folder is gone") << "gone"
                                        << "папка не найдена";
    QTest::newRow("a folder by that name") << "folder"
                                           << "это папка";
    QTest::newRow("over the file-size limit") << "limit"
                                              << "превышен допустимый размер файла";
    QTest::newRow("over the limit, in place") << "limit-hardlink"
                                              << "превышен допустимый размер файла";
    QTest::newRow("a folder the user may not write") << "closed"
                                                     << "нет прав доступа";
}

void TestSaveAttributes::failureSaysWhatAndWhich() {
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // Root is excluded first, then an ordinary user for whom no foreign folder was prepared. The
    // closed row therefore runs just in the child of asNormalUser.
    if (kind == QLatin1String("closed") && isRoot()) QSKIP("root may write in every folder");
    if (kind == QLatin1String("closed") && foreign(QStringLiteral("closed")).isEmpty())
        QSKIP("a folder of another user needs root to make it");
    start();
    const QString dir = h->path(QStringLiteral("site"));
    const QString file = write(QStringLiteral("site/page.html"), kOld);
    QString target = file;
    QString otherName;
    if (kind == QLatin1String("limit-hardlink")) {
        otherName = dir + QStringLiteral("/other-name.html");
        QVERIFY(::link(enc(file).constData(), enc(otherName).constData()) == 0);
    }
    // Each kind starts from a file that opened normally; the obstacle is put in place after that,
    // so it is the save that meets it.
    QVERIFY(openAndModify(file));
    // The document grows past the limit: only its first bytes could be written.
    if (kind.startsWith(QLatin1String("limit")))
        h->editor().replaceSelection(QString(64 * 1024, QLatin1Char('z')));
    const QStringList historyBefore = h->history();
    if (kind == QLatin1String("gone")) {
        // The folder vanishes under the open document, so the save has no place left to write to.
        QVERIFY(QDir(dir).removeRecursively());
        QVERIFY(h->run(QStringLiteral("save1Click")));
    } else if (kind == QLatin1String("folder") || kind == QLatin1String("closed")) {
        // Save as goes to the folder itself or into a folder nobody may not write. target changes
        // with it, because the message must name the chosen path and not the open file.
        target = kind == QLatin1String("folder") ? dir : foreign(QStringLiteral("closed/page.html"));
        h->dialogs().answerSaveFile(target);
        QVERIFY(h->trigger(QStringLiteral("saveas1")));
    } else {
        // The object spans the save alone. The document holds 65536 inserted characters plus the
        // old text, more than eight times the 8192 bytes allowed, while a copy of the 12 old bytes
        // fits easily.
        FileSizeLimit limit(8 * 1024);
        QVERIFY(h->run(QStringLiteral("save1Click")));
    }
    const QString message =
        QStringLiteral("Не удалось записать файл %1: %2.").arg(QDir::toNativeSeparators(target), reason);
    QCOMPARE(h->dialogs().messages(), QStringList(message));
    // Nothing of the system's own English: the path is the only Latin text.
    QString rest = message;
    // The path comes out first, since folder and file names are Latin themselves and would always
    // match the pattern.
    rest.remove(QDir::toNativeSeparators(target));
    QVERIFY2(!rest.contains(QRegularExpression(QStringLiteral("[A-Za-z]"))), qPrintable(message));
    QVERIFY(h->editor().isModified());
    // A failed save as must not switch the document to the chosen name, and it stays modified so
    // that the text can still be saved elsewhere.
    QCOMPARE(h->wb().currentFileName(), file);
    QCOMPARE(h->history(), historyBefore);
    if (kind.startsWith(QLatin1String("limit"))) {
        QCOMPARE(stateOf(file).bytes, kOld);
        if (!otherName.isEmpty()) QCOMPARE(stateOf(otherName).bytes, kOld);
        // One entry for the page, or two with its hard link; a third would be a leftover temporary
        // file.
        QCOMPARE(entries(dir).size(), otherName.isEmpty() ? 1 : 2);
        QCOMPARE(backups(), QStringList()); // the old bytes are back, the copy has gone
    }
}

void TestSaveAttributes::crashMidWriteKeepsOldBytes_data() {
    QTest::addColumn<bool>("hardLink");
    QTest::newRow("replaced by rename") << false;
    QTest::newRow("written in place") << true;
}

// The program is not started in this process: it lays out the file, lets a child die while
// writing, and inspects what is left.
void TestSaveAttributes::crashMidWriteKeepsOldBytes() {
    QFETCH(bool, hardLink);
    const QByteArray old = QByteArray("<p>старое</p>\r\n").repeated(256); // 4 KB, under the limit
    const QString file = write(QStringLiteral("site/page.html"), old);
    // The second name forces the write in place, the way in which the old bytes survive only in a
    // copy.
    if (hardLink)
        QVERIFY(::link(enc(file).constData(),
                       enc(h->path(QStringLiteral("site/other-name.html"))).constData()) == 0);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedChannels);
    // Runs this same test program again. With its own name the child sees four arguments, which is
    // what main() checks for.
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--crash-write"), h->appDir(), file});
    QVERIFY(child.waitForFinished(60000));
    // A death by signal counts as CrashExit; without it the limit was not reached and the checks
    // below would prove nothing.
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);

    const QStringList copies = backups();
    if (!hardLink) {
        // The old file was never touched; the new bytes went to a temporary file.
        QCOMPARE(stateOf(file).bytes, old);
        QCOMPARE(copies, QStringList());
        return;
    }
    // Half the new bytes are in the file, and the old ones in the copy, under the file's name.
    QVERIFY(stateOf(file).bytes.startsWith("nnnn"));
    QCOMPARE(copies.size(), 1);
    // The name starts with the file's own, so a user can tell which document a copy belongs to;
    // the rest is not fixed here.
    QVERIFY2(copies[0].startsWith(QStringLiteral("page.html.")), qPrintable(copies[0]));
    const QString copy = FileReplace::backupFolder() + QLatin1Char('/') + copies[0];
    QCOMPARE(stateOf(copy).bytes, old);
    // The copy holds the document's text, so file and folder are closed to other users, whatever
    // the mode of the original.
    QCOMPARE(stateOf(copy).mode, 0600);
    QCOMPARE(stateOf(FileReplace::backupFolder()).mode, 0700);
}

void TestSaveAttributes::programFilesKeepLinks() {
    // Settings.ini kept elsewhere and linked beside the program stays a link; a linked log
    // keeps its other name.
    const QString real = write(QStringLiteral("dotfiles/Settings.ini"), "[Settings]\r\n");
    QVERIFY(QFile::link(real, h->path(QStringLiteral("Settings.ini"))));
    const QString log = write(QStringLiteral("HistoryLogs.log"), "old\r\n");
    QVERIFY(::link(enc(log).constData(), enc(h->path(QStringLiteral("history-copy.log"))).constData()) == 0);
    // The links have to exist before the start. One start and stop is enough for the program to
    // write both files.
    start();
    h->stop();
    QVERIFY(stateOf(h->path(QStringLiteral("Settings.ini"))).link);
    QVERIFY(stateOf(real).bytes.contains("[Settings]"));
    // The file began with 12 bytes, so a size over 100 shows that the settings were written
    // through the link and not just left alone.
    QVERIFY(stateOf(real).bytes.size() > 100);
    QCOMPARE(stateOf(h->path(QStringLiteral("history-copy.log"))).bytes, stateOf(log).bytes);
    // Without this, a log that was never written would pass the comparison of its two names as
    // well.
    QVERIFY(stateOf(log).bytes != "old\r\n");
}

// Root lays out a home for nobody and a set of root's files, runs this program again under
// nobody's ids with the fixture folder in the environment, then checks the child's result and the
// files it left. It skips where there is no such user or the switch is not possible.
void TestSaveAttributes::asNormalUser() {
    if (qEnvironmentVariableIsSet(kNormalUserEnv)) QSKIP("this is the run as a normal user");
    if (!isRoot()) QSKIP("the tests run as a normal user already");
    const passwd* pw = ::getpwnam("nobody");
    if (!pw) QSKIP("no user nobody to switch to");
    // getpwnam returns static storage that a later lookup may overwrite, so the two ids are copied
    // at once.
    const uid_t uid = pw->pw_uid;
    const gid_t gid = pw->pw_gid;

    // What nobody cannot make: another user's files, in folders nobody may and may not write.
    QTemporaryDir base;
    QVERIFY(base.isValid());
    const QString root = base.path();
    // QTemporaryDir makes its folder with access for the owner alone; nobody must be able to pass
    // through it to reach the folders inside.
    QVERIFY(::chmod(enc(root).constData(), 0755) == 0);
    const QString home = root + QStringLiteral("/home"), runtime = root + QStringLiteral("/runtime"),
                  fixture = root + QStringLiteral("/foreign");
    for (const QString& d : {home, runtime}) {
        QVERIFY(QDir().mkpath(d));
        QVERIFY(::chown(enc(d).constData(), uid, gid) == 0);
        // The runtime folder is expected to belong to the user and be closed to others, so both
        // the owner and 0700 are set.
        QVERIFY(::chmod(enc(d).constData(), 0700) == 0);
    }
    QVERIFY(QDir().mkpath(fixture + QStringLiteral("/shared")));
    QVERIFY(QDir().mkpath(fixture + QStringLiteral("/closed")));
    QVERIFY(::chmod(enc(fixture).constData(), 0755) == 0);
    // Nobody may create and rename files here, so a save by rename would succeed and silently make
    // nobody the owner. That is what the owner check at the end would catch.
    QVERIFY(::chmod(enc(fixture + QStringLiteral("/shared")).constData(), 0777) == 0);
    // Root owns this folder, so nobody can enter and list it but not create a file in it.
    QVERIFY(::chmod(enc(fixture + QStringLiteral("/closed")).constData(), 0755) == 0);
    for (const auto& [name, mode] :
         {std::pair{"shared/page.html", 0666}, std::pair{"shared/readonly.html", 0444}}) {
        const QString p = fixture + QLatin1Char('/') + QLatin1String(name);
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly) && f.write(kOld) == kOld.size());
        f.close();
        // Set explicitly, as the mode of a newly created file is cut down by the umask.
        QVERIFY(::chmod(enc(p).constData(), mode_t(mode)) == 0);
    }

    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QString::fromLatin1(kNormalUserEnv), QStringLiteral("1"));
    env.insert(QString::fromLatin1(kForeignEnv), fixture);
    // The inherited folders are root's; these point the child's settings, data and cache to places
    // nobody may write.
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("TMPDIR"), QDir::tempPath());
    child.setProcessEnvironment(env);
    child.setWorkingDirectory(home);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs in the child between fork and exec. Groups and gid are dropped before the uid, since
    // after setuid the process no longer has the right to change them. Clearing the supplementary
    // groups keeps root's group rights from leaking in. The exit code 125 marks a failed switch.
    child.setChildProcessModifier([uid, gid] {
        if (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0) ::_exit(125);
    });
    QStringList args;
    // asNormalUser is left out; these are the tests whose outcome depends on who runs them.
    for (const char* f : {"saveKeepsWhatTheFileWas", "readOnlyFileAsks", "failureSaysWhatAndWhich",
                          "crashMidWriteKeepsOldBytes", "programFilesKeepLinks"})
        args << QString::fromLatin1(f);
    child.start(QCoreApplication::applicationFilePath(), args);
    // The start fails, for instance, when the program lies in a folder nobody may not enter; that
    // says nothing about saving, so it is a skip.
    if (!child.waitForStarted(30000))
        QSKIP(qPrintable(QStringLiteral("nobody cannot start the tests: ") + child.errorString()));
    QVERIFY(child.waitForFinished(240000));
    const QString output = QString::fromLocal8Bit(child.readAll());
    // Looked at before the exit code is compared, so that a refused switch skips the test and does
    // not fail it.
    if (child.exitCode() == 125) QSKIP("cannot switch to nobody");
    if (child.exitCode() != 0 || child.exitStatus() != QProcess::NormalExit) qWarning().noquote() << output;
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    // The rows nobody could not run are few and named: the rest really ran as nobody.
    QVERIFY2(output.contains(QStringLiteral(" 0 failed")), qPrintable(output));
    // What root laid out for nobody: the foreign file written in place keeps its owner.
    QCOMPARE(stateOf(fixture + QStringLiteral("/shared/page.html")).uid, uid_t(0));
    // The added x shows that the child really ran the row with another user's file and did not
    // skip it.
    QCOMPARE(stateOf(fixture + QStringLiteral("/shared/page.html")).bytes, QByteArray("x") + kOld);
    // Nobody answered yes for this file and was refused, so its bytes must be untouched.
    QCOMPARE(stateOf(fixture + QStringLiteral("/shared/readonly.html")).bytes, kOld);
    QCOMPARE(entries(fixture + QStringLiteral("/closed")), QStringList());
}

int main(int argc, char** argv) {
    // Handled before QApplication and Qt Test, which would reject the option. The child needs no
    // window, only the file write.
    if (argc == 4 && qstrcmp(argv[1], "--crash-write") == 0) return crashWrite(argv);
    QApplication app(argc, argv);
    TestSaveAttributes test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documents_save_attributes.moc"
