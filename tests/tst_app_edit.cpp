// Edit commands, go to line, status panels, Timer1 and the find companions.
#include "app/FindDialog.h"
#include "app/MainWindow.h"
#include "core/EditorSurface.h"
#include "core/FindCompanion.h"
#include "support/AppHarness.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <Qsci/qsciscintilla.h>

// Drives the main window through its actions, keys and dialogs, then compares the editor text,
// caret, history list and status panels with literal values. Each test normally loads text, places
// the caret or selection, triggers one action by object name and reads the results back through
// the shared harness. Prompts are answered from replies queued before the trigger, so the queueing
// has to come first. Whole-list history comparisons also prove that loading text and moving the
// caret add no entries.
class TestAppEdit : public QObject {
    Q_OBJECT
    AppHarness* h = nullptr;

private slots:
    // Qt Test runs this before each test function and again for each data row, so history, dialog
    // records and undo steps start afresh every time.
    void init() {
        h = new AppHarness;
        h->start();
    }
    // Runs even after a failed check, so a row that stops halfway still gives up its window before
    // the next one is built.
    void cleanup() { delete h; }

    // Text "abc def\r\nghi\r\n" with the given selection; the command; the text and history after.
    void editCommands_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("selFrom");
        QTest::addColumn<int>("selTo");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("history");
        const QString t = QStringLiteral("abc def\r\nghi\r\n");
        QTest::newRow("cut") << "cut1" << 0 << 3 << QString(" def\r\nghi\r\n") << "Вырезание текста";
        // With nothing selected the text stays whole, yet the command still enters the history.
        QTest::newRow("cut nothing") << "cut1" << 2 << 2 << t << "Вырезание текста";
        QTest::newRow("copy") << "copy1" << 0 << 3 << t << "Копирование текста";
        // Columns 4 to 7 cover "def", so the space before it and the line ending after it stay.
        QTest::newRow("delete") << "delete1" << 4 << 7 << QString("abc \r\nghi\r\n") << "Удаление текста";
        QTest::newRow("delete nothing") << "delete1" << 4 << 4 << t << "Удаление текста";
        QTest::newRow("select all") << "selectAll1" << 0 << 0 << t << "Выделение текста";
        QTest::newRow("select word") << "SelWord1" << 5 << 5 << t << "Выделение слова";
        QTest::newRow("delete line") << "Delline1" << 1 << 1 << QString("ghi\r\n") << "Удаление строки";
        QTest::newRow("clear") << "clear1" << 0 << 0 << QString() << "Очистка текста";
        QTest::newRow("end of text") << "EndText1" << 2 << 2 << t << "Переход в конец текста";
    }
    void editCommands() {
        QFETCH(QString, item);
        QFETCH(int, selFrom);
        QFETCH(int, selTo);
        QFETCH(QString, after);
        QFETCH(QString, history);
        h->setText(QStringLiteral("abc def\r\nghi\r\n"));
        h->editor().setModified(false);
        h->editor().select(0, selFrom, 0, selTo);
        QVERIFY(h->trigger(item));
        QCOMPARE(h->text(), after);
        // Comparing the whole list, not just the last entry, catches a command that records itself
        // twice or sets off another recorded command.
        QCOMPARE(h->history(), QStringList{history});
    }

    void pasteReplacesSelectionAndUndoRedo() {
        h->setText(QStringLiteral("one two"));
        QApplication::clipboard()->setText(QStringLiteral("2"));
        // Columns 4 to 7 select "two", which the paste has to replace rather than push aside.
        h->editor().select(0, 4, 0, 7);
        h->trigger("paste1");
        QCOMPARE(h->text(), QStringLiteral("one 2"));
        // One undo must both remove "2" and bring back "two", so replacing a selection has to be a
        // single undo step.
        h->trigger("undo1");
        QCOMPARE(h->text(), QStringLiteral("one two"));
        h->trigger("redo1");
        QCOMPARE(h->text(), QStringLiteral("one 2"));
        QCOMPARE(h->history(), (QStringList{"Вставка текста", "Отмена", "Восстановление"}));
    }

    // "Удалить строку" and "Очистить" are edits: one undo step each, after the ones before
    // them, and the document counts as modified, so closing asks.
    void lineCommandsAreUndoableEdits_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("after");
        QTest::newRow("delete line") << "Delline1"
                                     << "b\r\n";
        QTest::newRow("clear") << "clear1"
                               << "";
    }
    void lineCommandsAreUndoableEdits() {
        QFETCH(QString, item);
        QFETCH(QString, after);
        h->setText(QStringLiteral("a\r\nb\r\n"));
        h->editor().setCaret(0, 1);
        // Nothing is selected, so this inserts at column 1 and gives "ax\r\nb\r\n". It is the
        // older undo step that the command under test must leave intact.
        h->editor().replaceSelection(QStringLiteral("x")); // an earlier edit, then saved
        // Marks "ax" as the saved state. The undo further down is expected to land exactly here
        // and clear the modified flag.
        h->editor().setModified(false);
        QVERIFY(h->trigger(item));
        QCOMPARE(h->text(), after);
        QVERIFY(h->editor().isModified());
        QCOMPARE(h->form().statusText(4), QStringLiteral("Изменен"));
        // The reply is queued before close(), which asks about the changed document; Cancel makes
        // close() return false and keeps the window for the remaining steps.
        h->dialogs().answerAsk(Dialogs::Cancel);
        QVERIFY(!h->form().close());
        QCOMPARE(h->dialogs().asked("ask").size(), 1);
        // The first undo takes back only the command, the second only the inserted "x". Had the
        // command wiped the undo history or merged with the earlier edit, one of the two texts
        // would differ.
        h->trigger("undo1");
        QCOMPARE(h->text(), QStringLiteral("ax\r\nb\r\n"));
        QVERIFY(!h->editor().isModified()); // back at the saved text
        h->trigger("undo1");
        QCOMPARE(h->text(), QStringLiteral("a\r\nb\r\n"));
        // Two redos replay the "x" and then the command, which shows that both steps survived the
        // round trip.
        h->trigger("redo1");
        h->trigger("redo1");
        QCOMPARE(h->text(), after);
    }

    void deleteLineWithoutLines() {
        h->setText(QString());
        h->editor().setModified(false);
        h->trigger("clear1");
        QVERIFY(!h->editor().isModified()); // nothing to clear
        h->trigger("Delline1");             // no lines: nothing deleted, no line
        QCOMPARE(h->text(), QString());
        // Clearing an empty document is still recorded, while deleting a line there leaves no
        // entry, hence one entry for two commands.
        QCOMPARE(h->history(), QStringList{"Очистка текста"});
    }

    void endOfTextKeepsColumn() {
        h->setText(QStringLiteral("abcdef\r\nxy\r\nlonger line"));
        // Column 4 exists on the last line, "longer line", so the caret can keep it: (0, 4)
        // becomes (2, 4), not the end of that line.
        h->editor().setCaret(0, 4);
        h->trigger("EndText1");
        QCOMPARE(h->editor().caretLine(), 2);
        QCOMPARE(h->editor().caretColumn(), 4);
    }

    void goToLine_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("line");
        QTest::addColumn<bool>("history");
        QTest::newRow("first") << "1" << 0 << true;
        QTest::newRow("third") << "3" << 2 << true;
        // The text has four lines, so 99 is cut back to the last one, index 3, and still counts as
        // a successful jump.
        QTest::newRow("beyond the last") << "99" << 3 << true;
        QTest::newRow("not a number") << "abc" << 1 << false;
    }
    void goToLine() {
        QFETCH(QString, answer);
        QFETCH(int, line);
        QFETCH(bool, history);
        h->setText(QStringLiteral("l1\r\nl2 text\r\nl3\r\nl4"));
        // The start differs from every successful target in column, so a jump that forgot to reset
        // the column to 0 would show up.
        h->editor().setCaret(1, 3);
        h->dialogs().answerInput(answer);
        h->trigger("N93");
        const auto asked = h->dialogs().asked("input");
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].title, QStringLiteral("Переход на строку"));
        QCOMPARE(asked[0].text, QStringLiteral("Номер строки:"));
        QCOMPARE(h->editor().caretLine(), line);
        // The history flag doubles as the success flag: a jump goes to column 0, a refused answer
        // keeps column 3 and shows one message instead of an entry.
        QCOMPARE(h->editor().caretColumn(), history ? 0 : 3);
        QCOMPARE(h->history().size(), history ? 1 : 0);
        if (history)
            QCOMPARE(h->lastHistory(), QStringLiteral("Переход на строку"));
        else
            QCOMPARE(h->dialogs().asked("message").size(), 1);
    }

    void goToLineCancelled() {
        h->setText(QStringLiteral("a\r\nb"));
        // An empty optional stands for a cancelled prompt, as opposed to an answer that is not a
        // number.
        h->dialogs().answerInput(std::nullopt);
        h->trigger("N93");
        QVERIFY(h->history().isEmpty());
    }

    void statusPanels() {
        MainWindow& f = h->form();
        h->setText(QStringLiteral("abc\r\ndef"));
        h->editor().setModified(false);
        h->editor().setCaret(1, 2);
        // The panel counts from 1, so caret (1, 2) reads "2:3".
        QCOMPARE(f.statusText(3), QStringLiteral("2:3"));
        QCOMPARE(f.statusText(4), QString());
        QCOMPARE(f.statusText(5), QStringLiteral("Вставка"));
        QVERIFY(!h->action("save1")->isEnabled());
        // One edit has to update both the panel and the save action, with no timer tick in
        // between.
        h->editor().replaceSelection(QStringLiteral("x"));
        QCOMPARE(f.statusText(4), QStringLiteral("Изменен"));
        QVERIFY(h->action("save1")->isEnabled());
        h->trigger("Readonly1");
        QCOMPARE(f.statusText(5), QStringLiteral("Только чтение"));
        QVERIFY(h->editor().isReadOnly());
        // The longest mode text fits its panel.
        auto* mode = f.findChild<QLabel*>(QStringLiteral("StatusPanel5"));
        QVERIFY(mode);
        // Polled because the label may get its new width only when the layout runs in the event
        // loop, after the text has changed.
        QTRY_VERIFY(mode->width() >= mode->fontMetrics().horizontalAdvance(mode->text()));
        h->trigger("Readonly1");
        QCOMPARE(f.statusText(5), QStringLiteral("Вставка"));
    }

    // Alt with a letter that is no shortcut types nothing; F10 opens the page's menu bar.
    void altTypesNothingAndF10OpensTheMenuBar() {
        h->setText(QStringLiteral("abc"));
        h->editor().setCaret(0, 1);
        QWidget* editor = h->editor().widget();
        h->form().activateWindow();
        editor->setFocus();
        QTest::keyClick(editor, Qt::Key_Q, Qt::AltModifier);
        QTest::keyClick(editor, Qt::Key_W, Qt::AltModifier | Qt::ShiftModifier);
        QCOMPARE(h->editor().text(), QStringLiteral("abc"));
        // The same key without Alt goes in at column 1, so the unchanged text above was not due to
        // an editor that ignores keys.
        QTest::keyClick(editor, Qt::Key_Q);
        QCOMPARE(h->editor().text(), QStringLiteral("aqbc")); // plain keys still type
        auto* bar = h->find<QMenuBar>(QStringLiteral("JvMainMenu1"));
        QVERIFY(bar);
        QTest::keyClick(editor, Qt::Key_F10);
        // The menu bar may become active only after events are processed, so the check retries
        // instead of reading once.
        QTRY_VERIFY(bar->activeAction());
        QCOMPARE(bar->activeAction()->objectName(), QStringLiteral("FileMenu"));
        QTest::keyClick(bar, Qt::Key_Escape);
        QTest::keyClick(bar, Qt::Key_Escape);
    }

    // The Insert key switches the mode panel at once, with the caret where it was.
    void insertKeySwitchesTheModePanel() {
        MainWindow& f = h->form();
        h->setText(QStringLiteral("abc"));
        h->editor().setCaret(0, 1);
        QWidget* editor = h->editor().widget();
        editor->setFocus();
        // Press and release are sent apart so that the panel is checked while the key is still
        // down; a change made only on release would fail.
        QTest::keyPress(editor, Qt::Key_Insert);
        QTRY_COMPARE(f.statusText(5), QStringLiteral("Перезапись"));
        QTest::keyRelease(editor, Qt::Key_Insert);
        // In overwrite mode "x" takes the place of "b" at column 1, giving "axc"; insert mode
        // would give "axbc".
        QTest::keyClick(editor, Qt::Key_X);
        QCOMPARE(h->editor().text(), QStringLiteral("axc"));
        QTest::keyPress(editor, Qt::Key_Insert);
        QTRY_COMPARE(f.statusText(5), QStringLiteral("Вставка"));
        QTest::keyRelease(editor, Qt::Key_Insert);
    }

    void timerSwapsContextMenus() {
        MainWindow& f = h->form();
        h->setText(QStringLiteral("some text"));
        h->trigger("selectAll1");
        // The tick is called directly, so the test does not depend on the timer's interval. The
        // selection at that moment decides which menu is attached.
        f.refreshStatusTick();
        QCOMPARE(h->editor().contextMenu()->objectName(), QStringLiteral("JvPopupMenuSel"));
        h->editor().deselect();
        f.refreshStatusTick();
        QCOMPARE(h->editor().contextMenu()->objectName(), QStringLiteral("JvPopupMenuUnsel"));
        h->trigger("SysPM");
        QVERIFY(h->editor().contextMenu() == nullptr);
        h->trigger("selectAll1");
        // With the system menu chosen, a tick must not attach one of the form's menus again, even
        // though there is a selection.
        f.refreshStatusTick();
        QVERIFY(h->editor().contextMenu() == nullptr);
        // The menu returns without a tick, and it is the selection one because the text is still
        // selected from the step above.
        h->trigger("StandPM");
        QCOMPARE(h->editor().contextMenu()->objectName(), QStringLiteral("JvPopupMenuSel"));
    }

    void timerEnablesPrintAndPropertiesForNamedDocuments() {
        MainWindow& f = h->form();
        // No file is opened or saved here, so only the disabled side of the two actions is
        // checked.
        f.refreshStatusTick();
        QVERIFY(!h->action("Print1")->isEnabled());
        QVERIFY(!h->action("properties1")->isEnabled());
    }

    void findSearchesUpwardAndReportsNotFound() {
        h->setText(QStringLiteral("target one target two"));
        // Column 21 is the end of the text. The dialog starts with the upward direction checked,
        // so the search runs from here toward column 0.
        h->editor().setCaret(0, 21);
        h->trigger("find1");
        QCOMPARE(h->lastHistory(), QStringLiteral("Поиск текста"));
        auto* dlg = h->find<FindDialog>("JvFindReplace1FindDialog");
        QVERIFY(dlg && dlg->isVisible());
        QVERIFY(dlg->findChild<QRadioButton*>("UpRadio")->isChecked());
        dlg->findEdit()->setText(QStringLiteral("target"));
        dlg->findChild<QPushButton*>("FindNextButton")->click();
        // The nearest match above the caret is the second "target", at column 11; the next search
        // finds the one at 0, and the third has nothing left.
        QCOMPARE(h->editor().selectionStart(), 11);
        h->trigger("findnext1"); // toward the start
        QCOMPARE(h->editor().selectionStart(), 0);
        QCOMPARE(h->lastHistory(), QStringLiteral("Продолжение поиска"));
        h->trigger("findnext1");
        QCOMPARE(h->dialogs().messages(), QStringList{QStringLiteral("Текст target не найден")});
    }

    void replaceAllThroughTheReplaceDialog() {
        h->setText(QStringLiteral("a-b-c"));
        h->trigger("replace1");
        QCOMPARE(h->lastHistory(), QStringLiteral("Замена текста"));
        // The replace dialog is the same class as the find dialog, told apart by its object name.
        auto* dlg = h->find<FindDialog>("JvFindReplace2ReplaceDialog");
        QVERIFY(dlg);
        dlg->findEdit()->setText(QStringLiteral("-"));
        dlg->replaceEdit()->setText(QStringLiteral("+"));
        dlg->findChild<QPushButton*>("ReplaceAllButton")->click();
        QCOMPARE(h->text(), QStringLiteral("a+b+c"));
        dlg->findEdit()->setText(QStringLiteral("zzz"));
        dlg->findChild<QPushButton*>("ReplaceAllButton")->click();
        // The list holds only this message, so the successful replacement before it reported
        // nothing.
        QCOMPARE(h->dialogs().messages(), QStringList{QStringLiteral("Текст zzz не найден")});
    }

    // The menu shortcuts reach their commands while the editor has the focus (the editor
    // component binds several of these keys itself).
    void shortcutsInTheFocusedEditor_data() {
        // In the last three rows the text stays the same, so only the history entry proves that
        // the menu command ran and not the editor's own key binding.
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("history");
        QTest::newRow("delete line") << "Ctrl+Y"
                                     << "second\r\n"
                                     << "Удаление строки";
        QTest::newRow("delete selection") << "Ctrl+D"
                                          << "st\r\nsecond\r\n"
                                          << "Удаление текста";
        QTest::newRow("clear") << "Ctrl+W"
                               << ""
                               << "Очистка текста";
        QTest::newRow("select all") << "Ctrl+A"
                                    << "first\r\nsecond\r\n"
                                    << "Выделение текста";
        QTest::newRow("select word") << "Alt+A"
                                     << "first\r\nsecond\r\n"
                                     << "Выделение слова";
        QTest::newRow("end of text") << "Ctrl+End"
                                     << "first\r\nsecond\r\n"
                                     << "Переход в конец текста";
    }
    void shortcutsInTheFocusedEditor() {
        QFETCH(QString, keys);
        QFETCH(QString, after);
        QFETCH(QString, history);
        h->form().activateWindow();
        h->editor().widget()->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&h->form()));
        h->setText(QStringLiteral("first\r\nsecond\r\n"));
        // Selects "fir", which is why Ctrl+D leaves "st", while Ctrl+Y removes the whole first
        // line regardless of the selection.
        h->editor().select(0, 0, 0, 3);
        // Keys go to whichever widget really holds the focus, as in use; the editor widget is the
        // fallback when none does.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : h->editor().widget();
        QTest::keySequence(target, QKeySequence(keys));
        QApplication::processEvents();
        QCOMPARE(h->text(), after);
        QCOMPARE(h->history(), QStringList{history});
    }

    void f11PutsCaretAtTheEnd() {
        h->setText(QStringLiteral("ab\r\ncd"));
        h->editor().setCaret(0, 1);
        // Only a release is sent, so the command has to respond to the key going up. Unlike
        // EndText1, it goes to the end of the last line, (1, 2).
        QTest::keyRelease(h->editor().widget(), Qt::Key_F11);
        QCOMPARE(h->editor().caretLine(), 1);
        QCOMPARE(h->editor().caretColumn(), 2);
    }

    // Typing and deleting in the editor count as changes: status panels and the preview timer
    // (which runs while the inline browser is shown).
    void typingIsAChange() {
        h->widget(QStringLiteral("Panel1"))->show();
        h->form().activateWindow();
        h->editor().widget()->setFocus();
        QVERIFY(QTest::qWaitForWindowActive(&h->form()));
        h->editor().setModified(false);
        // Stopped first, so that an active timer afterwards can only come from the typing.
        h->form().previewTimer()->stop();
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : h->editor().widget();
        QTest::keyClicks(target, QStringLiteral("ab"));
        QApplication::processEvents();
        QVERIFY(h->form().previewTimer()->isActive());
        QCOMPARE(h->form().statusText(4), QStringLiteral("Изменен"));
        // Depends on the document the harness starts with: the caret has to begin at 7:1, so two
        // letters give 7:3 and the Backspace below 7:2. Changing that start text changes these
        // numbers.
        QCOMPARE(h->form().statusText(3), QStringLiteral("7:3"));
        h->form().previewTimer()->stop();
        QTest::keyClick(target, Qt::Key_Backspace);
        QTRY_VERIFY(h->form().previewTimer()->isActive());
        QCOMPARE(h->form().statusText(3), QStringLiteral("7:2"));
    }

    void changeStartsThePreviewTimer() {
        h->widget(QStringLiteral("Panel1"))->show();
        h->form().previewTimer()->stop();
        // An edit made from code, without key events, must start the timer too, and before the
        // event loop runs again.
        h->editor().replaceSelection(QStringLiteral("x"));
        QVERIFY(h->form().previewTimer()->isActive());
        h->form().previewTimer()->stop();
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc include below is required
// because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(TestAppEdit)
#include "tst_app_edit.moc"
