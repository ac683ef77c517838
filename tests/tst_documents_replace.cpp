// Documents: every command that replaces the whole text asks about unsaved changes first and
// leaves the new text unmodified; a bare name never replaces someone else's file unasked.
#include "tst_documents_fixture.h"

#include "core/Workbench.h"
#include "platform/Codec.h"

#include <QFile>

using namespace DocumentsTest;

// Checks two separate questions: whether to save the old document before its text is replaced, and
// whether a save under a bare name may overwrite a file already there. The first test sends each
// way of replacing through replaceBy(), which runs it and hands back the text and name to expect.
// The second gives a new document a bare name, edits it and saves over a planted file. The last
// follows one document through repeated saves to show when the overwrite question is left out and
// when it comes back. Answers are queued before the command that asks for them, and the recorded
// questions are counted afterwards.
class TestDocumentsReplace : public QObject, public DocumentsFixture {
    Q_OBJECT

private slots:
    // replaceAsksFirst closes the form, which would otherwise ask the whole test application to
    // quit while rows remain.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init() { setUp(); }
    // Runs after a row that failed or returned early too, so the next row starts from a fresh
    // setUp().
    void cleanup() { tearDown(); }

    void replaceAsksFirst_data();
    void replaceAsksFirst();
    void bareNameAsksBeforeReplacing_data();
    void bareNameAsksBeforeReplacing();
    void savedBareNameSavesAgainUnasked();

private:
    // Runs one way of replacing the document; the text and name it leads to.
    bool replaceBy(const QString& how, const QString& file, QString* text, QString* name);
};

// Returns whether the command could be run, not whether the document was replaced: rows answered
// with Cancel must return true as well. The outputs describe a successful replacement, so the
// caller ignores them when it was refused. A value of how that matches no branch ends in the last
// case, the one with lines.
bool TestDocumentsReplace::replaceBy(const QString& how, const QString& file, QString* text, QString* name) {
    const QString chosen = QStringLiteral("<p>chosen</p>\r\n");
    Workbench::Hooks& hooks = h->wb().hooks();
    if (how == QLatin1String("open1") || how == QLatin1String("N212")) {
        h->dialogs().answerOpenFile(file);
        *text = chosen;
        *name = file;
        return h->trigger(how);
    }
    // A drop names its file directly, so no answer for the open dialog is queued.
    if (how == QLatin1String("drop")) {
        dropOn(&h->form(), {file});
        *text = chosen;
        *name = file;
        return true;
    }
    // The expected text is the template file itself, decoded as Windows-1251; the document gets
    // the bare name and not the template's path.
    if (how == QLatin1String("N99")) {
        *text = Codec::decode1251(h->readFile(QStringLiteral("Data/Templates/Simple Page.htm")));
        *name = QStringLiteral("Страница.htm");
        return h->trigger(how);
    }
    if (how == QLatin1String("PHP1")) {
        *text = h->text(); // checked by its line count below
        *name = QStringLiteral("Страница.php");
        return h->trigger(how);
    }
    if (how == QLatin1String("hook, file")) { // a template under a bare name
        *text = chosen;
        *name = QStringLiteral("Шаблон.htm");
        // Contents come from the file, while the document takes the bare name; the list of lines
        // stays empty. The result is not checked here, because a refusal is a valid outcome for
        // the cancel row.
        hooks.replaceDocument({*name, file, {}});
        return true;
    }
    // The wizard's or a page source's lines.
    *text = QStringLiteral("<HTML>\r\n</HTML>\r\n");
    *name = QStringLiteral("Мастер.html");
    // The reverse case: no file, only lines. Each line, the last included, must end in CR LF, so
    // two lines give the text expected above.
    hooks.replaceDocument({*name, {}, {QStringLiteral("<HTML>"), QStringLiteral("</HTML>")}});
    return true;
}

