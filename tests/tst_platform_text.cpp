// Codec, TextFile, IniFile, TreeText and Colors.
#include "platform/Codec.h"
#include "platform/Colors.h"
#include "platform/IniFile.h"
#include "platform/TextFile.h"
#include "platform/TreeText.h"

#include <QApplication>
#include <QFile>
#include <QPalette>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using Codec::Encoding;
using Codec::LineEnd;

namespace {

QByteArray allBytes() {
    QByteArray b;
    for (int i = 0; i < 256; ++i)
        b.append(char(i));
    return b;
}

QByteArray cp1251(const char* utf8) {
    return Codec::encode1251(QString::fromUtf8(utf8));
}

// Compact picture of a tree: "a(b,c(d)),e".
QString shape(const QVector<TreeText::Node>& nodes) {
    QStringList parts;
    for (const auto& n : nodes)
        parts.append(n.children.isEmpty() ? n.text : n.text + "(" + shape(n.children) + ")");
    return parts.join(',');
}

} // namespace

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

    void iniRead_data();
    void iniRead();
    void iniInteger_data();
    void iniInteger();
    void iniBool_data();
    void iniBool();
    void iniWriteOrder();
    void iniUpdateKeepsOrderAndSpelling();
    void iniSaveLoad();
    void iniSaveFailure();
    void iniRandomBytes();

    void treeParse_data();
    void treeParse();
    void treeWriteRoundTrip();
    void treeParseFile();

    void hexColor_data();
    void hexColor();
    void systemColors_data();
    void systemColors();
    void qcolorRoundTrip();
};

// ---------------------------------------------------------------- Codec

void TestPlatformText::documentRoundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("lineEnd");
    QTest::addColumn<bool>("bom");

    const int cp = int(Encoding::Windows1251), u8 = int(Encoding::Utf8);
    const int crlf = int(LineEnd::CrLf), lf = int(LineEnd::Lf);
    // 0x0A comes before 0x0D in the byte table: the first line end is a bare LF.
    QTest::newRow("all 256 bytes") << allBytes() << cp << lf << false;
    QTest::newRow("1251 CRLF") << cp1251("<p>Привет</p>\r\n<b>мир</b>\r\n") << cp << crlf << false;
    QTest::newRow("1251 no final newline") << cp1251("строка\r\nпоследняя") << cp << crlf << false;
    QTest::newRow("utf8 LF") << QByteArray("<p>\xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82</p>\n"
                                           "\xe2\x82\xac \xf0\x9f\x98\x80\n")
                             << u8 << lf << false;
    QTest::newRow("utf8 no final newline") << QByteArray("a\nb\xc3\xa9") << u8 << lf << false;
    QTest::newRow("utf8 BOM CRLF") << QByteArray("\xef\xbb\xbf<html>\r\n</html>\r\n") << u8 << crlf << true;
    QTest::newRow("two BOMs") << QByteArray("\xef\xbb\xbf\xef\xbb\xbfx\r\n") << u8 << crlf << true;
    QTest::newRow("BOM before 1251 bytes") << QByteArray("\xef\xbb\xbf\xcf\xf0\xe8") << cp << crlf << false;
    QTest::newRow("BOM only") << QByteArray("\xef\xbb\xbf") << u8 << crlf << true;
    QTest::newRow("ascii LF stays 1251") << QByteArray("a\nb\n") << cp << lf << false;
    QTest::newRow("empty") << QByteArray() << cp << crlf << false;
    QTest::newRow("mixed line ends kept") << QByteArray("a\r\nb\nc\rd") << cp << crlf << false;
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
    QCOMPARE(Codec::encodeDocument(d.text, d.encoding, d.bom), bytes);
}

void TestPlatformText::decode1251Letters() {
    const QString s = Codec::decode1251(QByteArray("\xc0\xff\xa8\xb8\xb9\x98"));
    QCOMPARE(s, QString::fromUtf8("АяЁё№") + QChar(0x98));
    QCOMPARE(Codec::encode1251(QString::fromUtf8("Пользователь")),
             QByteArray("\xcf\xee\xeb\xfc\xe7\xee\xe2\xe0\xf2\xe5\xeb\xfc"));
    QCOMPARE(Codec::decode1251(allBytes()).size(), 256);
    // The marker is not part of the text.
    QCOMPARE(Codec::decodeDocument("\xef\xbb\xbf<p>").text, QString("<p>"));
}

