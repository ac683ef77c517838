// Codec and TextFile (IniFile, TreeText and Colors: tst_platform_formats).
#include "platform/Codec.h"
#include "platform/TextFile.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using Codec::Encoding;
using Codec::LineEnd;

namespace {

// Index equals value in the result, so a failed comparison points straight at the byte concerned.
// It holds a NUL at index 0, which is why it travels as a QByteArray with its own length and not
// as a C string.
QByteArray allBytes() {
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return b;
}

// The source literals are UTF-8, so they pass through QString before the encoder. The length comes
// from the terminator: a text with a NUL inside would be cut there.
QByteArray cp1251(const char* utf8) {
    return Codec::encode1251(QString::fromUtf8(utf8));
}

} // namespace

// Qt Test runs each private slot as a test, and a slot ending in _data fills the table for the
// slot of the same name, which then runs once per row. The class has no fields, so the tests share
// nothing and can run singly or in any order.
class TestPlatformText : public QObject {
    Q_OBJECT

private slots:
    void documentRoundTrip_data();
    void documentRoundTrip();
    void decode1251Letters();
    void encode1251FromUtf8_data();
    void encode1251FromUtf8();
    void utf8Validity_data();
    void utf8Validity();
    void eightBitEncodings_data();
    void eightBitEncodings();
    void splitLines_data();
    void splitLines();
    void joinLines();

    void textFileRoundTrip();
    void failedWriteKeepsOldFile();
    void writeIntoMissingFolderFails();
};

// ---------------------------------------------------------------- Codec

void TestPlatformText::documentRoundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    // The enums travel as int, so the table needs no metatype for them; documentRoundTrip() casts
    // the decoded values the same way before comparing.
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("lineEnd");
    QTest::addColumn<bool>("bom");

    const int cp = int(Encoding::Windows1251), u8 = int(Encoding::Utf8);
    const int crlf = int(LineEnd::CrLf), lf = int(LineEnd::Lf);
    // 0x0A comes before 0x0D in the byte table: the first line end is a bare LF.
    QTest::newRow("all 256 bytes") << allBytes() << cp << lf << false;
    QTest::newRow("1251 CRLF") << cp1251("<p>Привет</p>\r\n<b>мир</b>\r\n") << cp << crlf << false;
    QTest::newRow("1251 no final newline") << cp1251("строка\r\nпоследняя") << cp << crlf << false;
    // Two-, three- and four-byte sequences stand side by side here, so one row covers each length
    // of non-ASCII UTF-8.
    QTest::newRow("utf8 LF") << QByteArray("<p>\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82</p>\n"
                                           "\xe2\x82\xac \xf0\x9f\x98\x80\n")
                             << u8 << lf << false;
    QTest::newRow("utf8 no final newline") << QByteArray("a\nb\xc3\xa9") << u8 << lf << false;
    QTest::newRow("utf8 BOM CRLF") << QByteArray("\xef\xbb\xbf<html>\r\n</html>\r\n") << u8 << crlf << true;
    // Only the first mark becomes the bom flag. The second must stay in the text, or encoding
    // would give back three bytes fewer than were read.
    QTest::newRow("two BOMs") << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\r\n") << u8 << crlf << true;
    // CF opens a two-byte sequence but F0 cannot continue it, so the document is not UTF-8. The
    // three mark bytes then count as ordinary 1251 characters, and bom is false although the file
    // begins with them.
    QTest::newRow("BOM before 1251 bytes") << QByteArray("\xef\xbb\xbf\xcf\xf0\xe8") << cp << crlf << false;
    // With no line break to look at, the line end falls back to CRLF; the empty row expects the
    // same.
    QTest::newRow("BOM only") << QByteArray("\xef\xbb\xbf") << u8 << crlf << true;
    // Plain ASCII is valid in both encodings. Without a mark the tie goes to Windows-1251, and an
    // empty document follows the same rule.
    QTest::newRow("ascii LF stays 1251") << QByteArray("a\nb\n") << cp << lf << false;
    QTest::newRow("empty") << QByteArray() << cp << crlf << false;
    // The first break, CR LF after "a", decides the reported line end. The bare LF and CR that
    // follow must survive in the text, so decoding may not normalise breaks.
    QTest::newRow("mixed line ends kept") << QByteArray("a\r\nb\nc\rd") << cp << crlf << false;
    // The last D0 opens a sequence that never ends. One such break makes the whole document 1251,
    // giving three characters instead of one letter and an error mark.
    QTest::newRow("invalid utf8 is 1251") << QByteArray("\xd0\x9f\xd0") << cp << crlf << false;
}

