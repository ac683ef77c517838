// External programs: "Запустить страницу", the browser and utility slots, "Настроить...".
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "launcher/Opendock.h"
#include "support/AppHarness.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QUrl>
#include <QtTest>

namespace {

using Calls = QList<RecordingShell::Call>;

// What the launcher was asked to start, for slot 4.
QStringList g_launched;
// Result that fakeLaunch hands back to the launcher. init() resets it before each run, so a test
// that sets a failure code doesn't affect the next one.
int g_launchCode = Shell::Started;
// Stands in for the process start behind slot 4. The three strings are copied into QStrings at
// once, in the order path, file, params, so the test can compare them after the caller's pointers
// are gone. Starting nothing, it answers with whatever g_launchCode holds at that moment.
int fakeLaunch(void*, const char* path, const char* file, const char* params) {
    g_launched = {QString::fromUtf8(path), QString::fromUtf8(file), QString::fromUtf8(params)};
    return g_launchCode;
}

// The preview browser's page, as the preview would save it.
struct FakePreview {
    // Passed to each hook's set() together with a lambda that captures this. The fake therefore
    // has to stay alive and at the same address while the workbench may call the hooks; the
    // QObject member also makes the struct non-copyable.
    QObject owner;
    // False makes the save hook fail without creating the file, though the address is still filled
    // in.
    bool saves = true;
    // Raw bytes, written unchanged. The CRLF matters because the tests compare both the loaded
    // text and the saved file including line endings.
    QByteArray markup = "<p>page</p>\r\n";
    QString address;
    QStringList shown;
    void install(Workbench& wb) {
        // The caller must pass a valid shownAddress, since it is written before anything else,
        // even when the save then fails. Tests can change address, saves or markup after
        // install(), because the lambda reads the members on each call.
        wb.hooks().previewSavePage.set(&owner, [this](const QString& path, QString* shownAddress) {
            *shownAddress = address;
            if (!saves) return false;
            QFile f(path);
            // Success means the file opened and the whole of markup was accepted. The local QFile
            // closes as the lambda returns, so the caller can read the file straight away.
            return f.open(QIODevice::WriteOnly) && f.write(markup) == markup.size();
        });
        wb.hooks().previewShowFile.set(&owner, [this](const QString& path) { shown << path; });
    }
};

} // namespace

// Each test builds its own AppHarness, triggers a menu item or handler by name, then compares what
// the recording shell, dialogs, error list and history received. Slot 4 is the exception: it goes
// through the Opendock starter, which is why init() and cleanup() swap that global for fakeLaunch
// around each run.
class TestPreviewExternal : public QObject {
    Q_OBJECT
private slots:
    // Harness windows are created and destroyed repeatedly in one process. With the Qt default,
    // closing the last of them would ask the application to quit in the middle of the run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // QtTest calls this before every test function and again before every data row, so the globals
    // start clean for each row too.
    void init() {
        g_launched.clear();
        g_launchCode = Shell::Started;
        OpendockSetStarter(&fakeLaunch, nullptr);
    }
    // Runs after a failed test as well, so the fake does not stay installed in the launcher's
    // global state.
    void cleanup() { OpendockSetStarter(nullptr, nullptr); }

    void browserSlotsPassTheirParameterAsOneArgument_data();
    void browserSlotsPassTheirParameterAsOneArgument();
    void slotThatCannotStartIsReportedByName_data();
    void slotThatCannotStartIsReportedByName();
    void fourthSlotReportsThroughTheLauncher();
    void utilitiesStartWithoutArguments();
    void runPageOpensACopyOfAnUntitledPage();
    void runPageReportsAFailedStart();
    void runPageOpensANamedFileAsOnDisk();
    void runPageOpensAPageKindThroughItsCopy();
    void configureShowsTheProgramsPage();
    void viewSourceLoadsThePreviewsPage_data();
    void viewSourceLoadsThePreviewsPage();
    void viewSourceInTheSystemEditor();
};

