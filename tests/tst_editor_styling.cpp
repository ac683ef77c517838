// Styling in the background: what the window shows is styled when it is painted, and once the
// background is done every character has the style a pass over the whole text gives it, after
// loads, far jumps and edits alike.
#include "core/BackgroundStyler.h"
#include "core/EditorSurface.h"
#include "core/EditorWidget.h"

#include <QTest>
#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

namespace {
using S = QsciScintillaBase;

// About 3 MB of HTML whose styles depend on what came before: a script and a comment that each
// run over thousands of lines, the last one open to the end of the text.
QString page() {
    const QString text =
        QStringLiteral("<p class=\"row\">Текст с <b>разметкой</b> and words &amp; more</p>\n");
    const QString script = QStringLiteral("var x = \"строка\"; if (x < 3) { y = '<b>'; } // конец\n");
    const QString comment = QStringLiteral("комментарий <b>не тег</b> and text\n");
    QString out = QStringLiteral("<html>\n<body>\n");
    for (int block = 0; block < 4; ++block) {
        for (int i = 0; i < 6000; ++i)
            out += text;
        out += QStringLiteral("<script type=\"text/javascript\">\n");
        for (int i = 0; i < 4000; ++i)
            out += script;
        out += QStringLiteral("</script>\n<!--\n");
        for (int i = 0; i < 3000; ++i)
            out += comment;
        out += QStringLiteral("-->\n");
    }
    out += QStringLiteral("<script>\n");
    for (int i = 0; i < 2000; ++i)
        out += script;
    return out;
}
} // namespace

class TestEditorStyling : public QObject {
    Q_OBJECT
    QWidget* m_window = nullptr;
    EditorSurface* m_ed = nullptr;
    QWidget* m_referenceWindow = nullptr;
    EditorSurface* m_reference = nullptr;

    QsciScintilla* sci() const { return m_ed->widget(); }
    BackgroundStyler* styler() const { return static_cast<EditorWidget*>(sci())->styler(); }
    void paint() { sci()->viewport()->repaint(); }
    void waitUntilStyled() { QTRY_VERIFY_WITH_TIMEOUT(styler()->isComplete(), 60000); }
    // Every style byte as a pass over the whole of the same text gives it.
    void compareWithWholePass() {
        m_reference->setText(m_ed->text());
        QsciScintilla* ref = m_reference->widget();
        ref->SendScintilla(S::SCI_COLOURISE, 0L, -1L);
        const long length = sci()->SendScintilla(S::SCI_GETLENGTH);
        QCOMPARE(ref->SendScintilla(S::SCI_GETLENGTH), length);
        for (long p = 0; p < length; ++p) {
            const long got = sci()->SendScintilla(S::SCI_GETSTYLEAT, p);
            const long want = ref->SendScintilla(S::SCI_GETSTYLEAT, p);
            if (got != want)
                QFAIL(qPrintable(QStringLiteral("style %1 at %2 (line %3), a whole pass gives %4")
                                     .arg(got)
                                     .arg(p)
                                     .arg(sci()->SendScintilla(S::SCI_LINEFROMPOSITION, p))
                                     .arg(want)));
        }
    }

private slots:
    void init() {
        m_window = new QWidget;
        m_ed = new EditorSurface(m_window);
        m_ed->widget()->resize(800, 600);
        m_window->resize(800, 600);
        m_window->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_referenceWindow = new QWidget;
        m_reference = new EditorSurface(m_referenceWindow, QStringLiteral("Reference"), false);
    }
    void cleanup() {
        delete m_window;
        delete m_referenceWindow;
    }

    void farJumpAfterLoadIsStyledAtOnceThenInOrder() {
        m_ed->setText(page());
        QVERIFY(!styler()->isComplete());
        QCOMPARE(sci()->SendScintilla(S::SCI_GETSTYLEAT, 1L),
                 long(QsciLexerHTML::Tag)); // the window's first lines
        m_ed->moveCaretToEnd();
        paint();
        // The lines shown at the end have styles before the background gets there.
        const long lastLine =
            sci()->SendScintilla(S::SCI_LINEFROMPOSITION, sci()->SendScintilla(S::SCI_GETLENGTH));
        const long tail = sci()->SendScintilla(S::SCI_POSITIONFROMLINE, lastLine - 1);
        QVERIFY(!styler()->isComplete());
        bool styled = false;
        for (long p = tail; p < tail + 60; ++p)
            styled = styled || sci()->SendScintilla(S::SCI_GETSTYLEAT, p) != 0;
        QVERIFY(styled);
        waitUntilStyled();
        compareWithWholePass();
    }

    void editsRestyleWhatFollows_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("typed");
        QTest::newRow("a letter in text") << 5 << "ж";
        QTest::newRow("a comment opened") << 5 << "<!--";
        QTest::newRow("a script closed early") << 6005 << "</script>";
        QTest::newRow("a quote in a script") << 6010 << "\"";
    }
    void editsRestyleWhatFollows() {
        QFETCH(int, line);
        QFETCH(QString, typed);
        m_ed->setText(page());
        waitUntilStyled();
        m_ed->setCaret(line, 0);
        m_ed->ensureCaretVisible();
        m_ed->replaceSelection(typed);
        paint();
        waitUntilStyled();
        compareWithWholePass();
        m_ed->undo();
        paint();
        waitUntilStyled();
        compareWithWholePass();
    }

    void anEditThatChangesWhatFollowsRestylesTheWindowAtOnce() {
        m_ed->setText(page());
        waitUntilStyled();
        m_ed->setCaret(10, 0);
        m_ed->replaceSelection(QStringLiteral("<!--"));
        // Only the edited line is painted, as after a key.
        const long at = sci()->SendScintilla(S::SCI_POSITIONFROMLINE, 10L);
        const int y = int(sci()->SendScintilla(S::SCI_POINTYFROMPOSITION, 0UL, at));
        const int h = int(sci()->SendScintilla(S::SCI_TEXTHEIGHT, 10L));
        sci()->viewport()->repaint(QRect(0, y, sci()->viewport()->width(), h));
        // Lines further down the window are a comment now, before the background looks at them.
        const long below = sci()->SendScintilla(S::SCI_POSITIONFROMLINE, 15L);
        QCOMPARE(sci()->SendScintilla(S::SCI_GETSTYLEAT, below), long(QsciLexerHTML::HTMLComment));
        waitUntilStyled();
        compareWithWholePass();
    }

    void aLongLineIsStyledWholeOnLoad() {
        // One line of 600 KB: styled before anything lays it out.
        QString line;
        while (line.size() < 600 * 1024)
            line += QStringLiteral("<p>абзац <b>жирный</b> text</p> ");
        m_ed->setText(line);
        QVERIFY(styler()->isComplete());
        const long length = sci()->SendScintilla(S::SCI_GETLENGTH);
        QCOMPARE(sci()->SendScintilla(S::SCI_GETSTYLEAT, length - 2), long(QsciLexerHTML::Tag));
    }

    void aNewHighlighterRestylesEverything() {
        m_ed->setText(page());
        waitUntilStyled();
        m_ed->setHighlighter(EditorSurface::Highlighter::JScript);
        paint();
        waitUntilStyled();
        m_reference->setHighlighter(EditorSurface::Highlighter::JScript);
        compareWithWholePass();
    }
};

QTEST_MAIN(TestEditorStyling)
#include "tst_editor_styling.moc"
