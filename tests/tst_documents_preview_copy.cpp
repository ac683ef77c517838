// The preview writes unsaved text over a named document's file; the file as it was is kept and
// comes back when the changes are discarded, stays replaced when they are saved, and comes back
// after a crash when nobody else has touched the file since. The killed processes are this
// program started again as the real application (--child).
#include "tst_documents_fixture.h"

#include "app/Application.h"
#include "core/HistoryLog.h"
#include "documents/PreviewBackup.h"
#include "platform/AppPaths.h"
#include "platform/Codec.h"
#include "platform/Registry.h"
#include "preview/PreviewFiles.h"
#include "support/ChildProcesses.h"

#include <QProcess>
#include <QTimer>
#include <cstdio>

using namespace DocumentsTest;

namespace {

// Windows-1251, CR LF, no final line break: a rewrite in any other form would show.
const QByteArray kOriginal = Codec::encode1251(QStringLiteral("<P>Привет, Ёжик</P>\r\n<P>№ «»</P>"));
// What the editor is given; the next constant is what the file must then hold.
const QString kEdit = QStringLiteral("<p>правка</p>\r\n");
// 15 bytes, one for each character; UTF-8 would need 21, so a write in the wrong encoding fails
// the comparison. It has to stay below kEdit, since globals of one file are initialised in the
// order they are written.
const QByteArray kEdit1251 = Codec::encode1251(kEdit);

// Found by type and object name among the window's children; null if either no longer matches.
PreviewBackup* backupOf(MainWindow& w) {
    return w.findChild<PreviewBackup*>(QStringLiteral("PreviewBackup"));
}

// What is left in PreviewBackup/ apart from locks.
QStringList kept(const QString& appDir) {
    // One kept file makes two entries, the copy and its record, so the tests expect 2 for each
    // previewed document. A missing folder gives an empty list like an empty one.
    return QDir(appDir + QStringLiteral("PreviewBackup"))
        .entryList({QStringLiteral("*.copy"), QStringLiteral("*.info")}, QDir::Files, QDir::Name);
}

// Shared by the tests and the child, so both write the way the preview does. The reason of a
// failure goes to the test output, as the callers see only false.
bool previewWrite(Workbench& wb) {
    QString error;
    const bool ok = PreviewFiles::writeTarget(wb, &error);
    if (!ok) qWarning("%s", qPrintable(error));
    return ok;
}

// The child: the application on the file, the text replaced and written by the preview, then
// "ready"; it waits to be killed.
int runChild(int argc, char** argv) {
    QApplication app(argc, argv);
    // Both overrides come before the Application is made, so that it starts on the folder and
    // registry of the test and not on the user's.
    AppPaths::overrideAppDir(qEnvironmentVariable("PAGELOR_CHILD_APPDIR"));
    Registry::overrideRoot(qEnvironmentVariable("PAGELOR_CHILD_REGISTRY"));
    // Declared before the Application that holds pointers to them, so they are destroyed after it.
    ScriptedDialogs dialogs;
    RecordingProgress progress;
    Application pagelor(&dialogs, &progress);
    pagelor.create(QString::fromLocal8Bit(argv[2]));
    // Lets work that create() has queued run before the text is replaced.
    QApplication::processEvents();
    MainWindow& w = *pagelor.mainWindow();
    w.editor().selectAll();
    w.editor().replaceSelection(QString::fromUtf8(argv[3]));
    // Leaves without "ready", so the parent does not take a failed write for a finished one.
    if (!previewWrite(w)) return 2;
    std::printf("ready\n");
    // Output to a pipe is buffered; unflushed, the word would stay in this process while the
    // parent waits for it.
    std::fflush(stdout);
    // Keeps the process alive with its changes neither saved nor discarded, the state the kill has
    // to hit.
    return app.exec();
}

} // namespace

