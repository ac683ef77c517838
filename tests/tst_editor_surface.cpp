// EditorSurface: the behaviour callers rely on.
#include "core/CompletionPopup.h"
#include "core/EditorSurface.h"
#include "core/TagPairMatcher.h"

#include <QApplication>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <Qsci/qsciscintilla.h>
#include <memory>

// Drives an EditorSurface in a small window, partly through its own calls and partly through
// simulated keys and mouse clicks, and compares the resulting text, caret, selection, undo state
// and bookmarks. QTest calls init before and cleanup after every test function and data row, so
// each run starts with a fresh window and editor. A typical test loads a text, places the caret or
// a selection, acts and compares. Lines and columns count from zero. Where the surface's own calls
// are not enough, the tests ask the Scintilla widget under it, which counts positions in bytes.
class TestEditorSurface : public QObject {
    Q_OBJECT
    QWidget* m_window = nullptr;
    EditorSurface* m_ed = nullptr;

private slots:
    void init() {
        m_window = new QWidget;
        m_ed = new EditorSurface(m_window);
        m_window->resize(600, 400);
    }
    // Deletes only the window, so the editor has to go with it as its child. Both pointers dangle
    // until the next init sets them again.
    void cleanup() { delete m_window; }

    // A left click on the gutter beside a line, as a user makes it.
    void clickGutter(int line) {
        using S = QsciScintillaBase;
        // QTest runs only slots without parameters, so this helper and bookmarksShownOn can stand
        // among the test slots without being run as tests.
        QsciScintilla* sci = m_ed->widget();
        const long start = sci->SendScintilla(S::SCI_POSITIONFROMLINE, line);
        // The message takes the position as its second argument and ignores the first, hence 0UL.
        // It gives the top of the line, and half the line height moves the click to the middle,
        // clear of the neighbouring lines.
        const int y = int(sci->SendScintilla(S::SCI_POINTYFROMPOSITION, 0UL, start)) +
                      int(sci->SendScintilla(S::SCI_TEXTHEIGHT, line)) / 2;
        QTest::mouseClick(sci->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(5, y));
    }
    // The bookmark numbers the gutter shows on a line.
    QList<int> bookmarksShownOn(int line) {
        // The result is a bit mask in which bit n stands for marker n, and bookmark n is looked up
        // as marker n. A mask of binary 101 gives the list 0, 2.
        const unsigned markers = m_ed->widget()->markersAtLine(line);
        QList<int> out;
        for (int n = 0; n < 10; ++n)
            if (markers & (1u << n)) out << n;
        return out;
    }

    // The component's own menu ("Системное") speaks Russian.
    void standardMenuIsInRussian() {
        m_ed->setText(QStringLiteral("текст"));
        // The caller owns the menu that Scintilla creates, so the smart pointer deletes it when
        // the test ends.
        std::unique_ptr<QMenu> menu(m_ed->widget()->createStandardContextMenu());
        QStringList captions;
        for (QAction* a : menu->actions())
            if (!a->isSeparator()) captions << a->text().remove(QLatin1Char('&'));
        // Ampersands that mark the shortcut letters are stripped first. Disabled entries are
        // compared too, since the loop skips nothing but separators.
        QCOMPARE(captions, (QStringList{"Отменить", "Повторить", "Вырезать", "Копировать", "Вставить",
                                        "Удалить", "Выделить все"}));
    }

    void linesInsertedAtCaretStandAboveInOrder() {
        m_ed->setText(QStringLiteral("a\r\nb\r\nc\r\n"));
        m_ed->setCaret(1, 1);
        for (int i = 0; i < 5; ++i)
            m_ed->insertLine(m_ed->caretLine() + i, QString::number(i));
        QCOMPARE(m_ed->lines(), (QStringList{"a", "0", "1", "2", "3", "4", "b", "c"}));
        QCOMPARE(m_ed->caretLine(), 1);
        QCOMPARE(m_ed->caretColumn(), 1);
    }

