// The editor's fast case-insensitive search finds what the component's own search finds, from
// every position, in both directions: ASCII letters in either case, every other character as it
// is.
#include "core/EditorSurface.h"
#include "core/TextSearch.h"

#include <QTest>
#include <Qsci/qsciscintilla.h>

namespace {
// Cyrillic and Latin in both cases, a sharp s, a long s, a Kelvin sign, Greek, a
// ligature, a dotted capital I and a character outside the BMP.
const QString kText = QStringLiteral("<p>Раздел 12: ТОВАР и товар, ёЖик ЁЖИК</p>\r\n"
                                     "Straße STRASSE strasse ſtraſſe\r\n"
                                     "Kelvin K k K; ΣΊΣΥΦΟΣ σίσυφος ς\r\n"
                                     "ﬁle FILE fi İstanbul istanbul\r\n"
                                     "😀 смайлик 😀 end раздел");
// Shorter text with only ASCII and Cyrillic characters. Its second line, with the same word in
// lower and upper case, is what findSelectsTheMatchAndWraps() counts its columns on.
const QString kPlain = QStringLiteral("<p>Раздел 12: ТОВАР и товар, ёЖик ЁЖИК</p>\r\n"
                                      "Kelvin k; раздел РАЗДЕЛ товар\r\n");

// The component's own answer.
long componentFind(QsciScintillaBase* sci, const QByteArray& needle, long from, long to, long* end) {
    sci->SendScintilla(QsciScintillaBase::SCI_SETSEARCHFLAGS, 0L);
    sci->SendScintilla(QsciScintillaBase::SCI_SETTARGETSTART, from);
    sci->SendScintilla(QsciScintillaBase::SCI_SETTARGETEND, to);
    const long found = sci->SendScintilla(QsciScintillaBase::SCI_SEARCHINTARGET,
                                          static_cast<uintptr_t>(needle.size()), needle.constData());
    if (found >= 0) *end = sci->SendScintilla(QsciScintillaBase::SCI_GETTARGETEND);
    return found;
}
} // namespace

// The first test compares TextSearch::find() with componentFind() at the level of byte positions.
// The second goes through EditorSurface::find() and checks what the user sees: the selection, the
// caret and wrapping round the ends.
class TestEditorSearch : public QObject {
    Q_OBJECT
    QWidget* m_window = nullptr;
    EditorSurface* m_ed = nullptr;

private slots:
    void init() {
        m_window = new QWidget;
        m_ed = new EditorSurface(m_window);
    }
    void cleanup() { delete m_window; }

    void findsWhatTheComponentFinds_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("needle");
        QTest::addColumn<bool>("found");
        QTest::newRow("cyrillic word") << kText << "раздел" << true;
        QTest::newRow("cyrillic as written") << kText << "ТОВАР" << true;
        // The text has this word in mixed case and in capitals, never all in lower case. Cyrillic
        // case is not folded, so neither matches.
        QTest::newRow("cyrillic in another case") << kText << "ёжик" << false;
        QTest::newRow("latin in another case, digits, colon") << kText << "STRASSE strASSE" << true;
        QTest::newRow("markup") << kText << "</P>" << true;
        QTest::newRow("sharp s as written") << kText << "straße" << true;
        QTest::newRow("long s") << kText << "ſ" << true;
        QTest::newRow("kelvin sign and k") << kText << "k" << true;
        QTest::newRow("greek") << kText << "ΣΊΣΥΦΟΣ" << true;
        QTest::newRow("ligature") << kText << "ﬁle" << true;
        // The dotted capital matches as it is written, and the ASCII letters after it match in
        // either case.
        QTest::newRow("dotted I") << kText << "İSTANBUL" << true;
        QTest::newRow("wide character") << kText << "😀 смайлик" << true;
        QTest::newRow("absent") << kText << "нет такого" << false;
        QTest::newRow("one letter, many times") << kPlain << "р" << true;
        QTest::newRow("across a line break") << kPlain << "</P>\r\nKELVIN" << true;
        // The needle is 200 bytes against 117 in the text, so no starting position leaves room for
        // it.
        QTest::newRow("longer than the text") << kPlain << QString(200, QLatin1Char('x')) << false;
    }
    void findsWhatTheComponentFinds() {
        QFETCH(QString, text);
        QFETCH(QString, needle);
        QFETCH(bool, found);
        m_ed->setText(text);
        QsciScintilla* sci = m_ed->widget();
        // Search positions are byte offsets in UTF-8, so the text is encoded the same way here to
        // know its length and where its characters begin.
        const QByteArray bytes = text.toUtf8();
        const QByteArray n = needle.toUtf8();
        const long length = long(bytes.size());
        int matches = 0;
        // The end position itself is included: a forward search has nothing left there, while a
        // backward one covers the whole text.
        for (long from = 0; from <= length; ++from) {
            // Bytes of the form 10xxxxxx continue a UTF-8 character, and a search is not started
            // from them. The length is tested first because there is no byte to read at the end
            // position.
            if (from < length && (uchar(bytes.at(from)) & 0xC0) == 0x80) continue; // inside a character
            // Searching towards the end goes forwards, and towards 0 goes backwards.
            for (const long to : {length, 0L}) {
                long endFast = -1, endComponent = -1;
                const long fast = TextSearch::find(sci, n, from, to, &endFast);
                const long component = componentFind(sci, n, from, to, &endComponent);
                QVERIFY2(fast == component, qPrintable(QStringLiteral("from %1 to %2: %3, component %4")
                                                           .arg(from)
                                                           .arg(to)
                                                           .arg(fast)
                                                           .arg(component)));
                if (component >= 0) {
                    // Ends are compared only on a match, as componentFind() leaves its end
                    // untouched otherwise.
                    QCOMPARE(endFast, endComponent);
                    ++matches;
                }
            }
        }
        // Two searches that both find nothing would agree everywhere, so the row also states
        // whether there must be a match at all.
        QCOMPARE(matches > 0, found);
    }

    void findSelectsTheMatchAndWraps() {
        m_ed->setText(kPlain);
        m_ed->setCaret(1, 0);
        QVERIFY(m_ed->find(QStringLiteral("KELVIN K"), true));
        QCOMPARE(m_ed->selectedText(), QStringLiteral("Kelvin k"));
        QVERIFY(m_ed->find(QStringLiteral("раздел"), true));
        // "Kelvin k; " takes 10 columns and the word 6, so the caret stands behind the match at
        // 16.
        QCOMPARE(m_ed->caretColumn(), 16);
        // Without wrapping only the capitalised word lies ahead, and it is no match for the
        // lower-case needle.
        QVERIFY(!m_ed->find(QStringLiteral("раздел"), true));
        QVERIFY(m_ed->find(QStringLiteral("</p>"), true, true)); // from the top again
        QCOMPARE(m_ed->caretLine(), 0);
        // The only match is on the second line, behind the caret's position, so a backward search
        // reaches it only by going on from the end of the text.
        QVERIFY(m_ed->find(QStringLiteral("РАЗДЕЛ"), false, true)); // backwards, round the start
        QCOMPARE(m_ed->caretLine(), 1);
        QCOMPARE(m_ed->selectedText(), QStringLiteral("РАЗДЕЛ"));
    }
};

QTEST_MAIN(TestEditorSearch)
#include "tst_editor_search.moc"
