// Documents: file types, page kinds and their templates, refresh and the syntax switch,
// properties, page setup, printing.
#include "tst_documents_fixture.h"

#include "core/CommandRegistry.h"
#include "core/Workbench.h"
#include "documents/DocumentDialogs.h"
#include "documents/DocumentPropertiesDialog.h"
#include "documents/PageKinds.h"
#include "platform/Codec.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>

using namespace DocumentsTest;

namespace {
// The preview's own handlers go with it, so stand-ins can record the order they run in.
void dropPreview(AppHarness& h) {
    // Deleting a null pointer does nothing, so an owner that the lookup does not find needs no
    // check of its own.
    for (const char* owner : {"PreviewTab", "InlineBrowser"})
        delete h.findObject(QString::fromLatin1(owner));
}
} // namespace

// The tests drive the menu actions and command handlers by name and read the results from the
// editor, the workbench name and status, the history and the record of dialogs. The settings
// object belongs to the fixture and the application reads it through a pointer, so a test can
// change a setting after start and the next command sees it.
class TestDocumentsKinds : public QObject, public DocumentsFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void fileTypes_data();
    void fileTypes();
    void fileKinds_data();
    void fileKinds();
    void builtInKinds_data();
    void builtInKinds();
    void kindNameSavesWithoutDialog();
    void missingPageFile();
    void templatesAreValid1251Pages();
    void refreshSyntax();
    void refreshText();
    void toggleSyntax();
    void properties();
    void pageSetup();
    void print();
};

void TestDocumentsKinds::fileTypes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<H>("highlighter");
    QTest::addColumn<QString>("language"); // "-" unchanged
    // One entry describes a group of extensions with the same outcome. The names are parted by
    // single spaces, and the loop below turns each into a row of its own: ".js" becomes
    // /tmp/notes.js, for which the JScript highlighter and the JavaScript language are expected.
    const struct {
        const char* names;
        H kind;
        const char* language;
    } rows[] = {
        {".html .htm .hta .xhtml .HTML .HTM .HTA .XHTML", H::HTML, "HTML"},
        {".php .php3 .PHP .PHP3", H::PHP, "PHP"},
        {".js .jsl .jsk .JS .JSL .JSK", H::JScript, "JavaScript"},
        {".vbs .VBS", H::VB, "VBScript"},
        {".java .jav .JAVA .JAV", H::Java, "-"},
        {".css", H::CSharp, "-"},
        {".pl .pm .cgi .PL .PM .CGI", H::Perl, "Perl"},
        {".txt .log .cfg .TXT .LOG .CFG", H::None, "-"},
        {".ini .INI", H::INI, "-"},
        // Mixed case, other extensions and none leave everything as it was.
        {".Txt .Html .CSS .wml .asp .", H::SQL, "-"},
    };
    for (const auto& r : rows)
        for (const QString& ext : QString::fromLatin1(r.names).split(QLatin1Char(' ')))
            QTest::newRow(qPrintable(ext))
                << QStringLiteral("/tmp/notes") + ext << r.kind << QString::fromLatin1(r.language);
    // With no extension to go by, the highlighter and the language must both stay at the values
    // the test sets first.
    QTest::newRow("no extension") << "Моя страница" << H::SQL << "-";
    // The last dot of the whole path belongs to the folder. Only the file's own name may count, or
    // this would be taken for PHP.
    QTest::newRow("dot in folder") << "/tmp/site.php/readme" << H::SQL << "-";
}

void TestDocumentsKinds::fileTypes() {
    QFETCH(QString, name);
    QFETCH(H, highlighter);
    QFETCH(QString, language);
    start();
    // No recognised extension leads to SQL, so both a change and a lack of change can be seen. The
    // language is set directly in the settings object for the same reason.
    h->editor().setHighlighter(H::SQL);
    s.language = QStringLiteral("SQL");
    // Setting the name is enough to pick the highlighter; no such file exists. The syntax setting
    // is off here, and the choice is made all the same.
    h->wb().setCurrentFileName(name);
    QCOMPARE(h->editor().highlighter(), highlighter);
    // A dash stands for the untouched start value, so it is compared with SQL.
    QCOMPARE(s.language, language == QLatin1String("-") ? QStringLiteral("SQL") : language);
    QCOMPARE(h->wb().statusText(0), name);
    // The title shows only the last part of the path, while the status bar above shows the name in
    // full.
    QCOMPARE(h->form().windowTitle(), QFileInfo(name).fileName() + QStringLiteral(" - Pagelor"));
}