// Slot 1 gets no argument here, slot 2 gets the bare file name with the document's folder as
// working directory, and slot 3 gets the full path with no folder. Without a name, slots 2 and 3
// both get "Страница.html". The quotes, $, semicolon and blanks in the named rows would be split
// or expanded if the parameter ever went through a command line.
void TestPreviewExternal::browserSlotsPassTheirParameterAsOneArgument_data() {
    QTest::addColumn<int>("slot");
    QTest::addColumn<bool>("named");
    QTest::addColumn<QString>("argument"); // "<file>": the document's full path
    QTest::addColumn<QString>("folder");   // "<dir>": its folder, "<app>": AppDir
    QTest::newRow("slot 1, no address shown") << 1 << true << ""
                                              << "";
    QTest::newRow("slot 2, named") << 2 << true << "my \"page\" $x; 1.html"
                                   << "<dir>";
    QTest::newRow("slot 2, untitled") << 2 << false << "Страница.html"
                                      << "<app>";
    QTest::newRow("slot 3, named") << 3 << true << "<file>"
                                   << "";
    QTest::newRow("slot 3, untitled") << 3 << false << "Страница.html"
                                      << "";
}

void TestPreviewExternal::browserSlotsPassTheirParameterAsOneArgument() {
    QFETCH(int, slot);
    QFETCH(bool, named);
    QFETCH(QString, argument);
    QFETCH(QString, folder);
    AppHarness h;
    h.start();
    // appDir() is joined without a separator here and in the tests below, so it has to end with
    // one.
    const QString dir = h.appDir() + QStringLiteral("site with blanks 'q'");
    QVERIFY(QDir().mkpath(dir));
    const QString file = dir + QStringLiteral("/my \"page\" $x; 1.html");
    // Only the folder exists on disk; the document is just a name given to the workbench, which is
    // enough for building the parameter.
    if (named) h.wb().setCurrentFileName(file);
    // The blank and the trailing --flag check that the configured string reaches the shell in one
    // piece, not split into a program and its options.
    const QString program = QStringLiteral("/opt/Мой браузер/bin/browser --flag");
    QVERIFY(h.wb().settings().setValue(QStringLiteral("Browser%1Path").arg(slot), program));
    // Drops whatever was recorded during startup, so the count of one below belongs to the click
    // alone.
    h.shell().clear();
    QVERIFY(h.run(QStringLiteral("b%1Click").arg(slot)));

    // The data rows cannot know the harness's folder, so the placeholders are filled in only once
    // it exists. For "slot 2, named", <dir> becomes the folder made above while the argument stays
    // the bare name.
    argument.replace(QLatin1String("<file>"), file);
    folder.replace(QLatin1String("<dir>"), dir).replace(QLatin1String("<app>"), h.appDir());
    QCOMPARE(h.shell().calls().size(), 1);
    const RecordingShell::Call call = h.shell().calls().first();
    QCOMPARE(call.kind, QStringLiteral("start"));
    QCOMPARE(call.program, program);
    // An empty column means no argument at all, which differs from a list holding one empty
    // string.
    QCOMPARE(call.arguments, argument.isEmpty() ? QStringList() : QStringList{argument});
    // Cleaning both sides makes a trailing slash irrelevant, as with AppDir; an empty folder stays
    // empty and still has to match.
    QCOMPARE(QDir::cleanPath(call.folder), QDir::cleanPath(folder));
    QVERIFY(h.dialogs().messages().isEmpty());
    QVERIFY(h.errors().isEmpty());
}

// The message is built from the configured name, and its ending agrees with the noun: "не найден"
// for a browser, "не найдена" for a utility. Slot 4 is left out because its failures are worded by
// the launcher.
void TestPreviewExternal::slotThatCannotStartIsReportedByName_data() {
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("nameKey");
    QTest::addColumn<QString>("text");
    QTest::newRow("browser 1") << "b1Click"
                               << "Browser1Name"
                               << "Браузер Лиса не найден";
    QTest::newRow("browser 3") << "b3Click"
                               << "Browser3Name"
                               << "Браузер Лиса не найден";
    QTest::newRow("utility 2") << "u2Click"
                               << "Ut2Name"
                               << "Утилита Лиса не найдена";
}

void TestPreviewExternal::slotThatCannotStartIsReportedByName() {
    QFETCH(QString, handler);
    QFETCH(QString, nameKey);
    QFETCH(QString, text);
    AppHarness h;
    h.start();
    QVERIFY(h.wb().settings().setValue(nameKey, QStringLiteral("Лиса")));
    // Has to be set before the handler runs, because the shell's answer decides whether the start
    // counts as failed.
    h.shell().answer(Shell::FileNotFound);
    QVERIFY(h.run(handler));
    QCOMPARE(h.dialogs().messages(), QStringList{text});
    QCOMPARE(h.errors(), QStringList{text});
    // isVisibleTo asks whether the panel would show if Form1 were shown, so the check does not
    // depend on the main window being on screen.
    QVERIFY(h.widget(QStringLiteral("Panelerror"))->isVisibleTo(h.widget(QStringLiteral("Form1"))));
    // A failed start must leave no history entry about a browser.
    QCOMPARE(h.history().filter(QStringLiteral("Браузер")), QStringList());
}

