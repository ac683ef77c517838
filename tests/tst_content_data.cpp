// The shipped data: the trees load, the HTML tree's tags have their help, and every shipped page
// passes a validator for its doctype (tidy, and for XHTML also xmllint against the W3C DTDs).
#include "platform/AppPaths.h"
#include "platform/Codec.h"
#include "platform/TreeText.h"
#include "support/AppHarness.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// The macro has to expand to a string literal, since QStringLiteral builds the string at compile
// time. The tests append paths that start after a slash, so the folder is written without a
// closing one.
const QString kData = QStringLiteral(PAGELOR_SOURCE_DATA);

// An unreadable file and an empty one both give an empty array, and encodingFault finds no fault
// in that. Callers for which this matters check for emptiness themselves.
QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Shipped text is Windows-1251 (not UTF-8 beyond ASCII) with CR LF line ends.
QString encodingFault(const QByteArray& bytes) {
    // In "a\r\nb\n" the LF at index 2 follows a CR and passes, while the one at index 4 follows
    // "b" and is reported. An LF at index 0 has nothing before it and counts as bare.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r'))
            return QStringLiteral("a line ends in LF alone");
    // A last line without any break, as in "abc", gets through the loop above because there is no
    // LF to look at, so the end is checked separately. An empty file passes.
    if (!bytes.isEmpty() && !bytes.endsWith("\r\n")) return QStringLiteral("the last line has no CR LF");
    const bool ascii = std::all_of(bytes.begin(), bytes.end(), [](char c) { return uchar(c) < 0x80; });
    // Pure ASCII reads the same in both encodings, so the question arises only with a high byte.
    // Cyrillic in Windows-1251 seldom forms valid UTF-8: in CF F0 the first byte announces a
    // continuation byte and F0 is not one.
    if (!ascii && Codec::isValidUtf8(bytes)) return QStringLiteral("UTF-8, not Windows-1251");
    return {};
}

// QDirIterator promises no order, so the sort is what keeps the test rows in the same sequence
// from run to run.
QStringList filesUnder(const QString& folder, const QStringList& masks) {
    QStringList out;
    QDirIterator it(folder, masks, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << it.next();
    out.sort();
    return out;
}

// The tag a node of the HTML tree starts with, as the word at the caret selects it ("<a href=...>"
// is "a", "<!DOCTYPE html>" is "!DOCTYPE"); empty for attributes and comments.
QString tagOf(const QString& node) {
    // A letter must follow the optional exclamation mark, so "</b>" and "<!-- x -->" give nothing,
    // while "<h1 align=...>" gives "h1".
    static const QRegularExpression re(QStringLiteral("^<(!?[A-Za-z][A-Za-z0-9]*)"));
    const QRegularExpressionMatch m = re.match(node);
    return m.hasMatch() ? m.captured(1) : QString();
}

// Walks depth first, a parent before its children, and keeps repeats: a tag that starts two nodes
// is appended twice.
void collectTags(const QVector<TreeText::Node>& nodes, QStringList* out) {
    for (const TreeText::Node& n : nodes) {
        if (!tagOf(n.text).isEmpty()) out->append(tagOf(n.text));
        collectTags(n.children, out);
    }
}

// What a validator said, for the failure message.
struct Run {
    // Stays -1 unless the program exits normally, so a crash, a timeout or a failed start can't
    // match the codes the tests accept.
    int code = -1;
    QString output;
};

// Blocks for up to 60 seconds. A program that cannot be started also ends in "did not finish",
// since waitForFinished returns false for that too.
Run run(const QString& program, const QStringList& arguments) {
    QProcess p;
    // Validators write their complaints to standard error; merging the channels lets the single
    // readAll below pick them up.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, arguments);
    Run r;
    if (!p.waitForFinished(60000)) {
        r.output = QStringLiteral("did not finish");
        return r;
    }
    // After a crash exitCode means nothing, so it is read for a normal exit alone.
    r.code = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.output = QString::fromLocal8Bit(p.readAll());
    return r;
}

// Tidy's advice that the HTML 4 DTDs do not require: a table summary is optional there.
bool onlyAdvice(const QString& output) {
    // One line of any other kind makes the answer false. This is why tidy is run with -q, which
    // keeps its closing remarks out of the output.
    const QStringList lines = output.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    return std::all_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.contains(QLatin1String("Warning: <table> lacks \"summary\" attribute"));
    });
}

} // namespace

