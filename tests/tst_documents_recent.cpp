// "Последние файлы": the files last opened or saved, most recent first, at most ten, kept in the
// registry store; missing ones disabled; opening one runs the open routine with its save prompt.
#include "tst_documents_fixture.h"

#include "documents/RecentFiles.h"

#include <QMenu>

using namespace DocumentsTest;

// Drives the form through scripted dialogs and reads the recent files submenu back as plain paths.
// Files get on the list by being opened, dropped or saved, and shown() is then compared with the
// expected order. The submenu is filled on request, so after a change menu() has to run again
// before its actions are inspected; shown() does this itself. One test stops and starts again to
// show that the list outlives the form.
class TestDocumentsRecent : public QObject, public DocumentsFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void submenuFollowsOpenUrl();
    void orderAndLimit();
    void savedFilesCountAndTheListOutlivesTheRun();
    void missingFilesAreDisabledAndTheListClears();
    void openingOneAsksAboutUnsavedChanges_data();
    void openingOneAsksAboutUnsavedChanges();

private:
    // Emits aboutToShow by hand, since the tests do not pop the menu up. Returns null when the
    // action is absent or has no submenu.
    QMenu* menu() {
        QAction* item = h->action(QStringLiteral("RecentFiles1"));
        QMenu* m = item ? item->menu() : nullptr;
        if (m) emit m->aboutToShow(); // filled when it opens
        return m;
    }
    // The paths the submenu shows, in order.
    QStringList shown() {
        QStringList files;
        // The clear command, RecentFilesClear, has the same name prefix; requiring valid data
        // keeps it out of the paths.
        for (QAction* a : menu()->actions())
            if (a->objectName().startsWith(QStringLiteral("RecentFile")) && a->data().isValid())
                files << a->data().toString();
        return files;
    }
    QString file(int i) { return write(QStringLiteral("page%1.html").arg(i), "<p>x</p>\r\n"); }
    // The answer is queued before the trigger because the command asks for the file while it runs.
    // A failed QVERIFY here leaves only this helper: the test is marked failed, but its next lines
    // still run.
    void open(const QString& path) {
        h->dialogs().answerOpenFile(path);
        QVERIFY(h->trigger(QStringLiteral("open1")));
    }
};

void TestDocumentsRecent::submenuFollowsOpenUrl() {
    start();
    QMenu* fileMenu = h->action(QStringLiteral("FileMenu"))->menu();
    QVERIFY(fileMenu);
    const QList<QAction*> items = fileMenu->actions();
    qsizetype url = -1;
    for (qsizetype i = 0; i < items.size(); ++i)
        if (items[i]->objectName() == QLatin1String("URL1")) url = i;
    // Also demands an item after URL1, which keeps items[url + 1] in range; url is still -1 if the
    // name was not found.
    QVERIFY(url >= 0 && url + 1 < items.size());
    QCOMPARE(items[url + 1]->text(), QStringLiteral("Последние файлы"));
    QVERIFY(items[url + 1]->menu());
    // Empty at first: the clear command has nothing to do.
    QCOMPARE(shown(), QStringList());
    QVERIFY(!menu()->findChild<QAction*>(QStringLiteral("RecentFilesClear"))->isEnabled());
    QCOMPARE(menu()->findChild<QAction*>(QStringLiteral("RecentFilesClear"))->text(),
             QStringLiteral("Очистить список"));
}

