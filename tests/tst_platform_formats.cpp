// IniFile, TreeText and Colors.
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

namespace {

// Lets the tests write Cyrillic in UTF-8 source text and still feed or expect Windows-1251 bytes,
// the encoding of the files under test.
QByteArray cp1251(const char* utf8) {
    return Codec::encode1251(QString::fromUtf8(utf8));
}

// Compact picture of a tree: "a(b,c(d)),e".
QString shape(const QVector<TreeText::Node>& nodes) {
    // Builds the picture recursively: a leaf is its bare text, and a node with children puts their
    // picture in parentheses. Node a with the single child b gives "a(b)".
    QStringList parts;
    for (const auto& n : nodes)
        parts.append(n.children.isEmpty() ? n.text : n.text + "(" + shape(n.children) + ")");
    return parts.join(',');
}

} // namespace

class TestPlatformFormats : public QObject {
    Q_OBJECT

private slots:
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

// ---------------------------------------------------------------- IniFile

void TestPlatformFormats::iniRead_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected"); // "<default>" when the default comes back

    const QByteArray base = "[Settings]\r\nFont=Courier New\r\nMultiLineTempl=1\r\n";
    QTest::newRow("plain") << base << "Settings"
                           << "Font"
                           << "Courier New";
    // The file spells the key MultiLineTempl and the lookup MultilineTempl; the difference in case
    // must not matter.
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
    // [S] and [s] are one section, so c is found although it stands after [T]. The later a=9 is a
    // duplicate of a=1 in the merged section.
    QTest::newRow("duplicate section merges")
        << QByteArray("[S]\r\na=1\r\n[T]\r\nb=2\r\n[s]\r\nc=3\r\na=9\r\n") << "S"
        << "c"
        << "3";
    // Such a line is no key at all: contains() must be false for it, too.
    QTest::newRow("line without =") << QByteArray("[S]\r\nnoequals\r\nk=v\r\n") << "S"
                                    << "noequals"
                                    << "<default>";
    // Blanks around the key are dropped, but those after the equals sign belong to the value and
    // come back unchanged.
    QTest::newRow("value raw, key trimmed") << QByteArray("[S]\r\n  key  = spaced \r\n") << "S"
                                            << "key"
                                            << " spaced ";
    // The line is split at its first equals sign, so "url=a=b==" has the value "a=b==".
    QTest::newRow("value keeps later =") << QByteArray("[S]\nurl=a=b==\n") << "S"
                                         << "url"
                                         << "a=b==";
    // An empty value is still a value: it comes back as "" instead of the default, and contains()
    // is true.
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
    // Ignoring case has to work for Cyrillic as well, which means comparing decoded characters and
    // not bytes.
    QTest::newRow("1251 key case") << cp1251("[Раздел]\r\nКлюч=да\r\n") << QString::fromUtf8("РАЗДЕЛ")
                                   << QString::fromUtf8("ключ") << QString::fromUtf8("да");
    // Blanks are dropped on both sides of the brackets and also inside them.
    QTest::newRow("section name padded") << QByteArray("  [ S ]  \r\nk=v\r\n") << "S"
                                         << "k"
                                         << "v";
    // A key above the first header must not slip into the section that follows it.
    QTest::newRow("before any section") << QByteArray("k=v\r\n[S]\r\n") << "S"
                                        << "k"
                                        << "<default>";
}

void TestPlatformFormats::iniRead() {
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);
    IniFile ini;
    ini.parse(content);
    // The default doubles as a marker: getting it back means that the key is missing, so one
    // expected value checks both readString() and contains(). No row may use this text as a real
    // value.
    const QString def = "<default>";
    QCOMPARE(ini.readString(section, key, def), expected);
    QCOMPARE(ini.contains(section, key), expected != def);
}

