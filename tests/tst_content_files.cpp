// The file browser's lists: their filters, the inserts, "Открыть" with the save prompt, the
// paste, "Выполнить" through the desktop, the properties.
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "documents/DocumentPropertiesDialog.h"
#include "tst_content_files_fixture.h"

#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>

using namespace FilesTest;

namespace {

// Every kind of file the filters tell apart, and what no list shows.
const QStringList kSite = {"index.html", "old.HTM", "a.php", "b.php3",    "s.js",     "t.jsl",
                           "u.jsk",      "v.vbs",   "w.css", "x.txt",     "p.jpg",    "q.JPEG",
                           "r.bmp",      "g.gif",   "n.png", "link.html", ".htaccess"};

// Sends real mouse events to the viewport. A failed QVERIFY here returns from this helper alone;
// the calling test goes on and fails at its own comparisons.
void doubleClick(QListWidget* list, const QString& name) {
    const QList<QListWidgetItem*> found = list->findItems(name, Qt::MatchExactly);
    QVERIFY(!found.isEmpty());
    // Scrolling comes before the rectangle is taken, since the rectangle is in viewport
    // coordinates and moves with the scroll position.
    list->scrollToItem(found.first());
    const QPoint at = list->visualItemRect(found.first()).center();
    // An item view accepts a double click only on the item that was pressed last, so a plain click
    // goes first.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
}

// Uses the scanner's own comparison, so a long expected list need not spell out how names with
// different case or a leading dot are ordered. The short lists in the rows are written in order by
// hand.
QStringList sorted(QStringList l) {
    std::sort(l.begin(), l.end(), FolderScan::lessName);
    return l;
}

} // namespace

// All tests share one browser over one site folder, built once in initTestCase. A test that adds a
// file to the folder removes it again, because filters compares whole listings and a leftover
// would show up there.
class TestContentFiles : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    // Destroys the browser and its widgets while the QApplication still exists.
    void cleanupTestCase() { m_browser.reset(); }
    void init();

    void filters_data();
    void filters();
    void inserts_data();
    void inserts();
    void doubleClickOpensAPageAndInsertsAPicture();
    void openAsksAboutUnsavedChangesFirst();
    void failuresAreReportedAndChangeNothing_data();
    void failuresAreReportedAndChangeNothing();
    void addToTextPastesTheText_data();
    void addToTextPastesTheText();
    void runOpensWithTheDefaultApplication_data();
    void runOpensWithTheDefaultApplication();
    void propertiesShowWhatTheFileSystemKnows();
    void rightClickShowsTheListsMenu_data();
    void rightClickShowsTheListsMenu();

private:
    // Valid between initTestCase and cleanupTestCase; outside that span the pointer is null.
    Browser& b() { return *m_browser; }
    // Joins with a forward slash, the same form that "<site>/" takes in the expected texts and
    // messages. The file need not exist.
    QString file(const QString& name) const { return m_browser->site + QLatin1Char('/') + name; }
    // Owns the site folder's path, the application harness and the lists for the whole run; init
    // brings back the parts that tests change most.
    std::unique_ptr<Browser> m_browser;
};

// The site is filled before the browser starts, so the first listing already has everything in it.
void TestContentFiles::initTestCase() {
    QApplication::setQuitOnLastWindowClosed(false);
    m_browser = std::make_unique<Browser>();
    for (const QString& name : kSite)
        if (name != QLatin1String("link.html")) QVERIFY(put(file(name)));
    // A symbolic link to a regular file, which the page filter is expected to list like any other
    // page.
    QVERIFY(QFile::link(file("index.html"), file("link.html")));
    QVERIFY(put(file(".keep"), QByteArray())); // an empty placeholder
    // A folder and, below, a pipe whose names match *.html. Neither is in an expected list, so the
    // filters have to look at the kind of file and not just at its name.
    QVERIFY(QDir().mkpath(file("folder.html")));
    QCOMPARE(::mkfifo(QFile::encodeName(file("pipe.html")).constData(), 0600), 0);
    // Its exact text, CR LF included, is compared after opening, so a change here must be carried
    // over to the tests that open page.html.
    QVERIFY(put(file("page.html"), "<p>страница</p>\r\n"));
    b().start(b().site);
    b().show();
    // Lets events run until the listing arrives, so the tests do not begin with an empty list.
    QTRY_VERIFY(names(b().files()).contains("index.html"));
}