    // A load or a new page built through the line list starts a fresh undo history, whatever
    // was typed before it, and typing after it is undone as usual.
    void loadThroughLineListLeavesNothingToUndo_data() {
        QTest::addColumn<bool>("newPage");
        QTest::newRow("document loaded") << false;
        QTest::newRow("new page built") << true;
    }
    void loadThroughLineListLeavesNothingToUndo() {
        QFETCH(bool, newPage);
        QsciScintilla* sci = m_ed->widget();
        m_ed->setText(QStringLiteral("old\r\ntext\r\n"));
        m_ed->setCaret(0, 3);
        // Typed as key events so that a real undo history exists before the load. Without it the
        // later check for an empty history would prove nothing.
        QTest::keyClicks(sci, QStringLiteral(" typed"));
        QTest::keyClick(sci, Qt::Key_Return);
        QVERIFY(m_ed->canUndo()); // the history the load must drop
        QVERIFY(m_ed->isModified());
        const QStringList loaded{QStringLiteral("<HTML>"), QStringLiteral("<BODY>"),
                                 QStringLiteral("</HTML>")};
        // The new-page row empties the line list before filling it, while the other row replaces
        // the old lines directly. Both must end with the same state.
        if (newPage) m_ed->clearLines();
        m_ed->setLines(loaded);
        QVERIFY(!m_ed->canUndo());
        // Undo with an empty history must do nothing. If the load were still recorded, this would
        // bring the old text back.
        m_ed->undo();
        QCOMPARE(m_ed->lines(), loaded);
        QVERIFY(m_ed->isModified()); // the flag stays as it was: clearing it is the loader's call
        // Column 6 is the end of "<BODY>", so the typed letter is appended to the tag.
        m_ed->setCaret(1, 6);
        QTest::keyClicks(sci, QStringLiteral("x"));
        QCOMPARE(m_ed->line(1), QStringLiteral("<BODY>x"));
        QVERIFY(m_ed->canUndo());
        m_ed->undo();
        QCOMPARE(m_ed->lines(), loaded);
        // A single undo uses up the history again, which shows that the typed letter was its only
        // step.
        QVERIFY(!m_ed->canUndo());
    }

    void lineListChangesLeaveModifiedAndUndoAlone() {
        m_ed->setText(QStringLiteral("one\r\ntwo\r\n"));
        m_ed->setModified(false);
        m_ed->insertLine(0, QStringLiteral("zero"));
        // After the insertion the lines are zero, one, two, so index 2 removes "two".
        m_ed->deleteLine(2);
        QVERIFY(!m_ed->isModified());
        QVERIFY(!m_ed->canUndo());
        QCOMPARE(m_ed->lines(), (QStringList{"zero", "one"}));
        // A modified document stays modified.
        m_ed->replaceSelection(QStringLiteral("x"));
        QVERIFY(m_ed->isModified());
        m_ed->addLine(QStringLiteral("last"));
        QVERIFY(m_ed->isModified());
        m_ed->clearLines();
        // A cleared document counts as having no lines at all, not one empty line.
        QCOMPARE(m_ed->lineCount(), 0);
        QVERIFY(m_ed->isModified());
    }

    void appendKeepsLastLineWithoutBreak() {
        // The last line has no break after it, so adding a line must first end "b"; otherwise the
        // result would be "bc".
        m_ed->setText(QStringLiteral("a\r\nb"));
        m_ed->addLine(QStringLiteral("c"));
        QCOMPARE(m_ed->lines(), (QStringList{"a", "b", "c"}));
        // An empty text has no lines, so the added one becomes the first and no blank line stands
        // before it.
        m_ed->setText(QString());
        m_ed->addLine(QStringLiteral("only"));
        QCOMPARE(m_ed->lines(), QStringList{"only"});
    }