// QtTest runs the slots in the order declared here and calls a slot once for each row of its _data
// partner. The tests share no state; they read the data folder afresh, and the language box test
// alone starts the application.
class TestContentData : public QObject {
    Q_OBJECT
private slots:
    // Otherwise closing the last window would ask the application to quit while tests are still to
    // come.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void treeFilesLoad_data();
    void treeFilesLoad();
    void everyLanguageOfTheBoxHasItsTree();
    void everyTagOfTheHtmlTreeHasHelp();
    void helpPagesLinkToFilesThatExist_data();
    void helpPagesLinkToFilesThatExist();
    void pagesPassTheValidatorForTheirDoctype_data();
    void pagesPassTheValidatorForTheirDoctype();
};

void TestContentData::treeFilesLoad_data() {
    QTest::addColumn<QString>("path");
    const QStringList files = filesUnder(kData + QStringLiteral("/Tags"), {QStringLiteral("*.dat")}) +
                              filesUnder(kData + QStringLiteral("/Scripts"), {QStringLiteral("*.dat")});
    // A wrong or half-filled data folder would give few rows or none and pass unnoticed; the
    // minimum, over both folders together, makes it fail.
    QVERIFY(files.size() >= 7);
    for (const QString& f : files)
        QTest::newRow(qPrintable(QDir(kData).relativeFilePath(f))) << f;
}

// A file that parses but yields no roots fails as well. The raw bytes are read a second time
// because line ends and encoding are rules about the file, not about the nodes.
void TestContentData::treeFilesLoad() {
    QFETCH(QString, path);
    const TreeText::Result r = TreeText::parseFile(path);
    QVERIFY2(r.ok, qPrintable(r.error));
    QVERIFY(!r.roots.isEmpty());
    const QString fault = encodingFault(bytesOf(path));
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

// The box names the files: Tags/<item>.dat, found without regard to case.
void TestContentData::everyLanguageOfTheBoxHasItsTree() {
    AppHarness h;
    h.start();
    auto* box = h.find<QComboBox>(QStringLiteral("JvComboBox1"));
    QVERIFY(box);
    // A language added to the box changes this count and needs its own .dat file under Tags.
    QCOMPARE(box->count(), 6);
    for (int i = 0; i < box->count(); ++i) {
        const QString file = AppPaths::findCaseInsensitive(kData, QStringLiteral("Tags/") + box->itemText(i) +
                                                                      QStringLiteral(".dat"));
        QVERIFY2(QFileInfo(file).isFile(), qPrintable(box->itemText(i)));
    }
}

void TestContentData::everyTagOfTheHtmlTreeHasHelp() {
    const TreeText::Result r =
        TreeText::parseFile(AppPaths::findCaseInsensitive(kData, QStringLiteral("Tags/html.dat")));
    QVERIFY2(r.ok, qPrintable(r.error));
    QStringList tags;
    collectTags(r.roots, &tags);
    // Counts nodes, repeats included, and guards against a tree so small that the loop below would
    // prove little.
    QVERIFY(tags.size() > 50);
    for (const QString& tag : std::as_const(tags)) {
        const QString help =
            AppPaths::findCaseInsensitive(kData, QStringLiteral("Tags/") + tag + QStringLiteral(".tag"));
        QVERIFY2(QFileInfo(help).isFile(), qPrintable(tag + QStringLiteral(".tag is missing")));
        const QByteArray bytes = bytesOf(help);
        // Rejects a help file of nothing but white space, and one that cannot be read, which
        // bytesOf returns as empty.
        QVERIFY2(!bytes.trimmed().isEmpty(), qPrintable(help));
        const QString fault = encodingFault(bytes);
        QVERIFY2(fault.isEmpty(), qPrintable(help + QStringLiteral(": ") + fault));
        // ... and the reference has its page.
        const QString page = AppPaths::findCaseInsensitive(kData, QStringLiteral("HTML-tags/") +
                                                                      QString(tag).remove(QLatin1Char('!')) +
                                                                      QStringLiteral(".html"));
        // The page name drops the exclamation mark that the help name keeps: "!DOCTYPE" needs
        // Tags/!DOCTYPE.tag but HTML-tags/DOCTYPE.html.
        QVERIFY2(QFileInfo(page).isFile(), qPrintable(tag + QStringLiteral(": no reference page")));
    }
}

void TestContentData::helpPagesLinkToFilesThatExist_data() {
    QTest::addColumn<QString>("path");
    QStringList pages = filesUnder(kData + QStringLiteral("/HTML-tags"), {QStringLiteral("*.html")});
    for (const char* name : {"HlpColors.htm", "HlpSymbol.htm", "HlpColor.htm"})
        pages << kData + QLatin1Char('/') + QLatin1String(name);
    for (const QString& p : std::as_const(pages))
        QTest::newRow(qPrintable(QDir(kData).relativeFilePath(p))) << p;
}

void TestContentData::helpPagesLinkToFilesThatExist() {
    QFETCH(QString, path);
    const QByteArray bytes = bytesOf(path);
    // Without this an unreadable page would pass the encoding check with no fault.
    QVERIFY(!bytes.isEmpty());
    const QString fault = encodingFault(bytes);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
    // Attributes of real tags only: the examples on the pages are escaped text.
    static const QRegularExpression ref(QStringLiteral("<[A-Za-z][^<>]*\\s(?:href|src)=\"([^\"]*)\""),
                                        QRegularExpression::CaseInsensitiveOption);
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]*:"));
    const QString text = Codec::decode1251(bytes);
    int local = 0;
    // The greedy run before the attribute name gives one match for a tag, its last href or src.
    for (auto it = ref.globalMatch(text); it.hasNext();) {
        QString target = it.next().captured(1);
        // Skips what names no file beside the page: an empty target, a place on the same page such
        // as "#top", and addresses with a scheme such as "mailto:".
        if (target.isEmpty() || target.startsWith(QLatin1Char('#')) || scheme.match(target).hasMatch())
            continue;
        // "a.html#b" is looked up as "a.html"; whether the anchor exists is not checked.
        target = target.section(QLatin1Char('#'), 0, 0);
        ++local;
        QVERIFY2(QFileInfo(QFileInfo(path).absolutePath() + QLatin1Char('/') + target).isFile(),
                 qPrintable(target + QStringLiteral(" does not exist")));
    }
    // Pages directly in HTML-tags must have at least one local link, which also shows that the
    // pattern still matches. The three pages at the root may have none.
    if (QFileInfo(path).absolutePath().endsWith(QLatin1String("HTML-tags"))) QVERIFY(local > 0);
}

