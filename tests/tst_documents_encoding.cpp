// The document's encoding and line ends: the status-bar panel, conversion, reading the file again
// in another encoding, UTF-16 pages kept byte for byte, and the META charset notice.
#include "tst_documents_fixture.h"

#include "platform/Codec.h"

#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

using namespace DocumentsTest;
using E = Codec::Encoding;

namespace {

QByteArray utf16(const QString& text, E e, bool bom) {
    return Codec::encodeAs(text, e, bom);
}

// Markup enough for the zero bytes of UTF-16 without a BOM to leave no doubt.
const QString kPage = QStringLiteral("<html>\r\n<p>Привет, мир! Ёж</p>\r\n<p>😀 ok</p>\r\n</html>\r\n");

} // namespace

// Most tests here open a file through the scripted dialog, then compare three views of the
// document: the text of the status-bar panel, the editor's text and the bytes that a save writes.
// The expected bytes come from Codec, so a row states the text and the encoding and not a byte
// list.
class TestDocumentsEncoding : public QObject, public DocumentsFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void panelShowsEncodingAndLineEnds_data();
    void panelShowsEncodingAndLineEnds();
    void utf16KeepsItsBytes_data();
    void utf16KeepsItsBytes();
    void utf16LookalikesStayRefused_data();
    void utf16LookalikesStayRefused();
    void conversionRoundTrips_data();
    void conversionRoundTrips();
    void conversionTo1251NamesTheLostCharacter_data();
    void conversionTo1251NamesTheLostCharacter();
    void reopenInAnotherEncoding_data();
    void reopenInAnotherEncoding();
    void reopenRefusesWhatItCannotKeep();
    void metaCharsetNotice_data();
    void metaCharsetNotice();

private:
    // Looked up by name on each call, so no pointer is kept to a widget of an application that
    // tearDown has already destroyed.
    QToolButton* panel() { return h->find<QToolButton>(QStringLiteral("StatusPanelEncoding")); }
    // The answer has to be queued before the action runs, because the open asks for the file name
    // while it is being handled. A QVERIFY that fails in here leaves only this helper; the test is
    // marked as failed but its next lines still run.
    void open(const QString& path) {
        h->dialogs().answerOpenFile(path);
        QVERIFY(h->trigger(QStringLiteral("open1")));
    }
    // Saves over the document's own file after the old bytes are gone, and reads what came.
    QByteArray saveAndRead() {
        QFile::remove(h->wb().currentFileName());
        // A save that fails comes back as a marker text, so the caller's QCOMPARE shows "not
        // saved" as the actual value and the row fails with a readable reason. The text "missing"
        // does the same for a file that cannot be opened afterwards.
        if (!h->run(QStringLiteral("save1Click"))) return "not saved";
        QFile f(h->wb().currentFileName());
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("missing");
    }
};

void TestDocumentsEncoding::panelShowsEncodingAndLineEnds_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("panelText");
    // Empty bytes mean that no file is opened, so this row checks what the panel shows for the
    // page the application starts with.
    QTest::newRow("new page") << QByteArray() << "Windows-1251, CR LF";
    QTest::newRow("windows-1251") << Codec::encode1251(QStringLiteral("Привет\r\n")) << "Windows-1251, CR LF";
    // Pure ASCII reads the same in UTF-8 and Windows-1251, and such a file is expected to count as
    // Windows-1251. Its line ends are still taken from the file.
    QTest::newRow("ASCII, LF") << QByteArray("<p>a</p>\n") << "Windows-1251, LF";
    QTest::newRow("UTF-8") << QByteArray("Привет\r\n") << "UTF-8, CR LF";
    QTest::newRow("UTF-8, LF") << QByteArray("Привет\nмир\n") << "UTF-8, LF";
    QTest::newRow("UTF-8 BOM") << QByteArray("\xEF\xBB\xBFПривет\r\n") << "UTF-8 BOM, CR LF";
    // Little-endian UTF-16 has the same panel name with and without a BOM, as this row and the
    // next show, while big-endian adds BE. For UTF-8 the panel does tell the BOM.
    QTest::newRow("UTF-16 LE BOM") << utf16(kPage, E::Utf16LE, true) << "UTF-16, CR LF";
    QTest::newRow("UTF-16 LE, LF") << utf16(QString(kPage).remove(QLatin1Char('\r')), E::Utf16LE, false)
                                   << "UTF-16, LF";
    QTest::newRow("UTF-16 BE BOM") << utf16(kPage, E::Utf16BE, true) << "UTF-16 BE, CR LF";
}