// Runs before each row. The filters, the current file name and the history are left as they were:
// tests choose their filter, set the name where it matters and count history lines from a starting
// value.
void TestContentFiles::init() {
    b().h.dialogs().clear();
    b().h.shell().clear();
    b().h.setText(QString());
    // Comes after the new text, so the document starts out unmodified whatever replacing the text
    // did to the flag.
    b().h.editor().setModified(false);
    b().files()->clearSelection();
    b().images()->clearSelection();
    b().showFiles();
}

// A row with an empty "before" starts from the filter the previous row left. The rows that fill it
// need a known, different listing first, to show that the list really changed or really stayed.
void TestContentFiles::filters_data() {
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("before"); // chosen first, when not empty, showing beforeShown
    QTest::addColumn<QStringList>("beforeShown");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("shown");
    // "old.HTM" belongs here because the masks ignore case, as "q.JPEG" does among the pictures.
    const QStringList pages = {"index.html", "link.html", "old.HTM", "page.html"};
    // The whole expected listing: kSite and page.html, without .keep, folder.html and pipe.html.
    const QStringList everything = sorted(kSite + QStringList{"page.html"});
    QTest::newRow("html") << "JvComboBox2"
                          << "Все файлы (*.*)" << everything << "Страницы HTML (*.html;*.htm)" << pages;
    QTest::newRow("php") << "JvComboBox2"
                         << "" << QStringList{} << "Страницы PHP (*.php;*.php3)"
                         << QStringList{"a.php", "b.php3"};
    QTest::newRow("javascript") << "JvComboBox2"
                                << "" << QStringList{} << "JavaScript (*.js;*.jsl;*.jsk)"
                                << QStringList{"s.js", "t.jsl", "u.jsk"};
    QTest::newRow("vbscript") << "JvComboBox2"
                              << "" << QStringList{} << "VBScript (*.vbs)" << QStringList{"v.vbs"};
    QTest::newRow("css") << "JvComboBox2"
                         << "" << QStringList{} << "Таблицы стилей (*.css)" << QStringList{"w.css"};
    // Joins the page, script and style sheet masks; x.txt, .htaccess and the pictures stay out.
    QTest::newRow("all supported") << "JvComboBox2"
                                   << "" << QStringList{} << "Все поддерживаемые форматы"
                                   << sorted(pages + QStringList{"a.php", "b.php3", "s.js", "t.jsl", "u.jsk",
                                                                 "v.vbs", "w.css"});
    // Regular files only: no folder, pipe or empty placeholder, whatever its name.
    QTest::newRow("all files") << "JvComboBox2"
                               << "" << QStringList{} << "Все файлы (*.*)" << everything;
    // "Страницы HTML" is just the beginning of a caption and no row of the table, so the list must
    // keep showing what the style sheet filter chose.
    QTest::newRow("text not in the table")
        << "JvComboBox2"
        << "Таблицы стилей (*.css)" << QStringList{"w.css"} << "Страницы HTML" << QStringList{"w.css"};
    QTest::newRow("pictures") << "JvComboBox3"
                              << "Все файлы (*.*)" << everything << "Изображения"
                              << QStringList{"g.gif", "n.png", "p.jpg", "q.JPEG", "r.bmp"};
    QTest::newRow("jpeg") << "JvComboBox3"
                          << "" << QStringList{} << "JPEG, JPG рисунки" << QStringList{"p.jpg", "q.JPEG"};
    QTest::newRow("bmp") << "JvComboBox3"
                         << "" << QStringList{} << "BMP рисунки" << QStringList{"r.bmp"};
    QTest::newRow("gif") << "JvComboBox3"
                         << "" << QStringList{} << "GIF рисунки" << QStringList{"g.gif"};
    QTest::newRow("png") << "JvComboBox3"
                         << "" << QStringList{} << "PNG рисунки" << QStringList{"n.png"};
    // The picture list under its widest filter shows the same files as the page list does, pages
    // and scripts included.
    QTest::newRow("every picture file") << "JvComboBox3"
                                        << "" << QStringList{} << "Все файлы (*.*)" << everything;
}

