// The tag inspector, tag help on the word at the caret and the help pages of "Помощь".
#include "core/EditorSurface.h"
#include "platform/AppPaths.h"
#include "platform/Codec.h"
#include "platform/TreeText.h"
#include "support/AppHarness.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTreeWidget>
#include <QUrl>
#include <QtTest>

namespace {

QTreeWidget* tagTree(const AppHarness& h) {
    return h.find<QTreeWidget>(QStringLiteral("JvTreeView1"));
}

// The tree as tree text: one line per node, a tab per level.
QStringList treeLines(const QTreeWidget* tree) {
    QStringList out;
    // The iterator takes a non-const tree, hence the cast, though nothing is changed. It visits a
    // parent before its children, so the lines come out in the order in which tree text is
    // written.
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(tree)); *it; ++it) {
        int depth = 0;
        // Each ancestor adds one tab: a top-level node has no parent and gets none, a node right
        // below it gets one.
        for (const QTreeWidgetItem* p = (*it)->parent(); p; p = p->parent())
            ++depth;
        out << QString(depth, QLatin1Char('\t')) + (*it)->text(0);
    }
    return out;
}

// The expected side of the comparisons: the language's .dat file is parsed and written back as
// lines, without going through the widget. The file name is matched in any case, so "html" and
// "HTML" lead to the same file. An empty list can mean that parsing failed, so check for it before
// comparing.
QStringList fileTreeLines(const AppHarness& h, const QString& language) {
    const TreeText::Result r = TreeText::parseFile(AppPaths::findCaseInsensitive(
        h.appDir() + QStringLiteral("Data/Tags"), language + QStringLiteral(".dat")));
    return r.ok ? TreeText::write(r.roots) : QStringList();
}

// Chooses a language as the user does; choosing the shown one again changes nothing.
void choose(AppHarness& h, const QString& language) {
    auto* box = h.find<QComboBox>(QStringLiteral("JvComboBox1"));
    QVERIFY(box);
    // findText matches the whole entry with its case by default and gives -1 for an unknown one,
    // so the names in the data rows must be spelled as in the box.
    const int index = box->findText(language);
    QVERIFY2(index >= 0, qPrintable(language));
    box->setCurrentIndex(index);
}

// QApplication::focusWidget() reports a widget only while its window is active, so tests that
// check the focus call this first.
void activate(AppHarness& h) {
    QWidget* w = h.widget(QStringLiteral("Memo1"))->window();
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
}

// Decodes the help file and joins its lines with a bare \n, as QPlainTextEdit::toPlainText()
// returns them; a file with CR LF would not compare equal otherwise.
QString helpText(const AppHarness& h, const QString& tag) {
    QFile f(AppPaths::findCaseInsensitive(h.appDir() + QStringLiteral("Data/Tags"),
                                          tag + QStringLiteral(".tag")));
    // A marker instead of an empty string, so that a missing file cannot match an empty help
    // panel.
    if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("<no file>");
    return Codec::splitLines(Codec::decodeDocument(f.readAll()).text).join(QLatin1Char('\n'));
}

} // namespace

class TestContentTags : public QObject {
    Q_OBJECT
private slots:
    // Each test has its own harness, so windows come and go between tests; with the default
    // setting, closing the last one would ask the application to quit.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void languageBoxLoadsItsTree_data();
    void languageBoxLoadsItsTree();
    void languageFileThatCannotBeReadKeepsTheTree_data();
    void languageFileThatCannotBeReadKeepsTheTree();
    void doubleClickInsertsTheNodesMarkup_data();
    void doubleClickInsertsTheNodesMarkup();
    void tagHelpShowsTheWordsHelpFile_data();
    void tagHelpShowsTheWordsHelpFile();
    void tagHelpNotFoundGoesToTheErrorConsole_data();
    void tagHelpNotFoundGoesToTheErrorConsole();
    void helpCommandsOpenTheirPageInTheWebBrowser_data();
    void helpCommandsOpenTheirPageInTheWebBrowser();
    void helpPageWithoutABrowserIsReported();
};