void TestDocumentsEncoding::panelShowsEncodingAndLineEnds() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, panelText);
    start();
    QVERIFY(panel());
    // After the design's six panels.
    auto* bar = h->find<QStatusBar>(QStringLiteral("StatusBar1"));
    QVERIFY(panel()->parentWidget() == bar);
    QVERIFY(panel()->x() >= h->widget(QStringLiteral("StatusPanel5"))->x());
    // The row with empty bytes skips the open, and the checks below then see the untouched start
    // page.
    if (!bytes.isEmpty()) open(write(QStringLiteral("page.html"), bytes));
    QCOMPARE(h->dialogs().messages(), QStringList());
    QCOMPARE(panel()->text(), panelText);
    if (!bytes.isEmpty()) {
        // Back to a new page: the panel follows.
        QVERIFY(h->trigger(QStringLiteral("new1")));
        QCOMPARE(panel()->text(), QStringLiteral("Windows-1251, CR LF"));
    }
}

void TestDocumentsEncoding::utf16KeepsItsBytes_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    const QString lf = QString(kPage).remove(QLatin1Char('\r'));
    // Holds LF, CR LF, a lone CR and LF again, with no break after the last line, so a save that
    // made the line ends uniform would change the bytes.
    const QString mixed = QStringLiteral("<html>\n<p>Один</p>\r\n<p>два</p>\r<p>три</p>\n</html>");
    QTest::newRow("LE, BOM, CR LF") << utf16(kPage, E::Utf16LE, true) << "UTF-16 LE (с меткой BOM)";
    QTest::newRow("BE, BOM, CR LF") << utf16(kPage, E::Utf16BE, true) << "UTF-16 BE (с меткой BOM)";
    QTest::newRow("LE, no BOM, CR LF") << utf16(kPage, E::Utf16LE, false) << "UTF-16 LE";
    QTest::newRow("BE, no BOM, LF") << utf16(lf, E::Utf16BE, false) << "UTF-16 BE";
    QTest::newRow("LE, BOM, mixed, no final break")
        << utf16(mixed, E::Utf16LE, true) << "UTF-16 LE (с меткой BOM)";
    QTest::newRow("BE, no BOM, mixed") << utf16(mixed, E::Utf16BE, false) << "UTF-16 BE";
    // The file is two bytes long and its text is empty, but the byte order and the BOM must
    // outlive that. After the edit in the test the saved file has to be FF FE 16 04, the mark and
    // one Ж.
    QTest::newRow("BOM only") << QByteArray("\xFF\xFE") << "UTF-16 LE (с меткой BOM)";
    // With a BOM the encoding is certain, so a NUL character is accepted as text. The row of NUL
    // characters without a BOM in the lookalike test is refused.
    QTest::newRow("BOM, NUL characters")
        << utf16(QStringLiteral("<p>a") + QChar(0) + QStringLiteral("б</p>\n"), E::Utf16LE, true)
        << "UTF-16 LE (с меткой BOM)";
    // Every high byte here is 04 and there is no zero byte to hint at UTF-16, so the BOM is what
    // decides.
    QTest::newRow("BOM, all Cyrillic")
        << utf16(QStringLiteral("Привет"), E::Utf16BE, true) << "UTF-16 BE (с меткой BOM)";
}