void TestDocumentsReplace::replaceAsksFirst_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("answer");     // 0: unmodified, no prompt expected
    QTest::addColumn<QString>("saveTo"); // the save-as answer after Yes; "" cancels
    QTest::addColumn<bool>("replaced");
    const int Y = Dialogs::Yes, N = Dialogs::No, C = Dialogs::Cancel;
    // Seven ways with two answers each make fourteen rows. No discards the old text and lets the
    // replacement go on; Cancel stops it.
    for (const char* how : {"open1", "drop", "N212", "N99", "PHP1", "hook, file", "hook, lines"}) {
        QTest::addRow("%s, no", how) << how << N << "" << true;
        QTest::addRow("%s, cancel", how) << how << C << "" << false;
    }
    // The remaining rows cover a document without changes and the Yes answer, where the
    // replacement depends on the save: cancelling the save dialog must also cancel the
    // replacement.
    QTest::newRow("open1, unmodified") << "open1" << 0 << "" << true;
    QTest::newRow("open1, yes, saved") << "open1" << Y << "saved.html" << true;
    QTest::newRow("open1, yes, dialog cancelled") << "open1" << Y << "" << false;
    QTest::newRow("PHP1, yes, saved") << "PHP1" << Y << "saved.html" << true;
}

void TestDocumentsReplace::replaceAsksFirst() {
    QFETCH(QString, how);
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, replaced);
    start();
    const QString file = write(QStringLiteral("chosen.html"), "<p>chosen</p>\r\n");
    // Zero marks the row without edits, so modify() is skipped and a prompt would be counted as an
    // error.
    if (answer) {
        modify();
        h->dialogs().answerAsk(Dialogs::Answer(answer));
    }
    scriptSaveAs(saveTo);
    // Taken after modify(), so it holds the edited text: the one that must reach the saved file
    // after Yes, or stay in the editor after a refusal.
    const QString before = h->text();
    QString text, name;
    QVERIFY(replaceBy(how, file, &text, &name));

    const auto asks = h->dialogs().asked(QStringLiteral("ask"));
    // One question at most, even when Yes leads on to the save dialog.
    QCOMPARE(asks.size(), answer ? 1 : 0);
    if (answer) QCOMPARE(asks[0].text, QStringLiteral("Сохранить изменения в файле Страница.html?"));
    if (!saveTo.isEmpty()) QCOMPARE(Codec::decode1251(h->readFile(saveTo)), before);
    // A refusal must leave everything as it was: text, name and the modified state, so the work
    // can still be saved.
    if (!replaced) {
        QCOMPARE(h->text(), before);
        QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
        QVERIFY(h->editor().isModified());
        return;
    }
    // For PHP1 the text output is only the old document's, so the new page is recognised by its 14
    // lines.
    if (how == QLatin1String("PHP1"))
        QCOMPARE(h->editor().lineCount(), 14);
    else
        QCOMPARE(h->text(), text);
    QCOMPARE(h->wb().currentFileName(), name);
    // A fresh document: nothing to save, nothing to undo.
    QVERIFY(!h->editor().isModified());
    QVERIFY(!h->editor().canUndo());
    // Forgets the earlier question, then closes with no answer queued: a new question here would
    // mean that the replacement left the document modified.
    h->dialogs().clear();
    QVERIFY(h->form().close());
    QVERIFY(h->dialogs().asked(QStringLiteral("ask")).isEmpty());
}

void TestDocumentsReplace::bareNameAsksBeforeReplacing_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("existing"); // a file of that name stands in the current folder
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("written");
    const int Y = Dialogs::Yes, N = Dialogs::No;
    // With no file in the way the save must go through unasked, hence answer 0.
    QTest::newRow("page kind, no file") << "PHP1"
                                        << "Страница.php" << false << 0 << true;
    QTest::newRow("page kind, file there, no") << "PHP1"
                                               << "Страница.php" << true << N << false;
    QTest::newRow("page kind, file there, yes") << "PHP1"
                                                << "Страница.php" << true << Y << true;
    QTest::newRow("template kind, file there, no") << "N99"
                                                   << "Страница.htm" << true << N << false;
    QTest::newRow("typed page name, file there, no") << "new1"
                                                     << "Моя страница" << true << N << false;
    QTest::newRow("wizard's page, file there, yes") << "hook"
                                                    << "Мастер.html" << true << Y << true;
}

