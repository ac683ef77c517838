// Documents: a file changed on disk by another program is not overwritten unasked, and an
// unmodified document is offered to be read again when the window comes back.
#include "tst_documents_fixture.h"

#include "core/Workbench.h"
#include "platform/Codec.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

using namespace DocumentsTest;

// Each test opens page.html in the running application, changes the file the way a row names, then
// saves or sends a window activation and counts the questions put. Answers are queued before the
// command, because the question comes up while the command runs. The size, the time and the
// identity of the file are varied one by one, so a check that drops one of them fails its own row.
// Both tests go on after the first result to show that a change once settled is not asked about
// again.
class TestDocumentsOutside : public QObject, public DocumentsFixture {
    Q_OBJECT

private slots:
    // Closing the last window between two tests must not end the application object that all rows
    // share.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void saveAsksAfterOutsideChange_data();
    void saveAsksAfterOutsideChange();
    void reloadOnFocus_data();
    void reloadOnFocus();

private:
    const QByteArray m_ours = "<p>ours</p>\r\n";
    QString openPage();
    // What another program does to the file.
    void changeOnDisk(const QString& path, const QString& how);
    // sendEvent delivers the activation before it returns; processEvents then runs whatever the
    // handler put off, so callers can look at the result at once.
    void windowComesBack() {
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(&h->form(), &activate);
        QCoreApplication::processEvents();
    }
};

QString TestDocumentsOutside::openPage() {
    const QString path = write(QStringLiteral("page.html"), m_ours);
    h->dialogs().answerOpenFile(path);
    h->trigger(QStringLiteral("open1"));
    // Forgets the dialog of the opening itself, so the counts in the tests start at zero.
    h->dialogs().clear();
    return path;
}

// The rows named unchanged match no branch and leave the file as it is.
void TestDocumentsOutside::changeOnDisk(const QString& path, const QString& how) {
    // Taken before anything is touched: the time branch moves it on, the inode branch gives the
    // same value to the replacement.
    const QDateTime mtime = QFileInfo(path).lastModified();
    if (how == QLatin1String("size")) {
        // 23 bytes in place of the 13 of m_ours, so the size differs even if both writes get the
        // same time stamp.
        write(QStringLiteral("page.html"), "<p>theirs, longer</p>\r\n");
    } else if (how == QLatin1String("time")) { // the same bytes, touched
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadWrite));
        // Five seconds are set outright, so the difference depends neither on the speed of the
        // test nor on a coarse file time.
        QVERIFY(f.setFileTime(mtime.addSecs(5), QFileDevice::FileModificationTime));
    } else if (how == QLatin1String("inode")) { // the same size and time, replaced by rename
        // 13 bytes like m_ours: "THEIRS" is two letters longer than "ours" and makes up for the
        // missing CR LF. The comparison below guards this when either text is edited.
        const QString other = write(QStringLiteral("other.html"), "<p>THEIRS</p>");
        QFile f(other);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(mtime, QFileDevice::FileModificationTime));
        f.close();
        QCOMPARE(QFileInfo(other).size(), qint64(m_ours.size()));
        // The C function replaces an existing target, which QFile::rename refuses to do. The path
        // then leads to another file of equal size and time.
        QVERIFY(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()) == 0);
    } else if (how == QLatin1String("deleted")) {
        QVERIFY(QFile::remove(path));
    }
}

void TestDocumentsOutside::saveAsksAfterOutsideChange_data() {
    QTest::addColumn<QString>("change"); // "" none
    QTest::addColumn<int>("answer");     // 0: no question expected
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("saveAs"); // "Сохранить как..." onto the same file
    // The tests use the answer as a condition too, so this works only while Yes and No are both
    // different from 0.
    const int Y = Dialogs::Yes, N = Dialogs::No;
    QTest::newRow("unchanged") << "" << 0 << true << false;
    QTest::newRow("size, no") << "size" << N << false << false;
    QTest::newRow("size, yes") << "size" << Y << true << false;
    QTest::newRow("time, no") << "time" << N << false << false;
    QTest::newRow("inode, no") << "inode" << N << false << false;
    // With no file there is nothing of the other program's to lose: the save writes it again
    // without a question.
    QTest::newRow("deleted") << "deleted" << 0 << true << false;
    QTest::newRow("save as the same file, size, no") << "size" << N << false << true;
    QTest::newRow("save as the same file, unchanged") << "" << 0 << true << true;
}