void TestDocumentsEncoding::utf16KeepsItsBytes() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    start();
    const QString path = write(QStringLiteral("page.html"), bytes);
    open(path);
    QCOMPARE(h->dialogs().messages(), QStringList());
    QCOMPARE(DocumentFile::encodingName(Documents::of(h->wb())->format()), encoding);
    const Codec::Encoding e = Documents::of(h->wb())->format().encoding;
    const bool bom = Documents::of(h->wb())->format().bom;
    // The mark is not part of the text, so its two bytes are cut off before decoding. Without a
    // BOM nothing is cut, and a first character lost by the open would show up here.
    QCOMPARE(h->editor().text(), Codec::decodeAs(QByteArrayView(bytes).sliced(bom ? 2 : 0), e));
    QCOMPARE(saveAndRead(), bytes);
    // An edit saves in the same encoding, byte order and BOM.
    h->editor().setCaret(0, 0);
    h->editor().replaceSelection(QStringLiteral("Ж"));
    // Taken before the save, so the expected bytes are built from the text as edited, line ends
    // included, and not from anything the save may have changed.
    const QString edited = h->editor().text();
    QCOMPARE(saveAndRead(), utf16(edited, e, bom));
    QCOMPARE(h->dialogs().messages(), QStringList());
}

void TestDocumentsEncoding::utf16LookalikesStayRefused_data() {
    QTest::addColumn<QByteArray>("bytes");
    QByteArray both = utf16(kPage, E::Utf16LE, false);
    // In little-endian order an even index is a low byte, so a step of 8 clears the low byte of
    // every fourth character. The first one, "<", goes from 3C 00 to 00 00, while the markup's
    // high bytes stay zero.
    for (qsizetype i = 0; i < both.size(); i += 8)
        both[i] = '\0'; // zeros on both sides of the pairs: binary data, not text
    QTest::newRow("zeros on both sides") << both;
    QTest::newRow("NUL characters") << utf16(kPage + QString(8, QChar(0)), E::Utf16LE, false);
    // D800 is the first half of a surrogate pair, and "<" follows in place of the second half. The
    // BOM does not help: text that is not well-formed UTF-16 is expected to be refused.
    QByteArray lone = utf16(QStringLiteral("<p>") + QChar(0xD800) + QStringLiteral("</p>"), E::Utf16LE, true);
    QTest::newRow("BOM, lone surrogate") << lone;
}

void TestDocumentsEncoding::utf16LookalikesStayRefused() {
    QFETCH(QByteArray, bytes);
    start();
    open(write(QStringLiteral("page.bin"), bytes));
    // A refusal is one message and nothing more: the start page stays in the editor, and no part
    // of the file's content is shown.
    QCOMPARE(h->dialogs().messages().size(), 1);
    QVERIFY(h->dialogs().messages().first().contains(QStringLiteral("двоичные данные")));
    QCOMPARE(h->text(), defaultPageText());
}

void TestDocumentsEncoding::conversionRoundTrips_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("converted");
    QTest::addColumn<QString>("panelText");
    // The action that undoes the first conversion. It runs after the converted file has been
    // opened afresh, so it must give the first bytes from the file alone, without the editor's
    // undo.
    QTest::addColumn<QString>("back");
    // Each character here exists in Windows-1251, so no row makes the conversion ask about lost
    // characters.
    const QString text = QStringLiteral("<p>Привет, Ёж</p>\r\n<p>два</p>\r\n");
    const QString lf = QString(text).remove(QLatin1Char('\r'));
    QTest::newRow("1251 to UTF-8") << Codec::encode1251(text) << "EncodingToUtf8" << text.toUtf8()
                                   << "UTF-8, CR LF"
                                   << "EncodingTo1251";
    QTest::newRow("UTF-8 to UTF-8 BOM") << text.toUtf8() << "EncodingToUtf8Bom"
                                        << QByteArray("\xEF\xBB\xBF") + text.toUtf8() << "UTF-8 BOM, CR LF"
                                        << "EncodingToUtf8";
    // The plain UTF-16 action writes little-endian with a BOM. The next row relies on the same
    // choice when it goes back to its first bytes.
    QTest::newRow("UTF-8 to UTF-16") << text.toUtf8() << "EncodingToUtf16" << utf16(text, E::Utf16LE, true)
                                     << "UTF-16, CR LF"
                                     << "EncodingToUtf8";
    QTest::newRow("UTF-16 to 1251") << utf16(text, E::Utf16LE, true) << "EncodingTo1251"
                                    << Codec::encode1251(text) << "Windows-1251, CR LF"
                                    << "EncodingToUtf16";
    // Changing the line ends leaves the encoding alone, and the Windows-1251 row below checks the
    // same in the other direction.
    QTest::newRow("CR LF to LF") << text.toUtf8() << "LineEndsLf" << lf.toUtf8() << "UTF-8, LF"
                                 << "LineEndsCrLf";
    QTest::newRow("LF to CR LF, 1251")
        << Codec::encode1251(lf) << "LineEndsCrLf" << Codec::encode1251(text) << "Windows-1251, CR LF"
        << "LineEndsLf";
}