// Runs the same slot twice, first succeeding and then failing. The shell is not involved: the
// launcher receives the request and words its own error box.
void TestPreviewExternal::fourthSlotReportsThroughTheLauncher() {
    AppHarness h;
    h.start();
    const QString file = h.appDir() + QStringLiteral("my page.html");
    h.wb().setCurrentFileName(file);
    QVERIFY(h.wb().settings().setValue(QStringLiteral("Browser4Path"), QStringLiteral("/opt/b 4/run")));
    QVERIFY(h.run(QStringLiteral("b4Click")));
    // The path stays empty, the program goes in as the file, and the document's full path is the
    // parameter, with no quotes added around its blank.
    QCOMPARE(g_launched, (QStringList{QString(), QStringLiteral("/opt/b 4/run"), file}));
    QVERIFY(h.dialogs().messages().isEmpty());
    QVERIFY(h.shell().calls().isEmpty());

    g_launchCode = Shell::FileNotFound;
    QVERIFY(h.run(QStringLiteral("b4Click")));
    const auto asked = h.dialogs().asked(QStringLiteral("message"));
    // Exactly one message over both runs, so the successful start added none.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].title, QStringLiteral("Error"));
    QCOMPARE(asked[0].icon, Dialogs::Icon::Error);
    // Code 2 is the number behind Shell::FileNotFound, and Path is '' because the launcher got an
    // empty path. Lines are separated by a lone \r, which the comparison requires.
    QCOMPARE(asked[0].text,
             QStringLiteral("FileName: '/opt/b 4/run'\rPath: ''\r\rError code: 2 (The specified "
                            "file was not found.)"));
    // Unlike the other slots, this failure stays in the dialog and is not added to the error list.
    QVERIFY(h.errors().isEmpty());
}

void TestPreviewExternal::utilitiesStartWithoutArguments() {
    AppHarness h;
    h.start();
    // A document is named on purpose: the empty argument list below then shows that utilities
    // ignore it, not merely that there was nothing to pass.
    h.wb().setCurrentFileName(h.appDir() + QStringLiteral("page.html"));
    QVERIFY(h.wb().settings().setValue(QStringLiteral("Ut4Path"), QStringLiteral("/usr/bin/my tool")));
    QVERIFY(h.run(QStringLiteral("u4Click")));
    QCOMPARE(h.shell().calls().size(), 1);
    QCOMPARE(h.shell().calls()[0].program, QStringLiteral("/usr/bin/my tool"));
    QCOMPARE(h.shell().calls()[0].arguments, QStringList());
    QVERIFY(h.dialogs().messages().isEmpty());
}

void TestPreviewExternal::runPageOpensACopyOfAnUntitledPage() {
    AppHarness h;
    h.start();
    h.setText(QStringLiteral("<html>\r\nПривет\r\n</html>"));
    // The history already has startup entries; mid(before) keeps just those added by the command.
    const int before = h.history().size();
    QVERIFY(h.trigger(QStringLiteral("Run1")));
    QCOMPARE(h.history().mid(before),
             (QStringList{QStringLiteral("Сохранение страницы..."), QStringLiteral("Запуск страницы..."),
                          QStringLiteral("Страница запущена")}));
    const QString page = h.appDir() + QStringLiteral("Temp/Page.html");
    // The copy is written in Windows-1251 with its CRLFs kept: the six letters of "Привет" become
    // six bytes, where UTF-8 would need twelve.
    QCOMPARE(h.readFile(QStringLiteral("Temp/Page.html")),
             QByteArray("<html>\r\n\xCF\xF0\xE8\xE2\xE5\xF2\r\n</html>"));
    QCOMPARE(h.shell().calls().size(), 1);
    QCOMPARE(h.shell().calls()[0].kind, QStringLiteral("browser"));
    // The browser is given a file URL, not a plain path, so the expectation is built through QUrl
    // in the same way.
    QCOMPARE(h.shell().calls()[0].program, QUrl::fromLocalFile(page).toString());
    QCOMPARE(h.wb().statusText(1), QString());
    QVERIFY(h.dialogs().messages().isEmpty());
}

