// Unsaved work survives a crash: a process killed with unsaved changes leaves a snapshot that the
// next start offers; restored, it saves back byte for byte in its encoding and line ends;
// declined, it is gone; a clean exit leaves none; two running copies keep their own.
// The killed processes are this program started again as the real application (--child).
#include "tst_documents_fixture.h"

#include "app/Application.h"
#include "documents/DocumentRecovery.h"
#include "documents/RecoverySnapshot.h"
#include "platform/AppPaths.h"
#include "platform/Codec.h"
#include "platform/Registry.h"
#include "support/ChildProcesses.h"

#include <QElapsedTimer>
#include <QProcess>
#include <cstdio>

using namespace DocumentsTest;
using E = Codec::Encoding;

namespace {

const QString kEdit = QStringLiteral("Правка ");

DocumentRecovery* recoveryOf(MainWindow& w) {
    return w.findChild<DocumentRecovery*>(QStringLiteral("DocumentRecovery"));
}

QStringList snapshots(const QString& appDir) {
    return QDir(appDir + QStringLiteral("Recovery")).entryList({QStringLiteral("*.snapshot")}, QDir::Files);
}

// The child: the application on the file, one edit at the start, then "ready" once its snapshot
// is on disk; "close" closes the window answering No to the save prompt and ends.
int runChild(int argc, char** argv) {
    QApplication app(argc, argv);
    AppPaths::overrideAppDir(qEnvironmentVariable("PAGELOR_CHILD_APPDIR"));
    Registry::overrideRoot(qEnvironmentVariable("PAGELOR_CHILD_REGISTRY"));
    const QString file = QString::fromLocal8Bit(argv[2]);
    const bool close = QByteArray(argv[3]) == "close";
    ScriptedDialogs dialogs;
    RecordingProgress progress;
    Application pagelor(&dialogs, &progress);
    pagelor.create(file);
    QApplication::processEvents();
    MainWindow& w = *pagelor.mainWindow();
    w.editor().setCaret(0, 0);
    w.editor().replaceSelection(kEdit);
    DocumentRecovery* recovery = recoveryOf(w);
    QElapsedTimer t;
    t.start();
    while (recovery && !QFileInfo::exists(recovery->snapshotPath()) && t.elapsed() < 30000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    if (!recovery || !QFileInfo::exists(recovery->snapshotPath())) return 2;
    if (close) {
        dialogs.answerAsk(Dialogs::No);
        w.close();
        pagelor.destroy();
        std::printf("closed\n");
        return 0;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    return app.exec();
}

} // namespace

class TestDocumentsRecovery : public QObject, public DocumentsFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { setUp(); }
    void cleanup() {
        m_children.killAll();
        tearDown();
    }

    void killedProcessIsRestoredByteForByte_data();
    void killedProcessIsRestoredByteForByte();
    void declinedSnapshotIsGone();
    void cleanExitLeavesNone();
    void twoInstancesKeepSeparateSnapshots();
    void snapshotGoesWhenTheWorkIsSavedOrDiscarded_data();
    void snapshotGoesWhenTheWorkIsSavedOrDiscarded();
    void endWithoutTheCloseCheckKeepsTheWork();
    void brokenSnapshotsAreDroppedUnasked_data();
    void brokenSnapshotsAreDroppedUnasked();

private:
    QProcess* child(const QString& file, const char* mode = "kill") {
        return m_children.start(h->appDir(), {file, QString::fromLatin1(mode)});
    }
    // A child that edited the file, kept its snapshot and was killed (SIGKILL).
    bool killedChild(const QString& file) { return ChildProcesses::killWhenReady(child(file)); }
    // Starts the application with the answers to the offers; true once they were asked.
    bool startAnswering(const QList<Dialogs::Answer>& answers) {
        h->dialogs().clear();
        for (Dialogs::Answer a : answers)
            h->dialogs().answerAsk(a);
        h->start();
        h->form().setSettings(&s);
        QElapsedTimer t;
        t.start();
        while (h->dialogs().asked(QStringLiteral("ask")).size() < answers.size() && t.elapsed() < 10000)
            QTest::qWait(20);
        return h->dialogs().asked(QStringLiteral("ask")).size() >= answers.size();
    }
    ChildProcesses m_children;
};

void TestDocumentsRecovery::killedProcessIsRestoredByteForByte_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("bom");
    const QString page = QStringLiteral("<html>\r\n<p>Привет, мир! Ёж</p>\r\n<p>😀 ok</p>\r\n</html>\r\n");
    const QString lf = QString(page).remove(QLatin1Char('\r'));
    QTest::newRow("UTF-16 LE, BOM, CR LF")
        << Codec::encodeAs(page, E::Utf16LE, true) << int(E::Utf16LE) << true;
    QTest::newRow("UTF-16 BE, no BOM, LF")
        << Codec::encodeAs(lf, E::Utf16BE, false) << int(E::Utf16BE) << false;
    QTest::newRow("UTF-8, LF") << lf.toUtf8() << int(E::Utf8) << false;
    QTest::newRow("UTF-8 BOM, mixed, no final break")
        << QByteArray("\xEF\xBB\xBF<p>Один</p>\n<p>два</p>\r\n<p>три</p>") << int(E::Utf8) << true;
    QTest::newRow("Windows-1251, CR LF")
        << Codec::encode1251(QStringLiteral("<P>Привет, Ёжик</P>\r\n<P>№ «»</P>\r\n")) << int(E::Windows1251)
        << false;
}