void TestPlatformText::encode1251FromUtf8_data() {
    QTest::addColumn<QByteArray>("utf8");
    QTest::addColumn<bool>("encodable");
    QTest::newRow("every character of the code page") << Codec::decode1251(allBytes()).toUtf8() << true;
    QTest::newRow("text") << QByteArray("<p>Привет, мир — ёЁ № €</p>\r\n") << true;
    QTest::newRow("nul") << QByteArray("a\0б", 4) << true;
    QTest::newRow("empty") << QByteArray() << true;
    QTest::newRow("chinese") << QByteArray("Привет 中文") << false;
    QTest::newRow("outside the BMP") << QByteArray("\xf0\x9f\x98\x80") << false;
    QTest::newRow("cut short") << QByteArray("\xd0\x9f\xd0") << false;
    QTest::newRow("overlong") << QByteArray("\xe0\x80\xaf") << false;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("stray continuation") << QByteArray("a\x80") << false;
}

// One pass from UTF-8 gives what the encoder gives from UTF-16, and refuses what it would lose.
void TestPlatformText::encode1251FromUtf8() {
    QFETCH(QByteArray, utf8);
    QFETCH(bool, encodable);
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
    const QString chars = Codec::decodeAs(all, e);
    QCOMPARE(chars.size(), 256);
    for (int i = 0; i < 256; ++i)
        if (chars.at(i) != QChar(0xFFFD)) QCOMPARE(Codec::encodeAs(chars.mid(i, 1), e), all.mid(i, 1));
    const QString mixed = letters + QStringLiteral(" ✓😀");
    QCOMPARE(Codec::firstUnencodable(mixed, e), letters.size() + 1);
    QCOMPARE(Codec::replaceUnencodable(mixed, e), letters + QStringLiteral(" ??"));
    QCOMPARE(Codec::firstUnencodable(letters, e), qsizetype(-1));
}

void TestPlatformText::utf8Validity_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::newRow("ascii") << QByteArray("plain") << true;
    QTest::newRow("two-byte") << QByteArray("\xd0\x96") << true;
    QTest::newRow("four-byte") << QByteArray("\xf0\x9f\x98\x80") << true;
    QTest::newRow("max code point") << QByteArray("\xf4\x8f\xbf\xbf") << true;
    QTest::newRow("overlong slash") << QByteArray("\xc0\xaf") << false;
    QTest::newRow("overlong three-byte") << QByteArray("\xe0\x80\xaf") << false;
    QTest::newRow("surrogate") << QByteArray("\xed\xa0\x80") << false;
    QTest::newRow("above U+10FFFF") << QByteArray("\xf4\x90\x80\x80") << false;
    QTest::newRow("truncated") << QByteArray("ab\xe2\x82") << false;
    QTest::newRow("lone continuation") << QByteArray("\x80") << false;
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
    QTest::newRow("empty") << QString() << QStringList();
    QTest::newRow("CRLF") << "a\r\nb" << QStringList{"a", "b"};
    QTest::newRow("final break") << "a\nb\n" << QStringList{"a", "b"};
    QTest::newRow("CR only") << "a\rb\r" << QStringList{"a", "b"};
    QTest::newRow("blank lines") << "\r\n\r\n" << QStringList{"", ""};
    QTest::newRow("LF CR is two breaks") << "a\n\rb" << QStringList{"a", "", "b"};
    QTest::newRow("mixed") << "a\r\n\nb\rc" << QStringList{"a", "", "b", "c"};
}

void TestPlatformText::splitLines() {
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(Codec::splitLines(text), lines);
}

void TestPlatformText::joinLines() {
    QCOMPARE(Codec::joinLines1251({QString::fromUtf8("я"), QString(), "b"}), QByteArray("\xff\r\n\r\nb\r\n"));
    QCOMPARE(Codec::joinLines1251({}), QByteArray());
}

// ---------------------------------------------------------------- TextFile