void TestPlatformFormats::iniInteger_data() {
    QTest::addColumn<QString>("text");
    // -7 marks text that is not a number, so no valid row may have that value.
    QTest::addColumn<int>("expected"); // -7 is the default
    QTest::newRow("decimal") << "42" << 42;
    QTest::newRow("negative") << "-5" << -5;
    QTest::newRow("plus") << "+5" << 5;
    QTest::newRow("blue") << "16711680" << 16711680;
    QTest::newRow("dollar hex") << "$FF" << 255;
    QTest::newRow("dollar lower") << "$ff" << 255;
    QTest::newRow("0x hex") << "0x1F" << 31;
    QTest::newRow("0X hex") << "0X1f" << 31;
    // Hex text gives a 32-bit pattern, and the top bit makes the int negative: $8000000F becomes
    // -2147483633.
    QTest::newRow("system colour") << "$8000000F" << int(0x8000000F);
    QTest::newRow("0x top bit") << "0x80000005" << int(0x80000005);
    QTest::newRow("all ones") << "$FFFFFFFF" << -1;
    QTest::newRow("int max") << "2147483647" << 2147483647;
    QTest::newRow("int min") << "-2147483648" << int(0x80000000);
    QTest::newRow("surrounding blanks") << " 7 " << 7;
    QTest::newRow("True") << "True" << -7;
    QTest::newRow("empty") << "" << -7;
    // Decimal text must fit a signed int, so 2147483648 is refused, although the hex rows above
    // accept patterns with the top bit set.
    QTest::newRow("decimal overflow") << "2147483648" << -7;
    QTest::newRow("hex overflow") << "$1FFFFFFFF" << -7;
    // The value decides, not the number of digits: leading zeros beyond eight digits are fine,
    // while $1FFFFFFFF above needs 33 bits and fails.
    QTest::newRow("long leading zeros") << "$0000000000FF" << 255;
    QTest::newRow("dollar alone") << "$" << -7;
    QTest::newRow("0x alone") << "0x" << -7;
    QTest::newRow("trailing junk") << "12abc" << -7;
    QTest::newRow("inner blank") << "1 2" << -7;
    QTest::newRow("sign alone") << "-" << -7;
    QTest::newRow("float") << "1.5" << -7;
    // Digits of other scripts are refused, even though Unicode classes them as digits.
    QTest::newRow("arabic-indic digits") << QString::fromUtf8("١٢") << -7;
}

void TestPlatformFormats::iniInteger() {
    QFETCH(QString, text);
    QFETCH(int, expected);
    IniFile ini;
    ini.writeString("S", "k", text);
    QCOMPARE(ini.readInteger("S", "k", -7), expected);
    int v = 0;
    // The static parser must report success for exactly those texts where readInteger() did not
    // fall back to the default.
    QCOMPARE(IniFile::parseInteger(text, &v), expected != -7);
}

void TestPlatformFormats::iniBool_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("def");
    QTest::addColumn<bool>("expected");
    QTest::newRow("1") << "1" << false << true;
    QTest::newRow("0") << "0" << true << false;
    QTest::newRow("any non-zero") << "-3" << false << true;
    QTest::newRow("hex zero") << "$0" << true << false;
    // The word "True" is not understood as a boolean; the default comes back. The next row repeats
    // it with the other default to show that the word has no influence.
    QTest::newRow("True is missing") << "True" << false << false;
    QTest::newRow("True keeps true default") << "True" << true << true;
    QTest::newRow("empty") << "" << true << true;
}

void TestPlatformFormats::iniBool() {
    QFETCH(QString, text);
    QFETCH(bool, def);
    QFETCH(bool, expected);
    IniFile ini;
    // The section and key are looked up below in lower case, so each row also checks that
    // readBool() ignores case.
    ini.parse("[Visible]\r\nLinks=" + text.toLatin1() + "\r\n");
    QCOMPARE(ini.readBool("visible", "links", def), expected);
}