void TestContentTags::languageBoxLoadsItsTree_data() {
    QTest::addColumn<QString>("language");
    for (const char* l : {"ASP", "CSS", "HTML", "JavaScript", "PHP", "VBScript"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

void TestContentTags::languageBoxLoadsItsTree() {
    QFETCH(QString, language);
    AppHarness h;
    h.start();
    QTreeWidget* tree = tagTree(h);
    QVERIFY(tree);
    const QStringList atStart = treeLines(tree);
    QCOMPARE(atStart, fileTreeLines(h, QStringLiteral("html")));

    // From another language, so that the box really changes.
    choose(h, language == QLatin1String("CSS") ? QStringLiteral("PHP") : QStringLiteral("CSS"));
    choose(h, language);
    const QStringList expected = fileTreeLines(h, language);
    QVERIFY(!expected.isEmpty());
    QCOMPARE(treeLines(tree), expected);
    // HTML is the tree of the start, so choosing it again rightly gives atStart; the other five
    // languages must show something else.
    if (language != QLatin1String("HTML")) QVERIFY(treeLines(tree) != atStart);

    // Top-level nodes show image 0, deeper ones image 1.
    int inner = 0;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        const bool top = !(*it)->parent();
        inner += top ? 0 : 1;
        QCOMPARE((*it)->data(0, Qt::UserRole + 1).toInt(), top ? 0 : 1);
        QVERIFY2(!(*it)->icon(0).isNull(), qPrintable((*it)->text(0)));
    }
    // Without a nested node the loop would have checked image 1 nowhere.
    QVERIFY(inner > 0);
    QVERIFY(h.dialogs().messages().isEmpty());
}

void TestContentTags::languageFileThatCannotBeReadKeepsTheTree_data() {
    QTest::addColumn<QByteArray>("bytes"); // empty: no file at all
    QTest::newRow("missing") << QByteArray();
    // The first line is at level 0 and the second, with two tabs, at level 2. It has no parent at
    // level 1, so the tree text cannot be parsed.
    QTest::newRow("nesting jumps two levels") << QByteArray("echo \"\";\r\n\t\t$x\r\n");
}

void TestContentTags::languageFileThatCannotBeReadKeepsTheTree() {
    QFETCH(QByteArray, bytes);
    AppHarness h;
    // Before the start: start-up reads none of the language trees, so it reports nothing.
    QVERIFY(QFile::remove(h.path(QStringLiteral("Data/Tags/PHP.dat"))));
    if (!bytes.isEmpty()) QVERIFY(h.writeFile(QStringLiteral("Data/Tags/PHP.dat"), bytes));
    h.start();
    QVERIFY(h.dialogs().messages().isEmpty());
    choose(h, QStringLiteral("CSS"));
    const QStringList css = treeLines(tagTree(h));

    choose(h, QStringLiteral("PHP"));
    QCOMPARE(treeLines(tagTree(h)), css);
    const auto messages = h.dialogs().asked(QStringLiteral("message"));
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].icon, Dialogs::Icon::Error);
    QVERIFY2(messages[0].text.contains(QLatin1String("PHP.dat")), qPrintable(messages[0].text));
    QVERIFY(tagTree(h)->topLevelItem(0)->data(0, Qt::UserRole + 1).toInt() == 0);
}

void TestContentTags::doubleClickInsertsTheNodesMarkup_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("from"); // selection start column on line 0 (-1: caret only)
    QTest::addColumn<int>("caret");
    QTest::addColumn<QString>("node");
    QTest::addColumn<QString>("result");
    QTest::newRow("at the caret") << "<p></p>" << -1 << 3 << "<b></b>"
                                  << "<p><b></b></p>";
    QTest::newRow("over the selection") << "<p>old</p>" << 3 << 6 << "<b></b>"
                                        << "<p><b></b></p>";
    // The caret stands after the space in "<a >", so the attribute is inserted without a space of
    // its own.
    QTest::newRow("an attribute below its tag") << "<a ></a>" << -1 << 3 << "href=\"\""
                                                << "<a href=\"\"></a>";
}