void TestPlatformText::textFileRoundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath("lines.txt");
    const QStringList lines{QString::fromUtf8("Первая"), "", "last"};
    QString error;
    QVERIFY(TextFile::writeLines1251(path, lines, &error));
    QByteArray bytes;
    QVERIFY(TextFile::readBytes(path, &bytes));
    QCOMPARE(bytes, cp1251("Первая\r\n\r\nlast\r\n"));
    QStringList back;
    QVERIFY(TextFile::readLines1251(path, &back));
    QCOMPARE(back, lines);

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
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 4096;
    QVERIFY(setrlimit(RLIMIT_FSIZE, &small) == 0);
    QString error;
    const bool ok = TextFile::writeBytes(path, QByteArray(64 * 1024, 'x'), &error);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);

    QVERIFY(!ok);
    QVERIFY2(error.startsWith(QString::fromUtf8("Не удалось записать файл ")), qPrintable(error));
    QByteArray now;
    QVERIFY(TextFile::readBytes(path, &now));
    QCOMPARE(now, old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Settings.ini"});
}

void TestPlatformText::writeIntoMissingFolderFails() {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("plain");
    QVERIFY(TextFile::writeBytes(blocker, "x"));
    QString error;
    QVERIFY(!TextFile::writeBytes(blocker + "/inside.txt", "data", &error));
    QVERIFY(error.contains("inside.txt"));
    QVERIFY(QFileInfo(blocker).isFile());
}

// ---------------------------------------------------------------- IniFile

void TestPlatformText::iniRead_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // "<default>" when the default comes back

    const QByteArray base = "[Settings]\r\nFont=Courier New\r\nMultiLineTempl=1\r\n";
    QTest::newRow("plain") << base << "Settings"
                           << "Font"
                           << "Courier New";
    QTest::newRow("key case") << base << "Settings"
                              << "MultilineTempl"
                              << "1";
    QTest::newRow("section case") << base << "SETTINGS"
                                  << "font"
                                  << "Courier New";
    QTest::newRow("missing key") << base << "Settings"
                                 << "Nope"
                                 << "<default>";
    QTest::newRow("missing section") << base << "Position"
                                     << "Font"
                                     << "<default>";
    QTest::newRow("duplicate key, first wins") << QByteArray("[S]\r\nk=first\r\nK=second\r\n") << "S"
                                               << "k"
                                               << "first";
    QTest::newRow("duplicate section merges")
        << QByteArray("[S]\r\na=1\r\n[T]\r\nb=2\r\n[s]\r\nc=3\r\na=9\r\n") << "S"
        << "c"
        << "3";
    QTest::newRow("line without =") << QByteArray("[S]\r\nnoequals\r\nk=v\r\n") << "S"
                                    << "noequals"
                                    << "<default>";
    QTest::newRow("value raw, key trimmed") << QByteArray("[S]\r\n  key  = spaced \r\n") << "S"
                                            << "key"
                                            << " spaced ";
    QTest::newRow("value keeps later =") << QByteArray("[S]\nurl=a=b==\n") << "S"
                                         << "url"
                                         << "a=b==";
    QTest::newRow("empty value") << QByteArray("[S]\r\nk=\r\n") << "S"
                                 << "k"
                                 << "";
    QTest::newRow("LF lines") << QByteArray("[S]\nk=v\n") << "S"
                              << "k"
                              << "v";
    QTest::newRow("no final newline") << QByteArray("[S]\r\nk=v") << "S"
                                      << "k"
                                      << "v";
    QTest::newRow("1251 value") << cp1251("[Settings]\r\nUserName=Пользователь\r\n") << "Settings"
                                << "UserName" << QString::fromUtf8("Пользователь");
    QTest::newRow("1251 key case") << cp1251("[Раздел]\r\nКлюч=да\r\n") << QString::fromUtf8("РАЗДЕЛ")
                                   << QString::fromUtf8("ключ") << QString::fromUtf8("да");
    QTest::newRow("section name padded") << QByteArray("  [ S ]  \r\nk=v\r\n") << "S"
                                         << "k"
                                         << "v";
    QTest::newRow("before any section") << QByteArray("k=v\r\n[S]\r\n") << "S"
                                        << "k"
                                        << "<default>";
}

void TestPlatformText::iniRead() {
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    IniFile ini;
    ini.parse(content);
    const QString def = "<default>";
    QCOMPARE(ini.readString(section, key, def), expected);
    QCOMPARE(ini.contains(section, key), expected != def);
}

