// Files read at start-up are regular files of a sane size (a pipe, a device or a huge file is
// refused before it is opened, reported, and the defaults used), and the single-instance lock
// and socket live in a folder only the user can use, where nobody else's file counts.
#include "app/MainWindow.h"
#include "platform/IniFile.h"
#include "platform/InstanceLock.h"
#include "platform/StartupFile.h"
#include "platform/TreeText.h"
#include "support/AppHarness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QSignalSpy>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <atomic>
#include <fcntl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <thread>
#include <unistd.h>

namespace {

// Another user: nobody, or one beside it when the tests run as nobody.
uid_t otherUid() {
    return ::getuid() == 65534 ? 65533 : 65534;
}

QByteArray encoded(const QString& path) {
    return QFile::encodeName(path);
}

int unixMode(const QString& path) {
    struct stat st {};
    return ::lstat(encoded(path).constData(), &st) == 0 ? int(st.st_mode & 07777) : -1;
}

uid_t ownerOf(const QString& path) {
    struct stat st {};
    return ::lstat(encoded(path).constData(), &st) == 0 ? st.st_uid : uid_t(-1);
}

// Makes a file someone else's: only root can, elsewhere the caller skips.
bool giveAway(const QString& path) {
    return ::lchown(encoded(path).constData(), otherUid(), otherUid()) == 0;
}

// Records whether anyone opened a pipe for reading: a writer waits in open() until a reader
// comes, and so lets go a reader that would wait for a writer (it reads nothing).
class PipeWatch {
public:
    explicit PipeWatch(const QString& path) : m_path(encoded(path)) {
        m_thread = std::thread([this] {
            const int fd = ::open(m_path.constData(), O_WRONLY);
            m_opened = true;
            if (fd >= 0) ::close(fd);
        });
    }
    ~PipeWatch() { opened(); }
    bool opened() {
        if (m_thread.joinable()) {
            const bool before = m_opened;
            // Our own reader ends the writer's wait; that open does not count.
            const int fd = ::open(m_path.constData(), O_RDONLY | O_NONBLOCK);
            m_thread.join();
            if (fd >= 0) ::close(fd);
            m_opened = before;
        }
        return m_opened;
    }

private:
    QByteArray m_path;
    std::thread m_thread;
    std::atomic<bool> m_opened{false};
};

// What takes the place of a start-up file.
enum class Kind {
    Regular,
    AtLimit,
    OverLimit,
    Missing,
    DanglingLink,
    Folder,
    Pipe,
    LinkToPipe,
    Device,
    Socket
};

// Lays it down at path; false (with the reason to skip) when this system cannot make it.
// A device is /dev/null behind a link where nothing writes; where the program writes at exit it
// is a null device of the test's own, so nothing outside the test folder is at stake.
bool make(Kind kind, const QString& path, qint64 limit, QString* skip, bool written = false) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile::remove(path);
    const QByteArray p = encoded(path);
    auto sized = [&](qint64 size) {
        QFile f(path);
        return f.open(QIODevice::WriteOnly) && f.write("[Settings]\r\n") > 0 && f.resize(size);
    };
    switch (kind) {
    case Kind::Regular:
        return sized(64);
    case Kind::AtLimit:
        return sized(limit);
    case Kind::OverLimit:
        return sized(limit + 1);
    case Kind::Missing:
        return true;
    case Kind::DanglingLink:
        return ::symlink("/nonexistent/start-up file", p.constData()) == 0;
    case Kind::Folder:
        return QDir().mkpath(path);
    case Kind::Pipe:
        return ::mkfifo(p.constData(), 0600) == 0;
    case Kind::LinkToPipe: {
        const QByteArray target = p + ".fifo";
        return ::mkfifo(target.constData(), 0600) == 0 && ::symlink(target.constData(), p.constData()) == 0;
    }
    case Kind::Device: {
        if (!written) return ::symlink("/dev/null", p.constData()) == 0;
        const QByteArray node = p + ".dev";
        if (::mknod(node.constData(), S_IFCHR | 0600, makedev(1, 3)) != 0) {
            *skip = QStringLiteral("device nodes need root");
            return false;
        }
        return ::symlink(node.constData(), p.constData()) == 0;
    }
    case Kind::Socket: {
        // A bound socket leaves its file behind when closed.
        sockaddr_un addr{};
        addr.sun_family = AF_UNIX;
        if (size_t(p.size()) >= sizeof(addr.sun_path)) {
            *skip = QStringLiteral("socket path too long: ") + path;
            return false;
        }
        qstrcpy(addr.sun_path, p.constData());
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const bool bound = fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
        if (fd >= 0) ::close(fd);
        return bound;
    }
    }
    return false;
}