// Drives a document through edit and preview write, ends it in one of several ways, then compares
// the file's bytes and counts what is left in PreviewBackup/. Most tests start with
// openAndPreview(), which leaves kEdit on disk, a modified document and one copy with its record.
// The crash tests have a child process do that part and kill it, and the application under test is
// started only afterwards, because the putting back happens at its start. In both, an empty kept()
// list means the matter is settled, and 2 means a copy is still waiting.
class TestDocumentsPreviewCopy : public QObject, public DocumentsFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { setUp(); }
    void cleanup() {
        // Before tearDown(), because the children work in the folder of the test.
        m_children.killAll();
        tearDown();
    }

    void discardingPutsTheFileBack_data();
    void discardingPutsTheFileBack();
    void savingKeepsTheNewText_data();
    void savingKeepsTheNewText();
    void inlineRefreshKeepsTheCopyToo();
    void fileChangedSinceThePreviewIsLeftAlone();
    void failedPutBackIsReportedAndKept();
    void aFileThePreviewMadeGoesAgain();
    void crashedCopyIsPutBackAtTheNextStart_data();
    void crashedCopyIsPutBackAtTheNextStart();
    void twoInstancesKeepSeparateCopies();

private:
    QProcess* child(const QString& file, const QString& text) {
        // The two strings arrive as argv[2] and argv[3] of runChild().
        return m_children.start(h->appDir(), {file, text});
    }
    // A child that wrote text over the file through the preview and was killed (SIGKILL).
    bool killedChild(const QString& file, const QString& text) {
        // SIGKILL cannot be caught, so the child puts nothing back and its copy and record stay
        // behind.
        return ChildProcesses::killWhenReady(child(file, text));
    }
    // Opens the file, replaces its text and lets the preview write it (twice, the second text
    // being kEdit), as a user who types between two refreshes.
    void openAndPreview(const QString& path) {
        h->dialogs().answerOpenFile(path);
        QVERIFY(h->trigger(QStringLiteral("open1")));
        QCOMPARE(h->wb().currentFileName(), path);
        h->editor().selectAll();
        h->editor().replaceSelection(QStringLiteral("<p>первая</p>"));
        QVERIFY(previewWrite(h->wb()));
        // The second write finds the first one's text in the file. If it took a new copy, a
        // discard would bring back "первая" and not the original.
        h->editor().selectAll();
        h->editor().replaceSelection(kEdit);
        QVERIFY(previewWrite(h->wb()));
        QCOMPARE(h->readFile(QFileInfo(path).fileName()), kEdit1251);
        QVERIFY(h->editor().isModified());
        // Still one copy and one record after two writes.
        QCOMPARE(kept(h->appDir()).size(), 2);
    }
    // Other lines in the log do not disturb the counts, as only those that name the file are
    // taken.
    QStringList errorsAbout(const QString& path) const {
        QStringList lines;
        for (const QString& l : h->errors())
            if (l.contains(path)) lines << l;
        return lines;
    }
    ChildProcesses m_children;
};

void TestDocumentsPreviewCopy::discardingPutsTheFileBack_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("close, Нет") << "close";
    QTest::newRow("close without the prompt") << "close, no prompt";
    QTest::newRow("new page, Нет") << "new";
    QTest::newRow("another file, Нет") << "open other";
    QTest::newRow("the same file again, Нет") << "open same";
    QTest::newRow("replace routine, Нет") << "replace";
    // The one row in which the changes go without a command that discards them.
    QTest::newRow("undone to the saved text") << "undo";
}

