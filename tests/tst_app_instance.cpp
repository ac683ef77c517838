// Single instance: a second start hands its file over and ends; "Allow1copy" false lets both run.
#include "app/CommandLine.h"
#include "platform/Registry.h"
#include "support/AppHarness.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A copy of the built program in its own folder, so its files stay out of the build tree.
struct Installed {
    // Both folders are deleted when the Installed object goes. The tests declare it before their
    // process pointers, so the processes are destroyed first and the folders after them.
    QTemporaryDir dir;
    QTemporaryDir config;
    QString program;
    QString runtime;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    Installed() {
        const QString build = QStringLiteral(PAGELOR_BUILD_DIR);
        program = dir.filePath(QStringLiteral("Pagelor"));
        QFile::copy(build + QStringLiteral("/Pagelor"), program);
        AppHarness::copyTree(build + QStringLiteral("/Data"), dir.filePath(QStringLiteral("Data")));
        // The started programs find their settings through this variable, while the test process
        // itself uses the root override below. Both must lead to the same place, since the tests
        // read and write values that the programs share.
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config.path());
        runtime = config.filePath(QStringLiteral("runtime"));
        QDir().mkpath(runtime);
        // The XDG rules ask for a runtime folder that only its owner can enter, so the mode is set
        // by hand instead of being left to the umask.
        QFile::setPermissions(runtime,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        Registry::overrideRoot(config.filePath(QStringLiteral("Pagelor/registry")));
    }
    // The caller owns the returned process. The working folder matters for relative arguments:
    // "page.html" given here means the file in dir.
    QProcess* start(const QStringList& args) {
        auto* p = new QProcess;
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(dir.path());
        p->start(program, args);
        p->waitForStarted();
        return p;
    }
};

// The first instance is up once its socket is there (a slow machine may take a while).
void waitUntilRunning(QProcess* p, const QString& runtimeDir) {
    // QDir::System is needed because Qt lists sockets as system entries, not as plain files.
    QTRY_VERIFY_WITH_TIMEOUT(
        !QDir(runtimeDir).entryList({QStringLiteral("*.sock")}, QDir::System | QDir::Files).isEmpty(), 20000);
    QTest::qWait(300);
    QCOMPARE(p->state(), QProcess::Running);
}
} // namespace

// Checks the path arithmetic directly through CommandLine, then the instance rules with real
// processes. Those tests talk to the programs only through arguments, the runtime folder and the
// registry values.
class TestAppInstance : public QObject {
    Q_OBJECT
private slots:
    void handOffPathIsTheWholeText_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << QStringList{} << QString();
        QTest::newRow("relative") << QStringList{"page.html"} << "/home/u/page.html";
        QTest::newRow("absolute") << QStringList{"/tmp/a b.html"} << "/tmp/a b.html";
        // The pieces are joined with one space before the folder is put in front, so "my" and
        // "page.html" become "/home/u/my page.html".
        QTest::newRow("unquoted pieces") << QStringList{"my", "page.html"} << "/home/u/my page.html";
    }
    void handOffPathIsTheWholeText() {
        QFETCH(QStringList, args);
        QFETCH(QString, expected);
        QCOMPARE(CommandLine::handOffPath(args, QStringLiteral("/home/u")), expected);
        // value(0) is an empty string for an empty list, so the row without arguments is covered
        // too.
        QCOMPARE(CommandLine::firstArgument(args), args.value(0));
    }

    void secondStartHandsOverAndEnds() {
        Installed app;
        QScopedPointer<QProcess> first(app.start({}));
        waitUntilRunning(first.data(), app.runtime);
        const QString file = app.dir.filePath(QStringLiteral("page.html"));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("<html></html>\r\n");
        f.close();
        // Started only once the first instance is up and the file is written, otherwise this
        // process could become the first one itself.
        QScopedPointer<QProcess> second(app.start({QStringLiteral("page.html")}));
        QVERIFY(second->waitForFinished(30000));
        QCOMPARE(second->exitCode(), 0);
        QCOMPARE(first->state(), QProcess::Running);
        // The first instance took the path and emptied the value.
        Registry key(QString::fromLatin1(InstanceKey::path()));
        QTRY_COMPARE_WITH_TIMEOUT(key.readString(QStringLiteral("ParamStr1")).value_or(QStringLiteral("?")),
                                  QString(), 20000);
        first->kill();
        first->waitForFinished();
    }

    void allowOneCopyFalseLetsBothRun() {
        Installed app;
        // Must follow the construction of Installed, which redirects the registry, and precede
        // both starts, which read the value.
        InstanceKey::setAllowOneCopy(false);
        QScopedPointer<QProcess> first(app.start({}));
        QTest::qWait(2000); // no lock and no socket to wait for
        QCOMPARE(first->state(), QProcess::Running);
        QScopedPointer<QProcess> second(app.start({}));
        // waitForFinished returns false when the time runs out, so false here means the second
        // process outlived 2.5 seconds.
        QVERIFY(!second->waitForFinished(2500));
        QCOMPARE(second->state(), QProcess::Running);
        for (QProcess* p : {first.data(), second.data()}) {
            p->kill();
            p->waitForFinished();
        }
    }
};

QTEST_MAIN(TestAppInstance)
#include "tst_app_instance.moc"