bool isPipe(Kind kind) {
    return kind == Kind::Pipe || kind == Kind::LinkToPipe;
}

QString pipeTarget(Kind kind, const QString& path) {
    return kind == Kind::LinkToPipe ? path + QStringLiteral(".fifo") : path;
}

// Sets environment variables for one test and puts the old values back.
class EnvScope {
public:
    void set(const char* name, const QByteArray& value) {
        remember(name);
        qputenv(name, value);
    }
    void unset(const char* name) {
        remember(name);
        qunsetenv(name);
    }
    ~EnvScope() {
        for (auto it = m_saved.crbegin(); it != m_saved.crend(); ++it) {
            if (it->second.isNull())
                qunsetenv(it->first);
            else
                qputenv(it->first, it->second);
        }
    }

private:
    void remember(const char* name) { m_saved.push_back({name, qgetenv(name)}); }
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

QString fallbackDirUnder(const QString& cache) {
    QString host;
    for (const QChar c : QSysInfo::machineHostName())
        host += (c.isLetterOrNumber() && c.unicode() < 128) || c == QLatin1Char('-') || c == QLatin1Char('_')
                    ? c
                    : QLatin1Char('_');
    return cache + QStringLiteral("/Pagelor/runtime-") + (host.isEmpty() ? QStringLiteral("instance") : host);
}

QString uniqueName(const char* tag) {
    return QStringLiteral("PagelorTest-%1-%2")
        .arg(QLatin1String(tag))
        .arg(QCoreApplication::applicationPid());
}

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestPlatformStartupFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void mayRead_data();
    void mayRead();
    void iniAndTreeReaders_data();
    void iniAndTreeReaders();
    void iniSaveKeepsWhatIsNoFile();
    void badFilesAtStartUp_data();
    void badFilesAtStartUp();

    void runtimeDirChoice_data();
    void runtimeDirChoice();
    void fallbackOfAnotherUserStartsWithoutLock();
    void foreignLockIgnored_data();
    void foreignLockIgnored();
    void foreignSocketNotWoken();
    void plantedLockDoesNotStopTheProgram();

private:
    // The bytes of a lock held by a live process (this one), as another user would plant them.
    QByteArray liveLockBytes() {
        if (!m_model) {
            m_model = std::make_unique<QLockFile>(m_tmp.filePath(QStringLiteral("model.lock")));
            m_model->tryLock(0);
        }
        QFile f(m_tmp.filePath(QStringLiteral("model.lock")));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    QTemporaryDir m_tmp;
    std::unique_ptr<QLockFile> m_model; // goes before the folder
};

// ---------------------------------------------------------------- StartupFile

void TestPlatformStartupFiles::mayRead_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("reason"); // empty: may be read, "-": missing
    QTest::newRow("regular file") << Kind::Regular << "";
    QTest::newRow("exactly the limit") << Kind::AtLimit << "";
    QTest::newRow("one byte over") << Kind::OverLimit << "файл больше 64 КБ";
    QTest::newRow("missing") << Kind::Missing << "-";
    QTest::newRow("dangling link") << Kind::DanglingLink << "-";
    QTest::newRow("folder") << Kind::Folder << "это папка, а не обычный файл";
    QTest::newRow("pipe") << Kind::Pipe << "это именованный канал, а не обычный файл";
    QTest::newRow("link to a pipe") << Kind::LinkToPipe << "это именованный канал, а не обычный файл";
    QTest::newRow("link to a device") << Kind::Device << "это устройство, а не обычный файл";
    QTest::newRow("socket") << Kind::Socket << "это сокет, а не обычный файл";
}

