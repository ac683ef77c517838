// What the input method and a screen reader are told about the editor's text: the caret's line,
// offsets in UTF-16 code units, boundaries and edits, for Cyrillic and wider characters.
#include "core/EditorSurface.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QInputMethodQueryEvent>
#include <QTest>
#include <Qsci/qsciscintilla.h>

namespace {
// Three lines with Cyrillic letters, a blank line and a character outside the BMP (two code units).
const QString kText = QStringLiteral("Первая строка\r\nвторая ещё строка\r\n\r\nтретья 😀 ёж");
} // namespace

// Each test works on a freshly built editor and compares two views of it: what Qt's input method
// and accessibility interfaces report, and what EditorSurface or a plain QString gives for the
// same text. The input method tests think in columns of the caret's line, while the accessibility
// tests think in offsets into the whole text. In kText the lines start at offsets 0, 15, 34 and 36
// and the text ends at 48; the literal numbers in the rows below rest on that, so changing kText
// means recounting them.
class TestEditorAccess : public QObject {
    Q_OBJECT
    QWidget* m_window = nullptr;
    EditorSurface* m_ed = nullptr;

    QsciScintilla* sci() const { return m_ed->widget(); }
    QAccessibleInterface* accessible() const { return QAccessible::queryAccessibleInterface(sci()); }
    QAccessibleTextInterface* textInterface() const { return accessible()->textInterface(); }
    // Asks for a single property, the way an input method does. sendEvent() delivers
    // synchronously, so the answer is already in the event when it returns.
    QVariant imQuery(Qt::InputMethodQuery q) const {
        QInputMethodQueryEvent e(q);
        QApplication::sendEvent(sci(), &e);
        return e.value(q);
    }
    // The caret's UTF-16 offset in the whole text, as a QString counts it.
    static int offsetOf(const QString& text, int line, int col) {
        qsizetype at = 0;
        for (int l = 0; l < line; ++l)
            at = text.indexOf(QLatin1Char('\n'), at) + 1;
        return int(at) + col;
    }

private slots:
    // Qt Test runs this before every test function and again for every data row, so no caret,
    // selection or undo history carries over from one row to the next.
    void init() {
        m_window = new QWidget;
        m_ed = new EditorSurface(m_window);
        m_ed->widget()->resize(600, 400);
        m_window->resize(600, 400);
    }
    // Both pointers keep their old values until the next init() assigns new ones, so nothing may
    // use them in between.
    void cleanup() { delete m_window; }