void TestPlatformFormats::iniWriteOrder() {
    IniFile ini;
    ini.writeInteger("Position", "Left", 262);
    ini.writeInteger("Position", "Width", 756);
    ini.writeBool("Visible", "Templates", false);
    ini.writeString("Options", "Mask", QString::fromUtf8("Страницы HTML"));
    ini.writeInteger("position", "LEFT", 10); // overwrite keeps place and first spelling
    ini.writeBool("Visible", "Links", true);
    ini.writeString("Options", "Directory", "C:\\");
    // The carriage return and the line feed each turn into a blank, hence the two blanks in "two
    // lines" below.
    ini.writeString("Options", "Bad", "two\r\nlines"); // must not become two keys
    // Sections and keys come out in the order of their first write. Links was written after Mask,
    // yet it stands under [Visible], which existed already.
    QCOMPARE(ini.serialize(), cp1251("[Position]\r\nLeft=10\r\nWidth=756\r\n"
                                     "[Visible]\r\nTemplates=0\r\nLinks=1\r\n"
                                     "[Options]\r\nMask=Страницы HTML\r\nDirectory=C:\\\r\n"
                                     "Bad=two  lines\r\n"));
    QCOMPARE(ini.sections(), (QStringList{"Position", "Visible", "Options"}));
    // The lookup ignores case, but the returned names keep the spelling of their first write.
    QCOMPARE(ini.keys("OPTIONS"), (QStringList{"Mask", "Directory", "Bad"}));
}

void TestPlatformFormats::iniUpdateKeepsOrderAndSpelling() {
    IniFile ini;
    ini.parse("[Settings]\r\nMultiLineTempl=0\r\nWizard=1\r\nWizard=0\r\n\r\nnote\r\n");
    ini.writeBool("settings", "MultilineTempl", true);
    ini.writeString("Settings", "Font", "Arial");
    // Writing is not a copy of the input: the second Wizard, the empty line and the line without
    // an equals sign are gone. MultiLineTempl keeps the file's spelling although it was written as
    // MultilineTempl, and the new key goes to the end.
    QCOMPARE(ini.serialize(), QByteArray("[Settings]\r\nMultiLineTempl=1\r\nWizard=1\r\nFont=Arial\r\n"));
}

void TestPlatformFormats::iniSaveLoad() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Window.ini");
    IniFile out;
    out.writeInteger("Position", "Top", 234);
    out.writeString("Options", "Mask", QString::fromUtf8("Страницы HTML"));
    QString error;
    QVERIFY2(out.save(path, &error), qPrintable(error));

    // The constructor with a path reads the file at once, so no separate load() is needed here.
    IniFile in(path);
    QCOMPARE(in.readInteger("Position", "Top", 0), 234);
    QCOMPARE(in.readString("Options", "Mask", {}), QString::fromUtf8("Страницы HTML"));

    IniFile missing;
    // A missing file makes load() return false but leaves the object usable: reads give their
    // defaults and there are no sections.
    QVERIFY(!missing.load(dir.filePath("none.ini")));
    QCOMPARE(missing.readInteger("Position", "Top", 234), 234);
    QVERIFY(missing.sections().isEmpty());

    IniFile reloaded;
    // Put in before the load to show that load() replaces the content and does not merge into it.
    reloaded.writeString("Old", "x", "y");
    QVERIFY(reloaded.load(path));
    QVERIFY(!reloaded.contains("Old", "x"));
}

void TestPlatformFormats::iniSaveFailure() {
    QTemporaryDir dir;
    // An ordinary file is used as if it were a folder. Nothing can be created beneath it, so the
    // save fails whatever rights the user running the test has.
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
    // The failed save must leave the file that was in its way untouched.
    QCOMPARE(bytes, QByteArray("keep"));
}

void TestPlatformFormats::iniRandomBytes() {
    QByteArray junk(10 * 1024 * 1024, Qt::Uninitialized);
    // The fixed seed gives the same bytes on every run, so that a failure can be repeated.
    QRandomGenerator rng(1251);
    // Fills the buffer word by word; its size is a multiple of four, so no byte stays
    // uninitialised. The loop below then cycles through the five characters: position 0 gets [, 97
    // gets =, 194 a line feed, 291 gets ] and 388 a carriage return.
    rng.fillRange(reinterpret_cast<quint32*>(junk.data()), junk.size() / 4);
    // Sprinkle the characters the parser reacts to.
    for (qsizetype i = 0; i < junk.size(); i += 97)
        junk[i] = "[]=\r\n"[i % 5];
    IniFile ini;
    ini.parse(junk);
    const QStringList sections = ini.sections();
    QVERIFY(!sections.isEmpty());
    // Noise of this size can give a great many sections, so the checks are limited to the first 50
    // and to 20 keys in each.
    for (const QString& s : sections.mid(0, 50)) {
        for (const QString& k : ini.keys(s).mid(0, 20)) {
            QVERIFY(ini.contains(s, k));
            // The results are ignored here: the point is that odd values do not upset the number
            // parser.
            ini.readInteger(s, k, 0);
            ini.readBool(s, k, false);
        }
    }
    // What we write from it reads back the same.
    IniFile again;
    again.parse(ini.serialize());
    // Compares the number of sections, not their content.
    QCOMPARE(again.sections().size(), sections.size());
}