void TestPreviewExternal::runPageReportsAFailedStart() {
    AppHarness h;
    h.start();
    h.shell().answer(Shell::NoAssociation);
    const int before = h.history().size();
    QVERIFY(h.trigger(QStringLiteral("Run1")));
    // Both steps are logged before the start is attempted, so they remain. The "Страница запущена"
    // entry is missing because it follows only a successful start.
    QCOMPARE(h.history().mid(before),
             (QStringList{QStringLiteral("Сохранение страницы..."), QStringLiteral("Запуск страницы...")}));
    QCOMPARE(h.dialogs().messages().size(), 1);
    QVERIFY2(h.dialogs().messages()[0].startsWith(QStringLiteral("Не найден веб-браузер")),
             qPrintable(h.dialogs().messages()[0]));
    QCOMPARE(h.errors(), h.dialogs().messages());
    // The progress text has to be cleared on the failure path too.
    QCOMPARE(h.wb().statusText(1), QString());
}

void TestPreviewExternal::runPageOpensANamedFileAsOnDisk() {
    AppHarness h;
    // Written before start(), which opens this file as the current document.
    QVERIFY(h.writeFile(QStringLiteral("my site/index page.html"), "<p>on disk</p>\r\n"));
    h.start(h.path(QStringLiteral("my site/index page.html")));
    // Leaves the editor different from the disk. A named page is run as it was last saved, so this
    // edit must appear neither in the file nor in a Temp copy.
    h.setText(QStringLiteral("<p>edited</p>"));
    const int before = h.history().size();
    QVERIFY(h.trigger(QStringLiteral("Run1")));
    QCOMPARE(h.history().mid(before), QStringList{QStringLiteral("Запуск страницы...")});
    QCOMPARE(h.readFile(QStringLiteral("my site/index page.html")), QByteArray("<p>on disk</p>\r\n"));
    QVERIFY(!h.fileExists(QStringLiteral("Temp/Page.html")));
    QCOMPARE(h.shell().calls().size(), 1);
    QCOMPARE(h.shell().calls()[0].program,
             QUrl::fromLocalFile(h.path(QStringLiteral("my site/index page.html"))).toString());

    // A file that went away is reported, not handed to the browser.
    QVERIFY(QFile::remove(h.path(QStringLiteral("my site/index page.html"))));
    // Without this, the call from the first run would still be there and the emptiness check would
    // fail.
    h.shell().clear();
    QVERIFY(h.trigger(QStringLiteral("Run1")));
    QVERIFY(h.shell().calls().isEmpty());
    QCOMPARE(h.errors().size(), 1);
}

void TestPreviewExternal::runPageOpensAPageKindThroughItsCopy() {
    AppHarness h;
    h.start();
    // This name is a page kind and not a path. The command has to recognise it and write the
    // editor's text to Temp/UserPage.html, instead of treating it as a named file on disk.
    h.wb().setCurrentFileName(QStringLiteral("Моя страница"));
    h.setText(QStringLiteral("<b>x</b>"));
    QVERIFY(h.trigger(QStringLiteral("Run1")));
    QCOMPARE(h.readFile(QStringLiteral("Temp/UserPage.html")), QByteArray("<b>x</b>"));
    QCOMPARE(h.shell().calls().size(), 1);
    QCOMPARE(h.shell().calls()[0].program,
             QUrl::fromLocalFile(h.path(QStringLiteral("Temp/UserPage.html"))).toString());
    // Taken as a relative file name, it would have ended up in the current directory.
    QVERIFY(!QFile::exists(QDir::current().filePath(QStringLiteral("Моя страница"))));
}

void TestPreviewExternal::configureShowsTheProgramsPage() {
    AppHarness h;
    h.start();
    QVERIFY(h.trigger(QStringLiteral("N220")));
    QCOMPARE(h.lastHistory(), QStringLiteral("Настройка браузеров"));
    QWidget* options = h.widget(QStringLiteral("Options"));
    QVERIFY(options && options->isVisible());
}

void TestPreviewExternal::viewSourceLoadsThePreviewsPage_data() {
    QTest::addColumn<int>("preview"); // 0 none, 1 fails to save, 2 another page, 3 the document's own
    QTest::newRow("no preview") << 0;
    QTest::newRow("page not saved") << 1;
    QTest::newRow("another page") << 2;
    QTest::newRow("the document's own page") << 3;
}