void TestDocumentsEncoding::conversionRoundTrips() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, action);
    QFETCH(QByteArray, converted);
    QFETCH(QString, panelText);
    QFETCH(QString, back);
    start();
    const QString path = write(QStringLiteral("page.html"), bytes);
    open(path);
    // Lines count from 0, so the caret goes to the second line; at the start of the text, a caret
    // reset by the conversion could not be told from one that stayed.
    h->editor().setCaret(1, 2);
    QVERIFY(h->trigger(action));
    QCOMPARE(panel()->text(), panelText);
    // The file is the old form until the save, and the caret stays.
    QVERIFY(h->editor().isModified());
    // A conversion changes only the document in memory. The file gets the new bytes from the save
    // below.
    QCOMPARE(h->readFile(QStringLiteral("page.html")), bytes);
    QCOMPARE(h->editor().caretLine(), 1);
    QCOMPARE(saveAndRead(), converted);
    // Read again as a file, the new form is what the open finds.
    QVERIFY(h->trigger(QStringLiteral("new1")));
    open(path);
    // The panel text must be the same as right after the conversion, which shows that the saved
    // bytes alone are enough to recognise the new form.
    QCOMPARE(panel()->text(), panelText);
    QVERIFY(h->trigger(back));
    QCOMPARE(saveAndRead(), bytes);
    QCOMPARE(h->dialogs().messages(), QStringList());
}

void TestDocumentsEncoding::conversionTo1251NamesTheLostCharacter_data() {
    QTest::addColumn<int>("answer");
    // The answer travels through the table as an int and is cast back to Dialogs::Answer in the
    // test.
    QTest::newRow("yes") << int(Dialogs::Yes);
    QTest::newRow("no") << int(Dialogs::No);
}

void TestDocumentsEncoding::conversionTo1251NamesTheLostCharacter() {
    QFETCH(int, answer);
    start();
    // Three characters have no place in Windows-1251, all on the second line. The question must
    // name the first of them, with lines counted from 1: «✓» (строка 2).
    const QString text = QStringLiteral("<p>Привет</p>\r\n<p>✓ и 😀 и ✓</p>\r\n");
    const QString path = write(QStringLiteral("page.html"), text.toUtf8());
    open(path);
    h->dialogs().answerAsk(Dialogs::Answer(answer));
    // The action reports true for both answers, so its result does not tell whether the text was
    // converted.
    QCOMPARE(h->trigger(QStringLiteral("EncodingTo1251")), true);
    const auto asked = h->dialogs().asked(QStringLiteral("ask"));
    QCOMPARE(asked.size(), 1);
    QVERIFY2(asked[0].text.contains(QStringLiteral("«✓» (строка 2)")), qPrintable(asked[0].text));
    QVERIFY(asked[0].text.contains(QStringLiteral("Windows-1251")));
    // After a refusal the document is as it was: same encoding, same text, and not marked as
    // modified.
    if (answer == Dialogs::No) {
        QCOMPARE(panel()->text(), QStringLiteral("UTF-8, CR LF"));
        QCOMPARE(h->editor().text(), text);
        QVERIFY(!h->editor().isModified());
        return;
    }
    QCOMPARE(panel()->text(), QStringLiteral("Windows-1251, CR LF"));
    // One question mark stands for each lost character. The emoji takes two UTF-16 units but still
    // becomes a single mark, so ✓, 😀 and ✓ give three.
    const QString kept = QStringLiteral("<p>Привет</p>\r\n<p>? и ? и ?</p>\r\n");
    QCOMPARE(h->editor().text(), kept);
    QCOMPARE(saveAndRead(), Codec::encode1251(kept));
    QCOMPARE(h->dialogs().messages(), QStringList()); // written as asked, not switched to UTF-8
    // One undo step brings the characters back.
    h->editor().undo();
    QCOMPARE(h->editor().text(), text);
}