// ---------------------------------------------------------------- TreeText

void TestPlatformFormats::treeParse_data() {
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("shape");
    // Counted from 1. Zero means that the row must parse without error.
    QTest::addColumn<int>("errorLine"); // 0: no error

    QTest::newRow("flat") << QStringList{"a", "b"} << "a,b" << 0;
    QTest::newRow("tabs") << QStringList{"HTML", "\tHead", "\t\tTitle", "\tBody", "CSS"}
                          << "HTML(Head(Title),Body),CSS" << 0;
    // One blank is one level, just like one tab; the next row mixes both within a tree.
    QTest::newRow("blanks") << QStringList{"a", " b", "  c", " d"} << "a(b(c),d)" << 0;
    QTest::newRow("mixed blank and tab") << QStringList{"a", "\tb", " c"} << "a(b,c)" << 0;
    QTest::newRow("up several levels")
        << QStringList{"a", "\tb", "\t\tc", "\t\t\td", "e"} << "a(b(c(d))),e" << 0;
    // Lines of nothing but blanks or tabs are skipped whatever their depth, so the lone tab does
    // not count as a child of a.
    QTest::newRow("empty lines skipped") << QStringList{"", "a", "   ", "\t", "\tb"} << "a(b)" << 0;
    // Only the indentation is cut off: the blanks inside and at the end of "x  y " stay.
    QTest::newRow("text keeps inner blanks") << QStringList{"<a href>", "\tx  y "} << "<a href>(x  y )" << 0;
    QTest::newRow("jump of two levels") << QStringList{"a", "\tb", "c", "\td", "\t\t\te"} << "" << 5;
    QTest::newRow("first line indented") << QStringList{"\ta", "b"} << "" << 1;
    QTest::newRow("first after blanks indented") << QStringList{"", "  a"} << "" << 2;
    QTest::newRow("empty") << QStringList{} << "" << 0;
}

void TestPlatformFormats::treeParse() {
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
        // The leading :: is needed because QFETCH has declared a local variable called shape that
        // hides the function.
        QCOMPARE(::shape(r.roots), shape);
    }
}

void TestPlatformFormats::treeWriteRoundTrip() {
    const QStringList lines{"Теги", "\tТекст", "\t\t<B>", "\tТаблицы", "Скрипты"};
    const TreeText::Result r = TreeText::parse(lines);
    QVERIFY(r.ok);
    QCOMPARE(TreeText::write(r.roots), lines);
    const TreeText::Result spaced = TreeText::parse({"a", " b", "  c"});
    // The writer indents with tabs whatever the input used, so a tree read with blanks does not
    // come back identical, unlike the one above.
    QCOMPARE(TreeText::write(spaced.roots), (QStringList{"a", "\tb", "\t\tc"}));
}

void TestPlatformFormats::treeParseFile() {
    QTemporaryDir dir;
    const QString path = dir.filePath("html.dat");
    // The bytes are Windows-1251 with CRLF line ends, so parseFile() has to decode the text and
    // cut the line ends before it counts levels.
    QVERIFY(TextFile::writeBytes(path, cp1251("Форматирование\r\n\tЖирный\r\n")));
    const TreeText::Result r = TreeText::parseFile(path);
    QVERIFY(r.ok);
    QCOMPARE(shape(r.roots), QString::fromUtf8("Форматирование(Жирный)"));

    const TreeText::Result missing = TreeText::parseFile(dir.filePath("none.dat"));
    QVERIFY(!missing.ok);
    QCOMPARE(missing.error, QStringLiteral("файл не найден")); // the caller names the file
}