void TestPreviewExternal::viewSourceLoadsThePreviewsPage() {
    QFETCH(int, preview);
    AppHarness h;
    QVERIFY(h.writeFile(QStringLiteral("site/index.html"), "<p>saved</p>\r\n"));
    const QString doc = h.path(QStringLiteral("site/index.html"));
    h.start(doc);
    FakePreview fake;
    fake.saves = preview != 1;
    // Case 3 reports the document's own file URL, which is how the command can tell that the
    // preview shows the page being edited. The other cases report an unrelated address.
    fake.address =
        preview == 3 ? QUrl::fromLocalFile(doc).toString() : QStringLiteral("http://127.0.0.1:1/other");
    if (preview) {
        fake.install(h.wb());
    } else {
        // A preview that cannot show a page (no web engine here).
        Workbench::Hooks& hooks = h.wb().hooks();
        hooks.previewSavePage.clear();
        hooks.previewShowFile.clear();
        hooks.previewPageText.clear();
    }
    auto* pages = h.find<QTabWidget>(QStringLiteral("PageControl1"));
    // Leaves the editor tab first, so that finding index 0 at the end proves the command switched
    // back.
    pages->setCurrentIndex(2);
    QVERIFY(h.trigger(QStringLiteral("HTML3")));
    // With no preview or a failed save, the user gets one message and the text, file name and
    // document remain as they were.
    if (preview < 2) {
        QCOMPARE(h.dialogs().messages(),
                 QStringList{QStringLiteral("Страница еще не обработана! Повторите попытку позднее!")});
        QCOMPARE(h.text(), QStringLiteral("<p>saved</p>\r\n"));
        QCOMPARE(h.wb().currentFileName(), doc);
        return;
    }
    QVERIFY(h.dialogs().messages().isEmpty());
    QCOMPARE(h.text(), QStringLiteral("<p>page</p>\r\n"));
    // The document keeps its name only when the markup came from its own page. Markup from another
    // address becomes an untitled page, so it is not tied to the document's file.
    QCOMPARE(h.wb().currentFileName(), preview == 3 ? doc : Workbench::untitledName());
    QCOMPARE(pages->currentIndex(), 0);
    // Loading replaces the editor text only; the file on disk is untouched even when the name is
    // kept.
    QCOMPARE(h.readFile(QStringLiteral("site/index.html")), QByteArray("<p>saved</p>\r\n"));
}

void TestPreviewExternal::viewSourceInTheSystemEditor() {
    AppHarness h;
    h.start();
    h.setText(QStringLiteral("<p>edited</p>"));
    FakePreview fake;
    fake.address = QStringLiteral("http://127.0.0.1:1/shown");
    fake.install(h.wb());
    // Two files are involved: the editor's text goes to Temp/PagePreview.html for the preview to
    // show, and the page the preview saves goes to Temp/PageSource.txt, which the shell then opens
    // as a document.
    QVERIFY(h.trigger(QStringLiteral("HTML5")));
    const QString source = h.path(QStringLiteral("Temp/PageSource.txt"));
    QCOMPARE(h.shell().calls().size(), 1);
    QCOMPARE(h.shell().calls()[0].kind, QStringLiteral("document"));
    QCOMPARE(h.shell().calls()[0].program, source);
    // Holds the preview's markup and not the editor's text, byte for byte.
    QCOMPARE(h.readFile(QStringLiteral("Temp/PageSource.txt")), fake.markup);
    QCOMPARE(h.readFile(QStringLiteral("Temp/PagePreview.html")), QByteArray("<p>edited</p>"));
    QCOMPARE(fake.shown, QStringList{h.path(QStringLiteral("Temp/PagePreview.html"))});
    QCOMPARE(h.lastHistory(), QStringLiteral("Импорт в системный редактор"));
    QCOMPARE(h.wb().statusText(1), QString());

    // No text editor on the desktop: the source window of our own.
    h.shell().answer(Shell::NoAssociation);
    // When the shell finds no program for the text file, the command falls back to a window that
    // is still open after the trigger returns.
    QVERIFY(h.trigger(QStringLiteral("HTML1")));
    auto* window = h.find<QDialog>(QStringLiteral("SourceWindow"));
    QVERIFY(window && window->isVisible());
    // QPlainTextEdit turns CRLF into \n, so only the markup without its line ending is looked for.
    QVERIFY(window->findChild<QPlainTextEdit*>()->toPlainText().contains(QStringLiteral("<p>page</p>")));
}

// Supplies main() with a QApplication, which widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestPreviewExternal)
#include "tst_preview_external.moc"