void TestDocumentsReplace::bareNameAsksBeforeReplacing() {
    QFETCH(QString, how);
    QFETCH(QString, name);
    QFETCH(bool, existing);
    QFETCH(int, answer);
    QFETCH(bool, written);
    // Only the new1 row asks for a page name; the other rows get theirs from the command or the
    // hook.
    s.askName = how == QLatin1String("new1");
    start();
    const QByteArray theirs = "<p>someone else's page</p>\r\n";
    // Planted before the document gets its name, so the later save finds a file that this document
    // neither opened nor wrote.
    if (existing) write(name, theirs);
    if (s.askName) h->dialogs().answerInput(name);
    if (how == QLatin1String("hook"))
        QVERIFY(h->wb().hooks().replaceDocument(
            {name, {}, {QStringLiteral("<HTML>"), QStringLiteral("</HTML>")}}));
    else
        QVERIFY(h->trigger(how));
    QCOMPARE(h->wb().currentFileName(), name);
    modify();
    const QString text = h->text();
    // Kept to show that a refused save adds no history entry.
    const QStringList historyBefore = h->history();
    if (answer) h->dialogs().answerAsk(Dialogs::Answer(answer));
    QVERIFY(h->run(QStringLiteral("save1Click")));

    QVERIFY(h->dialogs().asked(QStringLiteral("saveFile")).isEmpty()); // still no dialog
    const auto asks = h->dialogs().asked(QStringLiteral("ask"));
    QCOMPARE(asks.size(), answer ? 1 : 0);
    if (answer) {
        // The document's name is bare, but the question shows the full path, so the user sees
        // which file is at stake.
        QCOMPARE(asks[0].text, QStringLiteral("Файл %1 уже существует. Заменить его?").arg(h->path(name)));
        QCOMPARE(asks[0].buttons, Dialogs::Buttons::YesNo);
        QCOMPARE(asks[0].icon, Dialogs::Icon::Warning);
    }
    if (written) {
        QCOMPARE(Codec::decode1251(h->readFile(name)), text);
        QCOMPARE(h->lastHistory(), QStringLiteral("Сохранение"));
        QVERIFY(!h->editor().isModified());
    } else {
        // Compared as raw bytes: after No the other file must not have been touched at all.
        QCOMPARE(h->readFile(name), theirs);
        QCOMPARE(h->history(), historyBefore);
        QVERIFY(h->editor().isModified());
    }
    // Holds for both outcomes: saving does not turn the bare name into a full path.
    QCOMPARE(h->wb().currentFileName(), name);
}

// Once the document wrote its bare-named file, or opened it, the file is its own.
void TestDocumentsReplace::savedBareNameSavesAgainUnasked() {
    // No answers are queued for the first two saves. The first creates the file; the second finds
    // it on disk but must not ask, since this document wrote it.
    start();
    QVERIFY(h->trigger(QStringLiteral("Perl1")));
    QVERIFY(h->run(QStringLiteral("save1Click")));
    modify();
    QVERIFY(h->run(QStringLiteral("save1Click")));
    // Without a kind, asked() is checked for questions of every sort, save dialogs included.
    QVERIFY(h->dialogs().asked().isEmpty());
    QCOMPARE(Codec::decode1251(h->readFile(QStringLiteral("Страница.pl"))), h->text());
    // A relative name opened through the open routine.
    h->dialogs().answerOpenFile(QStringLiteral("Страница.pl"));
    // The document was just saved, so opening replaces it without a prompt. Ownership now comes
    // from opening the file rather than from writing it.
    QVERIFY(h->trigger(QStringLiteral("open1")));
    modify();
    QVERIFY(h->run(QStringLiteral("save1Click")));
    QVERIFY(h->dialogs().asked(QStringLiteral("ask")).isEmpty());
    QCOMPARE(Codec::decode1251(h->readFile(QStringLiteral("Страница.pl"))), h->text());
    // Another kind of the same name is a new document: the file is no longer its own.
    QVERIFY(h->trigger(QStringLiteral("Perl1")));
    h->dialogs().answerAsk(Dialogs::No);
    QVERIFY(h->run(QStringLiteral("save1Click")));
    // The dialogs were not cleared during this test, so one is the total: only the save after the
    // second Perl1 asked.
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 1);
}

QTEST_MAIN(TestDocumentsReplace)
#include "tst_documents_replace.moc"