// ---------------------------------------------------------------- Colors

void TestPlatformFormats::hexColor_data() {
    QTest::addColumn<int>("color");
    QTest::addColumn<QString>("hex");
    QTest::newRow("pure blue") << int(Colors::clBlue) << "0000FF";
    QTest::newRow("red") << int(Colors::clRed) << "FF0000";
    // Red is in the lowest byte of the number but comes first in the hex text: 0x123456 has red
    // 56, green 34 and blue 12, which gives 563412.
    QTest::newRow("byte order") << 0x123456 << "563412";
    QTest::newRow("medium grey") << int(Colors::clMedGray) << "A0A0A4";
    // 33023 is 0x0080FF: red FF, green 80, blue 00, hence FF8000.
    QTest::newRow("orange 33023") << 33023 << "FF8000";
    QTest::newRow("light yellow 8454143") << 8454143 << "FFFF80";
    QTest::newRow("white") << int(Colors::clWhite) << "FFFFFF";
    QTest::newRow("black") << 0 << "000000";
}

void TestPlatformFormats::hexColor() {
    QFETCH(int, color);
    QFETCH(QString, hex);
    QCOMPARE(Colors::hexColor(Colors::TColor(color)), hex);
    QVERIFY(!Colors::isSystemColor(color));
}

void TestPlatformFormats::systemColors_data() {
    QTest::addColumn<int>("color");
    QTest::addColumn<int>("role");
    QTest::newRow("btnFace") << int(Colors::clBtnFace) << int(QPalette::Button);
    QTest::newRow("highlight") << int(Colors::clHighlight) << int(QPalette::Highlight);
    QTest::newRow("highlightText") << int(Colors::clHighlightText) << int(QPalette::HighlightedText);
    // The window colour is matched with Base, the background of text fields, and not with the
    // palette's Window role; the text colour in the next row goes with Text in the same way.
    QTest::newRow("window") << int(Colors::clWindow) << int(QPalette::Base);
    QTest::newRow("windowText") << int(Colors::clWindowText) << int(QPalette::Text);
    QTest::newRow("infoBk") << int(Colors::clInfoBk) << int(QPalette::ToolTipBase);
}

void TestPlatformFormats::systemColors() {
    QFETCH(int, color);
    QFETCH(int, role);
    QPalette pal = QApplication::palette();
    // Three different bytes, so that a swap of red and blue cannot go unnoticed.
    const QColor distinct(0x12, 0x34, 0x56);
    // Sets the colour in the Active group alone, so the lookup must read that group.
    pal.setColor(QPalette::Active, QPalette::ColorRole(role), distinct);
    // Taken before the change, since the palette belongs to the whole application and later rows
    // start from it.
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(pal);
    QVERIFY(Colors::isSystemColor(color));
    QCOMPARE(Colors::toQColor(color), distinct);
    // A system colour is first resolved through the palette and then written as red, green, blue,
    // so the text shows the bytes in the order given above.
    QCOMPARE(Colors::hexColor(Colors::TColor(color)), QString("123456"));
    QApplication::setPalette(saved);
}

void TestPlatformFormats::qcolorRoundTrip() {
    QCOMPARE(Colors::fromQColor(QColor(0, 0, 255)), Colors::clBlue);
    // The counterpart to the "byte order" row: red 0x12 lands in the lowest byte, giving 0x563412.
    QCOMPARE(Colors::fromRgb(0x12, 0x34, 0x56), Colors::TColor(0x563412));
    QCOMPARE(Colors::toQColor(Colors::clFuchsia), QColor(255, 0, 255));
    QCOMPARE(Colors::hexColor(QColor(0xAB, 0xCD, 0xEF)), QString("ABCDEF"));
    // Converting there and back must give the same number, which would fail if either direction
    // swapped the bytes alone.
    for (Colors::TColor c : {Colors::clMoneyGreen, Colors::clSkyBlue, Colors::clCream})
        QCOMPARE(Colors::fromQColor(Colors::toQColor(c)), c);
}

// QApplication is needed here because the system colours are read from its palette.
QTEST_MAIN(TestPlatformFormats)
#include "tst_platform_formats.moc"