    void inputMethodIsToldTheCaretLine_data() {
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("anchorLine");
        QTest::addColumn<int>("anchorCol");
        QTest::addColumn<QString>("surrounding");
        QTest::addColumn<int>("cursor");
        QTest::addColumn<int>("anchor");
        QTest::newRow("first line") << 0 << 3 << 0 << 3 << "Первая строка" << 3 << 3;
        QTest::newRow("selection in the line") << 1 << 10 << 1 << 7 << "вторая ещё строка" << 10 << 7;
        // Only the caret's line is reported, so an anchor outside it is moved to the nearer edge
        // of that line: 0 when it lies above, and 17, the line's length without its CR LF, when it
        // lies below.
        QTest::newRow("anchor on the line above") << 1 << 4 << 0 << 2 << "вторая ещё строка" << 4 << 0;
        QTest::newRow("anchor on the line below") << 1 << 4 << 3 << 1 << "вторая ещё строка" << 4 << 17;
        QTest::newRow("blank line") << 2 << 0 << 2 << 0 << "" << 0 << 0;
        // Seven units come before the emoji and it takes two itself, so the column just after it
        // is 9, not 8.
        QTest::newRow("after a wide character") << 3 << 9 << 3 << 9 << "третья 😀 ёж" << 9 << 9;
        QTest::newRow("end of the text") << 3 << 12 << 3 << 12 << "третья 😀 ёж" << 12 << 12;
    }
    void inputMethodIsToldTheCaretLine() {
        QFETCH(int, line);
        QFETCH(int, col);
        QFETCH(int, anchorLine);
        QFETCH(int, anchorCol);
        QFETCH(QString, surrounding);
        QFETCH(int, cursor);
        QFETCH(int, anchor);
        m_ed->setText(kText);
        // The anchor goes first and the caret second. The order matters, because the caret's end
        // of the selection decides which line is reported.
        m_ed->select(anchorLine, anchorCol, line, col);
        QCOMPARE(imQuery(Qt::ImSurroundingText).toString(), surrounding);
        QCOMPARE(imQuery(Qt::ImCursorPosition).toInt(), cursor);
        QCOMPARE(imQuery(Qt::ImAnchorPosition).toInt(), anchor);
        // The text before and after the cursor must be the two halves of the same line, so both
        // are derived from the surrounding text and split at the cursor column.
        QCOMPARE(imQuery(Qt::ImTextBeforeCursor).toString(), surrounding.left(cursor));
        QCOMPARE(imQuery(Qt::ImTextAfterCursor).toString(), surrounding.mid(cursor));
        // What the component answered before stays as it was.
        QVERIFY(imQuery(Qt::ImCursorRectangle).toRect().isValid());
        // Unlike the surrounding text, the selection is not cut to the caret's line: in the rows
        // with the anchor on another line it spans line breaks.
        QCOMPARE(imQuery(Qt::ImCurrentSelection).toString(), m_ed->selectedText());
    }

    void screenReaderGetsOurInterface() {
        m_ed->setText(kText);
        QAccessibleInterface* iface = accessible();
        QVERIFY(iface);
        QCOMPARE(iface->role(), QAccessible::EditableText);
        QVERIFY(iface->textInterface());
        QVERIFY(iface->editableTextInterface());
        QVERIFY(iface->state().editable);
        QVERIFY(iface->state().multiLine);
        // The interface obtained earlier is asked again, so the state has to follow the editor's
        // current mode and not the one it had when the interface was fetched.
        m_ed->setReadOnly(true);
        QVERIFY(iface->state().readOnly);
        QVERIFY(!iface->state().editable);
    }

    void accessibleOffsetsCountCodeUnits_data() {
        QTest::addColumn<bool>("lf");
        QTest::addColumn<int>("line");
        QTest::addColumn<int>("col");
        QTest::newRow("start") << false << 0 << 0;
        QTest::newRow("cyrillic, first line") << false << 0 << 7;
        QTest::newRow("second line, crlf") << false << 1 << 11;
        // The same line and column as the row above give another offset: 15 + 11 = 26 with CR LF,
        // but 14 + 11 = 25 with LF, since one break comes before.
        QTest::newRow("second line, lf") << true << 1 << 11;
        QTest::newRow("blank line") << false << 2 << 0;
        QTest::newRow("after the wide character") << false << 3 << 9;
        QTest::newRow("end") << true << 3 << 12;
    }
    void accessibleOffsetsCountCodeUnits() {
        QFETCH(bool, lf);
        QFETCH(int, line);
        QFETCH(int, col);
        QString text = kText;
        if (lf) text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
        m_ed->setLineEnd(lf ? EditorSurface::LineEnd::Lf : EditorSurface::LineEnd::CrLf);
        m_ed->setText(text);
        QAccessibleTextInterface* t = textInterface();
        // The count includes line breaks, and the emoji counts twice: 48 for the CR LF text, 45
        // once its three breaks are single characters.
        QCOMPARE(t->characterCount(), int(text.size()));
        QCOMPARE(t->text(0, t->characterCount()), text);
        const int offset = offsetOf(text, line, col);
        m_ed->setCaret(line, col);
        QCOMPARE(t->cursorPosition(), offset);
        QCOMPARE(t->text(offset, int(text.size())), text.mid(offset));
        // The caret is moved away first, so that the checks below can pass only if
        // setCursorPosition() really moves it back.
        m_ed->setCaret(0, 0);
        t->setCursorPosition(offset);
        QCOMPARE(m_ed->caretLine(), line);
        QCOMPARE(m_ed->caretColumn(), col);
        // A selection from the start to that offset, read back and set through the interface.
        m_ed->select(0, 0, line, col);
        int start = -1, end = -1;
        t->selection(0, &start, &end);
        // In the "start" row both ends of the selection are at 0. An empty selection counts as
        // none, so its bounds are not checked.
        QCOMPARE(t->selectionCount(), offset > 0 ? 1 : 0);
        if (offset > 0) {
            QCOMPARE(start, 0);
            QCOMPARE(end, offset);
        }
        // Selects the remainder of the text. In the "end" row offset equals the text's size, so
        // the selection and the expected string are both empty.
        t->setSelection(0, offset, int(text.size()));
        QString rest = text.mid(offset);
        if (lf)
            rest.replace(QLatin1String("\n"), QLatin1String("\r\n")); // selected text joins lines with CR LF
        QCOMPARE(m_ed->selectedText(), rest);
        t->removeSelection(0);
        QCOMPARE(t->selectionCount(), 0);
    }