void TestDocumentsOutside::saveAsksAfterOutsideChange() {
    QFETCH(QString, change);
    QFETCH(int, answer);
    QFETCH(bool, written);
    QFETCH(bool, saveAs);
    start();
    const QString path = openPage();
    modify();
    changeOnDisk(path, change);
    // Read after the change, so it holds the other program's bytes, which a declined save has to
    // leave alone.
    const QByteArray onDisk = h->readFile(QStringLiteral("page.html"));
    const QStringList historyBefore = h->history();
    if (answer) h->dialogs().answerAsk(Dialogs::Answer(answer));
    if (saveAs) h->dialogs().answerSaveFile(path);
    // Save as onto the same path has to put this question as well, as its file dialog was only
    // given a name.
    QVERIFY(h->run(saveAs ? QStringLiteral("saveas1Click") : QStringLiteral("save1Click")));

    const auto asks = h->dialogs().asked(QStringLiteral("ask"));
    QCOMPARE(asks.size(), answer ? 1 : 0);
    if (answer) {
        QCOMPARE(asks[0].text, QStringLiteral("Файл %1 изменён другой программой после того, как Pagelor его "
                                              "прочитал или записал. Перезаписать его?")
                                   .arg(path));
        QCOMPARE(asks[0].buttons, Dialogs::Buttons::YesNo);
    }
    // A declined save has no side effects: the file, the modified state and the history stay as
    // they were.
    if (!written) {
        QCOMPARE(h->readFile(QStringLiteral("page.html")), onDisk);
        QVERIFY(h->editor().isModified());
        QCOMPARE(h->history(), historyBefore);
        return;
    }
    // The file is Windows-1251, so its bytes are decoded before they are compared with the text.
    QCOMPARE(Codec::decode1251(h->readFile(QStringLiteral("page.html"))), h->text());
    QVERIFY(!h->editor().isModified());
    // Our own write is no outside change; the next one by another program is.
    h->dialogs().clear();
    modify();
    QVERIFY(h->run(QStringLiteral("save1Click")));
    // Fails if the save did not take note of the state of the file it had just written.
    QVERIFY(h->dialogs().asked(QStringLiteral("ask")).isEmpty());
    changeOnDisk(path, QStringLiteral("size"));
    modify();
    QVERIFY(h->run(QStringLiteral("save1Click")));
    // No answer is queued for this one; only that the question is put once is checked.
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 1);
}

void TestDocumentsOutside::reloadOnFocus_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<QString>("change");
    QTest::addColumn<int>("answer"); // 0: no question expected
    const int Y = Dialogs::Yes, N = Dialogs::No;
    QTest::newRow("unchanged") << false << "" << 0;
    QTest::newRow("changed, yes") << false << "size" << Y;
    QTest::newRow("changed, no") << false << "size" << N;
    QTest::newRow("touched, yes") << false << "time" << Y;
    QTest::newRow("deleted") << false << "deleted" << 0;
    // Reading again would throw the edits away, so a modified document gets no offer; the save
    // test covers its question.
    QTest::newRow("modified, changed") << true << "size" << 0;
}

void TestDocumentsOutside::reloadOnFocus() {
    QFETCH(bool, modified);
    QFETCH(QString, change);
    QFETCH(int, answer);
    start();
    const QString path = openPage();
    // Off the default position, so a caret that is reset by the reading shows up below.
    h->editor().setCaret(0, 3);
    if (modified) modify();
    changeOnDisk(path, change);
    // Taken after modify(), so where nothing is read again the comparison covers the unsaved edit
    // too.
    const QString before = h->text();
    const QByteArray onDisk = h->readFile(QStringLiteral("page.html"));
    const QStringList historyBefore = h->history();
    if (answer) h->dialogs().answerAsk(Dialogs::Answer(answer));
    windowComesBack();

    const auto asks = h->dialogs().asked(QStringLiteral("ask"));
    QCOMPARE(asks.size(), answer ? 1 : 0);
    if (answer) {
        QCOMPARE(asks[0].text,
                 QStringLiteral("Файл %1 изменён другой программой. Загрузить его заново?").arg(path));
        QCOMPARE(asks[0].buttons, Dialogs::Buttons::YesNo);
    }
    // Neither reading again nor declining counts as opening a file.
    QCOMPARE(h->history(), historyBefore);
    QCOMPARE(h->wb().currentFileName(), path);
    if (answer == Dialogs::Yes) {
        // Both possible contents are plain ASCII, so fromUtf8 gives the same text as Windows-1251
        // would.
        QCOMPARE(h->text(), QString::fromUtf8(onDisk));
        QVERIFY(!h->editor().isModified());
        // An undo across the reading would bring back text that no longer belongs to the file.
        QVERIFY(!h->editor().canUndo());
        QCOMPARE(h->editor().caretLine(), 0);
        QCOMPARE(h->editor().caretColumn(), 3);
    } else {
        QCOMPARE(h->text(), before);
        QCOMPARE(h->editor().isModified(), modified);
    }
    // Asked once per change; the file read again is the document's own.
    h->dialogs().clear();
    // The same change is still on disk after a No, yet a second activation must stay quiet.
    windowComesBack();
    QVERIFY(h->dialogs().asked(QStringLiteral("ask")).isEmpty());
    if (answer == Dialogs::Yes) {
        modify();
        QVERIFY(h->run(QStringLiteral("save1Click")));
        QVERIFY(h->dialogs().asked(QStringLiteral("ask")).isEmpty());
    }
    // Declined: the save still asks before it overwrites the other program's text.
    if (answer == Dialogs::No) {
        modify();
        QVERIFY(h->run(QStringLiteral("save1Click")));
        QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 1);
        // No answer was queued for the save's question, and without a Yes the other program's
        // bytes have to remain.
        QCOMPARE(h->readFile(QStringLiteral("page.html")), onDisk);
    }
}

// Makes a main() with a QApplication. The .moc include is needed because the Q_OBJECT class is
// declared in a .cpp file.
QTEST_MAIN(TestDocumentsOutside)
#include "tst_documents_outside.moc"