void TestDocumentsPreviewCopy::discardingPutsTheFileBack() {
    QFETCH(QString, how);
    const QString path = write(QStringLiteral("page.html"), kOriginal);
    const QString other = write(QStringLiteral("other.html"), "<p>other</p>");
    // Readable by the group but not by others, so a file made anew with the usual permissions
    // would be noticed.
    QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ReadGroup | QFileDevice::ReadUser |
                                            QFileDevice::WriteUser));
    // Read back rather than taken from the call above, so that the later comparison is between two
    // values reported in the same way.
    const QFileDevice::Permissions mode = QFileInfo(path).permissions();
    start();
    openAndPreview(path);
    // Owner-only, beside the copy its record.
    using P = QFileDevice;
    // Stricter than the page: the group may read page.html, but not its copy or the folder that
    // holds it.
    QCOMPARE(QFileInfo(h->path(QStringLiteral("PreviewBackup"))).permissions(),
             P::ReadOwner | P::WriteOwner | P::ExeOwner | P::ReadUser | P::WriteUser | P::ExeUser);
    const PreviewBackup* backup = backupOf(h->form());
    for (const QString& own : {backup->copyPath(), backup->recordPath()})
        QCOMPARE(QFileInfo(own).permissions(), P::ReadOwner | P::WriteOwner | P::ReadUser | P::WriteUser);

    if (how == QLatin1String("close") || how == QLatin1String("close, no prompt")) {
        // With s.close off the window closes without asking, and the file still has to come back.
        s.close = how == QLatin1String("close");
        if (s.close) h->dialogs().answerAsk(Dialogs::No);
        QVERIFY(h->form().close());
    } else if (how == QLatin1String("new")) {
        h->dialogs().answerAsk(Dialogs::No);
        QVERIFY(h->trigger(QStringLiteral("new1")));
        QCOMPARE(h->text(), defaultPageText());
    } else if (how.startsWith(QLatin1String("open"))) {
        // Opening the same file shows the order of steps: the original must be back before the
        // file is read, or the editor would get kEdit from the disk.
        const QString next = how == QLatin1String("open same") ? path : other;
        h->dialogs().answerAsk(Dialogs::No);
        h->dialogs().answerOpenFile(next);
        QVERIFY(h->trigger(QStringLiteral("open1")));
        QCOMPARE(h->wb().currentFileName(), next);
        // The same file reads as it was saved.
        if (next == path) QCOMPARE(h->editor().text(), Codec::decode1251(kOriginal));
    } else if (how == QLatin1String("replace")) {
        h->dialogs().answerAsk(Dialogs::No);
        QVERIFY(
            h->wb().hooks().replaceDocument({QStringLiteral("x.html"), {}, {QStringLiteral("<p>x</p>")}}));
    } else {
        // Goes by the modified state, not by a number of steps, since two replacements may take
        // several undos. The document then counts as unmodified though the preview has written
        // over its file, so leaving it must bring the original back as well.
        while (h->editor().isModified())
            h->editor().undo();
        h->dialogs().answerOpenFile(other);
        QVERIFY(h->trigger(QStringLiteral("open1")));
    }
    // Only the row without the prompt turns s.close off and expects 0. The undo row is left out,
    // as it has nothing to discard.
    if (how != QLatin1String("undo"))
        QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), s.close ? 1 : 0);
    // Every way out has to end alike: the same bytes, the same permissions, no copy left and
    // nothing reported.
    QCOMPARE(h->readFile(QStringLiteral("page.html")), kOriginal);
    QCOMPARE(QFileInfo(path).permissions(), mode);
    QCOMPARE(kept(h->appDir()), QStringList());
    QCOMPARE(h->errors(), QStringList());
    QCOMPARE(h->dialogs().messages(), QStringList());
    // Our own write, no outside change: nothing is offered when the window comes back.
    if (how == QLatin1String("open same")) {
        h->editor().replaceSelection(QStringLiteral("y"));
        QVERIFY(h->run(QStringLiteral("save1Click")));
        // The one question is that of the discard above; a question about an outside change would
        // make it 2.
        QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 1);
    }
}

void TestDocumentsPreviewCopy::savingKeepsTheNewText_data() {
    QTest::addColumn<QString>("how");
    QTest::newRow("Сохранить") << "save";
    QTest::newRow("Да to the prompt of a new page") << "yes";
    QTest::newRow("Сохранить как... another name") << "save as";
}