void TestContentFiles::filters() {
    QFETCH(QString, box);
    QFETCH(QString, before);
    QFETCH(QStringList, beforeShown);
    QFETCH(QString, caption);
    QFETCH(QStringList, shown);
    const bool pictures = box == QLatin1String("JvComboBox3");
    // The picture list is switched to here, and init goes back to the file list before the next
    // row.
    if (pictures) b().showImages();
    QComboBox* filter = b().box(qPrintable(box));
    QListWidget* list = pictures ? b().images() : b().files();
    if (!before.isEmpty()) {
        filter->setCurrentText(before);
        // Waits until the first listing is really there; otherwise the second could be compared
        // while the first was still on its way.
        QTRY_COMPARE(names(list), beforeShown);
    }
    // Read after "before" has taken effect, so in the row with the unknown text it is the style
    // sheet mask.
    const QString maskBefore = (pictures ? b().panel()->images() : b().panel()->pages())->mask();
    filter->setCurrentText(caption);
    // With an unknown text this passes at once, since w.css is already listed, so the mask is
    // compared as well.
    QTRY_COMPARE(names(list), shown);
    // A text of no row leaves the mask as it was.
    if (caption == QLatin1String("Страницы HTML"))
        QCOMPARE((pictures ? b().panel()->images() : b().panel()->pages())->mask(), maskBefore);
    // The box keeps the text it was given, even one that matches no row.
    QCOMPARE(filter->currentText(), caption);
}

// "<site>" stands for the folder, which is known only at run time and is filled in by inserts.
// "history" says whether the insert adds a line to the history; in these rows the picture tag does
// and the others do not.
void TestContentFiles::inserts_data() {
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("file"); // selected in its list, none when empty
    QTest::addColumn<QString>("inserted");
    QTest::addColumn<bool>("history");
    QTest::newRow("name") << "N182Click"
                          << "index.html"
                          << "index.html" << false;
    QTest::newRow("name and path") << "N183Click"
                                   << "index.html"
                                   << "<site>/index.html" << false;
    QTest::newRow("link") << "N185Click"
                          << "index.html"
                          << "<A HREF=\"<site>/index.html\">index.html</A>" << false;
    QTest::newRow("link, nothing selected") << "N185Click"
                                            << ""
                                            << "<A HREF=\"\"></A>" << false;
    // With no name to insert the selection is still replaced, by nothing: "aXXb" becomes "ab". The
    // link handler instead inserts its tag with empty parts.
    QTest::newRow("name, nothing selected") << "N182Click"
                                            << ""
                                            << "" << false;
    // A quote or an ampersand in a name still gives one sound attribute.
    QTest::newRow("link to an awkward name")
        << "N185Click"
        << "a \"q\" & b.html"
        << "<A HREF=\"<site>/a &quot;q&quot; &amp; b.html\">a &quot;q&quot; &amp; b.html</A>" << false;
    QTest::newRow("picture name") << "MenuItem41Click"
                                  << "g.gif"
                                  << "g.gif" << false;
    QTest::newRow("picture path") << "MenuItem42Click"
                                  << "g.gif"
                                  << "<site>/g.gif" << false;
    QTest::newRow("picture tag") << "MenuItem44Click"
                                 << "g.gif"
                                 << "<IMG SRC=\"<site>/g.gif\">" << true;
    QTest::newRow("picture tag, nothing selected") << "MenuItem44Click"
                                                   << ""
                                                   << "<IMG SRC=\"\">" << true;
}