void TestDocumentsEncoding::reopenInAnotherEncoding_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("panelText");
    const QString ru = QStringLiteral("<p>Привет, Ёжик!</p>\r\n");
    auto bytesOf = [](const QString& t, E e) { return Codec::encodeAs(t, e); };
    QTest::newRow("KOI8-R") << "ReopenKoi8r" << bytesOf(ru, E::Koi8R) << ru << "KOI8-R, CR LF";
    QTest::newRow("CP866") << "ReopenCp866" << bytesOf(ru, E::Cp866) << ru << "CP866, CR LF";
    QTest::newRow("ISO-8859-5") << "ReopenIso88595" << bytesOf(ru, E::Iso88595) << ru << "ISO-8859-5, CR LF";
    // The accented é and the œ are not in Windows-1251, so this text comes back only through the
    // Western table. The euro sign and œ also tell Windows-1252 from Latin-1.
    const QString fr = QStringLiteral("<p>Café, œuvre € «»</p>\n");
    QTest::newRow("Windows-1252") << "ReopenCp1252" << bytesOf(fr, E::Windows1252) << fr
                                  << "Windows-1252, LF";
    // Cyrillic only: no zero bytes, so the open took it for Windows-1251.
    QTest::newRow("UTF-16 without BOM")
        << "ReopenUtf16" << utf16(QStringLiteral("Привет"), E::Utf16LE, false) << "Привет"
        << "UTF-16, CR LF";
    // The file is read as Windows-1251 by the open already. Choosing the same encoding again must
    // still go back to the file and drop the edit.
    QTest::newRow("back to 1251") << "Reopen1251" << Codec::encode1251(ru) << ru << "Windows-1251, CR LF";
}

void TestDocumentsEncoding::reopenInAnotherEncoding() {
    QFETCH(QString, action);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QFETCH(QString, panelText);
    start();
    const QString path = write(QStringLiteral("page.html"), bytes);
    open(path);
    modify(); // the save prompt comes first
    // Queued before the action. No lets the edit go, so the text compared below must come from the
    // file, without the inserted x.
    h->dialogs().answerAsk(Dialogs::No);
    QVERIFY(h->trigger(action));
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 1);
    QCOMPARE(h->editor().text(), text);
    QCOMPARE(panel()->text(), panelText);
    QVERIFY(!h->editor().isModified());
    QCOMPARE(h->wb().currentFileName(), path);
    // Saved without a change, the file must equal the first bytes, so the encoding chosen by hand
    // has to be the one the save uses.
    QCOMPARE(saveAndRead(), bytes);
    h->editor().setCaret(0, 0);
    h->editor().replaceSelection(QStringLiteral("x"));
    // Read after the second opening, so the expected bytes follow the encoding picked in the menu
    // and not the one the open had guessed.
    const DocumentFormat f = Documents::of(h->wb())->format();
    QCOMPARE(saveAndRead(), Codec::encodeAs(h->editor().text(), f.encoding, f.bom));
    QCOMPARE(h->dialogs().messages(), QStringList());
}