void TestPlatformText::documentRoundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(int, lineEnd);
    QFETCH(bool, bom);

    const Codec::DecodedText d = Codec::decodeDocument(bytes);
    QCOMPARE(int(d.encoding), encoding);
    QCOMPARE(int(d.lineEnd), lineEnd);
    QCOMPARE(d.bom, bom);
    // The line end is not passed back, because the breaks are still in the text as they were read.
    // Byte equality here is what lets a document be opened and saved without change.
    QCOMPARE(Codec::encodeDocument(d.text, d.encoding, d.bom), bytes);
}

void TestPlatformText::decode1251Letters() {
    // C0 and FF are the two ends of the main Cyrillic block, while A8, B8 and B9 lie outside it
    // and need table entries. 98 has no character in Windows-1251; it must read as U+0098 and not
    // as a replacement mark, or it could not be written back.
    const QString s = Codec::decode1251(QByteArray("\xc0\xff\xa8\xb8\xb9\x98"));
    QCOMPARE(s, QString::fromUtf8("АяЁё№") + QChar(0x98));
    QCOMPARE(Codec::encode1251(QString::fromUtf8("Пользователь")),
             QByteArray("\xcf\xee\xeb\xfc\xe7\xee\xe2\xe0\xf2\xe5\xeb\xfc"));
    // A size of 256 shows that each byte gives exactly one UTF-16 unit, so positions in bytes and
    // in text agree.
    QCOMPARE(Codec::decode1251(allBytes()).size(), 256);
    // The marker is not part of the text.
    QCOMPARE(Codec::decodeDocument("\xef\xbb\xbf<p>").text, QString("<p>"));
}

void TestPlatformText::encode1251FromUtf8_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<bool>("encodable");
    QTest::newRow("every character of the code page") << Codec::decode1251(allBytes()).toUtf8() << true;
    QTest::newRow("text") << QByteArray("<p>Привет, мир — ёЁ № €</p>\r\n") << true;
    // The explicit length of 4 counts a, NUL and the two bytes of the Cyrillic letter. Without it
    // the constructor would stop at the NUL and the row would test only "a".
    QTest::newRow("nul") << QByteArray("a\0б", 4) << true;
    QTest::newRow("empty") << QByteArray() << true;
    // One character outside the code page refuses the whole text, even though the word before it
    // could be encoded.
    QTest::newRow("chinese") << QByteArray("Привет 中文") << false;
    QTest::newRow("outside the BMP") << QByteArray("\xf0\x9f\x98\x80") << false;
    QTest::newRow("cut short") << QByteArray("\xd0\x9f\xd0") << false;
    // Decoded loosely, E0 80 AF would be 0x2F, a slash, which 1251 does have. Only the
    // shortest-form rule of UTF-8 refuses it, so the conversion has to validate as well as look
    // up.
    QTest::newRow("overlong") << QByteArray("\xe0\x80\xaf") << false;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("stray continuation") << QByteArray("a\x80") << false;
}

// One pass from UTF-8 gives what the encoder gives from UTF-16, and refuses what it would lose.
void TestPlatformText::encode1251FromUtf8() {
    QFETCH(QByteArray, utf8);
    QFETCH(bool, encodable);
    // A marker value shows both rules of the output argument: a refused text leaves it untouched,
    // and an accepted one replaces it whole instead of appending, even when the result is empty.
    QByteArray out("unchanged");
    QCOMPARE(Codec::encode1251FromUtf8(utf8, &out), encodable);
    if (encodable) {
        QCOMPARE(out, Codec::encode1251(QString::fromUtf8(utf8)));
        QCOMPARE(Codec::decode1251(out), QString::fromUtf8(utf8));
    } else {
        QCOMPARE(out, QByteArray("unchanged"));
    }
}