void TestContentTags::doubleClickInsertsTheNodesMarkup() {
    QFETCH(QString, text);
    QFETCH(int, from);
    QFETCH(int, caret);
    QFETCH(QString, node);
    QFETCH(QString, result);
    AppHarness h;
    h.start();
    h.setText(text);
    if (from >= 0)
        h.editor().select(0, from, 0, caret);
    else
        h.editor().setCaret(0, caret);
    const int historyLines = h.history().size();

    QWidget* tools = h.widget(QStringLiteral("PanelTools"));
    QVERIFY(tools);
    tools->setVisible(true);
    activate(h);
    QTreeWidget* tree = tagTree(h);
    const QList<QTreeWidgetItem*> found = tree->findItems(node, Qt::MatchExactly | Qt::MatchRecursive);
    QVERIFY2(!found.isEmpty(), qPrintable(node));
    QTreeWidgetItem* item = found.first();
    // An item below a collapsed parent has an empty visual rectangle, so without this the click
    // point would miss it.
    if (item->parent()) item->parent()->setExpanded(true);
    tree->scrollToItem(item);
    // The rectangle is in viewport coordinates, and the viewport is the widget that gets the mouse
    // events, hence the clicks go there and not to the tree.
    const QPoint at = tree->visualItemRect(item).center();
    // An item view accepts a double click on the item that was pressed just before, so a plain
    // click at the same point comes first.
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(tree->viewport(), Qt::LeftButton, {}, at);

    QCOMPARE(h.text(), result);
    QCOMPARE(h.editor().caretLine(), 0);
    // The caret ends behind the inserted text, counted from where the replaced text began. All
    // three nodes have 7 characters and go in at column 3, so it lands on 3 + 7 = 10, also over
    // the selection, where counting from column 6 would give 13.
    QCOMPARE(h.editor().caretColumn(), (from >= 0 ? from : caret) + int(node.size()));
    QCOMPARE(QApplication::focusWidget(), h.widget(QStringLiteral("Memo1")));
    QCOMPARE(h.history().size(), historyLines);
}

void TestContentTags::tagHelpShowsTheWordsHelpFile_data() {
    QTest::addColumn<QString>("way"); // the menu item or an editor context-menu item
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QByteArray>("ownFile"); // written as Data/Tags/<tag>.tag when not empty
    QTest::newRow("inside the word") << "TagHelp1"
                                     << "  <table>" << 5 << "table" << QByteArray();
    // Column 3 is just behind "h1", where the next character is the closing bracket: the word on
    // the left must be taken.
    QTest::newRow("at the word's end") << "HelpTag1"
                                       << "<h1>title</h1>" << 3 << "h1" << QByteArray();
    // The tag keeps the case of the text in the title and the history, while the file is found
    // whatever the case of its name.
    QTest::newRow("upper case finds the file") << "N179"
                                               << "<TABLE border=\"1\">" << 2 << "TABLE" << QByteArray();
    // The exclamation mark counts as part of the word, so it belongs to the name of the help file
    // too.
    QTest::newRow("the doctype") << "TagHelp1"
                                 << "<!DOCTYPE html>" << 4 << "!DOCTYPE" << QByteArray();
    QTest::newRow("a help file in UTF-8")
        << "TagHelp1"
        << "<mytag>" << 1 << "mytag" << QByteArray("<mytag> - \xd1\x81\xd0\xb2\xd0\xbe\xd0\xb9\r\n\r\n");
}

void TestContentTags::tagHelpShowsTheWordsHelpFile() {
    QFETCH(QString, way);
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(QString, tag);
    QFETCH(QByteArray, ownFile);
    AppHarness h;
    if (!ownFile.isEmpty())
        QVERIFY(h.writeFile(QStringLiteral("Data/Tags/") + tag + QStringLiteral(".tag"), ownFile));
    h.start();
    h.setText(line + QStringLiteral("\r\nnext"));
    h.editor().setCaret(0, column);
    // The selection covers one character, the "A" of "TABLE", yet the checks below expect the
    // whole word.
    if (way == QLatin1String("N179"))
        h.editor().select(0, column, 0, column + 1); // its menu needs a selection

    QVERIFY(h.trigger(way));
    QWidget* panel = h.widget(QStringLiteral("PanelInfoTag"));
    QVERIFY(panel->isVisible());
    QCOMPARE(h.find<QLabel>(QStringLiteral("PanelInfoTagTitle"))->text(),
             QStringLiteral("  Справка по тегу \"") + tag + QLatin1Char('"'));
    const QString text = h.find<QPlainTextEdit>(QStringLiteral("MemoTag"))->toPlainText();
    QCOMPARE(text, helpText(h, tag));
    QVERIFY(text.startsWith(QLatin1Char('<')));
    QCOMPARE(h.lastHistory(), QStringLiteral("Справка по тегу \"") + tag + QLatin1Char('"'));
    QCOMPARE(h.editor().selectedText(), tag);
    QVERIFY(h.errors().isEmpty());
    QVERIFY(h.dialogs().asked(QStringLiteral("beep")).isEmpty());
}

void TestContentTags::tagHelpNotFoundGoesToTheErrorConsole_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<QString>("planted"); // a file that must not be taken for the help
    QTest::newRow("no help file") << "<blink>" << 3 << "blink" << QString();
    QTest::newRow("blank line") << "" << 0 << "" << QString();
    // With "/" as the tag, appending ".tag" gives the path Data/Tags//.tag, which the system reads
    // as Data/Tags/.tag. The planted file stands exactly there and must not be shown as help.
    QTest::newRow("a lone separator") << "a / b" << 2 << "/"
                                      << "Data/Tags/.tag";
}

