// The library panel "Шаблоны": the five commands of its lists, their faults and messages.
#include "tst_content_library_fixture.h"

using namespace LibraryTest;

// Drives the library panel through its named menu actions and checks what each command leaves
// behind: editor text, current file name, history, dialogs, shell calls and files on disk. Most
// tests put a file into a library folder, trigger an action that works on the chosen row, then
// compare results. The data functions filled by addListRows run one body over several lists.
// Answers for dialogs and the shell are set before the trigger, because the command uses them
// while it runs.
class TestContentLibrary : public QObject, public LibraryFixture {
    Q_OBJECT

private slots:
    // Without this, closing the last window would tell the application to quit, and later tests
    // could run with its event loop told to stop.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // Qt Test calls init and cleanup around each data row, not just each function. Checks such as
    // "exactly one shell call" count on that fresh start.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The rows supply the columns list, folder, file and item. QFETCH looks them up by name and
    // type, so those names must stay the same in the test bodies that use addListRows.
    void openMakesTheItemTheDocument_data() { addListRows(Command::Open); }
    void openMakesTheItemTheDocument();
    void openAsksAboutUnsavedChanges_data();
    void openAsksAboutUnsavedChanges();
    void addToTextReplacesTheSelection_data() { addListRows(Command::Add); }
    void addToTextReplacesTheSelection();
    void openAndAddFollowTheDocumentEncoding_data();
    void openAndAddFollowTheDocumentEncoding();
    void runOpensWithTheDefaultApplication_data() { addListRows(Command::Run); }
    void runOpensWithTheDefaultApplication();
    void runReportsAFailure_data();
    void runReportsAFailure();
    void removeMovesToTheTrash_data() { addListRows(Command::Remove); }
    void removeMovesToTheTrash();
    void removeWithoutTrashAsksFirst_data();
    void removeWithoutTrashAsksFirst();
    void removeReportsAVanishedFile();
    void removeTheOpenDocumentKeepsItsText();
    void refreshRereadsTheFolder_data() { addListRows(Command::Refresh); }
    void refreshRereadsTheFolder();
    void unreadableItemIsReportedByName_data();
    void unreadableItemIsReportedByName();
    void nothingSelected();
};

void TestContentLibrary::openMakesTheItemTheDocument() {
    QFETCH(QString, list);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, item);
    const QString path = put(list, folder, file);
    QVERIFY(h->trigger(item));
    // The file was written by put with its default bytes, which stand for kText in Windows-1251,
    // so this compares the decoded text.
    QCOMPARE(h->text(), kText);
    QCOMPARE(h->wb().currentFileName(), path);
    QCOMPARE(h->lastHistory(), QStringLiteral("Открыт документ ") + path);
    QVERIFY(!h->editor().isModified());
    QVERIFY(h->dialogs().messages().isEmpty());

    // The library file is now the document: saving writes it in place, without a dialog.
    h->setText(QStringLiteral("<p>новый</p>"));
    // Marked by hand so that the save has a changed document to write, whatever setText does to
    // the flag.
    h->editor().setModified(true);
    QVERIFY(h->trigger(QStringLiteral("save1")));
    QVERIFY(h->dialogs().asked(QStringLiteral("saveFile")).isEmpty());
    // The file is read from disk and decoded as Windows-1251, so a save that switched to UTF-8
    // would fail here as well as one that went to another path.
    QCOMPARE(Codec::decode1251(h->readFile(QStringLiteral("Data/") + folder + QLatin1Char('/') + file)),
             QStringLiteral("<p>новый</p>"));
}

// The expected result depends on the answer alone: Cancel keeps the unsaved text and No gives it
// up, the same from the list and from the tree.
void TestContentLibrary::openAsksAboutUnsavedChanges_data() {
    QTest::addColumn<bool>("fromTree");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("list, cancel") << false << int(Dialogs::Cancel) << false;
    QTest::newRow("list, discard") << false << int(Dialogs::No) << true;
    QTest::newRow("tree, cancel") << true << int(Dialogs::Cancel) << false;
    QTest::newRow("tree, discard") << true << int(Dialogs::No) << true;
}