void TestPlatformText::eightBitEncodings_data() {
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("letters"); // what some bytes read as
    QTest::addColumn<QByteArray>("bytes");
    using E = Codec::Encoding;
    // The same word has different bytes in each Cyrillic code page, so a mix-up between two tables
    // fails at once. Windows-1252 has no Cyrillic and gets its own text, with the euro sign at
    // 0x80.
    QTest::newRow("KOI8-R") << int(E::Koi8R) << QStringLiteral("Привет")
                            << QByteArray("\xF0\xD2\xC9\xD7\xC5\xD4");
    QTest::newRow("CP866") << int(E::Cp866) << QStringLiteral("Привет")
                           << QByteArray("\x8F\xE0\xA8\xA2\xA5\xE2");
    QTest::newRow("ISO-8859-5") << int(E::Iso88595) << QStringLiteral("Привет")
                                << QByteArray("\xBF\xE0\xD8\xD2\xD5\xE2");
    QTest::newRow("Windows-1252") << int(E::Windows1252) << QStringLiteral("Café €")
                                  << QByteArray("Caf\xE9 \x80");
    QTest::newRow("Windows-1251") << int(E::Windows1251) << QStringLiteral("Привет")
                                  << QByteArray("\xCF\xF0\xE8\xE2\xE5\xF2");
}

// Each byte one character and back; a character the code page lacks is found and becomes '?'.
void TestPlatformText::eightBitEncodings() {
    QFETCH(int, encoding);
    QFETCH(QString, letters);
    QFETCH(QByteArray, bytes);
    const auto e = Codec::Encoding(encoding);
    QCOMPARE(Codec::decodeAs(bytes, e), letters);
    QCOMPARE(Codec::encodeAs(letters, e), bytes);
    // Every byte the code page defines comes back as itself.
    QByteArray all;
    for (int i = 0; i < 256; ++i)
        all.append(char(i));
    // Undefined bytes must still produce a character, U+FFFD, to keep the count at 256. The loop
    // below skips those, since several bytes share that mark and it cannot lead back to one of
    // them.
    const QString chars = Codec::decodeAs(all, e);
    QCOMPARE(chars.size(), 256);
    for (int i = 0; i < 256; ++i)
        if (chars.at(i) != QChar(0xFFFD)) QCOMPARE(Codec::encodeAs(chars.mid(i, 1), e), all.mid(i, 1));
    // The tick is one UTF-16 unit and the emoji is a surrogate pair. For the six-letter word the
    // first bad index is 7, just past the space, and the replaced text ends in two question marks,
    // not three: a pair counts as one character.
    const QString mixed = letters + QStringLiteral(" ✓😀");
    QCOMPARE(Codec::firstUnencodable(mixed, e), letters.size() + 1);
    QCOMPARE(Codec::replaceUnencodable(mixed, e), letters + QStringLiteral(" ??"));
    // The cast gives both sides of QCOMPARE the same type, which the macro requires. -1 means that
    // everything can be encoded.
    QCOMPARE(Codec::firstUnencodable(letters, e), qsizetype(-1));
}

void TestPlatformText::utf8Validity_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ascii") << QByteArray("plain") << true;
    QTest::newRow("two-byte") << QByteArray("\xd0\x96") << true;
    QTest::newRow("four-byte") << QByteArray("\xf0\x9f\x98\x80") << true;
    // This is U+10FFFF, the last code point. The row "above U+10FFFF" is the next value up, so the
    // two together pin the upper limit exactly.
    QTest::newRow("max code point") << QByteArray("\xf4\x8f\xbf\xbf") << true;
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("overlong three-byte") << QByteArray("\xe0\x80\xaf") << false;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    // E2 promises three bytes and only two are there, so the check must look at the remaining
    // length before it reads on.
    QTest::newRow("truncated") << QByteArray("ab\xe2\x82") << false;
    QTest::newRow("lone continuation") << QByteArray("\x80") << false;
    // Real 1251 Cyrillic fails here because its letters lie at C0 and above, where UTF-8 would
    // need a continuation byte between 80 and BF after the first. This is what lets the decoder
    // tell the two encodings apart.
    QTest::newRow("1251 text") << cp1251("Привет") << false;
}

void TestPlatformText::utf8Validity() {
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QCOMPARE(Codec::isValidUtf8(bytes), valid);
}