void TestContentFiles::inserts() {
    QFETCH(QString, handler);
    // The local name hides the method file(), hence this->file(file) further down.
    QFETCH(QString, file);
    QFETCH(QString, inserted);
    QFETCH(bool, history);
    inserted.replace(QLatin1String("<site>"), b().site);
    // In these rows the picture handlers are the ones whose names start with "MenuItem"; the
    // prefix decides which list is shown and selected in.
    const bool pictures = handler.startsWith(QLatin1String("MenuItem"));
    // The awkward name is not part of the site, so its row creates the file, waits for it to be
    // listed and removes it at the end.
    if (file.contains(QLatin1Char('"'))) {
        QVERIFY(put(this->file(file)));
        b().filter("JvComboBox2", QStringLiteral("Все файлы (*.*)"));
        QTRY_VERIFY(names(b().files()).contains(file));
    }
    if (pictures) {
        b().showImages();
        b().filter("JvComboBox3", QStringLiteral("Изображения"));
        QTRY_VERIFY(names(b().images()).contains("g.gif"));
    } else if (!file.contains(QLatin1Char('"'))) {
        b().filter("JvComboBox2", QStringLiteral("Страницы HTML (*.html;*.htm)"));
        QTRY_VERIFY(names(b().files()).contains("index.html"));
    }
    // Rows without a file rely on init having cleared the selection in both lists.
    if (!file.isEmpty()) QVERIFY(Browser::select(pictures ? b().images() : b().files(), file));
    // The insert replaces the selection "XX" in "aXXb".
    b().h.setText(QStringLiteral("aXXb"));
    b().h.editor().select(0, 1, 0, 3);
    const int lines = b().h.history().size();
    QVERIFY(b().h.run(handler));
    QCOMPARE(b().h.text(), QStringLiteral("a") + inserted + QStringLiteral("b"));
    // The inserted text stays selected, as the exact piece that replaced "XX".
    QCOMPARE(b().h.editor().selectedText(), inserted);
    if (history) {
        // Exactly one new line, counted from before the handler ran, since the history still holds
        // lines from earlier rows.
        QCOMPARE(b().h.history().size(), lines + 1);
        QCOMPARE(b().h.lastHistory(), QStringLiteral("Вставка ссылки (") + inserted + QLatin1Char(')'));
    } else {
        QCOMPARE(b().h.history().size(), lines);
    }
    QVERIFY(b().h.dialogs().messages().isEmpty());
    if (file.contains(QLatin1Char('"'))) QVERIFY(QFile::remove(this->file(file)));
}

// The same gesture does different things in the two lists: in the first it replaces the document,
// in the second it inserts into the document that is open.
void TestContentFiles::doubleClickOpensAPageAndInsertsAPicture() {
    b().filter("JvComboBox2", QStringLiteral("Страницы HTML (*.html;*.htm)"));
    QTRY_VERIFY(names(b().files()).contains("page.html"));
    doubleClick(b().files(), "page.html");
    QCOMPARE(b().h.wb().currentFileName(), file("page.html"));
    QCOMPARE(b().h.text(), QStringLiteral("<p>страница</p>\r\n"));

    b().showImages();
    b().filter("JvComboBox3", QStringLiteral("Изображения"));
    QTRY_VERIFY(names(b().images()).contains("n.png"));
    // Puts the caret at the very start, so the tag is expected in front of the "<p>" of the page
    // opened above.
    b().h.editor().setCaret(0, 0);
    doubleClick(b().images(), "n.png");
    QVERIFY(b().h.text().startsWith(QStringLiteral("<IMG SRC=\"%1\"><p>").arg(file("n.png"))));
}

// Runs the same command twice on the same selection, first answered with Cancel and then with No.
void TestContentFiles::openAsksAboutUnsavedChangesFirst() {
    b().filter("JvComboBox2", QStringLiteral("Страницы HTML (*.html;*.htm)"));
    QTRY_VERIFY(names(b().files()).contains("page.html"));
    QVERIFY(Browser::select(b().files(), "page.html"));
    // An earlier test may have left page.html as the current name, and then a cancelled open could
    // not be told from a completed one.
    b().h.wb().setCurrentFileName(Workbench::untitledName());
    b().h.setText(QStringLiteral("unsaved work"));
    b().h.editor().setModified(true);
    const int lines = b().h.history().size();

    // The answer is set before the command runs, because the question comes up while the handler
    // is still executing.
    b().h.dialogs().answerAsk(Dialogs::Cancel);
    QVERIFY(b().h.run("MenuItem33Click"));
    QCOMPARE(b().h.dialogs().asked("ask").size(), 1);
    // Cancel has to leave everything alone: text, name and history.
    QCOMPARE(b().h.text(), QStringLiteral("unsaved work"));
    QCOMPARE(b().h.wb().currentFileName(), Workbench::untitledName());
    QCOMPARE(b().h.history().size(), lines);

    // No gives up the unsaved text and goes on to open the file, which then counts as unmodified.
    b().h.dialogs().answerAsk(Dialogs::No);
    QVERIFY(b().h.run("MenuItem33Click"));
    QCOMPARE(b().h.text(), QStringLiteral("<p>страница</p>\r\n"));
    QCOMPARE(b().h.wb().currentFileName(), file("page.html"));
    QVERIFY(!b().h.editor().isModified());
    QCOMPARE(b().h.lastHistory(), QStringLiteral("Открыт документ ") + file("page.html"));
}

