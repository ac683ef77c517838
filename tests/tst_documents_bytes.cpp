// Documents keep their bytes through the real program: a file opened, then saved over itself and
// saved under another name, is the same bytes, whatever its encoding, line ends and odd bytes.
#include "tst_documents_fixture.h"

#include "platform/Codec.h"

using namespace DocumentsTest;

namespace {

QByteArray utf8(const char* text) {
    return QByteArray(text);
}
// With the NUL bytes inside.
template <size_t N> QByteArray raw(const char (&text)[N]) {
    // N counts the literal's closing NUL, so N - 1 drops only that one: "a\0b" has N = 4 and gives
    // 3 bytes. The utf8 helper would stop at the first NUL.
    return QByteArray(text, N - 1);
}
QByteArray cp1251(const QString& text) {
    return Codec::encode1251(text);
}

} // namespace

// Each row runs in a fresh application. The message list must be empty after the open and after
// both saves, so a warning shown on the way fails the row even when the bytes match.
class TestDocumentsBytes : public QObject, public DocumentsFixture {
    Q_OBJECT

private slots:
    // A window that closes as one row's application goes away must not make the shared
    // QApplication quit while rows remain.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void openAndSaveKeepsBytes_data();
    void openAndSaveKeepsBytes();
};

void TestDocumentsBytes::openAndSaveKeepsBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    const QString u8 = QStringLiteral("UTF-8"), bom = QStringLiteral("UTF-8 (с меткой BOM)"),
                  cp = QStringLiteral("Windows-1251");
    QTest::newRow("utf8 without BOM") << utf8("<p>Привет, мир</p>\r\n<p>ёЁ €</p>\r\n") << u8;
    QTest::newRow("utf8 with BOM") << utf8("\xEF\xBB\xBF<p>Привет</p>\r\n") << bom;
    // One mark is reported as the BOM, and the second has to come back from the save as page
    // content.
    QTest::newRow("two BOMs") << utf8("\xEF\xBB\xBF\xEF\xBB\xBF<p>Привет</p>\r\n") << bom;
    QTest::newRow("two BOMs, ASCII after") << utf8("\xEF\xBB\xBF\xEF\xBB\xBFx\n") << bom;
    QTest::newRow("BOM only") << utf8("\xEF\xBB\xBF") << bom;
    // The bytes after the mark are not valid UTF-8 (CF is followed by F0, which is no continuation
    // byte), so the whole file is expected as Windows-1251, with the mark kept as ordinary
    // characters.
    QTest::newRow("BOM before 1251 bytes")
        << QByteArray("\xEF\xBB\xBF") + cp1251(QStringLiteral("Привет\r\n")) << cp;
    QTest::newRow("windows-1251") << cp1251(QStringLiteral("<P>Привет, Ёжик</P>\r\n<P>№ «»</P>\r\n")) << cp;
    QTest::newRow("CR") << cp1251(QStringLiteral("один\rдва\rтри\r")) << cp;
    QTest::newRow("LF") << utf8("один\nдва\nтри\n") << u8;
    QTest::newRow("CR LF") << utf8("один\r\nдва\r\nтри\r\n") << u8;
    QTest::newRow("mixed line ends") << utf8("один\nдва\r\nтри\rчетыре\n\r\n") << u8;
    QTest::newRow("mixed line ends, 1251") << QByteArray("a\nb\r\nc\rd\r\r\n") << cp;
    QTest::newRow("no final break") << utf8("<html>\r\n<p>Да</p>\r\n</html>") << u8;
    QTest::newRow("CR at the end only") << QByteArray("<html>\r\n</html>\r") << cp;
    QTest::newRow("NUL bytes, 1251") << raw("<p>first\0line</p>\r\n<p>second\0line</p>\r\n") << cp;
    QTest::newRow("NUL bytes, UTF-8") << raw("<p>Привет\0мир</p>\n") << u8;
    QTest::newRow("all 256 values") << allBytes() << cp;
    // Gives 512 bytes, FF FF FE FE down to 00 00, so each value also stands next to itself, CR and
    // LF included.
    QTest::newRow("all 256 values, twice in reverse") << [] {
        QByteArray b;
        for (int i = 255; i >= 0; --i)
            b.append(char(i)).append(char(i));
        return b;
    }() << cp;
    // The bad parts are a byte UTF-8 never uses, a lead byte without its continuation, an overlong
    // slash, an encoded surrogate and a value above U+10FFFF. The valid Cyrillic around them does
    // not make the file UTF-8.
    QTest::newRow("invalid UTF-8 among Cyrillic")
        << utf8("Привет ") + QByteArray("\xFF\xD0 \xC0\xAF \xED\xA0\x80 \xF4\x90\x80\x80 ") + utf8("мир\r\n")
        << cp;
    // D0 opens a two-byte sequence that the end of the file cuts off, and that alone makes the
    // whole file Windows-1251.
    QTest::newRow("truncated UTF-8 at the end") << utf8("Привет\r\n") + QByteArray("\xD0") << cp;
    QTest::newRow("empty") << QByteArray() << cp;
}

void TestDocumentsBytes::openAndSaveKeepsBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    start();
    const QString path = write(QStringLiteral("page.html"), bytes);
    h->dialogs().answerOpenFile(path);
    QVERIFY(h->trigger(QStringLiteral("open1")));
    QCOMPARE(h->dialogs().messages(), QStringList());
    QCOMPARE(h->wb().currentFileName(), path);
    QCOMPARE(DocumentFile::encodingName(Documents::of(h->wb())->format()), encoding);
    QVERIFY(!h->editor().isModified());
    // Over the file it came from, after the old bytes are gone.
    QVERIFY(QFile::remove(path));
    QVERIFY(h->run(QStringLiteral("save1Click")));
    QCOMPARE(h->dialogs().messages(), QStringList());
    QCOMPARE(h->readFile(QStringLiteral("page.html")), bytes);
    // Then under another name: the format the save left is still the one read.
    h->dialogs().answerSaveFile(h->path(QStringLiteral("copy.html")));
    QVERIFY(h->trigger(QStringLiteral("saveas1")));
    QCOMPARE(h->readFile(QStringLiteral("copy.html")), bytes);
    QCOMPARE(h->dialogs().messages(), QStringList());
}

QTEST_MAIN(TestDocumentsBytes)
#include "tst_documents_bytes.moc"