void TestPlatformText::iniInteger_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("expected"); // -7 is the default
    QTest::newRow("decimal") << "42" << 42;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("blue") << "16711680" << 16711680;
    QTest::newRow("dollar hex") << "$FF" << 255;
    QTest::newRow("dollar lower") << "$ff" << 255;
    QTest::newRow("0x hex") << "0x1F" << 31;
    QTest::newRow("0X hex") << "0X1f" << 31;
    QTest::newRow("system colour") << "$8000000F" << int(0x8000000F);
    QTest::newRow("0x top bit") << "0x80000005" << int(0x80000005);
    QTest::newRow("all ones") << "$FFFFFFFF" << -1;
    QTest::newRow("int max") << "2147483647" << 2147483647;
    QTest::newRow("int min") << "-2147483648" << int(0x80000000);
    QTest::newRow("surrounding blanks") << " 7 " << 7;
    QTest::newRow("True") << "True" << -7;
    QTest::newRow("empty") << "" << -7;
    QTest::newRow("decimal overflow") << "2147483648" << -7;
    QTest::newRow("hex overflow") << "$1FFFFFFFF" << -7;
    QTest::newRow("long leading zeros") << "$0000000000FF" << 255;
    QTest::newRow("dollar alone") << "$" << -7;
    QTest::newRow("0x alone") << "0x" << -7;
    QTest::newRow("trailing junk") << "12abc" << -7;
    QTest::newRow("inner blank") << "1 2" << -7;
    QTest::newRow("sign alone") << "-" << -7;
    QTest::newRow("float") << "1.5" << -7;
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("١٢") << -7;
}

void TestPlatformText::iniInteger() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    IniFile ini;
    ini.writeString("S", "k", text);
    QCOMPARE(ini.readInteger("S", "k", -7), expected);
    int v = 0;
    QCOMPARE(IniFile::parseInteger(text, &v), expected != -7);
}

void TestPlatformText::iniBool_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("def");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1") << "1" << false << true;
    QTest::newRow("0") << "0" << true << false;
    QTest::newRow("any non-zero") << "-3" << false << true;
    QTest::newRow("hex zero") << "$0" << true << false;
    QTest::newRow("True is missing") << "True" << false << false;
    QTest::newRow("True keeps true default") << "True" << true << true;
    QTest::newRow("empty") << "" << true << true;
}

void TestPlatformText::iniBool() {
    QFETCH(QString, text);
    QFETCH(bool, def);
    QFETCH(bool, expected);
    IniFile ini;
    ini.parse("[Visible]\r\nLinks=" + text.toLatin1() + "\r\n");
    QCOMPARE(ini.readBool("visible", "links", def), expected);
}

void TestPlatformText::iniWriteOrder() {
    IniFile ini;
    ini.writeInteger("Position", "Left", 262);
    ini.writeInteger("Position", "Width", 756);
    ini.writeBool("Visible", "Templates", false);
    ini.writeString("Options", "Mask", QString::fromUtf8("Страницы HTML"));
    ini.writeInteger("position", "LEFT", 10); // overwrite keeps place and first spelling
    ini.writeBool("Visible", "Links", true);
    ini.writeString("Options", "Directory", "C:\\");
    ini.writeString("Options", "Bad", "two\r\nlines"); // must not become two keys
    QCOMPARE(ini.serialize(), cp1251("[Position]\r\nLeft=10\r\nWidth=756\r\n"
                                     "[Visible]\r\nTemplates=0\r\nLinks=1\r\n"
                                     "[Options]\r\nMask=Страницы HTML\r\nDirectory=C:\\\r\n"
                                     "Bad=two  lines\r\n"));
    QCOMPARE(ini.sections(), (QStringList{"Position", "Visible", "Options"}));
    QCOMPARE(ini.keys("OPTIONS"), (QStringList{"Mask", "Directory", "Bad"}));
}

void TestPlatformText::iniUpdateKeepsOrderAndSpelling() {
    IniFile ini;
    ini.parse("[Settings]\r\nMultiLineTempl=0\r\nWizard=1\r\nWizard=0\r\n\r\nnote\r\n");
    ini.writeBool("settings", "MultilineTempl", true);
    ini.writeString("Settings", "Font", "Arial");
    QCOMPARE(ini.serialize(), QByteArray("[Settings]\r\nMultiLineTempl=1\r\nWizard=1\r\nFont=Arial\r\n"));
}