void TestContentLibrary::openAsksAboutUnsavedChanges() {
    QFETCH(bool, fromTree);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QString path;
    if (fromTree) {
        // The tree branch uses a script that is already in the library, so nothing is put on disk;
        // the node only has to exist and be made current.
        QTreeWidgetItem* script = node(QStringLiteral("Часы на странице"));
        QVERIFY(script);
        tree()->setCurrentItem(script);
        path = h->path(QStringLiteral("Data/Scripts/Часы на странице.jsl"));
    } else {
        path = put(QStringLiteral("JavaScriptListBox"), QStringLiteral("JavaScript"), QStringLiteral("a.js"));
    }
    h->setText(QStringLiteral("несохранённая работа"));
    h->editor().setModified(true);
    // The question comes up inside the trigger call, so its answer has to be waiting beforehand.
    h->dialogs().answerAsk(Dialogs::Answer(answer));
    QVERIFY(h->trigger(fromTree ? QStringLiteral("MenuItem29") : QStringLiteral("MenuItem5")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 1);
    // Both checks turn on replaced. With Cancel it is false, so the old text must still be there
    // and the file name must differ from path; with No both turn round.
    QCOMPARE(h->text() == QStringLiteral("несохранённая работа"), !replaced);
    QCOMPARE(h->wb().currentFileName() == path, replaced);
    QVERIFY(h->dialogs().messages().isEmpty());
}

void TestContentLibrary::addToTextReplacesTheSelection() {
    QFETCH(QString, list);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, item);
    put(list, folder, file);
    h->setText(QStringLiteral("до[выбор]после"));
    h->editor().select(0, 2, 0, 9);
    const QStringList before = h->history();
    QVERIFY(h->trigger(item));
    QCOMPARE(h->text(), QStringLiteral("до") + kText + QStringLiteral("после"));
    QCOMPARE(QGuiApplication::clipboard()->text(), kText);
    // Adding takes the item's text and not its identity: the document stays untitled and, by the
    // next check, the history gains no entry.
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QCOMPARE(h->history(), before);
    QVERIFY(h->dialogs().messages().isEmpty());
}

// Each row pairs a file's bytes with the text the editor should hold. Line ends become CR LF in
// the editor: a lone LF or a lone CR turns into CR LF, and a BOM does not appear in the text.
void TestContentLibrary::openAndAddFollowTheDocumentEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString cyr = QStringLiteral("<p>Ёлка и ёжик</p>");
    QTest::newRow("Windows-1251, CR LF") << Codec::encode1251(cyr + "\r\n") << cyr + "\r\n";
    QTest::newRow("UTF-8, LF") << (cyr + "\n").toUtf8() << cyr + "\r\n";
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + (cyr + "\r\n").toUtf8() << cyr + "\r\n";
    QTest::newRow("old Mac line ends") << Codec::encode1251(cyr + "\r" + cyr) << cyr + "\r\n" + cyr;
}

void TestContentLibrary::openAndAddFollowTheDocumentEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path =
        put(QStringLiteral("FragmentListBox"), QStringLiteral("Passages"), QStringLiteral("a.frg"), bytes);
    // Adding into an empty document makes the whole text equal the item's text, so encoding and
    // line ends can be compared exactly.
    h->setText(QString());
    QVERIFY(h->trigger(QStringLiteral("MenuItem16")));
    QCOMPARE(h->text(), text);
    // The insertion changed the document. Clearing the flag lets the open that follows replace it
    // without a question about unsaved work.
    h->editor().setModified(false);
    QVERIFY(h->trigger(QStringLiteral("MenuItem13")));
    QCOMPARE(h->wb().currentFileName(), path);
    QVERIFY(h->text().contains(QStringLiteral("Ёлка и ёжик")));
    // Saved unchanged, the file keeps its bytes.
    h->editor().setModified(true);
    QVERIFY(h->trigger(QStringLiteral("save1")));
    // Encoding, BOM and line ends must all survive the round trip. In the "UTF-8, LF" row the
    // editor held CR LF, yet the file must end in a lone LF again.
    QCOMPARE(h->readFile(QStringLiteral("Data/Passages/a.frg")), bytes);
}

void TestContentLibrary::runOpensWithTheDefaultApplication() {
    QFETCH(QString, list);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, item);
    const QString path = put(list, folder, file);
    const QString before = h->text();
    QVERIFY(h->trigger(item));
    // Checked before first() is taken: QCOMPARE leaves the function on a mismatch, so an empty
    // call list is never read.
    QCOMPARE(h->shell().calls().size(), 1);
    const RecordingShell::Call call = h->shell().calls().first();
    QCOMPARE(call.kind, QStringLiteral("document")); // never started as a program
    QCOMPARE(call.program, path);
    QVERIFY(h->dialogs().messages().isEmpty());
    QCOMPARE(h->text(), before);
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
}

void TestContentLibrary::runReportsAFailure_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no application") << int(Shell::NoAssociation) << "нет программы для файлов этого типа";
    QTest::newRow("not found") << int(Shell::FileNotFound) << "файл не найден";
    QTest::newRow("access denied") << int(Shell::AccessDenied) << "нет доступа";
}