void TestPlatformStartupFiles::mayRead() {
    QFETCH(Kind, kind);
    QFETCH(QString, reason);
    constexpr qint64 limit = 64 * 1024;
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("file"));
    QString skip;
    if (!make(kind, path, limit, &skip)) {
        if (!skip.isEmpty()) QSKIP(qPrintable(skip));
        QFAIL("could not lay down the file");
    }
    std::unique_ptr<PipeWatch> watch;
    if (isPipe(kind)) watch = std::make_unique<PipeWatch>(pipeTarget(kind, path));

    const bool ok = reason.isEmpty();
    const QString expected = reason == QLatin1String("-") ? QString() : reason;
    QString why = QStringLiteral("?");
    QCOMPARE(StartupFile::mayRead(path, limit, &why), ok);
    QCOMPARE(why, expected);
    QByteArray bytes = "?";
    why = QStringLiteral("?");
    QCOMPARE(StartupFile::readBytes(path, limit, &bytes, &why), ok);
    QCOMPARE(why, expected);
    if (ok)
        QCOMPARE(bytes.size(), kind == Kind::AtLimit ? limit : 64);
    else
        QCOMPARE(bytes, QByteArray("?"));
    if (watch) QVERIFY2(!watch->opened(), "the pipe was opened");
}

// The INI and tree readers go through the same check; an INI file says which file and why.
void TestPlatformStartupFiles::iniAndTreeReaders_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("reason"); // "" read, "-" missing
    QTest::newRow("regular") << Kind::Regular << "";
    QTest::newRow("missing") << Kind::Missing << "-";
    QTest::newRow("pipe") << Kind::Pipe << "это именованный канал, а не обычный файл";
    QTest::newRow("link to a device") << Kind::Device << "это устройство, а не обычный файл";
    QTest::newRow("over 1 MB") << Kind::OverLimit << "файл больше 1 МБ";
}

void TestPlatformStartupFiles::iniAndTreeReaders() {
    QFETCH(Kind, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("Settings.ini")),
                  tree = dir.filePath(QStringLiteral("html.dat"));
    QString skip;
    for (const QString& p : {ini, tree}) {
        if (!make(kind, p, StartupFile::kIniBytes, &skip)) {
            if (!skip.isEmpty()) QSKIP(qPrintable(skip));
            QFAIL("could not lay down the file");
        }
    }
    PipeWatch* watches[2] = {};
    std::unique_ptr<PipeWatch> w1, w2;
    if (isPipe(kind)) {
        w1 = std::make_unique<PipeWatch>(ini);
        w2 = std::make_unique<PipeWatch>(tree);
        watches[0] = w1.get();
        watches[1] = w2.get();
    }

    IniFile file;
    QString error = QStringLiteral("?");
    QCOMPARE(file.load(ini, &error), reason.isEmpty());
    if (reason.isEmpty() || reason == QLatin1String("-"))
        QCOMPARE(error, QString());
    else
        QCOMPARE(error, QStringLiteral("Не удалось прочитать файл %1: %2.").arg(ini, reason));

    const TreeText::Result r = TreeText::parseFile(tree);
    QCOMPARE(r.ok, reason.isEmpty());
    if (!r.ok) QCOMPARE(r.error, reason == QLatin1String("-") ? QStringLiteral("файл не найден") : reason);
    for (PipeWatch* w : watches)
        if (w) QVERIFY2(!w->opened(), "a pipe was opened");
}

// The save at exit never puts a file in place of a pipe or device that a link points to.
void TestPlatformStartupFiles::iniSaveKeepsWhatIsNoFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Window.ini"));
    QString skip;
    QVERIFY(make(Kind::LinkToPipe, path, 0, &skip));
    IniFile ini;
    ini.writeInteger(QStringLiteral("Position"), QStringLiteral("Left"), 10);
    QString error;
    QVERIFY(!ini.save(path, &error));
    QCOMPARE(error, QStringLiteral("Не удалось записать файл %1: это не обычный файл.").arg(path));
    struct stat st {};
    QVERIFY(::stat(encoded(path).constData(), &st) == 0 && S_ISFIFO(st.st_mode));
    QVERIFY(QFileInfo(path).isSymLink());
}