void TestPlatformText::iniSaveLoad() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Window.ini");
    IniFile out;
    out.writeInteger("Position", "Top", 234);
    out.writeString("Options", "Mask", QString::fromUtf8("Страницы HTML"));
    QString error;
    QVERIFY2(out.save(path, &error), qPrintable(error));

    IniFile in(path);
    QCOMPARE(in.readInteger("Position", "Top", 0), 234);
    QCOMPARE(in.readString("Options", "Mask", {}), QString::fromUtf8("Страницы HTML"));

    IniFile missing;
    QVERIFY(!missing.load(dir.filePath("none.ini")));
    QCOMPARE(missing.readInteger("Position", "Top", 234), 234);
    QVERIFY(missing.sections().isEmpty());

    IniFile reloaded;
    reloaded.writeString("Old", "x", "y");
    QVERIFY(reloaded.load(path));
    QVERIFY(!reloaded.contains("Old", "x"));
}

void TestPlatformText::iniSaveFailure() {
    QTemporaryDir dir;
    const QString blocker = dir.filePath("file");
    QVERIFY(TextFile::writeBytes(blocker, "keep"));
    IniFile ini;
    ini.writeBool("Settings", "Wizard", true);
    QString error;
    QVERIFY(!ini.save(blocker + "/Settings.ini", &error));
    QVERIFY2(error.startsWith(QString::fromUtf8("Не удалось записать файл ")), qPrintable(error));
    QVERIFY(error.contains("Settings.ini"));
    QByteArray bytes;
    QVERIFY(TextFile::readBytes(blocker, &bytes));
    QCOMPARE(bytes, QByteArray("keep"));
}

void TestPlatformText::iniRandomBytes() {
    QByteArray junk(10 * 1024 * 1024, Qt::Uninitialized);
    QRandomGenerator rng(1251);
    rng.fillRange(reinterpret_cast<quint32*>(junk.data()), junk.size() / 4);
    // Sprinkle the characters the parser reacts to.
    for (qsizetype i = 0; i < junk.size(); i += 97)
        junk[i] = "[]=\r\n"[i % 5];
    IniFile ini;
    ini.parse(junk);
    const QStringList sections = ini.sections();
    QVERIFY(!sections.isEmpty());
    for (const QString& s : sections.mid(0, 50)) {
        for (const QString& k : ini.keys(s).mid(0, 20)) {
            QVERIFY(ini.contains(s, k));
            ini.readInteger(s, k, 0);
            ini.readBool(s, k, false);
        }
    }
    // What we write from it reads back the same.
    IniFile again;
    again.parse(ini.serialize());
    QCOMPARE(again.sections().size(), sections.size());
}

// ---------------------------------------------------------------- TreeText

void TestPlatformText::treeParse_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("shape");
    QTest::addColumn<int>("errorLine"); // 0: no error

    QTest::newRow("flat") << QStringList{"a", "b"} << "a,b" << 0;
    QTest::newRow("tabs") << QStringList{"HTML", "\tHead", "\t\tTitle", "\tBody", "CSS"}
                          << "HTML(Head(Title),Body),CSS" << 0;
    QTest::newRow("blanks") << QStringList{"a", " b", "  c", " d"} << "a(b(c),d)" << 0;
    QTest::newRow("mixed blank and tab") << QStringList{"a", "\tb", " c"} << "a(b,c)" << 0;
    QTest::newRow("up several levels")
        << QStringList{"a", "\tb", "\t\tc", "\t\t\td", "e"} << "a(b(c(d))),e" << 0;
    QTest::newRow("empty lines skipped") << QStringList{"", "a", "   ", "\t", "\tb"} << "a(b)" << 0;
    QTest::newRow("text keeps inner blanks") << QStringList{"<a href>", "\tx  y "} << "<a href>(x  y )" << 0;
    QTest::newRow("jump of two levels") << QStringList{"a", "\tb", "c", "\td", "\t\t\te"} << "" << 5;
    QTest::newRow("first line indented") << QStringList{"\ta", "b"} << "" << 1;
    QTest::newRow("first after blanks indented") << QStringList{"", "  a"} << "" << 2;
    QTest::newRow("empty") << QStringList{} << "" << 0;
}

void TestPlatformText::treeParse() {
    QFETCH(QStringList, lines);
    QFETCH(QString, shape);
    QFETCH(int, errorLine);
    const TreeText::Result r = TreeText::parse(lines);
    QCOMPARE(r.ok, errorLine == 0);
    QCOMPARE(r.errorLine, errorLine);
    if (errorLine) {
        QCOMPARE(r.error, QString::fromUtf8("Неверный уровень вложенности в строке %1").arg(errorLine));
    } else {
        QVERIFY(r.error.isEmpty());
        QCOMPARE(::shape(r.roots), shape);
    }
}

