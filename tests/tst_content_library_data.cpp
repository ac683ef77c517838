// The library's shipped files: the script tree and the scripts it names, the JavaScript and
// VBScript libraries.
#include "core/FileList.h"
#include "platform/AppPaths.h"
#include "platform/Codec.h"
#include "platform/TreeText.h"
#include "support/AppHarness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

namespace {

// QStringLiteral needs a string literal, so the macro has to expand to one and the data folder is
// fixed when the test is compiled.
const QString kData = QStringLiteral(PAGELOR_SOURCE_DATA);

// Returns bare file names, not paths, in case-sensitive name order. A folder that does not exist
// gives an empty list, like a folder without a match.
QStringList filesOf(const QString& folder, const QString& mask) {
    return QDir(kData + QLatin1Char('/') + folder).entryList({mask}, QDir::Files, QDir::Name);
}

// A file that cannot be opened gives an empty array. The code page test then fails at its check
// for a final CR LF.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Walks the tree depth first and sorts the texts by one rule: a node with children is a category,
// a node without is a script. An empty category would therefore land among the scripts.
void collect(const QVector<TreeText::Node>& nodes, QStringList* categories, QStringList* scripts) {
    for (const TreeText::Node& n : nodes) {
        (n.children.isEmpty() ? scripts : categories)->append(n.text);
        collect(n.children, categories, scripts);
    }
}

// The script blocks of a snippet, or the whole file for a library.
QStringList scriptsIn(const QString& file, const QString& text) {
    if (!file.endsWith(QLatin1String(".jsl"))) return {text};
    QStringList out;
    // The lazy match ends each block at its nearest closing tag:
    // "<script>a</script><p><script>b</script>" gives "a" and "b", where a greedy one would give a
    // single piece with markup inside. The dot has to match line ends too, since a block spans
    // lines.
    static const QRegularExpression block(QStringLiteral("<script>(.*?)</script>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    for (auto it = block.globalMatch(text); it.hasNext();)
        out << it.next().captured(1);
    return out;
}

} // namespace

// Checks the shipped files on disk, with one data row per file found, and then the running panel,
// which must show the same files and the same tree roots. Only the panel test starts the
// application harness; the others read the data folder directly.
class TestContentLibraryData : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void scriptTreeNamesExistingScripts();
    void shippedFilesAreRussianWindows1251_data();
    void shippedFilesAreRussianWindows1251();
    void shippedScriptsParse_data() { shippedFilesAreRussianWindows1251_data(); }
    void shippedScriptsParse();
    void panelShowsTheShippedLibraries();
};

// Compares the tree and the folder in both directions. The second pass matches case-sensitively,
// so a file whose name differs from its tree entry only in case still fails.
void TestContentLibraryData::scriptTreeNamesExistingScripts() {
    const TreeText::Result tree = TreeText::parseFile(kData + QStringLiteral("/Scripts/Scripts.dat"));
    QVERIFY2(tree.ok, qPrintable(tree.error));
    QStringList categories, scripts;
    collect(tree.roots, &categories, &scripts);
    QVERIFY(categories.size() >= 5);
    QVERIFY(scripts.size() >= 24);
    // A root without children would have been counted as a script by collect(), so it is caught
    // here.
    for (const TreeText::Node& root : tree.roots)
        QVERIFY2(!root.children.isEmpty(), qPrintable(root.text + " holds no script"));
    const QString folder = kData + QStringLiteral("/Scripts");
    for (const QString& name : std::as_const(scripts)) {
        QVERIFY2(scripts.count(name) == 1, qPrintable(name + " is named twice"));
        QVERIFY2(QFileInfo(AppPaths::findCaseInsensitive(folder, name + ".jsl")).isFile(),
                 qPrintable(name + ".jsl is missing"));
    }
    // No script left out of the tree either.
    for (const QString& file : filesOf(QStringLiteral("Scripts"), QStringLiteral("*.jsl")))
        QVERIFY2(scripts.contains(QFileInfo(file).completeBaseName()),
                 qPrintable(file + " is in no category"));
}

void TestContentLibraryData::shippedFilesAreRussianWindows1251_data() {
    QTest::addColumn<QString>("path");
    const struct {
        const char* folder;
        const char* mask;
    } kinds[] = {{"Scripts", "*.jsl"}, {"Scripts", "*.dat"}, {"JavaScript", "*.js"}, {"VBScripts", "*.vbs"}};
    for (const auto& k : kinds) {
        const QStringList files = filesOf(QString::fromLatin1(k.folder), QString::fromLatin1(k.mask));
        // An empty or missing folder would add no rows and go unnoticed among the other kinds, so
        // it fails here.
        QVERIFY2(!files.isEmpty(), k.folder);
        for (const QString& f : files)
            QTest::newRow(qPrintable(QString::fromLatin1(k.folder) + "/" + f))
                << kData + QLatin1Char('/') + QString::fromLatin1(k.folder) + QLatin1Char('/') + f;
    }
}

void TestContentLibraryData::shippedFilesAreRussianWindows1251() {
    QFETCH(QString, path);
    const QByteArray bytes = bytesOf(path);
    // This also refuses an empty file, before the loop looks at the line ends.
    QVERIFY(bytes.endsWith("\r\n"));
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        // Both halves of the pair are checked. In "a\n\r\n" the first LF fails because "a" stands
        // before it; in "a\r\r\n" the first CR fails because another CR follows it.
        if (bytes[i] == '\n') QVERIFY2(i > 0 && bytes[i - 1] == '\r', "a line ends in LF alone");
        if (bytes[i] == '\r')
            QVERIFY2(i + 1 < bytes.size() && bytes[i + 1] == '\n', "a line ends in CR alone");
    }
    // Cyrillic in the code page, not in UTF-8.
    QVERIFY(!Codec::isValidUtf8(bytes));
    // Ё and ё lie outside the А-я range in Unicode and have to be listed. A pure ASCII file has
    // already failed by now, as it is valid UTF-8.
    static const QRegularExpression cyrillic(QStringLiteral("[А-яЁё]"));
    QVERIFY(Codec::decode1251(bytes).contains(cyrillic));
    QVERIFY(!bytes.contains('\t'));
}