// The program at start-up: each file the start reads, in a shape the start must not wait on or
// read without end, is reported once, names the file, and the start goes on with the defaults.
void TestPlatformStartupFiles::badFilesAtStartUp_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("message"); // %1: the full path
    const QString ini =
        QStringLiteral("Не удалось прочитать файл %1: %2. Используются настройки по умолчанию.");
    const QString win =
        QStringLiteral("Не удалось прочитать файл %1: %2. Используются значения по умолчанию.");
    const QString tree = QStringLiteral("Не удалось загрузить файл %1: %2");
    const QString scheme = QStringLiteral("Не удалось прочитать файл %1: %2.");
    const QString path = QStringLiteral("%1"),
                  pipe = QStringLiteral("это именованный канал, а не обычный файл"),
                  device = QStringLiteral("это устройство, а не обычный файл"),
                  mb = QStringLiteral("файл больше 1 МБ");
    QTest::newRow("Settings.ini, a pipe") << "Settings.ini" << Kind::Pipe << ini.arg(path, pipe);
    QTest::newRow("Settings.ini, a link to a device")
        << "Settings.ini" << Kind::Device << ini.arg(path, device);
    QTest::newRow("Settings.ini, over 1 MB") << "Settings.ini" << Kind::OverLimit << ini.arg(path, mb);
    QTest::newRow("Window.ini, a link to a pipe") << "Window.ini" << Kind::LinkToPipe << win.arg(path, pipe);
    QTest::newRow("Window.ini, over 1 MB") << "Window.ini" << Kind::OverLimit << win.arg(path, mb);
    QTest::newRow("tag tree, a pipe") << "Data/Tags/html.dat" << Kind::Pipe << tree.arg(path, pipe);
    QTest::newRow("script tree, over 1 MB")
        << "Data/Scripts/Scripts.dat" << Kind::OverLimit << tree.arg(path, mb);
    QTest::newRow("scheme, a pipe") << "Data/Color Schemes/A.hcs" << Kind::Pipe << scheme.arg(path, pipe);
    QTest::newRow("scheme, over 64 KB") << "Data/Color Schemes/A.hcs" << Kind::OverLimit
                                        << scheme.arg(path, QStringLiteral("файл больше 64 КБ"));
}

void TestPlatformStartupFiles::badFilesAtStartUp() {
    QFETCH(QString, file);
    QFETCH(Kind, kind);
    QFETCH(QString, message);
    AppHarness h;
    if (file.contains(QLatin1String("Color Schemes"))) QDir(h.path("Data/Color Schemes")).removeRecursively();
    const QString path = h.path(file);
    const qint64 limit =
        file.endsWith(QLatin1String(".hcs")) ? StartupFile::kSchemeBytes : StartupFile::kIniBytes;
    QString skip;
    if (!make(kind, path, limit, &skip, true)) {
        if (!skip.isEmpty()) QSKIP(qPrintable(skip));
        QFAIL("could not lay down the file");
    }
    std::unique_ptr<PipeWatch> watch;
    if (isPipe(kind)) watch = std::make_unique<PipeWatch>(pipeTarget(kind, path));

    h.start();
    QCOMPARE(h.dialogs().messages(), QStringList{message.arg(path)});
    if (!file.endsWith(QLatin1String(".hcs"))) QCOMPARE(h.errors(), QStringList{message.arg(path)});
    QCOMPARE(h.form().windowTitle(), QStringLiteral("Страница.html - Pagelor"));
    QCOMPARE(h.progress().steps.last().second, QStringLiteral("Запуск"));
    if (watch) QVERIFY2(!watch->opened(), "the start opened the pipe");
    h.stop();
    struct stat st {};
    if (kind == Kind::Device) // not replaced at exit
        QVERIFY(::stat(encoded(path).constData(), &st) == 0 && S_ISCHR(st.st_mode));
}

// ---------------------------------------------------------------- InstanceLock