void TestDocumentsRecovery::killedProcessIsRestoredByteForByte() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(bool, bom);
    const QString path = write(QStringLiteral("page.html"), bytes);
    QVERIFY(killedChild(path));
    QCOMPARE(snapshots(h->appDir()).size(), 1);
    // The file itself is untouched by the snapshot.
    QCOMPARE(h->readFile(QStringLiteral("page.html")), bytes);

    QVERIFY(startAnswering({Dialogs::Yes}));
    const auto asked = h->dialogs().asked(QStringLiteral("ask"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].title, QStringLiteral("Восстановление документа"));
    QVERIFY2(asked[0].text.contains(path), qPrintable(asked[0].text));
    const E e = E(encoding);
    const QByteArray body = bom ? bytes.mid(e == E::Utf8 ? 3 : 2) : bytes;
    QCOMPARE(h->editor().text(), kEdit + Codec::decodeAs(body, e));
    QVERIFY(h->editor().isModified());
    QCOMPARE(h->wb().currentFileName(), path);
    QCOMPARE(h->lastHistory(), QStringLiteral("Восстановлен документ ") + path);
    const DocumentFormat f = Documents::of(h->wb())->format();
    QCOMPARE(int(f.encoding), encoding);
    QCOMPARE(f.bom, bom);
    // The dead process's snapshot gave way to this one's.
    DocumentRecovery* recovery = recoveryOf(h->form());
    recovery->waitForWrites();
    QCOMPARE(snapshots(h->appDir()), QStringList{QFileInfo(recovery->snapshotPath()).fileName()});

    // "Сохранить" writes it back without asking: the file is as the dead process left it.
    QVERIFY(h->run(QStringLiteral("save1Click")));
    QCOMPARE(h->dialogs().messages(), QStringList());
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 1);
    const QByteArray head = bom ? bytes.left(e == E::Utf8 ? 3 : 2) : QByteArray();
    QCOMPARE(h->readFile(QStringLiteral("page.html")), head + Codec::encodeAs(kEdit, e) + body);
    recovery->waitForWrites();
    QCOMPARE(snapshots(h->appDir()), QStringList());
}

void TestDocumentsRecovery::declinedSnapshotIsGone() {
    const QString path = write(QStringLiteral("page.html"), "<p>x</p>\r\n");
    QVERIFY(killedChild(path));
    QCOMPARE(snapshots(h->appDir()).size(), 1);
    QVERIFY(startAnswering({Dialogs::No}));
    QCOMPARE(h->text(), defaultPageText());
    QVERIFY(!h->editor().isModified());
    QCOMPARE(snapshots(h->appDir()), QStringList());
    // Not offered again at the next start.
    h->stop();
    h->dialogs().clear();
    h->start();
    QTest::qWait(300);
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 0);
}

void TestDocumentsRecovery::cleanExitLeavesNone() {
    const QString path = write(QStringLiteral("page.html"), "<p>x</p>\r\n");
    QProcess* p = child(path, "close");
    QVERIFY(ChildProcesses::waitFor(p, "closed"));
    QVERIFY(p->waitForFinished(10000));
    QCOMPARE(p->exitStatus(), QProcess::NormalExit);
    QCOMPARE(p->exitCode(), 0);
    QCOMPARE(snapshots(h->appDir()), QStringList());
    QCOMPARE(QDir(h->appDir() + QStringLiteral("Recovery")).entryList(QDir::Files), QStringList());
}