void TestDocumentsEncoding::reopenRefusesWhatItCannotKeep() {
    start();
    // An odd number of bytes has no UTF-16 reading that keeps them all.
    const QByteArray bytes = utf16(QStringLiteral("Привет"), E::Utf16LE, false) + "x";
    const QString path = write(QStringLiteral("page.html"), bytes);
    // The file has 13 bytes, 6 characters of 2 bytes and the x. All of them are below 0x80, so the
    // open takes it for Windows-1251.
    open(path);
    const QString before = h->editor().text();
    QVERIFY(h->trigger(QStringLiteral("ReopenUtf16")));
    // The refusal is one message, and the text and the panel below keep the earlier reading.
    QCOMPARE(h->dialogs().messages().size(), 1);
    QVERIFY(h->dialogs().messages().first().contains(QStringLiteral("без потерь")));
    QCOMPARE(h->editor().text(), before);
    QCOMPARE(panel()->text(), QStringLiteral("Windows-1251, CR LF"));
    // A new page has no file to read again.
    QVERIFY(h->trigger(QStringLiteral("new1")));
    auto* menu = h->find<QMenu>(QStringLiteral("EncodingMenu"));
    QVERIFY(menu);
    // The test does not pop the menu up, so it sends the signal by hand and then looks at the
    // submenu's state.
    emit menu->aboutToShow();
    QVERIFY(!h->find<QMenu>(QStringLiteral("ReopenMenu"))->isEnabled());
}

void TestDocumentsEncoding::metaCharsetNotice_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("notice"); // empty: none
    // The Cyrillic body is what settles how the page is read; %1 takes the attributes of the META
    // tag.
    const QString head = QStringLiteral("<html><head><meta %1></head><body>Привет</body></html>\r\n");
    auto page = [&](const char* meta) { return head.arg(QString::fromLatin1(meta)); };
    QTest::newRow("1251 read, UTF-8 declared") << Codec::encode1251(page("charset=\"utf-8\""))
                                               << "Страница page.html объявляет кодировку utf-8 (META "
                                                  "charset), но прочитана в кодировке Windows-1251.";
    QTest::newRow("UTF-8 read, 1251 declared by http-equiv")
        << page("http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1251\"").toUtf8()
        << "Страница page.html объявляет кодировку windows-1251 (META charset), но прочитана в кодировке "
           "UTF-8.";
    // The label is another name for windows-1251, so the names have to be compared as encodings
    // and not as text.
    QTest::newRow("agreeing, an alias") << Codec::encode1251(page("charset=cp1251")) << "";
    QTest::newRow("agreeing UTF-8") << page("CHARSET=UTF-8").toUtf8() << "";
    // The page is read as Windows-1251 but holds only ASCII, which is the same bytes in UTF-8, so
    // the declaration contradicts nothing.
    QTest::newRow("ASCII with UTF-8 declared")
        << QByteArray("<html><head><meta charset=\"utf-8\"></head><body>Hi</body></html>\r\n") << "";
    // A label that is not recognised cannot be compared with the encoding in use, so it gives no
    // notice.
    QTest::newRow("unknown label") << Codec::encode1251(page("charset=x-mac-cyrillic")) << "";
    QTest::newRow("no declaration") << Codec::encode1251(page("name=\"author\" content=\"Я\"")) << "";
}

void TestDocumentsEncoding::metaCharsetNotice() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, notice);
    start();
    // The list may already hold lines from the start, so only those added by the open are
    // compared.
    const QStringList before = h->errors();
    open(write(QStringLiteral("page.html"), bytes));
    // The notice goes to the error list and must not stop the user with a dialog.
    QCOMPARE(h->dialogs().messages(), QStringList());
    const QStringList added = h->errors().mid(before.size());
    QCOMPARE(added, notice.isEmpty() ? QStringList() : QStringList{notice});
}

QTEST_MAIN(TestDocumentsEncoding)
#include "tst_documents_encoding.moc"