void TestPlatformStartupFiles::runtimeDirChoice_data() {
    QTest::addColumn<QString>("runtime"); // what XDG_RUNTIME_DIR is
    QTest::addColumn<bool>("used");
    QTest::newRow("private") << "private" << true;
    QTest::newRow("unset") << "unset" << false;
    QTest::newRow("open to others") << "0755" << false;
    QTest::newRow("a link to a private folder") << "link" << false;
    QTest::newRow("missing") << "missing" << false;
    QTest::newRow("someone else's") << "foreign" << false;
}

// XDG_RUNTIME_DIR only when it is the user's own and closed to others; else a folder under the
// user's cache, created 0700. Lock and socket go there and work.
void TestPlatformStartupFiles::runtimeDirChoice() {
    QFETCH(QString, runtime);
    QFETCH(bool, used);
    QTemporaryDir dir;
    const QString xdg = dir.filePath(QStringLiteral("runtime")),
                  cache = dir.filePath(QStringLiteral("cache"));
    EnvScope env;
    env.set("XDG_CACHE_HOME", encoded(cache));
    if (runtime == QLatin1String("unset")) {
        env.unset("XDG_RUNTIME_DIR");
    } else {
        env.set("XDG_RUNTIME_DIR", encoded(xdg));
        if (runtime == QLatin1String("link")) {
            QVERIFY(::mkdir(encoded(dir.filePath("real")).constData(), 0700) == 0);
            QVERIFY(QFile::link(dir.filePath("real"), xdg));
        } else if (runtime != QLatin1String("missing")) {
            QVERIFY(::mkdir(encoded(xdg).constData(), 0700) == 0);
            if (runtime == QLatin1String("0755")) QVERIFY(::chmod(encoded(xdg).constData(), 0755) == 0);
            if (runtime == QLatin1String("foreign") && !giveAway(xdg))
                QSKIP("needs root to make a folder someone else's");
        }
    }
    const QString expected = used ? xdg : fallbackDirUnder(cache);
    QCOMPARE(InstanceLock::runtimeDir(), expected);
    QCOMPARE(unixMode(expected), 0700);
    QCOMPARE(ownerOf(expected), ::getuid());
    if (runtime == QLatin1String("0755")) QCOMPARE(unixMode(xdg), 0755); // not ours to change

    const QString name = uniqueName("choice");
    QCOMPARE(QFileInfo(InstanceLock::lockPath(name)).absolutePath(), expected);
    QCOMPARE(QFileInfo(InstanceLock::serverName(name)).absolutePath(), expected);
    InstanceLock first(name);
    QVERIFY(first.tryAcquire());
    QVERIFY(first.isHeld());
    InstanceLock second(name);
    QVERIFY(!second.tryAcquire());
    QSignalSpy spy(&first, &InstanceLock::messageReceived);
    QVERIFY(InstanceLock::notifyFirst(name));
    QVERIFY(spy.wait(5000));
}

// A fallback folder someone else made first is not used; the program still starts (unlocked).
void TestPlatformStartupFiles::fallbackOfAnotherUserStartsWithoutLock() {
    QTemporaryDir dir;
    const QString cache = dir.filePath(QStringLiteral("cache"));
    EnvScope env;
    env.unset("XDG_RUNTIME_DIR");
    env.set("XDG_CACHE_HOME", encoded(cache));
    const QString planted = fallbackDirUnder(cache);
    QVERIFY(QDir().mkpath(planted));
    QVERIFY(::chmod(encoded(planted).constData(), 0777) == 0);
    if (!giveAway(planted)) QSKIP("needs root to make a folder someone else's");
    QCOMPARE(InstanceLock::runtimeDir(), QString());
    QCOMPARE(InstanceLock::serverName(uniqueName("planted")), QString());
    InstanceLock lock(uniqueName("planted"));
    QVERIFY(lock.tryAcquire());
    QVERIFY(!lock.isHeld());
    QVERIFY(!InstanceLock::notifyFirst(uniqueName("planted")));
    QVERIFY(QDir(planted).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System).isEmpty());
    QCOMPARE(unixMode(planted), 0777);
}