    void accessibleBoundaries_data() {
        QTest::addColumn<int>("kind"); // 0 at, -1 before, 1 after
        QTest::addColumn<int>("boundary");
        QTest::addColumn<int>("offset");
        QTest::addColumn<QString>("expected");
        QTest::addColumn<int>("start");
        const int ch = QAccessible::CharBoundary, word = QAccessible::WordBoundary,
                  line = QAccessible::LineBoundary;
        QTest::newRow("char at") << 0 << ch << 2 << "р" << 2;
        // The two code units of the emoji are one character: it spans 43 to 45, and so the
        // character after it, in the next row, starts at 45 and not at 44.
        QTest::newRow("wide char at") << 0 << ch << 43 << "😀" << 43;
        QTest::newRow("char after the wide one") << 1 << ch << 43 << " " << 45;
        QTest::newRow("char before the end") << -1 << ch << int(kText.size()) << "ж" << int(kText.size()) - 1;
        QTest::newRow("word at") << 0 << word << 17 << "вторая" << 15;
        QTest::newRow("word after") << 1 << word << 17 << "ещё" << 22;
        // Offset 40 is inside the word at 36 to 42. The emoji at 43 is no word, so the next one is
        // found at 46.
        QTest::newRow("word after, across a symbol") << 1 << word << 40 << "ёж" << 46;
        QTest::newRow("word before") << -1 << word << 23 << "вторая" << 15;
        // Offset 16 is in the first word of the second line, so the previous word is the last one
        // of the line above, at 7 to 13.
        QTest::newRow("word before, across a line break") << -1 << word << 16 << "строка" << 7;
        // A line includes its own CR LF, so this one runs from 15 to 34, and the blank line in the
        // next row is the two characters of its break.
        QTest::newRow("line at") << 0 << line << 20 << "вторая ещё строка\r\n" << 15;
        QTest::newRow("line after") << 1 << line << 20 << "\r\n" << 34;
        QTest::newRow("line before") << -1 << line << 20 << "Первая строка\r\n" << 0;
        // An offset of -1 is taken as the end of the text, which belongs to the last line.
        QTest::newRow("last line at its end") << 0 << line << -1 << "третья 😀 ёж" << 36;
        // A boundary type that is not supported gives an empty string and -1 for both ends.
        QTest::newRow("no sentence") << 0 << int(QAccessible::SentenceBoundary) << 3 << "" << -1;
    }
    void accessibleBoundaries() {
        QFETCH(int, kind);
        QFETCH(int, boundary);
        QFETCH(int, offset);
        QFETCH(QString, expected);
        QFETCH(int, start);
        m_ed->setText(kText);
        QAccessibleTextInterface* t = textInterface();
        const auto type = QAccessible::TextBoundaryType(boundary);
        // Starting from -2 tells bounds that were never written apart from the -1 that means no
        // result.
        int s = -2, e = -2;
        const QString got = kind == 0  ? t->textAtOffset(offset, type, &s, &e)
                            : kind < 0 ? t->textBeforeOffset(offset, type, &s, &e)
                                       : t->textAfterOffset(offset, type, &s, &e);
        QCOMPARE(got, expected);
        QCOMPARE(s, start);
        QCOMPARE(e, start < 0 ? -1 : start + int(expected.size()));
        if (start >= 0) QCOMPARE(kText.mid(s, e - s), expected);
    }