void TestPlatformText::splitLines_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    // Empty text has no lines at all, not one empty line; joinLines1251() keeps the same rule in
    // the other direction.
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("CRLF") << "a\r\nb" << QStringList{"a", "b"};
    // A final break ends the last line and does not open another, so "a\nb\n" and "a\nb" give the
    // same list.
    QTest::newRow("final break") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("CR only") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("blank lines") << "\r\n\r\n" << QStringList{"", ""};
    // CR LF is a single break only in that order. Here LF ends "a" and CR ends an empty line, so
    // three lines come out.
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("mixed") << "a\r\n\nb\rc" << QStringList{"a", "", "b", "c"};
}

void TestPlatformText::splitLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(Codec::splitLines(text), lines);
}

void TestPlatformText::joinLines() {
    // Each line gets its own CRLF, the last included, and a null QString counts as an empty line.
    // splitLines() drops the final break, so a list written this way reads back with the same
    // number of lines.
    QCOMPARE(Codec::joinLines1251({QString::fromUtf8("я"), QString(), "b"}), QByteArray("\xff\r\n\r\nb\r\n"));
    QCOMPARE(Codec::joinLines1251({}), QByteArray());
}

// ---------------------------------------------------------------- TextFile

void TestPlatformText::textFileRoundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    // The blank line in the middle must survive the trip, and the CRLF after "last" must not come
    // back as a fourth line.
    const QStringList lines{QString::fromUtf8("Первая"), "", "last"};
    QString error;
    QVERIFY(TextFile::writeLines1251(path, lines, &error));
    QByteArray bytes;
    QVERIFY(TextFile::readBytes(path, &bytes));
    QCOMPARE(bytes, cp1251("Первая\r\n\r\nlast\r\n"));
    QStringList back;
    QVERIFY(TextFile::readLines1251(path, &back));
    QCOMPARE(back, lines);

    // The earlier reads passed no error argument, so it is optional. When given, it receives a
    // message that names the file.
    QVERIFY(!TextFile::readBytes(dir.filePath("missing.txt"), &bytes, &error));
    QVERIFY2(error.startsWith(QString::fromUtf8("Не удалось открыть файл ")), qPrintable(error));
    QVERIFY(error.contains("missing.txt"));
}

void TestPlatformText::failedWriteKeepsOldFile() {
    // A file-size limit makes the write itself fail half way, even for root.
    QTemporaryDir dir;
    const QString path = dir.filePath("Settings.ini");
    const QByteArray old = "[Settings]\r\nWizard=1\r\n";
    QVERIFY(TextFile::writeBytes(path, old));

    rlimit saved{};
    QVERIFY(getrlimit(RLIMIT_FSIZE, &saved) == 0);
    // Going over RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process. Once it is
    // ignored, the write returns an error instead and TextFile has to handle it.
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // Only the soft limit goes down, because an ordinary process may raise it again up to the hard
    // limit. The 64 KiB written below pass 4096 bytes, so the failure comes after the file was
    // opened.
    small.rlim_cur = 4096;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    QString error;
    const bool ok = TextFile::writeBytes(path, QByteArray(64 * 1024, 'x'), &error);
    // Limit and signal handler are process-wide. They go back before the result is checked, since
    // a failed QVERIFY returns at once and would leave the limit on later writes.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!ok);
    QVERIFY2(error.startsWith(QString::fromUtf8("Не удалось записать файл ")), qPrintable(error));
    QByteArray now;
    QVERIFY(TextFile::readBytes(path, &now));
    QCOMPARE(now, old);
    // The folder must list the old file alone: a temporary file left behind by the failed write
    // would show up here.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Settings.ini"});
}

void TestPlatformText::writeIntoMissingFolderFails() {
    QTemporaryDir dir;
    // A plain file stands where the path needs a folder. Unlike a permission, this stops root too,
    // so the result does not depend on who runs the test.
    const QString blocker = dir.filePath("plain");
    QVERIFY(TextFile::writeBytes(blocker, "x"));
    QString error;
    QVERIFY(!TextFile::writeBytes(blocker + "/inside.txt", "data", &error));
    QVERIFY(error.contains("inside.txt"));
    QVERIFY(QFileInfo(blocker).isFile());
}

// Supplies main() with an application object and runs the slots in the order of their declaration.
// The moc file is included below because a Q_OBJECT class defined in a .cpp file needs its
// generated code in the same unit.
QTEST_MAIN(TestPlatformText)
#include "tst_platform_text.moc"
