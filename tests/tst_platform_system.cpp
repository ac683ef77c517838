// AppPaths, Registry, InstanceLock, ScriptedDialogs and KeySender.
#include "platform/AppPaths.h"
#include "platform/InstanceLock.h"
#include "platform/KeySender.h"
#include "platform/Registry.h"
#include "platform/WindowsFonts.h"
#include "support/EnvGuard.h"
#include "support/ScriptedDialogs.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLockFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtTest>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// A pid that certainly belonged to a process and is now gone.
qint64 deadPid() {
    // The child leaves through _exit so that it runs no exit handlers and flushes no buffers
    // copied from the test process. The waitpid after it reaps the child; until then the pid would
    // still exist as a zombie and would count as alive.
    const pid_t pid = ::fork();
    if (pid == 0) ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

// Returns the permission bits including setuid, setgid and sticky, or -1 if stat fails. A masked
// comparison still catches the failure: -1 & 077 is 63, not 0.
int unixMode(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) return -1;
    return int(st.st_mode & 07777);
}

// The pid keeps parallel runs of this test apart, as lock and socket names are shared across
// processes. Within one run the same tag gives the same name, so each lock test uses a tag of its
// own.
QString uniqueName(const char* tag) {
    return QStringLiteral("PagelorTest-%1-%2").arg(QLatin1String(tag)).arg(::getpid());
}

// Turns each key event into one string, so that order and content can be compared as a list.
// Pressing A without modifiers gives "press 41 0 a"; a key without text, such as Home, leaves a
// trailing blank: "press 1000010 0 ".
class KeyRecorder : public QWidget {
public:
    QStringList events;

protected:
    void keyPressEvent(QKeyEvent* e) override { record("press", e); }
    void keyReleaseEvent(QKeyEvent* e) override { record("release", e); }

private:
    void record(const char* what, QKeyEvent* e) {
        // The key is in hexadecimal, the modifiers in decimal. The text goes in last, so a percent
        // sign in it can't be taken for a placeholder by a later arg().
        events.append(QStringLiteral("%1 %2 %3 %4")
                          .arg(QLatin1String(what))
                          .arg(e->key(), 0, 16)
                          .arg(int(e->modifiers()))
                          .arg(e->text()));
    }
};

} // namespace

// Qt Test finds the private slots by name, runs them in the order declared and feeds each function
// from its _data partner, once per row. The tests share only the registry root and the app folder
// override, and cleanup() resets both, so no test may count on what another has stored.
class TestPlatformSystem : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void windowsFontsResolveToLookAlikes_data();
    void windowsFontsResolveToLookAlikes();
    void dataFileCaseInsensitive_data();
    void dataFileCaseInsensitive();
    void fromWindowsPath_data();
    void fromWindowsPath();
    void writableDirPortable();
    void writableDirFallsBackToUserFolder();

    void registryRoundTrip();
    void registryTypedReads();
    void registryCaseAndEscapes();
    void registryDeleteAndCreate();
    void registryConcurrentWriters();
    void allowOneCopy_data();
    void allowOneCopy();

    void secondLockFails();
    void notifyWakesFirst();
    void notifyWithoutFirst();
    void staleLockTakenOver();

    void scriptedAnswersInOrder();
    void scriptedDefaultsWhenUnscripted();
    void scriptedExec();

    void keyTap();
    void qtAskButtons_data();
    void qtAskButtons();
    void qtFileDialogSetup();

private:
    // Holds the registry store and the model lock file; deleted with the test object.
    QTemporaryDir m_tmp;
    // Kept so that tests can compare storage paths and folder modes with the root handed to
    // Registry.
    QString m_registryRoot;
};

// If the temporary folder is missing, QVERIFY returns before the override is set. Qt Test then
// runs none of the tests, so none of them writes to the user's own store.
void TestPlatformSystem::initTestCase() {
    QVERIFY(m_tmp.isValid());
    // Only a name is built here. The folder doesn't exist until a test writes a key, which lets
    // registryRoundTrip() check the mode the store gives its own root.
    m_registryRoot = m_tmp.filePath("registry");
    Registry::overrideRoot(m_registryRoot);
}