void TestDocumentsRecovery::twoInstancesKeepSeparateSnapshots() {
    const QString a = write(QStringLiteral("a.html"), "<p>a</p>\r\n");
    const QString b = write(QStringLiteral("b.html"), "<p>b</p>\r\n");
    QProcess* running = child(a);
    QVERIFY(ChildProcesses::waitFor(running, "ready"));
    // The second copy starts beside the first, offers nothing of it and writes its own.
    QVERIFY(killedChild(b));
    QCOMPARE(snapshots(h->appDir()).size(), 2);
    // A third start: only the dead copy's work is offered; the running one keeps its snapshot.
    QVERIFY(startAnswering({Dialogs::Yes}));
    QTest::qWait(300);
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 1);
    QCOMPARE(h->wb().currentFileName(), b);
    QCOMPARE(h->text(), kEdit + QStringLiteral("<p>b</p>\r\n"));
    QVERIFY(h->run(QStringLiteral("save1Click")));
    recoveryOf(h->form())->waitForWrites();
    QCOMPARE(snapshots(h->appDir()).size(), 1);
    QCOMPARE(running->state(), QProcess::Running);
    // Once the first copy dies too, its work is offered.
    running->kill();
    QVERIFY(running->waitForFinished(10000));
    h->stop();
    QVERIFY(startAnswering({Dialogs::Yes}));
    QCOMPARE(h->wb().currentFileName(), a);
    QCOMPARE(h->text(), kEdit + QStringLiteral("<p>a</p>\r\n"));
}

void TestDocumentsRecovery::snapshotGoesWhenTheWorkIsSavedOrDiscarded_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("saved") << "save";
    QTest::newRow("discarded for a new page") << "new";
    QTest::newRow("closed, changes discarded") << "close";
}

void TestDocumentsRecovery::snapshotGoesWhenTheWorkIsSavedOrDiscarded() {
    QFETCH(QString, how);
    const QString path = write(QStringLiteral("page.html"), "<p>x</p>\r\n");
    start(path);
    DocumentRecovery* recovery = recoveryOf(h->form());
    QVERIFY(recovery);
    // Unmodified: nothing to keep.
    recovery->snapshotNow();
    recovery->waitForWrites();
    QCOMPARE(snapshots(h->appDir()), QStringList());
    modify();
    // A few seconds after the change, by itself.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(recovery->snapshotPath()), DocumentRecovery::kDelayMs + 5000);
    QVERIFY(
        QFileInfo(recovery->snapshotPath()).permissions() ==
        (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser));
    const QString snapshot = recovery->snapshotPath();
    if (how == QLatin1String("save")) {
        QVERIFY(h->run(QStringLiteral("save1Click")));
        recovery->waitForWrites();
    } else if (how == QLatin1String("new")) {
        h->dialogs().answerAsk(Dialogs::No);
        QVERIFY(h->trigger(QStringLiteral("new1")));
        recovery->waitForWrites();
    } else {
        h->dialogs().answerAsk(Dialogs::No);
        QVERIFY(h->form().close());
        h->stop();
    }
    QVERIFY(!QFileInfo::exists(snapshot));
}

// Ctrl+C in a terminal or the session's end quit without the save prompt: the work stays.
void TestDocumentsRecovery::endWithoutTheCloseCheckKeepsTheWork() {
    start();
    modify();
    DocumentRecovery* recovery = recoveryOf(h->form());
    recovery->snapshotNow();
    const QString snapshot = recovery->snapshotPath();
    const QString text = h->text();
    h->stop();
    QVERIFY(QFileInfo::exists(snapshot));
    QVERIFY(!QFileInfo::exists(snapshot.chopped(9) + QStringLiteral(".lock")));
    QVERIFY(startAnswering({Dialogs::Yes}));
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QCOMPARE(h->text(), text);
    QVERIFY(h->editor().isModified());
}

void TestDocumentsRecovery::brokenSnapshotsAreDroppedUnasked_data() {
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray whole = [] {
        RecoverySnapshot snapshot;
        snapshot.name = QStringLiteral("/tmp/page.html");
        return snapshot.header() + "length=5\n\nabcde";
    }();
    QTest::newRow("cut short") << whole.left(whole.size() - 2);
    QTest::newRow("longer than it says") << whole + "f";
    QTest::newRow("no header end") << QByteArray("Pagelor recovery 1\nname=a\n");
    QTest::newRow("someone else's file") << QByteArray("hello\n\nworld");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("encoding out of range") << QByteArray(whole).replace("encoding=0", "encoding=99");
}

// A snapshot that is not whole (a disk that filled up, another program's file) is not offered.
void TestDocumentsRecovery::brokenSnapshotsAreDroppedUnasked() {
    QFETCH(QByteArray, bytes);
    QVERIFY(h->writeFile(QStringLiteral("Recovery/1-broken.snapshot"), bytes));
    start();
    QTest::qWait(300);
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 0);
    QTRY_VERIFY(!h->fileExists(QStringLiteral("Recovery/1-broken.snapshot")));
    QCOMPARE(h->text(), defaultPageText());
}

int main(int argc, char** argv) {
    if (argc >= 4 && QByteArray(argv[1]) == "--child") return runChild(argc, argv);
    QApplication app(argc, argv);
    TestDocumentsRecovery test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documents_recovery.moc"