void TestDocumentsPreviewCopy::savingKeepsTheNewText() {
    QFETCH(QString, how);
    const QString path = write(QStringLiteral("page.html"), kOriginal);
    start();
    openAndPreview(path);
    // The name the document has after the save; the second half of the test previews and discards
    // under it.
    QString saved = path;
    if (how == QLatin1String("save")) {
        QVERIFY(h->run(QStringLiteral("save1Click")));
    } else if (how == QLatin1String("yes")) {
        h->dialogs().answerAsk(Dialogs::Yes);
        h->dialogs().answerSaveFile(path);
        QVERIFY(h->trigger(QStringLiteral("new1")));
        // The prompt's save is followed by a new page, so the file is opened again to give the
        // second half a named document.
        h->dialogs().answerOpenFile(path);
        QVERIFY(h->trigger(QStringLiteral("open1")));
    } else {
        // Here the changes leave page.html for copy.html, so page.html gets its original back
        // although nothing was discarded.
        saved = h->path(QStringLiteral("copy.html"));
        h->dialogs().answerSaveFile(saved);
        QVERIFY(h->run(QStringLiteral("saveas1Click")));
    }
    const QByteArray savedBytes = kEdit1251;
    QCOMPARE(h->readFile(QFileInfo(saved).fileName()), savedBytes);
    // Saved elsewhere, the old file holds what was saved there.
    QCOMPARE(h->readFile(QStringLiteral("page.html")), saved == path ? savedBytes : kOriginal);
    // A save settles the copy too; if it stayed, a later discard could bring back text older than
    // the saved one.
    QCOMPARE(kept(h->appDir()), QStringList());

    // The saved text is the original of the next preview.
    h->editor().selectAll();
    h->editor().replaceSelection(QStringLiteral("<p>снова</p>"));
    QVERIFY(previewWrite(h->wb()));
    QCOMPARE(h->readFile(QFileInfo(saved).fileName()), Codec::encode1251(QStringLiteral("<p>снова</p>")));
    h->dialogs().answerAsk(Dialogs::No);
    QVERIFY(h->trigger(QStringLiteral("new1")));
    // Traced: kOriginal, saved as kEdit, previewed as "снова", discarded, and the file holds kEdit
    // again. A copy left from the first round would give kOriginal for page.html.
    QCOMPARE(h->readFile(QFileInfo(saved).fileName()), savedBytes);
    QCOMPARE(kept(h->appDir()), QStringList());
    QCOMPARE(h->errors(), QStringList());
}

// The inline browser's refresh after typing is a preview write like the others.
void TestDocumentsPreviewCopy::inlineRefreshKeepsTheCopyToo() {
    const QString path = write(QStringLiteral("page.html"), kOriginal);
    start();
    h->dialogs().answerOpenFile(path);
    QVERIFY(h->trigger(QStringLiteral("open1")));
    // Shown before the typing, as the edit is expected to start the timer only for a visible
    // preview.
    h->widget(QStringLiteral("Panel1"))->show();
    h->editor().selectAll();
    h->editor().replaceSelection(kEdit);
    QTimer* timer = h->wb().previewTimer();
    QVERIFY(timer->isActive());
    // The timer goes inactive when it fires, and the file is compared right after, so the write
    // has to be done within the timeout itself.
    QTRY_VERIFY_WITH_TIMEOUT(!timer->isActive(), 20000);
    QCOMPARE(h->readFile(QStringLiteral("page.html")), kEdit1251);
    QCOMPARE(kept(h->appDir()).size(), 2);
    h->dialogs().answerAsk(Dialogs::No);
    QVERIFY(h->form().close());
    QCOMPARE(h->readFile(QStringLiteral("page.html")), kOriginal);
    QCOMPARE(kept(h->appDir()), QStringList());
}

void TestDocumentsPreviewCopy::fileChangedSinceThePreviewIsLeftAlone() {
    const QString path = write(QStringLiteral("page.html"), kOriginal);
    start();
    openAndPreview(path);
    // The file no longer holds what the preview wrote, so putting the copy back would destroy the
    // other program's work.
    write(QStringLiteral("page.html"), "<p>another program</p>");
    h->dialogs().answerAsk(Dialogs::No);
    QVERIFY(h->trigger(QStringLiteral("new1")));
    QCOMPARE(h->readFile(QStringLiteral("page.html")), QByteArray("<p>another program</p>"));
    // The copy is given up, not kept for another try; the single log line is what remains of it.
    QCOMPARE(kept(h->appDir()), QStringList());
    QCOMPARE(errorsAbout(path).size(), 1);
    QVERIFY2(errorsAbout(path)[0].startsWith(QStringLiteral("Файл ")), qPrintable(errorsAbout(path)[0]));
}