void TestDocumentsKinds::fileKinds_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("history");
    // Paired with the file list below by position, so both must keep the same order and length. Go
    // by the pairing and not by the action's name: HTML401Transitional1, at index 6, opens "HTML
    // 4.01 Frameset.htm".
    const char* items[] = {"N99",
                           "N100",
                           "FAQ1",
                           "FeedBackForm1",
                           "HTML4011",
                           "HTML401Strict1",
                           "HTML401Transitional1",
                           "XHTML101",
                           "XHTML10Strict1",
                           "XHTML1",
                           "HTML4"};
    const char* files[] = {"Simple Page.htm",        "Empty Page.htm",     "FAQ Page.htm",
                           "Feedback Form.htm",      "HTML 4.01.htm",      "HTML 4.01 Strict.htm",
                           "HTML 4.01 Frameset.htm", "XHTML 1.0.htm",      "XHTML 1.0 Strict.htm",
                           "XHTML 1.1.htm",          "HTMLApplication.hta"};
    // The bound is written out, so a new kind needs an entry in both lists and a higher number
    // here.
    for (int i = 0; i < 11; ++i) {
        // The last entry is the one that differs: it has its own document name, its own suffix and
        // a line in the history. An empty history text means that no line is added.
        const bool hta = i == 10;
        QTest::newRow(items[i]) << items[i] << files[i] << (hta ? "Приложение HTML.hta" : "Страница.htm")
                                << (hta ? "hta" : "htm") << (hta ? "Создано приложение HTML" : "");
    }
}

void TestDocumentsKinds::fileKinds() {
    QFETCH(QString, item);
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, history);
    start();
    // An unsaved change is needed, or the page kind would replace the text without asking.
    modify();
    // Starts away from HTML, so that the HTML highlighter and language checked below must have
    // been set by the page kind.
    h->editor().setHighlighter(H::Perl);
    s.language = QStringLiteral("Perl");
    const QStringList historyBefore = h->history();
    h->dialogs().answerAsk(Dialogs::No);
    QVERIFY(h->trigger(item));
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 1); // the changes are not dropped unasked
    // The template is read from the application's own data folder and decoded as Windows-1251, so
    // the check follows whatever text the template holds.
    QCOMPARE(h->text(), Codec::decode1251(h->readFile(QStringLiteral("Data/Templates/") + file)));
    QVERIFY(!h->editor().isModified());
    // The document has a name without a folder, although nothing has been written to disk under it
    // yet.
    QCOMPARE(h->wb().currentFileName(), name);
    QCOMPARE(h->wb().statusText(0), name);
    QCOMPARE(h->form().windowTitle(), name + QStringLiteral(" - Pagelor"));
    QCOMPARE(h->editor().highlighter(), H::HTML);
    QCOMPARE(s.language, QStringLiteral("HTML"));
    QCOMPARE(h->history(), history.isEmpty() ? historyBefore : historyBefore + QStringList{history});
    // No answer is queued for this dialog. It is opened only to see which suffix it was given, and
    // value(0) yields an empty record if it never came up.
    h->trigger(QStringLiteral("saveas1"));
    QCOMPARE(h->dialogs().asked(QStringLiteral("saveFile")).value(0).file.defaultSuffix, extension);
}

void TestDocumentsKinds::builtInKinds_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("name");
    QTest::addColumn<H>("highlighter");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("extension");
    QTest::newRow("PHP1") << "PHP1" << 14 << "Страница.php" << H::PHP << "PHP"
                          << "Создана PHP страница"
                          << "php";
    QTest::newRow("Perl1") << "Perl1" << 5 << "Страница.pl" << H::Perl << "Perl"
                           << "Создана Perl страница"
                           << "pl";
    // The language column repeats the start value SQL: a Java page switches the highlighter but
    // leaves the language setting alone, as the .java names do in the file type test.
    QTest::newRow("Java1") << "Java1" << 11 << "Без имени.java" << H::Java << "SQL"
                           << "Создан новый JAVA документ"
                           << "java";
}