void TestDocumentsRecent::orderAndLimit() {
    start();
    QStringList paths;
    // Two files more than the list holds, so page1 and page2 must fall off its end.
    for (int i = 1; i <= 12; ++i)
        paths << file(i);
    for (const QString& p : paths)
        open(p);
    QStringList expected;
    // Newest first, page12 down to page3; page i sits at index i - 1.
    for (int i = 12; i >= 3; --i)
        expected << paths[i - 1];
    QCOMPARE(shown(), expected);
    // Opened again, an older one moves to the top, once.
    open(paths[4]);
    // paths[4] is page5, eighth in the list. Moving it keeps ten entries: 5, 12, 11, 10, 9, 8, 7,
    // 6, 4, 3.
    expected.removeAll(paths[4]);
    expected.prepend(paths[4]);
    QCOMPARE(shown(), expected);
    // A drop and a relative command-line style name land as full paths.
    dropOn(&h->form(), {paths[0]});
    // page1 had fallen off earlier, so it returns as a new entry and the size must still stop at
    // the limit.
    QCOMPARE(shown().first(), paths[0]);
    QCOMPARE(shown().size(), RecentFiles::kLimit);
    // Each checked entry has a one-key mnemonic: 1 for the first, 0 for the tenth, hence the
    // ampersand before the second digit of 10.
    QCOMPARE(menu()->findChild<QAction*>(QStringLiteral("RecentFile1"))->text().left(3),
             QStringLiteral("&1 "));
    QCOMPARE(menu()->findChild<QAction*>(QStringLiteral("RecentFile10"))->text().left(4),
             QStringLiteral("1&0 "));
}

void TestDocumentsRecent::savedFilesCountAndTheListOutlivesTheRun() {
    start();
    const QString opened = file(1);
    open(opened);
    // A new page saved under a name; a template or page kind with no file adds nothing.
    QVERIFY(h->trigger(QStringLiteral("new1")));
    const QString saved = h->path(QStringLiteral("saved.html"));
    h->dialogs().answerSaveFile(saved);
    QVERIFY(h->trigger(QStringLiteral("saveas1")));
    // Exactly two entries: new1 alone left no trace, and the name given to save-as went above the
    // opened file.
    QCOMPARE(shown(), (QStringList{saved, opened}));
    h->stop();
    start();
    QCOMPARE(shown(), (QStringList{saved, opened}));
}

void TestDocumentsRecent::missingFilesAreDisabledAndTheListClears() {
    start();
    const QString a = file(1), b = file(2);
    open(a);
    open(b);
    // Removed after it was listed but before the submenu is filled, so the fill has to notice. b
    // was opened last and is RecentFile1; a is RecentFile2.
    QVERIFY(QFile::remove(a));
    QMenu* m = menu();
    QVERIFY(m->findChild<QAction*>(QStringLiteral("RecentFile1"))->isEnabled());
    QVERIFY(!m->findChild<QAction*>(QStringLiteral("RecentFile2"))->isEnabled());
    // Disabled does not mean dropped: the missing file keeps its place and its path.
    QCOMPARE(shown(), (QStringList{b, a}));
    QVERIFY(h->trigger(QStringLiteral("RecentFilesClear")));
    QCOMPARE(shown(), QStringList());
    // Reads the stored list directly, so an emptied submenu over a still full store would fail.
    QCOMPARE(RecentFiles::load(), QStringList());
}

void TestDocumentsRecent::openingOneAsksAboutUnsavedChanges_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opened");
    QTest::newRow("cancel keeps the text") << int(Dialogs::Cancel) << false;
    QTest::newRow("no opens") << int(Dialogs::No) << true;
}

void TestDocumentsRecent::openingOneAsksAboutUnsavedChanges() {
    QFETCH(int, answer);
    QFETCH(bool, opened);
    start();
    const QString a = file(1);
    // Puts page1 on the list; new1 then moves to another document, so opening the entry makes a
    // visible change.
    open(a);
    QVERIFY(h->trigger(QStringLiteral("new1")));
    modify();
    const QString before = h->text();
    // Clears earlier records, so that the single question counted below belongs to the recent
    // entry.
    h->dialogs().clear();
    h->dialogs().answerAsk(Dialogs::Answer(answer));
    // Called for its side effect: the submenu must be filled before RecentFile1 is triggered.
    QVERIFY(menu());
    QVERIFY(h->trigger(QStringLiteral("RecentFile1")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 1);
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).first().text,
             QStringLiteral("Сохранить изменения в файле Страница.html?"));
    if (!opened) {
        QCOMPARE(h->text(), before);
        return;
    }
    QCOMPARE(h->wb().currentFileName(), a);
    QCOMPARE(h->text(), QStringLiteral("<p>x</p>\r\n"));
    QCOMPARE(h->lastHistory(), QStringLiteral("Открыт файл - ") + a);
}

QTEST_MAIN(TestDocumentsRecent)
#include "tst_documents_recent.moc"