void TestDocumentsPreviewCopy::failedPutBackIsReportedAndKept() {
    // 32 bytes 200 times make 6400, well over 1024, while kEdit with its 15 bytes would fit.
    const QByteArray big = kOriginal.repeated(200); // beyond the limit below
    const QString path = write(QStringLiteral("page.html"), big);
    start();
    openAndPreview(path);
    h->dialogs().answerAsk(Dialogs::No);
    {
        // Lasts only for this block, so the discard fails and the later close can write.
        FileSizeLimit limit(1024);
        QVERIFY(h->trigger(QStringLiteral("new1")));
    }
    QCOMPARE(h->dialogs().messages().size(), 1);
    QVERIFY2(h->dialogs().messages()[0].startsWith(QStringLiteral("Не удалось вернуть файлу")),
             qPrintable(h->dialogs().messages()[0]));
    QCOMPARE(errorsAbout(path).size(), 1);
    QCOMPARE(kept(h->appDir()).size(), 2);
    // The failed attempt must not leave a cut file: the preview's text is still whole.
    QCOMPARE(h->readFile(QStringLiteral("page.html")), kEdit1251);
    // Tried again at the next discard, here the close.
    QVERIFY(h->form().close());
    // The copy outlives the document it was made for: by now the window holds a new page, and the
    // close still puts it back.
    QCOMPARE(h->readFile(QStringLiteral("page.html")), big);
    QCOMPARE(kept(h->appDir()), QStringList());
}

// A named document whose file is not there yet: the preview's file goes with the changes.
void TestDocumentsPreviewCopy::aFileThePreviewMadeGoesAgain() {
    start();
    const QString path = h->path(QStringLiteral("new.html"));
    // Names the document without making a file, so the preview write below is what creates it.
    h->wb().setCurrentFileName(path);
    h->editor().replaceSelection(QStringLiteral("x"));
    QVERIFY(previewWrite(h->wb()));
    QVERIFY(QFileInfo::exists(path));
    h->dialogs().answerAsk(Dialogs::No);
    QVERIFY(h->form().close());
    // The state before the preview was no file, so the discard has to delete it and not leave an
    // empty one.
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(kept(h->appDir()), QStringList());
}

void TestDocumentsPreviewCopy::crashedCopyIsPutBackAtTheNextStart_data() {
    QTest::addColumn<QString>("after");
    // A part of the log line that tells the four outcomes apart.
    QTest::addColumn<QString>("line");
    QTest::newRow("untouched since") << ""
                                     << "Восстановлен файл";
    QTest::newRow("changed since") << "changed"
                                   << "изменён после предварительного просмотра";
    QTest::newRow("the put-back fails") << "fail"
                                        << "Не удалось вернуть файлу";
    QTest::newRow("the copy damaged") << "damaged"
                                      << "повреждена и удалена";
}