void TestContentLibrary::runReportsAFailure() {
    QFETCH(int, code);
    QFETCH(QString, reason);
    const QString path =
        put(QStringLiteral("VBSListBox"), QStringLiteral("VBScripts"), QStringLiteral("a.vbs"));
    h->shell().answer(code);
    QVERIFY(h->trigger(QStringLiteral("MenuItem25")));
    // The two-argument form of arg fills both places in one pass, so a percent sign followed by a
    // digit in the path would not be taken for a place marker.
    QCOMPARE(h->dialogs().messages(),
             QStringList{QStringLiteral("Не удалось открыть файл %1: %2.").arg(path, reason)});
}

void TestContentLibrary::removeMovesToTheTrash() {
    QFETCH(QString, list);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, item);
    const QString path = put(list, folder, file);
    QVERIFY(h->trigger(item));
    QVERIFY(!QFileInfo::exists(path));
    // The fetched variable list hides the fixture's method of the same name, hence this->.
    QVERIFY(!names(this->list(list)).contains(file));
    // One click, no question, and the file can be put back from the trash.
    QVERIFY(h->dialogs().asked().isEmpty());
    // The harness keeps the data home in a folder of its own.
    const QString trash = qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Trash/");
    // A trash folder keeps the file itself under files and a record of where it came from under
    // info. Both are checked, since putting the file back needs the two together.
    QFile trashed(trash + QStringLiteral("files/") + file);
    QVERIFY(trashed.open(QIODevice::ReadOnly));
    QCOMPARE(trashed.readAll(), Codec::encode1251(kText));
    QVERIFY(QFileInfo::exists(trash + QStringLiteral("info/") + file + ".trashinfo"));
}

void TestContentLibrary::removeWithoutTrashAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("yes") << int(Dialogs::Yes) << true;
    QTest::newRow("no") << int(Dialogs::No) << false;
}

void TestContentLibrary::removeWithoutTrashAsksFirst() {
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    // A data home that cannot hold a trash folder: its place is taken by a plain file.
    QFile blocker(m_xdg->filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The new data home lies below a plain file, so no folder can be created there and the move to
    // the trash has to fail. This must be set before the remove command runs.
    EnvGuard noTrash("XDG_DATA_HOME", m_xdg->filePath("blocker/data").toUtf8());
    const QString path =
        put(QStringLiteral("UserListBox"), QStringLiteral("UserTemplates"), QStringLiteral("a.html"));
    h->dialogs().answerAsk(Dialogs::Answer(answer));
    QVERIFY(h->trigger(QStringLiteral("N169")));
    const QList<ScriptedDialogs::Asked> asked = h->dialogs().asked(QStringLiteral("ask"));
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().text.contains(path));
    QVERIFY(asked.first().text.contains(QStringLiteral("безвозвратно")));
    // Disk and list must agree. After Yes the file and its row are both gone; after No both are
    // still there.
    QCOMPARE(QFileInfo::exists(path), !deleted);
    QCOMPARE(names(list(QStringLiteral("UserListBox"))).contains(QStringLiteral("a.html")), !deleted);
    QVERIFY(h->dialogs().messages().isEmpty());
    // Nothing was made in the current folder in place of a trash.
    QVERIFY(!QFileInfo::exists(QDir::current().filePath("files/a.html")));
}

void TestContentLibrary::removeReportsAVanishedFile() {
    const QString path =
        put(QStringLiteral("PagesListBox"), QStringLiteral("Templates"), QStringLiteral("a.htm"));
    QVERIFY(QFile::remove(path)); // gone behind the list's back
    QVERIFY(h->trigger(QStringLiteral("N172")));
    QCOMPARE(h->dialogs().messages(),
             QStringList{QStringLiteral("Не удалось удалить файл %1: файл не найден.").arg(path)});
    // The row goes even though the removal failed, so the list does not keep offering a file that
    // is no longer on disk.
    QVERIFY(!names(list(QStringLiteral("PagesListBox"))).contains(QStringLiteral("a.htm")));
}

void TestContentLibrary::removeTheOpenDocumentKeepsItsText() {
    const QString path =
        put(QStringLiteral("ListBoxScripts"), QStringLiteral("Scripts"), QStringLiteral("a.jsl"));
    QVERIFY(h->trigger(QStringLiteral("N118")));
    // Removes the same item that was just opened. The editor must not be emptied or renamed by it:
    // the text and the path stay as they were, though the file is gone.
    QVERIFY(h->trigger(QStringLiteral("N171")));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(h->text(), kText);
    QCOMPARE(h->wb().currentFileName(), path);
    QVERIFY(h->dialogs().asked().isEmpty());
}