void TestContentLibraryData::shippedScriptsParse() {
    QFETCH(QString, path);
    const QString text = Codec::decode1251(bytesOf(path));
    if (path.endsWith(QLatin1String(".jsl"))) {
        // A snippet says what it does, then brings its markup and script.
        QVERIFY(text.startsWith(QLatin1String("<!-- ")));
        QVERIFY(text.contains(QLatin1String("<script>")));
    }
    // The VBScript files and the tree file end here: node can only check JavaScript.
    if (!path.endsWith(QLatin1String(".jsl")) && !path.endsWith(QLatin1String(".js"))) return;
    const QString node = QStandardPaths::findExecutable(QStringLiteral("node"));
    if (node.isEmpty()) QSKIP("node is not installed (scripts/deps installs it)");
    QTemporaryDir dir;
    int n = 0;
    for (const QString& script : scriptsIn(path, text)) {
        const QString file = dir.filePath(QStringLiteral("s%1.js").arg(++n));
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        // Node reads its source as UTF-8, so the decoded text is not written back in Windows-1251.
        f.write(script.toUtf8());
        f.close();
        QProcess p;
        // With --check node parses the file without running it, so a script that needs a browser
        // page can still pass.
        p.start(node, {QStringLiteral("--check"), file});
        QVERIFY(p.waitForFinished(30000));
        QVERIFY2(p.exitCode() == 0, p.readAllStandardError().constData());
    }
    // A snippet without a complete script block would skip the loop and pass unchecked.
    QVERIFY(n > 0);
}

void TestContentLibraryData::panelShowsTheShippedLibraries() {
    AppHarness h;
    h.start();
    auto* tree = h.find<QTreeWidget>(QStringLiteral("JvTreeView2"));
    QVERIFY(tree);
    const TreeText::Result shipped = TreeText::parseFile(kData + QStringLiteral("/Scripts/Scripts.dat"));
    QCOMPARE(tree->topLevelItemCount(), int(shipped.roots.size()));
    QCOMPARE(tree->topLevelItem(0)->text(0), shipped.roots.first().text);
    const struct {
        const char* list;
        const char* folder;
        const char* mask;
    } lists[] = {{"ListBoxScripts", "Scripts", "*.jsl"},
                 {"JavaScriptListBox", "JavaScript", "*.js"},
                 {"VBSListBox", "VBScripts", "*.vbs"}};
    for (const auto& l : lists) {
        auto* list = h.find<QListWidget>(QString::fromLatin1(l.list));
        QVERIFY(list);
        // The library window is still closed, and a hidden list has not read its folder yet.
        FileList::ensureRead(list);
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        QStringList expected = filesOf(QString::fromLatin1(l.folder), QString::fromLatin1(l.mask));
        // The list orders names without regard to case, while filesOf() puts capitals first:
        // "B.js", "a.js" has to become "a.js", "B.js".
        std::sort(expected.begin(), expected.end(),
                  [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
        QCOMPARE(shown, expected);
    }
}

QTEST_MAIN(TestContentLibraryData)
#include "tst_content_library_data.moc"