void TestContentTags::tagHelpNotFoundGoesToTheErrorConsole() {
    QFETCH(QString, line);
    QFETCH(int, column);
    QFETCH(QString, tag);
    QFETCH(QString, planted);
    AppHarness h;
    if (!planted.isEmpty()) QVERIFY(h.writeFile(planted, "planted\r\n"));
    h.start();
    activate(h);
    // A help found first: the failure leaves nothing of it in the panel.
    h.setText(QStringLiteral("<p>\r\n") + line + QStringLiteral("\r\n<p>"));
    h.editor().setCaret(0, 1);
    QVERIFY(h.trigger(QStringLiteral("TagHelp1")));
    // Taken after the first, successful call; the failure that follows must add nothing to it.
    const QStringList history = h.history();
    QVERIFY(!h.find<QPlainTextEdit>(QStringLiteral("MemoTag"))->toPlainText().isEmpty());

    h.editor().setCaret(1, column);
    QVERIFY(h.trigger(QStringLiteral("TagHelp1")));
    QCOMPARE(h.dialogs().asked(QStringLiteral("beep")).size(), 1);
    QVERIFY(h.widget(QStringLiteral("Panelerror"))->isVisible());
    QCOMPARE(h.errors(),
             QStringList{QStringLiteral("Справка по тегу \"") + tag + QStringLiteral("\" не найдена")});
    QVERIFY(!h.widget(QStringLiteral("PanelInfoTag"))->isVisible());
    QVERIFY(h.find<QPlainTextEdit>(QStringLiteral("MemoTag"))->toPlainText().isEmpty());
    auto* list = h.find<QListWidget>(QStringLiteral("ERRORLIST"));
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->currentRow(), -1);
    QCOMPARE(h.history(), history);
    // The text that was looked up stays selected even when there is no help; on the blank line
    // that is nothing.
    QCOMPARE(h.editor().selectedText(), tag);
    QVERIFY(h.dialogs().messages().isEmpty());
}

void TestContentTags::helpCommandsOpenTheirPageInTheWebBrowser_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("page");
    QTest::newRow("Справка по тегам") << "Help2"
                                      << "HTML-tags/index.html";
    QTest::newRow("its tool button") << "ToolButton55"
                                     << "HTML-tags/index.html";
    QTest::newRow("Справка по цветам") << "N207"
                                       << "HlpColors.htm";
    QTest::newRow("Справка по символам") << "N115"
                                         << "HlpSymbol.htm";
}

void TestContentTags::helpCommandsOpenTheirPageInTheWebBrowser() {
    QFETCH(QString, way);
    QFETCH(QString, page);
    AppHarness h;
    h.start();
    const QStringList history = h.history();
    QVERIFY(h.trigger(way));
    QCOMPARE(h.shell().calls().size(), 1);
    const RecordingShell::Call call = h.shell().calls().first();
    QCOMPARE(call.kind, QStringLiteral("browser"));
    const QString file = h.appDir() + QStringLiteral("Data/") + page;
    // The page goes out as a file URL, not as a plain path. That string does not show that the
    // page exists, so the file is checked on its own.
    QCOMPARE(call.program, QUrl::fromLocalFile(file).toString());
    QVERIFY(QFile::exists(file));
    QCOMPARE(h.history(), history);
    QVERIFY(h.dialogs().messages().isEmpty());
}

// A failed start is reported in Russian, with the page, and nothing else happens.
void TestContentTags::helpPageWithoutABrowserIsReported() {
    AppHarness h;
    h.start();
    // Makes the start fail with NoAssociation; the call is still recorded, hence the count of one
    // below.
    h.shell().answer(Shell::NoAssociation);
    QVERIFY(h.trigger(QStringLiteral("Help2")));
    QCOMPARE(h.shell().calls().size(), 1);
    const QStringList messages = h.dialogs().messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages[0].contains(QLatin1String("index.html")), qPrintable(messages[0]));
    QVERIFY(h.errors().isEmpty());
}

// QTEST_MAIN creates the QApplication and runs the slots. The include after it is needed because a
// Q_OBJECT class declared in a .cpp file has its moc code compiled in with that file.
QTEST_MAIN(TestContentTags)
#include "tst_content_tags.moc"