    void accessibleEditsUseOffsets() {
        m_ed->setText(kText);
        // Cleared after loading, so that the isModified() check at the end speaks for the edits
        // and not for setText().
        m_ed->setModified(false);
        QAccessibleEditableTextInterface* edit = accessible()->editableTextInterface();
        QString expected = kText;
        edit->replaceText(22, 25, QStringLiteral("уже"));
        expected.replace(22, 3, QStringLiteral("уже"));
        QCOMPARE(m_ed->text(), expected);
        // Replacing removes text and inserts text, yet a single undo has to bring back the
        // original.
        m_ed->undo(); // one undo step
        QCOMPARE(m_ed->text(), kText);
        // Offset 45 lies right behind the emoji, so the insertion leaves the emoji at 43 to 45 for
        // the deletion that follows.
        edit->insertText(45, QStringLiteral("ю"));
        expected = kText;
        expected.insert(45, QStringLiteral("ю"));
        QCOMPARE(m_ed->text(), expected);
        edit->deleteText(43, 45); // the wide character
        expected.remove(43, 2);
        QCOMPARE(m_ed->text(), expected);
        QVERIFY(m_ed->isModified());
    }

    void attributesCoverTheStyleRun() {
        // An HTML tag, then text: the run of the text style ends at the next tag.
        const QString text = QStringLiteral("<b>Жирный текст</b> и <i>курсив</i>");
        m_ed->setText(text);
        // Styles the whole document at once, since the range 0 to -1 reaches its end. The styles
        // are read right below, without waiting for the editor to be painted.
        sci()->SendScintilla(QsciScintillaBase::SCI_COLOURISE, 0L, -1L);
        QAccessibleTextInterface* t = textInterface();
        int s = -1, e = -1;
        const QString attrs = t->attributes(5, &s, &e);
        // The opening tag takes offsets 0 to 2 and the bold text has 12 characters, so the run is
        // 3 to 15.
        QCOMPARE(s, 3);
        QCOMPARE(e, 15);
        // Scintilla counts positions in bytes, while attributes() above took a UTF-16 offset. The
        // two fives are different letters, but both lie in the same run and share its style.
        const long style = sci()->SendScintilla(QsciScintillaBase::SCI_GETSTYLEAT, 5L);
        const long fore = sci()->SendScintilla(QsciScintillaBase::SCI_STYLEGETFORE, style);
        // Scintilla packs a colour with red in the lowest byte, then green, then blue, hence the
        // shifts by 0, 8 and 16.
        QVERIFY2(attrs.contains(QStringLiteral("color:rgb(%1,%2,%3);")
                                    .arg(fore & 0xff)
                                    .arg((fore >> 8) & 0xff)
                                    .arg((fore >> 16) & 0xff)),
                 qPrintable(attrs));
        QVERIFY(attrs.contains(QStringLiteral("font-family:\"")));
        // The tag has a style of its own.
        t->attributes(1, &s, &e);
        QVERIFY(s <= 1 && e <= 3);
        // No character stands at the end offset, so there are no attributes to report.
        QCOMPARE(t->attributes(int(text.size()), &s, &e), QString());
    }
};

QTEST_MAIN(TestEditorAccess)
#include "tst_editor_access.moc"