    void replaceSelectionSelectsInsertedText() {
        m_ed->setText(QStringLiteral("hello world\r\n"));
        // The arguments are start line, start column, end line and end column, with the end column
        // left out of the selection: 6 to 11 covers the five letters of "world".
        m_ed->select(0, 6, 0, 11);
        QCOMPARE(m_ed->selectedText(), QStringLiteral("world"));
        m_ed->replaceSelection(QStringLiteral("<B>world</B>"));
        QCOMPARE(m_ed->line(0), QStringLiteral("hello <B>world</B>"));
        QCOMPARE(m_ed->selectedText(), QStringLiteral("<B>world</B>"));
        // The insertion starts at column 6 and is 12 characters long, so the caret ends at 18,
        // behind the selected text.
        QCOMPARE(m_ed->caretColumn(), 18);
        m_ed->undo();
        QCOMPARE(m_ed->line(0), QStringLiteral("hello world")); // one undo step
        m_ed->select(0, 0, 0, 5);
        // An empty replacement deletes the selection and leaves nothing to select.
        m_ed->replaceSelection(QString());
        QVERIFY(!m_ed->hasSelection());
        QCOMPARE(m_ed->line(0), QStringLiteral(" world"));
    }

    void selectedTextJoinsLinesWithCrLf() {
        // Set before the load so that the document uses bare line feeds, while the selection is
        // still handed out with CR LF.
        m_ed->setLineEnd(EditorSurface::LineEnd::Lf);
        m_ed->setText(QStringLiteral("ab\ncd\n"));
        m_ed->select(0, 1, 1, 1);
        QCOMPARE(m_ed->selectedText(), QStringLiteral("b\r\nc"));
        // The selection runs from behind "a" to before "d". The CR LF in the replacement is turned
        // into the document's own line feed on the way in.
        m_ed->replaceSelection(QStringLiteral("1\r\n2"));
        QCOMPARE(m_ed->text(), QStringLiteral("a1\n2d\n")); // the document keeps its line ends
    }

    void selectionStartCountsLineBreakAsTwo_data() {
        QTest::addColumn<bool>("lf");
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("col");
        QTest::newRow("crlf start") << false << 0 << 0 << 0;
        // The second line starts at 5: three letters of "abc" plus two for the break.
        QTest::newRow("crlf second line") << false << 5 << 1 << 0;
        QTest::newRow("crlf inside") << false << 7 << 1 << 2;
        QTest::newRow("lf second line") << true << 5 << 1 << 0;
        // The third line starts at 3 + 2 + 3 + 2 = 10 even though each break in this document is a
        // single character.
        QTest::newRow("lf third line") << true << 10 << 2 << 0;
        // Offset 12 is two letters into "ёжик". Offsets count characters, not the two bytes each
        // of these letters takes in UTF-8.
        QTest::newRow("cyrillic") << true << 12 << 2 << 2;
    }
    void selectionStartCountsLineBreakAsTwo() {
        QFETCH(bool, lf);
        QFETCH(int, offset);
        QFETCH(int, line);
        QFETCH(int, col);
        m_ed->setLineEnd(lf ? EditorSurface::LineEnd::Lf : EditorSurface::LineEnd::CrLf);
        const QString eol = lf ? QStringLiteral("\n") : QStringLiteral("\r\n");
        m_ed->setText(QStringLiteral("abc") + eol + QStringLiteral("def") + eol + QStringLiteral("ёжик") +
                      eol);
        m_ed->setSelectionStart(offset);
        QCOMPARE(m_ed->caretLine(), line);
        QCOMPARE(m_ed->caretColumn(), col);
        QVERIFY(!m_ed->hasSelection());
        // Reading the position back must give the same number, so both directions have to count
        // breaks alike.
        QCOMPARE(m_ed->selectionStart(), offset);
    }