void TestDocumentsKinds::builtInKinds() {
    QFETCH(QString, item);
    QFETCH(int, lines);
    QFETCH(QString, name);
    QFETCH(H, highlighter);
    QFETCH(QString, language);
    QFETCH(QString, history);
    QFETCH(QString, extension);
    start();
    // None of the three kinds sets SQL, so a language that was changed can be told from one left
    // as it was.
    s.language = QStringLiteral("SQL");
    QVERIFY(h->trigger(item));
    QCOMPARE(h->editor().lines().size(), lines);
    QCOMPARE(h->wb().currentFileName(), name);
    QCOMPARE(h->form().windowTitle(), name + QStringLiteral(" - Pagelor"));
    QCOMPARE(h->editor().highlighter(), highlighter);
    QCOMPARE(s.language, language);
    QCOMPARE(h->lastHistory(), history);
    // A page made from a kind can be saved at once, before any edit.
    QVERIFY(h->action(QStringLiteral("save1"))->isEnabled());
    // The line count covers the whole page, and a few lines are then checked word for word for the
    // kind in this row. The last branch is the Java one.
    if (item == QLatin1String("PHP1")) {
        QCOMPARE(h->editor().line(0),
                 QStringLiteral("<!DOCTYPE html PUBLIC\"-//W3C//DTD HTML 4.0 Transitional//EN\">"));
        QCOMPARE(h->editor().line(3), QStringLiteral(" <TITLE> Страница </TITLE>"));
        QCOMPARE(h->editor().line(9), QStringLiteral("print \"Hello World!\""));
    } else if (item == QLatin1String("Perl1")) {
        QCOMPARE(h->editor().line(2), QStringLiteral("print \"Pagelor Start Page\\n\";"));
    } else {
        QCOMPARE(h->editor().line(1), QStringLiteral(" * Compile it by running \"javac Hello.java\""));
        QCOMPARE(h->editor().line(2), QStringLiteral("* Run it by typing \"java Hello\""));
        QCOMPARE(h->editor().line(7), QStringLiteral("    \tSystem.out.println(\"Hello, world!\");"));
    }
    h->trigger(QStringLiteral("saveas1"));
    QCOMPARE(h->dialogs().asked(QStringLiteral("saveFile")).value(0).file.defaultSuffix, extension);
}

// A name given by a page kind counts as a real file name, so the first save goes straight to it.
// The name has no folder and resolves against the current directory, which setUp has pointed at
// the application's folder; that is where readFile finds the result.
void TestDocumentsKinds::kindNameSavesWithoutDialog() {
    start();
    QVERIFY(h->trigger(QStringLiteral("PHP1")));
    const QString text = h->text();
    QVERIFY(h->run(QStringLiteral("save1Click")));
    QVERIFY(h->dialogs().asked(QStringLiteral("saveFile")).isEmpty());
    // The text was taken before the save, and the new page is expected on disk as Windows-1251.
    QCOMPARE(h->readFile(QStringLiteral("Страница.php")), Codec::encode1251(text));
    QCOMPARE(h->lastHistory(), QStringLiteral("Сохранение"));
    QCOMPARE(h->wb().currentFileName(), QStringLiteral("Страница.php"));
    // The save switches the action off again, although the page had it enabled from the start.
    QVERIFY(!h->action(QStringLiteral("save1"))->isEnabled());
    QVERIFY(!h->editor().isModified());
}