// The name in "file" also picks the preparation: "gone.html" is deleted after it was selected,
// "fifo.html" is deleted and replaced by a pipe, "bin.html" stays in place, and an empty name
// selects nothing.
void TestContentFiles::failuresAreReportedAndChangeNothing_data() {
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("file"); // "" none selected; "gone.html" removed after listing
    QTest::addColumn<QString>("message");
    QTest::newRow("open, none selected") << "MenuItem33Click"
                                         << ""
                                         << "Выберите файл в списке.";
    QTest::newRow("paste, none selected") << "MenuItem34Click"
                                          << ""
                                          << "Выберите файл в списке.";
    QTest::newRow("open, file gone") << "MenuItem33Click"
                                     << "gone.html"
                                     << "Не удалось прочитать файл <site>/gone.html: файл не найден.";
    QTest::newRow("paste, file gone") << "MenuItem34Click"
                                      << "gone.html"
                                      << "Не удалось прочитать файл <site>/gone.html: файл не найден.";
    // A pipe put in the file's place after the listing is refused, not waited on.
    QTest::newRow("open, now a pipe")
        << "MenuItem33Click"
        << "fifo.html"
        << "Не удалось прочитать файл <site>/fifo.html: это именованный канал, а не "
           "обычный файл.";
    QTest::newRow("paste, now a pipe")
        << "MenuItem34Click"
        << "fifo.html"
        << "Не удалось прочитать файл <site>/fifo.html: это именованный канал, а "
           "не обычный файл.";
    QTest::newRow("paste, a picture") << "MenuItem34Click"
                                      << "bin.html"
                                      << "Файл <site>/bin.html содержит двоичные данные и не может быть "
                                         "открыт как текст.";
}

void TestContentFiles::failuresAreReportedAndChangeNothing() {
    QFETCH(QString, handler);
    QFETCH(QString, file);
    QFETCH(QString, message);
    message.replace(QLatin1String("<site>"), b().site);
    b().filter("JvComboBox2", QStringLiteral("Страницы HTML (*.html;*.htm)"));
    if (!file.isEmpty()) {
        // The file has to exist as a regular one first, or it would not be listed and could not be
        // selected.
        QVERIFY(put(this->file(file), "GIF89a\x01\x00\x01\x00\x00\x00\x00;"));
        QTRY_VERIFY(names(b().files()).contains(file));
        QVERIFY(Browser::select(b().files(), file));
        if (file == QLatin1String("gone.html") || file == QLatin1String("fifo.html"))
            QVERIFY(QFile::remove(this->file(file)));
        // mkfifo fails when the path is taken, so this must follow the removal above. Opening a
        // pipe for reading without a writer would normally block, and a handler that tried it
        // would hang the test here.
        if (file == QLatin1String("fifo.html"))
            QCOMPARE(::mkfifo(QFile::encodeName(this->file(file)).constData(), 0600), 0);
    }
    // A known clipboard text makes it visible whether a failed paste has already overwritten it.
    QGuiApplication::clipboard()->setText(QStringLiteral("clip"));
    b().h.setText(QStringLiteral("text"));
    const int lines = b().h.history().size();
    // Runs straight after the file was removed or swapped, while the list still has the name
    // selected; the expected messages depend on that.
    QVERIFY(b().h.run(handler));
    // The complete list is compared, so a second message for the same failure would be caught too.
    QCOMPARE(b().h.dialogs().messages(), QStringList{message});
    QCOMPARE(b().h.text(), QStringLiteral("text"));
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("clip"));
    QCOMPARE(b().h.history().size(), lines);
    // The result is not checked, because in some rows there is no file left to remove.
    QFile::remove(this->file(file));
}