void TestContentLibrary::refreshRereadsTheFolder() {
    QFETCH(QString, list);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, item);
    // The name must be missing at first, otherwise finding it after the refresh would prove
    // nothing.
    QVERIFY(!names(this->list(list)).contains(file));
    // Written straight to disk and not through put, so that the refresh command is what brings the
    // name into the list.
    h->writeFile(QStringLiteral("Data/") + folder + QLatin1Char('/') + file, "x");
    h->writeFile(QStringLiteral("Data/") + folder + QStringLiteral("/other.bin~"), "x");
    QVERIFY(h->trigger(item));
    QVERIFY(names(this->list(list)).contains(file));
    QVERIFY(QFile::remove(h->path(QStringLiteral("Data/") + folder + QLatin1Char('/') + file)));
    QVERIFY(h->trigger(item));
    QVERIFY(!names(this->list(list)).contains(file));
    // The mask holds: only the user list takes every file.
    QCOMPARE(names(this->list(list)).contains(QStringLiteral("other.bin~")),
             list == QLatin1String("UserListBox"));
}

void TestContentLibrary::unreadableItemIsReportedByName_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("reason");
    // Four kinds of bad file for each of two commands give eight rows. The %1 in each reason stays
    // open until the test knows the path.
    for (const char* item : {"MenuItem5", "MenuItem6"}) {
        const QString cmd = QString::fromLatin1(item) == QLatin1String("MenuItem5") ? "open" : "add";
        QTest::newRow(qPrintable(cmd + ", vanished"))
            << "vanished" << item << "Не удалось прочитать файл %1: файл не найден.";
        QTest::newRow(qPrintable(cmd + ", pipe"))
            << "pipe" << item << "Не удалось прочитать файл %1: это именованный канал, а не обычный файл.";
        QTest::newRow(qPrintable(cmd + ", too large"))
            << "large" << item << "Не удалось прочитать файл %1: файл больше 16 МБ.";
        QTest::newRow(qPrintable(cmd + ", binary"))
            << "binary" << item << "Файл %1 содержит двоичные данные и не может быть открыт как текст.";
    }
}

void TestContentLibrary::unreadableItemIsReportedByName() {
    QFETCH(QString, kind);
    QFETCH(QString, item);
    QFETCH(QString, reason);
    const QString path =
        put(QStringLiteral("JavaScriptListBox"), QStringLiteral("JavaScript"), QStringLiteral("a.js"));
    if (kind == QLatin1String("pipe")) {
        // Swapped for a pipe after it was listed: the read must not wait for a writer.
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("vanished")) {
        QVERIFY(QFile::remove(path));
    } else if (kind == QLatin1String("large")) {
        QFile f(path);
        // One byte past the limit: 16 << 20 is 16777216, so the file is 16777217 bytes long.
        QVERIFY(f.resize((qint64(16) << 20) + 1)); // sparse: nothing is written
    } else {
        // The length is given because the data ends in zero bytes; without it the array would stop
        // at the first of them and lose what marks the file as binary.
        h->writeFile(QStringLiteral("Data/JavaScript/a.js"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11));
    }
    h->setText(QStringLiteral("моя работа"));
    // With the document unmodified, opening has no unsaved work to ask about, so the failed read
    // is the only thing to report. The text must survive it.
    h->editor().setModified(false);
    QVERIFY(h->trigger(item));
    QCOMPARE(h->dialogs().messages(), QStringList{reason.arg(path)});
    QCOMPARE(h->text(), QStringLiteral("моя работа"));
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
}

void TestContentLibrary::nothingSelected() {
    QListWidget* l = list(QStringLiteral("PagesListBox"));
    // The list has rows, so the messages below come from the missing choice and not from an empty
    // list.
    QVERIFY(l->count() > 0);
    l->setCurrentItem(nullptr);
    const int count = l->count();
    h->setText(QStringLiteral("текст"));
    QVERIFY(h->trigger(QStringLiteral("MenuItem1")));
    QVERIFY(h->trigger(QStringLiteral("MenuItem2")));
    // Open and add each give the message once. It is compared here, before the run and remove
    // commands are triggered, so it covers just those two.
    QCOMPARE(h->dialogs().messages(), (QStringList{QStringLiteral("Выберите файл в списке."),
                                                   QStringLiteral("Выберите файл в списке.")}));
    QVERIFY(h->trigger(QStringLiteral("N158")));
    QVERIFY(h->shell().calls().isEmpty());
    QVERIFY(h->trigger(QStringLiteral("N172")));
    QCOMPARE(l->count(), count);
    QCOMPARE(h->text(), QStringLiteral("текст"));
}

// The macro supplies main with an application object for the widgets. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestContentLibrary)
#include "tst_content_library.moc"