void TestDocumentsKinds::missingPageFile() {
    start();
    // The template has to be gone before the action runs, because the kind reads it at that
    // moment.
    QVERIFY(QFile::remove(h->path(QStringLiteral("Data/Templates/FAQ Page.htm"))));
    const QStringList historyBefore = h->history();
    QVERIFY(h->trigger(QStringLiteral("FAQ1")));
    QCOMPARE(h->dialogs().messages().size(), 1);
    QVERIFY(h->dialogs().messages().first().contains(QStringLiteral("FAQ Page.htm")));
    // A kind that cannot be read changes nothing: the start page, the untitled name and the
    // history all stay.
    QCOMPARE(h->text(), defaultPageText());
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QCOMPARE(h->history(), historyBefore);
    h->trigger(QStringLiteral("saveas1"));
    // The suffix is html, that of an untitled page. The htm of the failed kind must not stick to
    // the next save.
    QCOMPARE(h->dialogs().asked(QStringLiteral("saveFile")).value(0).file.defaultSuffix,
             QStringLiteral("html"));
    // An empty page file gives an empty editor under the kind's name.
    h->writeFile(QStringLiteral("Data/Templates/Empty Page.htm"), QByteArray());
    // Set away from HTML, so that the check below shows the kind switching it even when the page
    // is empty.
    h->editor().setHighlighter(H::Perl);
    QVERIFY(h->trigger(QStringLiteral("N100")));
    QCOMPARE(h->text(), QString());
    QCOMPARE(h->wb().currentFileName(), QStringLiteral("Страница.htm"));
    QCOMPARE(h->editor().highlighter(), H::HTML);
    // The earlier save-as is still on record, and value(0) would return that one without this.
    h->dialogs().clear();
    h->trigger(QStringLiteral("saveas1"));
    QCOMPARE(h->dialogs().asked(QStringLiteral("saveFile")).value(0).file.defaultSuffix,
             QStringLiteral("htm"));
}

// Works on the template files in the source tree and needs no running application. What it guards
// is the agreement between the bytes, the encoding the open detects and the charset the page
// declares.
void TestDocumentsKinds::templatesAreValid1251Pages() {
    const QDir dir(QStringLiteral(PAGELOR_SOURCE_DATA "/Templates"));
    // Hidden files are counted too, so a stray file in the folder fails the test, as does a
    // template that is missing.
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden).size(), 11);
    const QList<PageKinds::FileKind>& kinds = PageKinds::fileKinds();
    for (const PageKinds::FileKind& k : kinds) {
        // The kind stores a folder and a file parted by a backslash. Section 1 is what follows the
        // first backslash, so "A\B.htm" gives "B.htm"; a name without one would give an empty
        // string.
        const QString file = QString::fromUtf8(k.file).section(QLatin1Char('\\'), 1);
        QFile f(dir.filePath(file));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
        const QByteArray bytes = f.readAll();
        const QString text = Codec::decode1251(bytes);
        // Detection must settle on Windows-1251 by itself. A template saved as UTF-8 with Cyrillic
        // in it would fail here, though it might look right in an editor.
        QVERIFY2(Codec::decodeDocument(bytes).encoding == Codec::Encoding::Windows1251, qPrintable(file));
        QVERIFY2(text.startsWith(QStringLiteral("<!DOCTYPE")), qPrintable(file));
        QVERIFY2(text.contains(QStringLiteral("</html>"), Qt::CaseInsensitive), qPrintable(file));
        QVERIFY2(text.contains(QStringLiteral("charset=windows-1251")), qPrintable(file));
    }
    // Reads the first line only, so the whole public identifier has to stand there.
    auto doctype = [&](const char* file) {
        QFile f(dir.filePath(QString::fromUtf8(file)));
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(f.readLine());
    };
    // The //EN right after the version matters: "HTML 4.01//EN" does not occur in the Transitional
    // or Frameset identifiers, so this matches the strict one alone.
    QVERIFY(doctype("HTML 4.01 Strict.htm").contains("-//W3C//DTD HTML 4.01//EN"));
    QVERIFY(doctype("HTML 4.01 Frameset.htm").contains("-//W3C//DTD HTML 4.01 Frameset//EN"));
    QVERIFY(doctype("HTML 4.01.htm").contains("-//W3C//DTD HTML 4.01 Transitional//EN"));
    QVERIFY(doctype("XHTML 1.0.htm").contains("-//W3C//DTD XHTML 1.0 Transitional//EN"));
    QVERIFY(doctype("XHTML 1.0 Strict.htm").contains("-//W3C//DTD XHTML 1.0 Strict//EN"));
    QVERIFY(doctype("XHTML 1.1.htm").contains("-//W3C//DTD XHTML 1.1//EN"));
}