void TestPlatformStartupFiles::foreignLockIgnored_data() {
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("held"); // the lock is taken; else the program runs on without it
    QTest::newRow("a live lock of someone else's") << "foreign" << true;
    QTest::newRow("a link to a live lock") << "link" << true;
    QTest::newRow("a folder") << "folder" << false;
}

// Someone else's file where the lock goes does not make the program think it already runs.
void TestPlatformStartupFiles::foreignLockIgnored() {
    QFETCH(QString, what);
    QFETCH(bool, held);
    const QString name = uniqueName("foreign");
    const QString path = InstanceLock::lockPath(name);
    QVERIFY(!path.isEmpty());
    const QByteArray live = liveLockBytes();
    QVERIFY(!live.isEmpty());
    const QString elsewhere = m_tmp.filePath(QStringLiteral("elsewhere.lock"));
    QFile::remove(path);
    QDir().rmdir(path);
    if (what == QLatin1String("foreign")) {
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(live);
        f.close();
        if (!giveAway(path)) {
            QFile::remove(path);
            QSKIP("needs root to make a file someone else's");
        }
    } else if (what == QLatin1String("link")) {
        QFile f(elsewhere);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(live);
        f.close();
        QVERIFY(QFile::link(elsewhere, path));
    } else {
        QVERIFY(QDir().mkpath(path));
    }

    {
        InstanceLock lock(name);
        QVERIFY(lock.tryAcquire());
        QCOMPARE(lock.isHeld(), held);
        if (held) {
            QCOMPARE(ownerOf(path), ::getuid());
            QVERIFY(!QFileInfo(path).isSymLink());
        }
    }
    if (what == QLatin1String("link")) {
        QFile f(elsewhere);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), live); // the link went, not what it pointed to
    }
    QDir().rmdir(path);
}

// A socket that is not the user's is not taken for the first instance.
void TestPlatformStartupFiles::foreignSocketNotWoken() {
    const QString name = uniqueName("socket");
    InstanceLock first(name);
    QVERIFY(first.tryAcquire());
    const QString socket = InstanceLock::serverName(name);
    QVERIFY(QFileInfo::exists(socket));
    if (!giveAway(socket)) QSKIP("needs root to make a socket someone else's");
    QSignalSpy spy(&first, &InstanceLock::messageReceived);
    QVERIFY(!InstanceLock::notifyFirst(name));
    QVERIFY(!spy.wait(300));
}

// The built program, with no XDG_RUNTIME_DIR and another user's live lock in its folder,
// starts and listens.
void TestPlatformStartupFiles::plantedLockDoesNotStopTheProgram() {
    QTemporaryDir dir;
    const QString build = QStringLiteral(PAGELOR_BUILD_DIR);
    const QString program = dir.filePath(QStringLiteral("Pagelor"));
    QVERIFY(QFile::copy(build + QStringLiteral("/Pagelor"), program));
    AppHarness::copyTree(build + QStringLiteral("/Data"), dir.filePath(QStringLiteral("Data")));
    const QString cache = dir.filePath(QStringLiteral("cache"));
    const QString runtime = fallbackDirUnder(cache);
    QVERIFY(QDir().mkpath(QFileInfo(runtime).absolutePath()));
    QVERIFY(::mkdir(encoded(runtime).constData(), 0700) == 0);
    const QString base = QStringLiteral("/Pagelor-%1").arg(::getuid());
    QFile lock(runtime + base + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::WriteOnly));
    lock.write(liveLockBytes());
    lock.close();
    if (!giveAway(lock.fileName())) QSKIP("needs root to make a file someone else's");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setWorkingDirectory(dir.path());
    p.start(program, {});
    QVERIFY(p.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo::exists(runtime + base + QStringLiteral(".sock")) || p.state() != QProcess::Running, 20000);
    QCOMPARE(p.state(), QProcess::Running);
    QCOMPARE(ownerOf(lock.fileName()), ::getuid());
    p.kill();
    p.waitForFinished();
}

QTEST_MAIN(TestPlatformStartupFiles)
#include "tst_platform_startup_files.moc"