    void caretIsHeldToText() {
        m_ed->setText(QStringLiteral("first\r\nsecond line\r\nend"));
        // Column 6 exists on this line but not on the last one, which is only three characters
        // long.
        m_ed->setCaret(1, 6);
        m_ed->setCaretLine(99);
        QCOMPARE(m_ed->caretLine(), 2);
        QCOMPARE(m_ed->caretColumn(), 3); // the last line is shorter
        m_ed->setCaretLine(-5);
        QCOMPARE(m_ed->caretLine(), 0);
        m_ed->setCaretColumn(2000);
        // "first" has five letters, so the column stops at its end and does not run on to the next
        // line.
        QCOMPARE(m_ed->caretColumn(), 5);
        m_ed->moveCaretToEnd();
        QCOMPARE(m_ed->caretLine(), 2);
        QCOMPARE(m_ed->caretColumn(), 3);
    }

    void selectWordAtCaret_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("word");
        QTest::newRow("inside tag name") << "<table border=1>" << 3 << "table";
        // "def" starts at column 7, so the caret stands one letter into it.
        QTest::newRow("after blanks goes to nearest") << "abc    def" << 8 << "def";
        QTest::newRow("separators") << "x.y,z" << 2 << "y";
        QTest::newRow("cyrillic word") << "привет мир" << 8 << "мир";
        // Backslashes end a word, so only the last piece of the path is selected, not the whole
        // path.
        QTest::newRow("path pieces") << "C:\\dir\\file" << 8 << "file";
    }
    void selectWordAtCaret() {
        QFETCH(QString, line);
        QFETCH(int, col);
        QFETCH(QString, word);
        m_ed->setText(line);
        m_ed->setCaret(0, col);
        m_ed->selectWordAtCaret();
        QCOMPARE(m_ed->selectedText(), word);
        // The caret must end behind the word wherever it stood inside it. For "table" that is 1 +
        // 5 = 6.
        QCOMPARE(m_ed->caretColumn(), int(line.indexOf(word) + word.size()));
    }

    void findSearchesInBothDirections() {
        m_ed->setText(QStringLiteral("abc ABC abc\r\n"));
        // The matches start at columns 0, 4 and 8. Searching backwards from the end must reach
        // them as 8, 4 and 0.
        m_ed->setCaret(0, 11);
        QVERIFY(m_ed->find(QStringLiteral("abc"), false));
        QCOMPARE(m_ed->selectionStart(), 8);
        QVERIFY(m_ed->find(QStringLiteral("abc"), false)); // case-insensitive
        QCOMPARE(m_ed->selectionStart(), 4);
        QVERIFY(m_ed->find(QStringLiteral("abc"), false));
        QCOMPARE(m_ed->selectionStart(), 0);
        // No match lies before column 0 and the search does not wrap round, so it fails.
        QVERIFY(!m_ed->find(QStringLiteral("abc"), false));
        // The match at 0 is still the starting point after the failed search, so going forwards
        // finds the next one at 4.
        QVERIFY(m_ed->find(QStringLiteral("abc"), true));
        QCOMPARE(m_ed->selectionStart(), 4);
        QCOMPARE(m_ed->replaceAll(QStringLiteral("abc"), QStringLiteral("x")), 3);
        QCOMPARE(m_ed->line(0), QStringLiteral("x x x"));
    }

    void tagPairsAreTheFourBlocks() {
        const QStringList& p = TagPairMatcher::pairs();
        // Four blocks of 60 pairs each, which is why the checks below look at indexes 60, 120 and
        // 180, where a new letter case begins.
        QCOMPARE(p.size(), 240);
        QCOMPARE(p.first(), QStringLiteral("HTML=/HTML"));
        QCOMPARE(p.at(60), QStringLiteral("html=/html"));
        QCOMPARE(p.at(120), QStringLiteral("Html=/html"));
        QCOMPARE(p.at(180), QStringLiteral("Html=/Html"));
        QCOMPARE(p.last(), QStringLiteral("Var=/Var"));
        QVERIFY(p.contains(QStringLiteral("Blockquote=/blockquote")));
    }

    void tagPairHighlight_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("caret");
        QTest::addColumn<int>("open");
        QTest::addColumn<int>("close");
        // The opening position is just behind "<" and the closing one is at the slash: "</HTML>"
        // starts at 14, so its slash is at 15.
        QTest::newRow("upper") << "<HTML><B>x</B></HTML>" << 2 << 1 << 15;
        // The inner closer has its slash at 8. The outer opener must skip the nested pair and take
        // the one at 12.
        QTest::newRow("nested same") << "<b><b>x</b></b>" << 1 << 1 << 12;
        QTest::newRow("capital opener, small closer") << "<Html>x</html>" << 2 << 1 << 8;
        QTest::newRow("from the closer") << "<TD>x</TD>" << 8 << 1 << 6;
        QTest::newRow("mixed case is no pair") << "<hTml>x</hTml>" << 2 << -1 << -1;
        QTest::newRow("not a listed tag") << "<foo>x</foo>" << 2 << -1 << -1;
    }
    void tagPairHighlight() {
        QFETCH(QString, text);
        QFETCH(int, caret);
        QFETCH(int, open);
        QFETCH(int, close);
        m_ed->setText(text);
        m_ed->setCaret(0, caret);
        auto* matcher = m_ed->findChild<TagPairMatcher*>();
        QVERIFY(matcher);
        // Called directly, so the result does not depend on when the editor itself would refresh
        // the highlight.
        matcher->update();
        QCOMPARE(int(matcher->openPosition()), open);
        QCOMPARE(int(matcher->closePosition()), close);
    }

    void completionTemplateExpands() {
        int caret = -1;
        // In a template "/n" stands for a line break and "|" for the caret. The bar is taken out
        // and its index returned: "case " is five characters, so the caret is 5.
        const QString t = CompletionPopup::expand(QStringLiteral("case | of/n  : ;/nend;/n"),
                                                  QStringLiteral("\r\n"), &caret);
        QCOMPARE(t, QStringLiteral("case  of\r\n  : ;\r\nend;\r\n"));
        QCOMPARE(caret, 5);
        m_ed->setCompletionTemplates({QStringLiteral("fors==for (no begin/end)==for | :=  to  do/n")});
        // The typed "fo" begins the template's name "fors", so the list offers that one entry.
        // Inserting it replaces the typed letters instead of adding to them.
        m_ed->setText(QStringLiteral("fo"));
        m_ed->setCaret(0, 2);
        m_window->show();
        m_ed->showCompletion();
        auto* popup = m_ed->completionPopup();
        QVERIFY(popup->isVisible());
        QCOMPARE(popup->list()->count(), 1);
        popup->insertTemplate(0);
        QCOMPARE(m_ed->text(), QStringLiteral("for  :=  to  do\r\n"));
        QCOMPARE(m_ed->caretColumn(), 4);
    }

    // A large document takes a new highlighter without being styled at once, and is styled right.
    void highlighterOnALargeDocument() {
        QString big;
        while (big.size() < 400 * 1024)
            big += QStringLiteral("<b class=\"x\">текст</b> <!-- c -->\r\n");
        // With no highlighter the load itself does no HTML styling, so the switch below has the
        // whole text still to deal with.
        m_ed->setHighlighter(EditorSurface::Highlighter::None);
        m_ed->setText(big);
        m_ed->setHighlighter(EditorSurface::Highlighter::HTML);
        auto* sci = m_ed->widget();
        // Scintilla counts bytes, and the Cyrillic letters take two each, so the length is
        // compared with the UTF-8 size and not with the string's own.
        QCOMPARE(sci->SendScintilla(QsciScintillaBase::SCI_GETLENGTH), long(big.toUtf8().size()));
        sci->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, 200L);
        QCOMPARE(sci->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 1L), 1L); // tag
        QCOMPARE(sci->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 4L), 3L); // attribute
        QCOMPARE(m_ed->highlighter(), EditorSurface::Highlighter::HTML);
        m_ed->setCaret(3, 2);
        QCOMPARE(m_ed->caretLine(), 3);
        m_ed->replaceSelection(QStringLiteral("x"));
        m_ed->undo();
        QCOMPARE(m_ed->text(), big);
    }

    void nulBytesSurviveALoad() {
        // The length is given because a literal without it would end at the zero byte. The six
        // bytes are a, zero, b, CR, LF and c.
        const QByteArray bytes("a\0b\r\nc", 6);
        m_ed->setTextUtf8(bytes);
        QCOMPARE(m_ed->textUtf8(), bytes);
        QCOMPARE(m_ed->lineCount(), 2);
    }

    void bookmarksFollowTheirLine() {
        m_ed->setText(QStringLiteral("a\r\nb\r\nc\r\n"));
        m_ed->setBookmark(3, 1);
        QCOMPARE(m_ed->bookmarkLine(3), 1);
        m_ed->setCaret(0, 0);
        m_ed->replaceSelection(QStringLiteral("new\r\n"));
        QCOMPARE(m_ed->bookmarkLine(3), 2);
        // Line -1 removes the bookmark, and -1 is also what an unset bookmark reports.
        m_ed->setBookmark(3, -1);
        QCOMPARE(m_ed->bookmarkLine(3), -1);
    }

    // The gutter toggles the bookmark where it shows now, not where it was set.
    void gutterClickTogglesTheBookmarkWhereItShows() {
        m_window->show();
        // The click is aimed by the pixel position of a line, so the window must be really on
        // screen first.
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        m_ed->setText(QStringLiteral("a\r\nb\r\nc\r\nd\r\n"));
        clickGutter(1);
        QCOMPARE(m_ed->bookmarkLine(0), 1);
        m_ed->setCaret(0, 0);
        QTest::keyClicks(m_ed->widget(), QStringLiteral("new"));
        QTest::keyClick(m_ed->widget(), Qt::Key_Return);
        QCOMPARE(m_ed->bookmarkLine(0), 2);
        // Where it was set is a line without a bookmark now: the click sets the next free one.
        clickGutter(1);
        QCOMPARE(bookmarksShownOn(1), QList<int>{1});
        QCOMPARE(bookmarksShownOn(2), QList<int>{0});
        // Where it shows, the click takes it away, and only it.
        clickGutter(2);
        QCOMPARE(bookmarksShownOn(2), QList<int>());
        QCOMPARE(m_ed->bookmarkLine(0), -1);
        QCOMPARE(m_ed->bookmarkLine(1), 1);
        clickGutter(2);
        QCOMPARE(bookmarksShownOn(2), QList<int>{0}); // the freed number is the first free again
    }

    // Ctrl+Shift+digit sets or clears that bookmark on the caret's line, Ctrl+digit goes there.
    void bookmarkKeysSetJumpAndClear() {
        QsciScintilla* sci = m_ed->widget();
        m_ed->setText(QStringLiteral("a\r\nbb\r\nccc\r\n"));
        m_ed->setCaret(2, 2);
        QTest::keyClick(sci, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(m_ed->bookmarkLine(3), 2);
        m_ed->setCaret(0, 1);
        QTest::keyClick(sci, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier); // moves it here
        QCOMPARE(m_ed->bookmarkLine(3), 0);
        m_ed->setCaret(2, 2);
        QTest::keyClick(sci, Qt::Key_3, Qt::ControlModifier);
        // The jump goes to the start of the line, although the bookmark was set with the caret at
        // column 1.
        QCOMPARE(m_ed->caretLine(), 0);
        QCOMPARE(m_ed->caretColumn(), 0);
        QTest::keyClick(sci, Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier); // on its line: cleared
        QCOMPARE(m_ed->bookmarkLine(3), -1);
        QCOMPARE(m_ed->text(), QStringLiteral("a\r\nbb\r\nccc\r\n")); // no digit typed
    }
};

// Creates the application object the widgets need and runs the tests. The moc file is included
// below because the Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TestEditorSurface)
#include "tst_editor_surface.moc"