void TestDocumentsKinds::refreshSyntax() {
    start();
    // Checked before the command, so that the file's absence afterwards shows that the command
    // wrote nothing.
    QVERIFY(!QFileInfo::exists(h->path(QStringLiteral("Temp/Code.txt"))));
    // Switched off: only the warning.
    QVERIFY(h->trigger(QStringLiteral("RefreshSyntax1")));
    QCOMPARE(h->dialogs().messages(), QStringList{QStringLiteral("Подсветка синтаксиса не включена")});
    QCOMPARE(h->dialogs().asked(QStringLiteral("message"))[0].icon, Dialogs::Icon::Warning);
    QCOMPARE(h->dialogs().asked(QStringLiteral("message"))[0].title, QStringLiteral("Информация"));
    QVERIFY(!QFileInfo::exists(h->path(QStringLiteral("Temp/Code.txt"))));
    h->dialogs().clear();
    // The preview's part: navigate to the page text first, then take its text, then the inline browser.
    QStringList steps;
    // Declared after the list of steps and therefore destroyed before it, so the handlers tied to
    // this owner do not outlive the list they write to.
    QObject stepsOwner;   // the stand-ins go with this test
    QStringList standIns; // the preview's handlers that are built run as they are
    dropPreview(*h);
    for (const char* hook : {"PreviewShowPageText", "TextViewFromPreview", "InlineBrowserRefresh"})
        if (!h->wb().commands().has(QString::fromLatin1(hook))) {
            standIns << QString::fromLatin1(hook);
            // The lambda keeps a copy of the hook pointer, since the loop variable changes. The
            // string literal it points to lives as long as the program.
            h->wb().commands().add(standIns.last(), &stepsOwner,
                                   [&steps, hook] { steps << QString::fromLatin1(hook); });
        }
    // A real handler records nothing, so its name is taken out of the expected list. If
    // InlineBrowserRefresh had one, the three names would shrink to the first two.
    const auto expected = [&standIns](QStringList names) {
        names.removeIf([&standIns](const QString& n) { return !standIns.contains(n); });
        return names;
    };

    s.syntax = true;
    // With the folder gone, both files read below must have been written after this point, and the
    // folder made again.
    QDir(h->path(QStringLiteral("Temp"))).removeRecursively();
    // UTF-8 text with an LF end. Both temporary copies must hold these very bytes, which shows
    // that they are written in the document's own encoding and line ends.
    const QByteArray bytes = "<p>Проверка</p>\n";
    const QString path = write(QStringLiteral("check.js"), bytes);
    h->dialogs().answerOpenFile(path);
    h->trigger(QStringLiteral("open1"));
    // The open has already chosen a highlighter for the .js name. Clearing it here means that the
    // JScript found below was set by the refresh.
    h->editor().setHighlighter(H::None);
    QVERIFY(h->run(QStringLiteral("N135Click"))); // F2 in the editor
    QCOMPARE(h->readFile(QStringLiteral("Temp/Code.txt")), bytes);
    QCOMPARE(h->readFile(QStringLiteral("Temp/PageText.html")), bytes);
    QCOMPARE(h->editor().highlighter(), H::JScript);
    QCOMPARE(h->lastHistory(), QStringLiteral("Проверка синтаксиса"));
    QCOMPARE(h->dialogs().messages(), QStringList{QStringLiteral("Проверка синтаксиса завершена")});
    QCOMPARE(h->dialogs().asked(QStringLiteral("message"))[0].title, QStringLiteral("Информация"));
    QCOMPARE(h->dialogs().asked(QStringLiteral("message"))[0].icon, Dialogs::Icon::Information);
    QCOMPARE(steps, expected({"PreviewShowPageText", "TextViewFromPreview", "InlineBrowserRefresh"}));

    // Temp that cannot hold files: the error, no line, no final message.
    h->dialogs().clear();
    QDir(h->path(QStringLiteral("Temp"))).removeRecursively();
    // A regular file now has the folder's name, so no file can be created inside it.
    write(QStringLiteral("Temp"), "not a folder");
    const QStringList historyBefore = h->history();
    QVERIFY(h->trigger(QStringLiteral("RefreshSyntax1")));
    // A single message: the error takes the place of the closing one, and the two do not both
    // appear.
    QCOMPARE(h->dialogs().messages().size(), 1);
    QVERIFY(h->dialogs().messages().first().contains(QStringLiteral("Не удалось записать файл")));
    QCOMPARE(h->history(), historyBefore);
    QCOMPARE(steps.size(), standIns.size()); // the preview was not asked again
}