void TestDocumentsPreviewCopy::crashedCopyIsPutBackAtTheNextStart() {
    QFETCH(QString, after);
    QFETCH(QString, line);
    // Long enough to run into the size limit of the row in which the putting back fails.
    const QByteArray big = kOriginal.repeated(200);
    const QString path = write(QStringLiteral("page.html"), big);
    QVERIFY(killedChild(path, kEdit));
    QCOMPARE(h->readFile(QStringLiteral("page.html")), kEdit1251);
    QCOMPARE(kept(h->appDir()).size(), 2);
    if (after == QLatin1String("changed")) write(QStringLiteral("page.html"), "<p>another program</p>");
    if (after == QLatin1String("damaged")) {
        const QStringList copies = QDir(h->path(QStringLiteral("PreviewBackup"))).entryList({"*.copy"});
        QCOMPARE(copies.size(), 1);
        // Cuts the copy to 100 of its 6400 bytes and leaves the record alone, so the two no longer
        // fit together.
        write(QStringLiteral("PreviewBackup/") + copies[0], big.left(100));
    }
    {
        // A pointer, because only one row wants the limit. It has to last until the log line is
        // there, as the putting back may come after start() has returned.
        std::unique_ptr<FileSizeLimit> limit;
        if (after == QLatin1String("fail")) limit = std::make_unique<FileSizeLimit>(1024);
        start();
        QTRY_VERIFY(!errorsAbout(path).isEmpty());
    }
    QCOMPARE(errorsAbout(path).size(), 1);
    QVERIFY2(errorsAbout(path)[0].contains(line), qPrintable(errorsAbout(path)[0]));
    // At a start the outcome goes to the log alone; a failure during a discard also shows a
    // message.
    QCOMPARE(h->dialogs().messages(), QStringList());
    if (after.isEmpty()) QCOMPARE(h->readFile(QStringLiteral("page.html")), big);
    if (after == QLatin1String("changed"))
        QCOMPARE(h->readFile(QStringLiteral("page.html")), QByteArray("<p>another program</p>"));
    // A damaged copy is not written back even in part, so the preview's text stays.
    if (after == QLatin1String("damaged")) QCOMPARE(h->readFile(QStringLiteral("page.html")), kEdit1251);
    if (after != QLatin1String("fail")) {
        QCOMPARE(kept(h->appDir()), QStringList());
        return;
    }
    // Kept, and put back at the start after.
    QCOMPARE(kept(h->appDir()).size(), 2);
    // The limit ended with the block above, so this second start can write the whole file.
    h->stop();
    start();
    QTRY_COMPARE(h->readFile(QStringLiteral("page.html")), big);
    QCOMPARE(kept(h->appDir()), QStringList());
}

void TestDocumentsPreviewCopy::twoInstancesKeepSeparateCopies() {
    const QString a = write(QStringLiteral("a.html"), "<p>a</p>");
    const QString b = write(QStringLiteral("b.html"), "<p>b</p>");
    QProcess* running = child(a, QStringLiteral("<p>A</p>"));
    // Without this wait the child might not have made its copy yet, and the count of 4 below would
    // be left to chance.
    QVERIFY(ChildProcesses::waitFor(running, "ready"));
    QVERIFY(killedChild(b, QStringLiteral("<p>B</p>")));
    // Two copies with a record each, one pair from the living child and one from the dead.
    QCOMPARE(kept(h->appDir()).size(), 4);
    // Only the dead copy's file comes back; the running one keeps its copy and its text.
    start();
    // Waited for first: once b.html is back, the start has dealt with the copies, and an untouched
    // a.html means something.
    QTRY_COMPARE(h->readFile(QStringLiteral("b.html")), QByteArray("<p>b</p>"));
    QCOMPARE(h->readFile(QStringLiteral("a.html")), QByteArray("<p>A</p>"));
    QCOMPARE(kept(h->appDir()).size(), 2);
    // Shows that the pair was kept for a living process and not for one that had ended meanwhile.
    QCOMPARE(running->state(), QProcess::Running);
    // Once the first copy dies too, its file comes back.
    running->kill();
    // The process must be gone before the next start, or its copy would still count as in use.
    QVERIFY(running->waitForFinished(10000));
    h->stop();
    start();
    QTRY_COMPARE(h->readFile(QStringLiteral("a.html")), QByteArray("<p>a</p>"));
    QCOMPARE(kept(h->appDir()), QStringList());
}

int main(int argc, char** argv) {
    // Checked before the QApplication below is made, since runChild() makes its own and a process
    // may have only one. The count of 4 covers argv[2] and argv[3].
    if (argc >= 4 && QByteArray(argv[1]) == "--child") return runChild(argc, argv);
    QApplication app(argc, argv);
    TestDocumentsPreviewCopy test;
    // Does what QTEST_MAIN would do for finding test data; a main() of its own is needed here for
    // the child branch.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_documents_preview_copy.moc"