// Runs after every test and every data row, also after a failed one. The app folders the tests set
// are local QTemporaryDirs, already deleted by now, so the path must not stay in force.
void TestPlatformSystem::cleanup() {
    AppPaths::overrideAppDir({});
    // Tests such as registryRoundTrip() start by expecting that the key doesn't exist. A root that
    // was never created is no error here.
    QDir(m_registryRoot).removeRecursively();
}

// ---------------------------------------------------------------- AppPaths

void TestPlatformSystem::dataFileCaseInsensitive_data() {
    // Column names and types must match the QFETCH calls in the test function. Names are asked for
    // in Windows spelling and must come back as they are on disk.
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QString>("found"); // relative to DataDir
    QTest::newRow("exact") << "Tags/HTML.dat"
                           << "Tags/HTML.dat";
    QTest::newRow("backslashes, other case") << "tags\\html.dat"
                                             << "Tags/HTML.dat";
    QTest::newRow("folder with blank") << "COLOR SCHEMES\\Dark.HCS"
                                       << "Color Schemes/dark.hcs";
    // Neither folder nor file exists, so only the backslash is turned and the case stays as asked.
    QTest::newRow("missing keeps name") << "Scripts\\Scripts.dat"
                                        << "Scripts/Scripts.dat";
    // Data/Tags exists, yet the result is "tags/none.dat" and not "Tags/none.dat": when the file
    // isn't found, the folder keeps the spelling asked for too.
    QTest::newRow("missing below existing") << "tags\\none.dat"
                                            << "tags/none.dat";
}

void TestPlatformSystem::dataFileCaseInsensitive() {
    QFETCH(QString, asked);
    QFETCH(QString, found);
    QTemporaryDir app;
    QVERIFY(QDir(app.path()).mkpath("Data/Tags"));
    QVERIFY(QDir(app.path()).mkpath("Data/Color Schemes"));
    // Opening for writing creates an empty file, which the temporary QFile closes at the end of
    // the statement.
    QVERIFY(QFile(app.filePath("Data/Tags/HTML.dat")).open(QIODevice::WriteOnly));
    QVERIFY(QFile(app.filePath("Data/Color Schemes/dark.hcs")).open(QIODevice::WriteOnly));
    AppPaths::overrideAppDir(app.path());
    // The override is given without a trailing slash, but the folder getters add one. Callers such
    // as the last check here rely on it when they append a name directly.
    QCOMPARE(AppPaths::appDir(), app.path() + "/");
    QCOMPARE(AppPaths::dataDir(), app.path() + "/Data/");
    QCOMPARE(AppPaths::dataFile(asked), AppPaths::dataDir() + found);
}

void TestPlatformSystem::fromWindowsPath_data() {
    QTest::addColumn<QString>("windows");
    QTest::addColumn<QString>("native");
    // The root of drive C: stands for the home folder, with a trailing slash whether or not the
    // Windows path had a backslash.
    const QString home = QDir::homePath() + "/";
    QTest::newRow("C:\\") << "C:\\" << home;
    QTest::newRow("C:") << "C:" << home;
    QTest::newRow("lower c:\\") << "c:\\" << home;
    // Without a drive the path stays relative; only the separators change.
    QTest::newRow("relative") << "Temp\\PagePreview.html"
                              << "Temp/PagePreview.html";
    QTest::newRow("native stays") << "/home/u/site"
                                  << "/home/u/site";
    QTest::newRow("empty") << ""
                           << "";
}

void TestPlatformSystem::fromWindowsPath() {
    QFETCH(QString, windows);
    QFETCH(QString, native);
    QCOMPARE(AppPaths::fromWindowsPath(windows), native);
}

// A program folder that can take files is itself the writable folder. writableFile() also turns
// backslashes, and its path is compared as text only, as nothing creates Temp here.
void TestPlatformSystem::writableDirPortable() {
    QTemporaryDir app;
    AppPaths::overrideAppDir(app.path());
    QCOMPARE(AppPaths::writableDir(), app.path() + "/");
    QCOMPARE(AppPaths::writableFile("Temp\\Code.txt"), app.path() + "/Temp/Code.txt");
}