void TestDocumentsKinds::refreshText() {
    start();
    QStringList steps;
    QObject stepsOwner;   // the stand-ins go with this test
    QStringList standIns; // the preview's handlers that are built run as they are
    dropPreview(*h);
    for (const char* hook : {"PreviewShowPageText", "TextViewFromPreview", "InlineBrowserRefresh"})
        if (!h->wb().commands().has(QString::fromLatin1(hook))) {
            standIns << QString::fromLatin1(hook);
            h->wb().commands().add(standIns.last(), &stepsOwner,
                                   [&steps, hook] { steps << QString::fromLatin1(hook); });
        }
    const auto expected = [&standIns](QStringList names) {
        names.removeIf([&standIns](const QString& n) { return !standIns.contains(n); });
        return names;
    };
    QVERIFY(h->trigger(QStringLiteral("refresh1")));
    // The start page is Windows-1251, so the copy is decoded that way. The syntax setting is off,
    // which this refresh does not mind.
    QCOMPARE(Codec::decode1251(h->readFile(QStringLiteral("Temp/Code.txt"))), defaultPageText());
    QCOMPARE(steps, expected({"TextViewFromPreview", "InlineBrowserRefresh"}));
    QCOMPARE(h->lastHistory(), QStringLiteral("Обновление текста"));
    QVERIFY(h->dialogs().messages().isEmpty());
    // Code.txt that cannot be written: the error, and the command ends there.
    QDir(h->path(QStringLiteral("Temp"))).removeRecursively();
    write(QStringLiteral("Temp"), "not a folder");
    const QStringList historyBefore = h->history();
    // The failing case goes through N42, where the first part used refresh1.
    QVERIFY(h->trigger(QStringLiteral("N42")));
    QCOMPARE(h->dialogs().messages().size(), 1);
    QVERIFY(h->dialogs().messages().first().contains(QStringLiteral("Code.txt")));
    QCOMPARE(h->history(), historyBefore);
    // Still the two steps of the first run, so the command stopped before it reached the preview.
    QCOMPARE(steps, expected({"TextViewFromPreview", "InlineBrowserRefresh"}));
}

void TestDocumentsKinds::toggleSyntax() {
    start();
    QAction* item = h->action(QStringLiteral("syntpods1"));
    QToolBar* bar = h->find<QToolBar>(QStringLiteral("ToolBar1"));
    QWidget* button = h->widget(QStringLiteral("ToolButtonSyntax"));
    QVERIFY(item && bar && button);
    // A widget in a QToolBar is shown and hidden through the QAction that wraps it, so the lambda
    // finds that action and asks it. The widget's own isVisible would also depend on whether the
    // window is on screen. A button that is not in the bar counts as hidden.
    auto buttonShown = [&] {
        for (QAction* a : bar->actions())
            if (bar->widgetForAction(a) == button) return a->isVisible();
        return false;
    };
    // Switching on takes the highlighter from the language setting, so PHP here has to become the
    // PHP highlighter.
    s.language = QStringLiteral("PHP");
    const QStringList historyBefore = h->history();
    item->trigger(); // on
    QVERIFY(item->isChecked());
    QCOMPARE(h->editor().highlighter(), H::PHP);
    QVERIFY(buttonShown());
    item->trigger(); // off
    QCOMPARE(h->editor().highlighter(), H::None);
    QVERIFY(!buttonShown());
    // Neither the switch on nor the switch off may leave a line in the history.
    QCOMPARE(h->history(), historyBefore);
}