// Whatever the encoding and line breaks of the file, the expected text has CR LF.
void TestContentFiles::addToTextPastesTheText_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    // CF F0 E8 E2 E5 F2 is "Привет" in Windows-1251 and is not valid UTF-8, so the encoding has to
    // be recognised from the bytes.
    QTest::newRow("Windows-1251, LF") << QByteArray("\xcf\xf0\xe8\xe2\xe5\xf2\n<b>\n") << "Привет\r\n<b>\r\n";
    // A last line without a break stays without one; the conversion adds nothing at the end.
    QTest::newRow("UTF-8, CR LF, no final break") << QByteArray("Привет\r\nмир") << "Привет\r\nмир";
    // A lone CR counts as a line break, so "a\rb\r" becomes two lines ending in CR LF.
    QTest::newRow("old Mac line breaks") << QByteArray("a\rb\r") << "a\r\nb\r\n";
}

void TestContentFiles::addToTextPastesTheText() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QVERIFY(put(file("frag.js"), bytes));
    b().filter("JvComboBox2", QStringLiteral("JavaScript (*.js;*.jsl;*.jsk)"));
    QTRY_VERIFY(names(b().files()).contains("frag.js"));
    QVERIFY(Browser::select(b().files(), "frag.js"));
    b().h.setText(QStringLiteral("[sel]"));
    // Selects all five characters of "[sel]", so after the paste the document is exactly the
    // pasted text.
    b().h.editor().select(0, 0, 0, 5);
    const QString name = b().h.wb().currentFileName();
    QVERIFY(b().h.run("MenuItem34Click"));
    // The command works through the clipboard and leaves the converted text there, not the raw
    // bytes.
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
    QCOMPARE(b().h.text(), text);
    // Pasting a file's text does not open the file, so the document keeps its own name.
    QCOMPARE(b().h.wb().currentFileName(), name);
    QVERIFY(b().h.dialogs().messages().isEmpty());
    // frag.js matches the JavaScript mask, whose listing filters compares in full.
    QVERIFY(QFile::remove(file("frag.js")));
}

// "code" is the answer the harness shell gives to the request, as an int so that the test can
// fetch it without registering the enum.
void TestContentFiles::runOpensWithTheDefaultApplication_data() {
    QTest::addColumn<QString>("handler");
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");
    QTest::newRow("run") << "MenuItem36Click"
                         << "index.html" << int(Shell::Started) << "";
    QTest::newRow("view") << "MenuItem37Click"
                          << "p.jpg" << int(Shell::Started) << "";
    QTest::newRow("no program for it") << "MenuItem36Click"
                                       << "x.txt" << int(Shell::NoAssociation)
                                       << "Не найдена программа, которая открывает файлы этого типа: <file>.";
    // n.png is still on the disk; the message comes from the shell's answer alone.
    QTest::newRow("gone") << "MenuItem37Click"
                          << "n.png" << int(Shell::FileNotFound) << "Файл <file> не найден.";
    // The answer is of no importance here, since the shell must not be asked at all.
    QTest::newRow("none selected") << "MenuItem36Click"
                                   << "" << int(Shell::Started) << "";
}

void TestContentFiles::runOpensWithTheDefaultApplication() {
    QFETCH(QString, handler);
    QFETCH(QString, file);
    QFETCH(int, code);
    QFETCH(QString, message);
    const bool pictures = handler == QLatin1String("MenuItem37Click");
    QListWidget* list = pictures ? b().images() : b().files();
    if (pictures) b().showImages();
    b().filter(pictures ? "JvComboBox3" : "JvComboBox2", QStringLiteral("Все файлы (*.*)"));
    // x.txt appears under no filter but this one, so seeing it proves that the new listing has
    // arrived.
    QTRY_VERIFY(names(list).contains("x.txt"));
    if (!file.isEmpty()) QVERIFY(Browser::select(list, file));
    // Set before the handler runs, because the handler turns the shell's answer into its message.
    b().h.shell().answer(code);
    QVERIFY(b().h.run(handler));
    if (file.isEmpty()) {
        // With nothing selected the command does nothing, neither a call nor a message.
        QVERIFY(b().h.shell().calls().isEmpty());
    } else {
        // One argument, to the desktop's opener: the file is never started as a program.
        QCOMPARE(b().h.shell().calls().size(), 1);
        QCOMPARE(b().h.shell().calls().first().kind, QStringLiteral("document"));
        QCOMPARE(b().h.shell().calls().first().program, this->file(file));
    }
    message.replace(QLatin1String("<file>"), this->file(file));
    // An empty expected message means that no message at all may have been shown.
    QCOMPARE(b().h.dialogs().messages(), message.isEmpty() ? QStringList() : QStringList{message});
}