void TestContentData::pagesPassTheValidatorForTheirDoctype_data() {
    QTest::addColumn<QString>("path");
    const QStringList pages = filesUnder(kData, {QStringLiteral("*.htm"), QStringLiteral("*.html")});
    QVERIFY(pages.size() > 10);
    for (const QString& p : pages)
        QTest::newRow(qPrintable(QDir(kData).relativeFilePath(p))) << p;
}

void TestContentData::pagesPassTheValidatorForTheirDoctype() {
    QFETCH(QString, path);
    const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
    if (tidy.isEmpty()) QSKIP("tidy is not installed (scripts/deps installs it): pages not validated");
    // Raw: tidy knows no Windows-1251 and must leave its bytes alone.
    const Run t = run(tidy, {QStringLiteral("-q"), QStringLiteral("-e"), QStringLiteral("-raw"), path});
    // Tidy exits with 0 for no complaints, 1 for warnings and 2 for errors, so a 1 passes only
    // when its output is nothing but the summary advice.
    QVERIFY2(t.code == 0 || (t.code == 1 && onlyAdvice(t.output)), qPrintable(t.output));

    const QByteArray bytes = bytesOf(path);
    static const QRegularExpression doctype(QStringLiteral("<!DOCTYPE[^>]*>"),
                                            QRegularExpression::CaseInsensitiveOption);
    // Latin-1 turns any byte into one character, so the ASCII doctype can be found before the
    // encoding is known. It has to lie within the first 1024 bytes.
    const QString declared = doctype.match(QString::fromLatin1(bytes.left(1024))).captured(0);
    QVERIFY2(!declared.isEmpty(), "no doctype");
    // Other doctypes are done after tidy; the DTD check below is for XHTML.
    if (!declared.contains(QLatin1String("XHTML"), Qt::CaseInsensitive)) return;

    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) QSKIP("xmllint is not installed (scripts/deps installs it): XHTML not validated");
    // Without an XML declaration the parser takes UTF-8: hand it the text in UTF-8.
    QString input = path;
    // Declared outside the block so that the folder outlives the xmllint run; it is deleted when
    // the test returns.
    QTemporaryDir dir;
    if (!bytes.startsWith("<?xml")) {
        input = dir.filePath(QStringLiteral("page.xhtml"));
        // The file must go out of scope before xmllint starts: the destructor flushes and closes
        // it.
        QFile f(input);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(Codec::decodeDocument(bytes).text.toUtf8());
    }
    const Run x = run(
        xmllint, {QStringLiteral("--noout"), QStringLiteral("--nonet"), QStringLiteral("--valid"), input});
    // Comes before the exit code check, because DTDs that cannot be loaded also make xmllint fail.
    // With --nonet they are not fetched from the network.
    if (x.output.contains(QLatin1String("failed to load external entity")))
        QSKIP("the W3C DTDs are not installed (scripts/deps installs w3c-sgml-lib): XHTML not validated");
    QVERIFY2(x.code == 0, qPrintable(x.output));
}

// The class with Q_OBJECT is defined in this .cpp, so its moc output has to be included here,
// after the definition.
QTEST_MAIN(TestContentData)
#include "tst_content_data.moc"