void TestPlatformText::treeWriteRoundTrip() {
    const QStringList lines{"Теги", "\tТекст", "\t\t<B>", "\tТаблицы", "Скрипты"};
    const TreeText::Result r = TreeText::parse(lines);
    QVERIFY(r.ok);
    QCOMPARE(TreeText::write(r.roots), lines);
    const TreeText::Result spaced = TreeText::parse({"a", " b", "  c"});
    QCOMPARE(TreeText::write(spaced.roots), (QStringList{"a", "\tb", "\t\tc"}));
}

void TestPlatformText::treeParseFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("html.dat");
    QVERIFY(TextFile::writeBytes(path, cp1251("Форматирование\r\n\tЖирный\r\n")));
    const TreeText::Result r = TreeText::parseFile(path);
    QVERIFY(r.ok);
    QCOMPARE(shape(r.roots), QString::fromUtf8("Форматирование(Жирный)"));

    const TreeText::Result missing = TreeText::parseFile(dir.filePath("none.dat"));
    QVERIFY(!missing.ok);
    QCOMPARE(missing.error, QStringLiteral("файл не найден")); // the caller names the file
}

// ---------------------------------------------------------------- Colors

void TestPlatformText::hexColor_data() {
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("hex");
    QTest::newRow("pure blue") << int(Colors::clBlue) << "0000FF";
    QTest::newRow("red") << int(Colors::clRed) << "FF0000";
    QTest::newRow("byte order") << 0x123456 << "563412";
    QTest::newRow("medium grey") << int(Colors::clMedGray) << "A0A0A4";
    QTest::newRow("orange 33023") << 33023 << "FF8000";
    QTest::newRow("light yellow 8454143") << 8454143 << "FFFF80";
    QTest::newRow("white") << int(Colors::clWhite) << "FFFFFF";
    QTest::newRow("black") << 0 << "000000";
}

void TestPlatformText::hexColor() {
    QFETCH(int, color);
    QFETCH(QString, hex);
    QCOMPARE(Colors::hexColor(Colors::TColor(color)), hex);
    QVERIFY(!Colors::isSystemColor(color));
}

void TestPlatformText::systemColors_data() {
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("role");
    QTest::newRow("btnFace") << int(Colors::clBtnFace) << int(QPalette::Button);
    QTest::newRow("highlight") << int(Colors::clHighlight) << int(QPalette::Highlight);
    QTest::newRow("highlightText") << int(Colors::clHighlightText) << int(QPalette::HighlightedText);
    QTest::newRow("window") << int(Colors::clWindow) << int(QPalette::Base);
    QTest::newRow("windowText") << int(Colors::clWindowText) << int(QPalette::Text);
    QTest::newRow("infoBk") << int(Colors::clInfoBk) << int(QPalette::ToolTipBase);
}

void TestPlatformText::systemColors() {
    QFETCH(int, color);
    QFETCH(int, role);
    QPalette pal = QApplication::palette();
    const QColor distinct(0x12, 0x34, 0x56);
    pal.setColor(QPalette::Active, QPalette::ColorRole(role), distinct);
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(pal);
    QVERIFY(Colors::isSystemColor(color));
    QCOMPARE(Colors::toQColor(color), distinct);
    QCOMPARE(Colors::hexColor(Colors::TColor(color)), QString("123456"));
    QApplication::setPalette(saved);
}

void TestPlatformText::qcolorRoundTrip() {
    QCOMPARE(Colors::fromQColor(QColor(0, 0, 255)), Colors::clBlue);
    QCOMPARE(Colors::fromRgb(0x12, 0x34, 0x56), Colors::TColor(0x563412));
    QCOMPARE(Colors::toQColor(Colors::clFuchsia), QColor(255, 0, 255));
    QCOMPARE(Colors::hexColor(QColor(0xAB, 0xCD, 0xEF)), QString("ABCDEF"));
    for (Colors::TColor c : {Colors::clMoneyGreen, Colors::clSkyBlue, Colors::clCream})
        QCOMPARE(Colors::fromQColor(Colors::toQColor(c)), c);
}

QTEST_MAIN(TestPlatformText)
#include "tst_platform_text.moc"