void TestContentFiles::propertiesShowWhatTheFileSystemKnows() {
    // A size chosen here gives the size label a known value of 1536 bytes to be compared with.
    QVERIFY(put(file("sized.css"), QByteArray(1536, 'a')));
    b().filter("JvComboBox2", QStringLiteral("Таблицы стилей (*.css)"));
    QTRY_VERIFY(names(b().files()).contains("sized.css"));
    QVERIFY(Browser::select(b().files(), "sized.css"));
    QStringList shown;
    // Takes the place of the dialog's exec: it collects the label texts while the dialog exists
    // and returns Accepted, so nothing waits for a user.
    b().h.dialogs().answerExec([&](QDialog* d) {
        for (QLabel* l : d->findChildren<QLabel*>())
            shown << l->text();
        return int(QDialog::Accepted);
    });
    QVERIFY(b().h.run("N188Click"));
    QCOMPARE(b().h.dialogs().asked("exec").size(), 1);
    QCOMPARE(b().h.dialogs().asked("exec").first().text, QStringLiteral("FilePropertiesF"));
    QVERIFY(shown.contains("sized.css"));
    QVERIFY(shown.contains(QDir::toNativeSeparators(b().site)));
    // The expected size and permissions come from the dialog's own formatting functions, so this
    // checks that the right values reach the labels, not how they are worded.
    QVERIFY(shown.contains(DocumentPropertiesDialog::sizeText(1536)));
    QVERIFY(shown.contains(
        DocumentPropertiesDialog::permissionsText(QFileInfo(file("sized.css")).permissions())));

    // Nothing selected: nothing shown.
    b().files()->clearSelection();
    // Tries the command of both lists, N188Click for files and MenuItem46Click for pictures, whose
    // selection init has cleared. The count staying at 1 shows that neither opened a dialog.
    QVERIFY(b().h.run("N188Click"));
    QVERIFY(b().h.run("MenuItem46Click"));
    QCOMPARE(b().h.dialogs().asked("exec").size(), 1);
    // The style sheet rows of filters expect w.css alone.
    QVERIFY(QFile::remove(file("sized.css")));
}

// The items are the object names of the actions in menu order, without separators, so moving,
// adding or removing an entry has to be repeated here.
void TestContentFiles::rightClickShowsTheListsMenu_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QStringList>("items");
    QTest::newRow("files") << "FileListBox1"
                           << "JvPopupMenu9" << QStringList{"MenuItem33", "MenuItem36", "MenuItem34", "N182",
                                                            "N183",       "N185",       "N186",       "N188"};
    QTest::newRow("pictures") << "FileListBox2"
                              << "JvPopupMenu10" << QStringList{"MenuItem37", "MenuItem41", "MenuItem42",
                                                                "MenuItem44", "MenuItem48", "MenuItem46"};
}

void TestContentFiles::rightClickShowsTheListsMenu() {
    QFETCH(QString, list);
    QFETCH(QString, menu);
    QFETCH(QStringList, items);
    if (list == QLatin1String("FileListBox2")) b().showImages();
    auto* widget = b().h.find<QListWidget>(list);
    auto* popup = b().h.find<QMenu>(menu);
    // Guards the lines below: find may come back without a widget if a name or a type no longer
    // matches.
    QVERIFY(widget && popup);
    // Emits the signal itself in place of a right click, so the test covers the connection from
    // the list to its menu and not the mouse handling.
    emit widget->customContextMenuRequested(QPoint(5, 5));
    // Waits, as the menu need not be on screen by the time the signal returns.
    QTRY_VERIFY(popup->isVisible());
    QStringList shown;
    for (QAction* a : popup->actions())
        if (!a->isSeparator()) {
            shown << a->objectName();
            // init has cleared the selection, so the entries must be enabled even with no file
            // chosen; the handlers deal with that case themselves.
            QVERIFY2(a->isEnabled(), qPrintable(a->objectName()));
        }
    // Closed before the comparison, since a failing QCOMPARE returns at once and would leave the
    // menu open for the next row.
    popup->close();
    QCOMPARE(shown, items);
}

// With Qt Widgets in the build this main function creates a QApplication, which the lists, menus
// and dialogs above need.
QTEST_MAIN(TestContentFiles)
#include "tst_content_files.moc"