void TestPlatformSystem::writableDirFallsBackToUserFolder() {
    // A program folder that cannot take files (its "folder" is a plain file).
    QTemporaryDir root;
    // A plain file in place of the folder blocks writing even for root, whom permission bits
    // wouldn't stop.
    QFile blocker(root.filePath("program"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The xdg-data folder doesn't exist yet, so writableDir() has to create both it and the
    // Pagelor folder inside.
    EnvGuard xdg("XDG_DATA_HOME", root.filePath("xdg-data").toUtf8());
    AppPaths::overrideAppDir(root.filePath("program"));
    const QString dir = AppPaths::writableDir();
    // The result is already in dir, so the variable is put back before the checks, each of which
    // leaves the function when it fails.
    xdg.restore();

    QCOMPARE(dir, root.filePath("xdg-data/Pagelor/"));
    QVERIFY(QFileInfo(dir).isDir());
    // With the common umask 022 an ordinary mkdir would give 0755, so exactly 0700 shows that the
    // mode is set on purpose.
    QCOMPARE(unixMode(dir), 0700);
}

// ---------------------------------------------------------------- Registry

void TestPlatformSystem::registryRoundTrip() {
    // Constructing a Registry stores nothing: the key exists only after the first write or
    // create().
    Registry key("\\Software\\Dorvane\\Pagelor");
    QVERIFY(!key.exists());
    QVERIFY(!key.hasValue("ParamStr1"));
    QVERIFY(key.writeString("ParamStr1", QString::fromUtf8("/home/u/Страница 1.html")));
    QVERIFY(key.writeInteger("Count", -5));
    QVERIFY(key.writeBool("Allow1copy", false));
    QVERIFY(key.exists());
    // Each part of the key path becomes a folder, except the last, which becomes the file name
    // with ".reg" added.
    QCOMPARE(key.storagePath(), m_registryRoot + "/Software/Dorvane/Pagelor.reg");

    // A second object on the same path must see what the first wrote, and below the first must see
    // what the second writes, so neither may rely on values it read earlier.
    Registry again("\\Software\\Dorvane\\Pagelor");
    QCOMPARE(again.readString("ParamStr1"), QString::fromUtf8("/home/u/Страница 1.html"));
    QCOMPARE(again.readInteger("Count"), qint32(-5));
    QCOMPARE(again.readBool("Allow1copy"), false);
    // An empty string is a stored value: reading it back gives an empty QString, not the nullopt
    // of a missing value.
    QVERIFY(again.writeString("ParamStr1", QString()));
    QCOMPARE(key.readString("ParamStr1"), QString());

    // The store is private to the user.
    for (const QString& d :
         {m_registryRoot, m_registryRoot + "/Software", m_registryRoot + "/Software/Dorvane"})
        QCOMPARE(unixMode(d), 0700);
}

// Values carry their type and reads don't convert. A read of the wrong type gives nullopt just
// like a missing value, so hasValue() is what tells the two apart.
void TestPlatformSystem::registryTypedReads() {
    Registry key("\\Software\\Dorvane\\Pagelor");
    // "0" would parse as an integer and as false, so nullopt from both reads below proves that no
    // conversion takes place.
    QVERIFY(key.writeString("Text", "0"));
    QVERIFY(key.writeInteger("Number", 1));
    QCOMPARE(key.readInteger("Text"), std::nullopt);
    QCOMPARE(key.readBool("Text"), std::nullopt);
    QCOMPARE(key.readString("Number"), std::nullopt);
    QCOMPARE(key.readInteger("Missing"), std::nullopt);
    QVERIFY(key.hasValue("Text"));
    // Rewriting a value may change its type.
    QVERIFY(key.writeInteger("Text", 7));
    QCOMPARE(key.readInteger("Text"), qint32(7));
    // A name holds one value, so the integer has replaced the string rather than joined it.
    QCOMPARE(key.readString("Text"), std::nullopt);
}

void TestPlatformSystem::registryCaseAndEscapes() {
    Registry key("\\Software\\Dorvane\\Pagelor");
    // Line breaks, a backslash and an equals sign would upset a line-based name=value store unless
    // escaped. The value name below contains two of them as well.
    const QString odd = "line1\nline2\r\\end=x";
    QVERIFY(key.writeString("A=B\\C", odd));
    QVERIFY(key.writeInteger("ShowLogo", 0));

    // Forward slashes, a trailing slash and other case all lead to the same key. It is already
    // stored under the first spelling, so the second must find that file instead of starting its
    // own.
    Registry other("/software/DORVANE/pagelor/");
    QCOMPARE(other.storagePath(), key.storagePath());
    QVERIFY(other.hasValue("showlogo"));
    QCOMPARE(other.readString("a=b\\c"), odd);

    // A key path never leaves the store.
    Registry escape("\\..\\..\\Evil");
    QVERIFY(escape.storagePath().startsWith(m_registryRoot + "/"));
}

// deleteValue() tells whether something was removed: false for a missing key and for a value
// already deleted. It ignores case, as "X" removes "x", and leaves the other values alone.
void TestPlatformSystem::registryDeleteAndCreate() {
    Registry key("\\Software\\Dorvane\\Other");
    QVERIFY(!key.deleteValue("x"));
    // A key can exist without values, a state that allowOneCopy() also tests.
    QVERIFY(key.create());
    QVERIFY(key.exists());
    QVERIFY(!key.hasValue("x"));
    QVERIFY(key.writeString("x", "1"));
    QVERIFY(key.writeString("y", "2"));
    QVERIFY(key.deleteValue("X"));
    QVERIFY(!key.hasValue("x"));
    QCOMPARE(key.readString("y"), QString("2"));
    QVERIFY(!key.deleteValue("x"));
}

void TestPlatformSystem::registryConcurrentWriters() {
    // Two writers doing read-modify-write on the same key lose nothing.
    constexpr int kEach = 40;
    auto writer = [](const QString& prefix) {
        // Each thread builds its own Registry, so the two meet only in the stored key. The value
        // names differ by prefix, so a missing one means that one writer saved over the other's
        // change.
        return QThread::create([prefix] {
            Registry key("\\Software\\Dorvane\\Pagelor");
            for (int i = 0; i < kEach; ++i)
                key.writeInteger(prefix + QString::number(i), i);
        });
    };
    std::unique_ptr<QThread> a(writer("a")), b(writer("b"));
    a->start();
    b->start();
    // The time limit turns a deadlock between the writers into a failed test. Both must have ended
    // before the read-back, which expects 2 × 40 = 80 values.
    QVERIFY(a->wait(60000));
    QVERIFY(b->wait(60000));
    Registry key("\\Software\\Dorvane\\Pagelor");
    for (int i = 0; i < kEach; ++i) {
        QCOMPARE(key.readInteger("a" + QString::number(i)), qint32(i));
        QCOMPARE(key.readInteger("b" + QString::number(i)), qint32(i));
    }
}

// One copy is the default: only a stored integer 0 turns it off. The last row stores the string
// "0", which would give false if it were converted, but it has the wrong type and so counts as not
// set.
void TestPlatformSystem::allowOneCopy_data() {
    QTest::addColumn<int>("setup"); // 0 no key, 1 key without value, 2 integer, 3 string
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("expected");
    QTest::newRow("no key") << 0 << 0 << true;
    QTest::newRow("key without value") << 1 << 0 << true;
    QTest::newRow("false") << 2 << 0 << false;
    QTest::newRow("true") << 2 << 1 << true;
    QTest::newRow("any non-zero") << 2 << 5 << true;
    QTest::newRow("wrong type") << 3 << 0 << true;
}

// Setup 0 writes nothing and relies on cleanup() having removed the key of the row before.
void TestPlatformSystem::allowOneCopy() {
    QFETCH(int, setup);
    QFETCH(int, stored);
    QFETCH(bool, expected);
    Registry key(InstanceKey::path());
    if (setup == 1)
        QVERIFY(key.create());
    else if (setup == 2)
        QVERIFY(key.writeInteger("Allow1copy", stored));
    else if (setup == 3)
        QVERIFY(key.writeString("Allow1copy", QString::number(stored)));
    QCOMPARE(InstanceKey::allowOneCopy(), expected);

    // The setter must work from every starting state, including no key and a value of the wrong
    // type, and leaves an integer 0 or 1. In the row that stores 5, expected is true, so false is
    // set and 0 is read back.
    InstanceKey::setAllowOneCopy(!expected);
    QCOMPARE(InstanceKey::allowOneCopy(), !expected);
    QCOMPARE(key.readInteger("Allow1copy"), qint32(expected ? 0 : 1));
}

// ---------------------------------------------------------------- InstanceLock

void TestPlatformSystem::secondLockFails() {
    const QString name = uniqueName("second");
    {
        // Two objects in one process compete just as two processes would: the lock belongs to the
        // object, not to the process. The block ends the first holder's life before the name is
        // tried again.
        InstanceLock first(name);
        QVERIFY(first.tryAcquire());
        QVERIFY(first.isHeld());
        QVERIFY(first.tryAcquire()); // asking again changes nothing

        InstanceLock second(name);
        QVERIFY(!second.tryAcquire());
        QVERIFY(!second.isHeld());

        InstanceLock unrelated(name + "-x");
        QVERIFY(unrelated.tryAcquire());
    }
    InstanceLock later(name);
    QVERIFY(later.tryAcquire()); // released with its owner
    // Lock file and socket both carry the user id, which keeps users of one machine from blocking
    // or waking each other.
    QVERIFY(InstanceLock::lockPath(name).contains(QString::number(::getuid())));
    QVERIFY(InstanceLock::serverName(name).contains(QString::number(::getuid())));
}

void TestPlatformSystem::notifyWakesFirst() {
    const QString name = uniqueName("notify");
    InstanceLock first(name);
    QVERIFY(first.tryAcquire());
    // The spy must be connected before the notification, or the first signal could be missed.
    QSignalSpy spy(&first, &InstanceLock::messageReceived);

    // True means that the message was handed over, not that it was handled. The signal comes only
    // once the event loop runs in spy.wait(), which would time out if it had been emitted during
    // this call.
    QVERIFY(InstanceLock::notifyFirst(name));
    QVERIFY(spy.wait(5000));
    QCOMPARE(spy.count(), 1);

    QVERIFY(InstanceLock::notifyFirst(name));
    // The spy is never cleared, so 2 is the total: the server must go on listening after its first
    // message.
    QTRY_COMPARE(spy.count(), 2);
    // The socket is the user's alone.
    QCOMPARE(unixMode(InstanceLock::serverName(name)) & 077, 0);
}

// With no holder the call has to fail, and quickly, as a program that starts up would wait for it.
void TestPlatformSystem::notifyWithoutFirst() {
    QElapsedTimer clock;
    clock.start();
    QVERIFY(!InstanceLock::notifyFirst(uniqueName("nobody")));
    QVERIFY(clock.elapsed() < 3000);
}

void TestPlatformSystem::staleLockTakenOver() {
    const QString name = uniqueName("stale");
    const QString path = InstanceLock::lockPath(name);
    // Lay down a lock in the file's own format, owned by a process that has died.
    {
        // QLockFile writes the model so that the other lines, such as the host name, fit this
        // machine; a dead pid is taken as stale only if the host matches. The file must be read
        // while the model is alive, since releasing the lock deletes it.
        QLockFile model(m_tmp.filePath("model.lock"));
        QVERIFY(model.tryLock(0));
        QFile f(m_tmp.filePath("model.lock"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        QList<QByteArray> lines = f.readAll().split('\n');
        // The first line of the file is the owner's pid; only this one is replaced.
        lines[0] = QByteArray::number(deadPid());
        // Closed at the end of the block, which flushes the buffered text before InstanceLock
        // looks at the file.
        QFile stale(path);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write(lines.join('\n'));
    }
    QVERIFY(QFile::exists(path));
    InstanceLock lock(name);
    QVERIFY(lock.tryAcquire());
    QVERIFY(lock.isHeld());
    QSignalSpy spy(&lock, &InstanceLock::messageReceived);
    // Taking over a stale lock must also bring up a working server, not just hold the file.
    QVERIFY(InstanceLock::notifyFirst(name));
    QVERIFY(spy.wait(5000));
}

// ---------------------------------------------------------------- ScriptedDialogs

void TestPlatformSystem::scriptedAnswersInOrder() {
    // Answers wait in a separate queue for each kind of dialog, first in, first out, so only the
    // order within a kind matters. Each call is also logged, whatever its kind, in one list in
    // calling order.
    ScriptedDialogs d;
    d.answerAsk(Dialogs::Yes);
    d.answerAsk(Dialogs::No);
    d.answerInput(QString("name"));
    // A scripted nullopt plays a cancelled input box.
    d.answerInput(std::nullopt);
    d.answerOpenFile("/tmp/a.html", 2);
    d.answerSaveFile("/tmp/b.html");
    d.answerColor(QColor(Qt::red));

    d.message("one", Dialogs::Icon::Warning, "T");
    QCOMPARE(d.ask("save?", Dialogs::Buttons::YesNoCancel, Dialogs::Icon::Question, {}), Dialogs::Yes);
    QCOMPARE(d.ask("again?", Dialogs::Buttons::YesNo, Dialogs::Icon::Question, {}), Dialogs::No);
    QCOMPARE(d.input("Caption", "Prompt", "preset"), std::optional<QString>("name"));
    QCOMPARE(d.input("Caption", "Prompt2", {}), std::nullopt);

    Dialogs::FileSpec spec;
    spec.title = "Открыть";
    spec.filter = "HTML (*.html);;All (*)";
    spec.filterIndex = 1;
    // Starts at a value no answer gives, so the checks below show that it was written. The 2 comes
    // from the scripted answer and differs from the 1 in the spec.
    int filter = -1;
    QCOMPARE(d.openFile(spec, &filter), QString("/tmp/a.html"));
    QCOMPARE(filter, 2);
    QCOMPARE(d.saveFile(spec, &filter), QString("/tmp/b.html"));
    QCOMPARE(filter, 1); // none scripted: the file spec's own filter index
    QCOMPARE(d.color(Qt::blue), std::optional<QColor>(QColor(Qt::red)));
    d.message("two", Dialogs::Icon::None, {});
    d.beep();

    // messages() holds the texts of message() calls alone; asked() without a kind returns the
    // whole log, beeps included.
    QCOMPARE(d.messages(), (QStringList{"one", "two"}));
    QStringList kinds;
    for (const auto& a : d.asked())
        kinds.append(a.kind);
    QCOMPARE(kinds, (QStringList{"message", "ask", "ask", "input", "input", "openFile", "saveFile", "color",
                                 "message", "beep"}));
    const auto asks = d.asked("ask");
    QCOMPARE(asks.size(), 2);
    QCOMPARE(asks[0].text, QString("save?"));
    QCOMPARE(int(asks[0].buttons), int(Dialogs::Buttons::YesNoCancel));
    QCOMPARE(d.asked("message")[0].icon, Dialogs::Icon::Warning);
    QCOMPARE(d.asked("input")[0].title, QString("Caption"));
    QCOMPARE(d.asked("openFile")[0].file.filter, spec.filter);

    d.clear();
    QVERIFY(d.asked().isEmpty());
}

// A dialog without a scripted answer behaves as if cancelled, so a forgotten answer can't block a
// test. ask() returns Cancel even for Yes/No, which offers no such button.
void TestPlatformSystem::scriptedDefaultsWhenUnscripted() {
    ScriptedDialogs d;
    QCOMPARE(d.ask("q", Dialogs::Buttons::YesNo, Dialogs::Icon::Question, {}), Dialogs::Cancel);
    QCOMPARE(d.input("c", "p", "x"), std::nullopt);
    int filter = 42;
    QVERIFY(d.openFile({}, &filter).isEmpty());
    // When no file is chosen, the caller's filter index stays untouched.
    QCOMPARE(filter, 42);
    QVERIFY(d.openFiles({}).isEmpty());
    QVERIFY(d.saveFile({}, nullptr).isEmpty());
    QVERIFY(d.folder("Папка", "/tmp").isEmpty());
    QCOMPARE(d.color(Qt::red), std::nullopt);
    QCOMPARE(d.font(QFont()), std::nullopt);
    QPageLayout layout;
    QVERIFY(!d.pageSetup(&layout));
    // One log entry for each of the nine calls above, although none had an answer.
    QCOMPARE(d.asked().size(), 9);
    QCOMPARE(d.asked("folder")[0].file.directory, QString("/tmp"));
}

void TestPlatformSystem::scriptedExec() {
    ScriptedDialogs d;
    QDialog dialog;
    dialog.setObjectName("LinkF");
    dialog.setWindowTitle("Ссылка");
    QDialog* seen = nullptr;
    // The callback stands in for the user: it gets the dialog passed to exec(), and what it
    // returns becomes the result. It serves one call, so the second exec() below is rejected.
    d.answerExec([&](QDialog* dlg) {
        seen = dlg;
        return int(QDialog::Accepted);
    });
    QCOMPARE(d.exec(&dialog), int(QDialog::Accepted));
    QCOMPARE(seen, &dialog);
    QCOMPARE(d.exec(&dialog), int(QDialog::Rejected));
    QCOMPARE(d.asked("exec").size(), 2);
    // For exec() the log stores the object name as text and the window title as title.
    QCOMPARE(d.asked("exec")[0].text, QString("LinkF"));
    QCOMPARE(d.asked("exec")[0].title, QString("Ссылка"));
}

// ---------------------------------------------------------------- KeySender

void TestPlatformSystem::keyTap() {
    // The recorder is never shown: a tap with an explicit target needs no focus.
    KeyRecorder rec;
    KeySender::tap(Qt::Key_Home, &rec);
    KeySender::tap(Qt::Key_A, &rec);
    QVERIFY(rec.events.isEmpty()); // posted, not sent
    // Each tap posts release, press, release, so two taps make six events, delivered in posting
    // order once the event loop runs.
    QTRY_COMPARE(rec.events.size(), 6);
    const QString home = QString::number(Qt::Key_Home, 16);
    const QString a = QString::number(Qt::Key_A, 16);
    QCOMPARE(rec.events,
             (QStringList{"release " + home + " 0 ", "press " + home + " 0 ", "release " + home + " 0 ",
                          "release " + a + " 0 a", "press " + a + " 0 a", "release " + a + " 0 a"}));

    QLineEdit edit;
    edit.show();
    QApplication::setActiveWindow(&edit);
    edit.setFocus();
    // Without a target, tap() goes to the widget with the focus. The focus may arrive only after
    // events are processed, so the test waits for it before tapping.
    QTRY_COMPARE(QApplication::focusWidget(), &edit);
    KeySender::tap(Qt::Key_X);
    // Only the press inserts text, so the three events of one tap give a single "x".
    QTRY_COMPARE(edit.text(), QString("x"));
}

// ---------------------------------------------------------------- QtDialogs

namespace {

// Runs check() on the first modal dialog of type T once it is up.
template <typename T, typename F> void whenShown(F check) {
    // Must be called before the dialog is opened, because the opening call blocks. The timer then
    // fires inside the dialog's own event loop.
    QTimer::singleShot(0, [check] {
        T* dialog = nullptr;
        // Keeps processing events until the active modal widget is a T. On a timeout the macro
        // leaves the lambda, so check() never gets a null pointer.
        QTRY_VERIFY((dialog = qobject_cast<T*>(QApplication::activeModalWidget())));
        check(dialog);
        // A failed QCOMPARE inside check() returns from check() only, so control comes back here
        // with the dialog still open.
        if (dialog->isVisible()) // a failed check must not leave the test hanging
            static_cast<QDialog*>(dialog)->reject();
    });
}

} // namespace

void TestPlatformSystem::qtAskButtons_data() {
    QTest::addColumn<int>("buttons");
    QTest::addColumn<int>("press"); // QMessageBox::StandardButton, or 0 for Escape
    QTest::addColumn<int>("answer");
    using B = Dialogs::Buttons;
    QTest::newRow("yes") << int(B::YesNoCancel) << int(QMessageBox::Yes) << int(Dialogs::Yes);
    QTest::newRow("no") << int(B::YesNoCancel) << int(QMessageBox::No) << int(Dialogs::No);
    QTest::newRow("escape cancels") << int(B::YesNoCancel) << 0 << int(Dialogs::Cancel);
    // Yes/No has no Cancel button, so Escape gives the harmless answer No.
    QTest::newRow("escape on yes/no is no") << int(B::YesNo) << 0 << int(Dialogs::No);
    QTest::newRow("ok") << int(B::OkCancel) << int(QMessageBox::Ok) << int(Dialogs::Ok);
}

void TestPlatformSystem::qtAskButtons() {
    QFETCH(int, buttons);
    QFETCH(int, press);
    QFETCH(int, answer);
    QtDialogs dialogs;
    // Queued first, since ask() below returns only after the box is closed. The button click or
    // Escape closes it, and ask() turns the result into a Dialogs answer.
    whenShown<QMessageBox>([press](QMessageBox* box) {
        QCOMPARE(box->text(), QString::fromUtf8("Сохранить изменения?"));
        if (press)
            box->button(QMessageBox::StandardButton(press))->click();
        else
            QTest::keyClick(box, Qt::Key_Escape);
    });
    QCOMPARE(int(dialogs.ask(QString::fromUtf8("Сохранить изменения?"), Dialogs::Buttons(buttons),
                             Dialogs::Icon::Question, {})),
             answer);
}

void TestPlatformSystem::qtFileDialogSetup() {
    // A new, empty folder: page.html doesn't exist there, so accepting raises no question about
    // overwriting.
    QTemporaryDir dir;
    QtDialogs dialogs;
    Dialogs::FileSpec spec;
    spec.title = QString::fromUtf8("Сохранить как");
    spec.filter = QString::fromUtf8("Страницы HTML (*.html;*.htm);;Все файлы (*.*)");
    // Counted from 0, so 1 selects the second filter. The same index must come back through the
    // filter argument.
    spec.filterIndex = 1;
    spec.defaultSuffix = "html";
    spec.directory = dir.path();
    spec.fileName = "page";
    whenShown<QFileDialog>([](QFileDialog* d) {
        QCOMPARE(d->windowTitle(), QString::fromUtf8("Сохранить как"));
        QCOMPARE(d->nameFilters(), (QStringList{QString::fromUtf8("Страницы HTML (*.html;*.htm)"),
                                                QString::fromUtf8("Все файлы (*)")}));
        // The pattern "*.*" has become "*" here, while the HTML filter is left as it was.
        QCOMPARE(d->selectedNameFilter(), QString::fromUtf8("Все файлы (*)"));
        QCOMPARE(d->defaultSuffix(), QString("html"));
        QCOMPARE(d->acceptMode(), QFileDialog::AcceptSave);
        // accept() is protected in QFileDialog but public in QDialog, hence the cast. Being
        // virtual, it still runs the QFileDialog version, which adds the suffix: "page" becomes
        // "page.html".
        static_cast<QDialog*>(d)->accept();
    });
    int filter = -1;
    const QString chosen = dialogs.saveFile(spec, &filter);
    QCOMPARE(chosen, dir.filePath("page.html"));
    QCOMPARE(filter, 1);
}

// The file in needs decides how strict the test is: if it exists, only the first family passes,
// otherwise any in the list does. Tahoma and MS Sans Serif come first in their own lists, as their
// files supply fonts of those names.
void TestPlatformSystem::windowsFontsResolveToLookAlikes_data() {
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("acceptable"); // the look-alike first, then the fallbacks
    QTest::addColumn<QString>("needs");          // the file that makes the look-alike available
    QTest::newRow("Courier New") << "Courier New" << QStringList{"Liberation Mono", "DejaVu Sans Mono"}
                                 << "/usr/share/fonts/truetype/liberation/LiberationMono-Regular.ttf";
    QTest::newRow("Tahoma") << "Tahoma" << QStringList{"Tahoma", "DejaVu Sans", "Liberation Sans"}
                            << "/usr/share/wine/fonts/tahoma.ttf";
    QTest::newRow("MS Sans Serif") << "MS Sans Serif"
                                   << QStringList{"MS Sans Serif", "Liberation Sans", "DejaVu Sans"}
                                   << "/usr/share/wine/fonts/ms_sans_serif.ttf";
    QTest::newRow("Century Gothic (the splash)")
        << "Century Gothic" << QStringList{"URW Gothic", "DejaVu Sans"}
        << "/usr/share/fonts/type1/urw-base35/URWGothic-Book.t1";
}

void TestPlatformSystem::windowsFontsResolveToLookAlikes() {
    QFETCH(QString, family);
    QFETCH(QStringList, acceptable);
    QFETCH(QString, needs);
    // Must run before the font is resolved. It is called once per data row, so repeated calls must
    // give the same outcome.
    WindowsFonts::install();
    // A family installed twice is named with its foundry ("URW Gothic [UKWN]").
    const QString got = QFontInfo(QFont(family)).family().section(QStringLiteral(" ["), 0, 0);
    // With the packages the program depends on, the metric-compatible font itself.
    if (QFileInfo::exists(needs))
        QCOMPARE(got, acceptable.first());
    else
        QVERIFY2(acceptable.contains(got), qPrintable(got));
}

// Creates a QApplication when Qt Widgets is enabled, which the widgets and dialogs above need. The
// moc file is included after it because the Q_OBJECT class is defined in this source and not in a
// header.
QTEST_MAIN(TestPlatformSystem)
#include "tst_platform_system.moc"