void TestDocumentsKinds::properties() {
    start();
    // Untitled: nothing to show, but the line.
    QVERIFY(h->run(QStringLiteral("properties1Click")));
    QVERIFY(h->dialogs().asked(QStringLiteral("exec")).isEmpty());
    QCOMPARE(h->lastHistory(), QStringLiteral("Просмотр свойств документа"));

    const QString path = write(QStringLiteral("props.html"), "<p>Текст</p>\n");
    h->dialogs().answerOpenFile(path);
    h->trigger(QStringLiteral("open1"));
    QList<QPair<QString, QString>> rows;
    // Runs in place of the dialog's own loop. The rows are copied out here, while the dialog is at
    // hand, and checked after the action returns.
    h->dialogs().answerExec([&](QDialog* d) {
        rows = qobject_cast<DocumentPropertiesDialog*>(d)->rows();
        return int(QDialog::Accepted);
    });
    QVERIFY(h->trigger(QStringLiteral("properties1")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("exec")).value(0).text, QStringLiteral("DocumentPropertiesF"));
    // The rows are looked up by label, so their order in the dialog is not part of the test.
    QHash<QString, QString> map;
    for (const auto& [k, v] : rows)
        map.insert(k, v);
    QCOMPARE(map.value(QStringLiteral("Имя:")), QStringLiteral("props.html"));
    // Five Cyrillic letters take 10 bytes in UTF-8, the two tags 7 and the LF one, which makes 18.
    QCOMPARE(map.value(QStringLiteral("Размер:")), QStringLiteral("18 байт"));
    QCOMPARE(map.value(QStringLiteral("Кодировка:")), QStringLiteral("UTF-8"));
    QCOMPARE(map.value(QStringLiteral("Концы строк:")), QStringLiteral("LF (Unix)"));
    // Nine characters, as in rwxr-xr-x. Only the length is compared, because the permissions
    // themselves depend on the system's settings for new files.
    QCOMPARE(map.value(QStringLiteral("Права:")).size(), 9);
    QCOMPARE(h->lastHistory(), QStringLiteral("Просмотр свойств документа"));
}

void TestDocumentsKinds::pageSetup() {
    start();
    const QPageLayout layout = Documents::of(h->wb())->pageLayout();
    QCOMPARE(layout.pageSize().id(), QPageSize::A4);
    QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(25, 25, 25, 25));
    // With zero minimum margins, QPageLayout turns down no margin as too narrow for a printer.
    QCOMPARE(layout.minimumMargins(), QMarginsF(0, 0, 0, 0));
    QVERIFY(h->trigger(QStringLiteral("PageSet1")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("pageSetup")).size(), 1);
    QCOMPARE(h->lastHistory(), QStringLiteral("Просмотр параметров страницы"));
}

void TestDocumentsKinds::print() {
    start();
    const QString path = write(QStringLiteral("print.html"), "<p>Печать</p>\r\n");
    h->dialogs().answerOpenFile(path);
    h->trigger(QStringLiteral("open1"));
    // Taken after the open, so that lines added by the open itself do not count against printing.
    const QStringList historyBefore = h->history();
    // Cancelled: nothing printed.
    QVERIFY(h->run(QStringLiteral("Print1Click")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("exec")).value(0).text, QStringLiteral("PrintDialog1"));
    const QString pdf = h->path(QStringLiteral("out.pdf"));
    // The output is switched to a PDF file before the callback reports acceptance, because the
    // printing starts once the dialog returns. The test therefore needs no real printer.
    h->dialogs().answerExec([&](QDialog* d) {
        QPrinter* p = qobject_cast<QPrintDialog*>(d)->printer();
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    QVERIFY(h->run(QStringLiteral("Print1Click")));
    // Only the signature is checked: it shows that a document was produced, and says nothing about
    // its pages.
    QVERIFY(h->readFile(QStringLiteral("out.pdf")).startsWith("%PDF"));
    // Covers both runs: neither the cancelled print nor the finished one adds a history line.
    QCOMPARE(h->history(), historyBefore);
    QVERIFY(h->dialogs().messages().isEmpty());
}

QTEST_MAIN(TestDocumentsKinds)
#include "tst_documents_kinds.moc"
