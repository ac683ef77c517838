// Documents: default page, new/open/save and their round trips, the save prompts and the close
// check, dropped, handed-over and command-line files.
#include "tst_documents_fixture.h"

#include "content/wizard/PageWizardDialog.h"
#include "core/Workbench.h"
#include "documents/DocumentDialogs.h"
#include "platform/Codec.h"
#include "platform/Registry.h"

#include <QDialog>
#include <QFile>

using namespace DocumentsTest;

// Drives the whole main form through a harness and checks what a user would see: editor text, file
// name, window title, status panels, history lines and the bytes on disk. A typical test writes
// its files, calls start(), queues the answers for the dialogs it expects, and then triggers a
// menu action or runs a click handler. Answers must be queued before the action, because the
// dialogs are answered while it runs; afterwards asked() and messages() tell what was shown.
// Functions ending in _data supply the rows for the test of the same name. The settings object s,
// the harness h and the helpers for writing files and dropping them come from the fixture.
class TestDocuments : public QObject, public DocumentsFixture {
    Q_OBJECT

private slots:
    // closeQuery() really closes the main form. With Qt's default, closing the last window would
    // also ask the application to quit, and that could disturb the event handling of the tests
    // that follow.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // Qt Test calls init() and cleanup() around each data row, not just once per test function, so
    // no row inherits the document or the settings of the one before.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void defaultPageAtStart();
    void roundTrip_data();
    void roundTrip();
    void openAsksFirstAndClearsModified();
    void openFailureChangesNothing_data();
    void openFailureChangesNothing();
    void openDialogSpec();
    void openWithWizard_data();
    void openWithWizard();
    void statusTextWhileWorking();
    void newPage_data();
    void newPage();
    void newPageAsksName();
    void newPageWizard();
    void saveUntitledRunsSaveAs();
    void saveKeepsOldFileOnFailure();
    void saveAsFailureKeepsState();
    void unencodableTextSavedAsUtf8();
    void editedDocumentKeepsItsFormat_data();
    void editedDocumentKeepsItsFormat();
    void closeQuery_data();
    void closeQuery();
    void droppedFiles();
    void handedOverFile_data();
    void handedOverFile();
    void commandLineFile();
    void commandLineFileUnreadable();
};

void TestDocuments::defaultPageAtStart() {
    start();
    QCOMPARE(h->text(), defaultPageText());
    // The editor counts lines and columns from 0 and the status panel from 1, so caret 6, 0 must
    // show as "7:1".
    QCOMPARE(h->editor().caretLine(), 6);
    QCOMPARE(h->editor().caretColumn(), 0);
    QCOMPARE(h->wb().statusText(3), QStringLiteral("7:1"));
    QCOMPARE(h->wb().currentFileName(), QStringLiteral("Страница.html"));
    QCOMPARE(h->form().windowTitle(), QStringLiteral("Страница.html - Pagelor"));
    QCOMPARE(h->editor().highlighter(), H::HTML);
    QVERIFY(!h->editor().isModified());
}

// Rows pair raw bytes with the encoding the reader must detect. They differ in byte order mark,
// line ends and final break, since a save that normalised one of these would still look right in
// the editor.
void TestDocuments::roundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::newRow("utf8 lf") << QByteArray("<p>Привет, мир</p>\n<p>ёЁ €</p>\n") << "UTF-8";
    QTest::newRow("1251 crlf") << Codec::encode1251(QStringLiteral("<P>Привет</P>\r\n<P>Ёжик</P>\r\n"))
                               << "Windows-1251";
    // Pure ASCII is the same in UTF-8 and in the code page, so nothing in the bytes decides the
    // matter. The rule fixed here is that such a file counts as Windows-1251, as do the empty one
    // and the one with mixed ends below.
    QTest::newRow("no final break") << QByteArray("<html>\r\n</html>") << "Windows-1251";
    QTest::newRow("all 256 bytes") << allBytes() << "Windows-1251";
    QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF<p>Да</p>\r\n") << "UTF-8 (с меткой BOM)";
    // The NUL is added as a single char because a plain string literal would be cut at it. The row
    // shows that one NUL in otherwise valid UTF-8 does not turn a file into binary data.
    QTest::newRow("utf8 nul, no final break")
        << (QByteArray("<p>") + '\0' + "Да</p>\r\n<p>Нет</p>") << "UTF-8";
    // Only the first three bytes are the mark. The second set belongs to the text as a character
    // of its own and must come back on saving, so stripping marks repeatedly would lose three
    // bytes here.
    QTest::newRow("utf8 second bom kept")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFЁ\n") << "UTF-8 (с меткой BOM)";
    QTest::newRow("mixed ends") << QByteArray("a\nb\r\nc\rd") << "Windows-1251";
    QTest::newRow("empty") << QByteArray() << "Windows-1251";
}

void TestDocuments::roundTrip() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, encoding);
    start();
    const QString path = write(QStringLiteral("page.html"), bytes);
    h->dialogs().answerOpenFile(path);
    QVERIFY(h->trigger(QStringLiteral("open1")));
    QCOMPARE(h->wb().currentFileName(), path);
    QCOMPARE(h->lastHistory(), QStringLiteral("Открыт файл - ") + path);
    QCOMPARE(DocumentFile::encodingName(Documents::of(h->wb())->format()), encoding);
    // The file is deleted so that the next read can only find what the save wrote; otherwise a
    // save that did nothing would pass. The document is unmodified at this point, when the save1
    // action is disabled, so the click handler is run directly.
    QFile::remove(path);
    // "Сохранить" on a named document writes without a dialog.
    QVERIFY(h->run(QStringLiteral("save1Click")));
    QVERIFY(h->dialogs().asked(QStringLiteral("saveFile")).isEmpty());
    QCOMPARE(h->readFile(QStringLiteral("page.html")), bytes);
    // A plain save logs this bare word, while save-as logs a longer line that ends with the path.
    QCOMPARE(h->lastHistory(), QStringLiteral("Сохранение"));
    // Twice, through save-as to another name.
    h->dialogs().answerSaveFile(h->path(QStringLiteral("copy.html")));
    QVERIFY(h->trigger(QStringLiteral("saveas1")));
    // The second write starts from the document as the first save left it, so equal bytes also
    // prove that saving did not alter the text or format held in memory.
    QCOMPARE(h->readFile(QStringLiteral("copy.html")), bytes);
}

void TestDocuments::openAsksFirstAndClearsModified() {
    start();
    modify();
    const QString path = write(QStringLiteral("a.php"), "<?php ?>\r\n");
    // "No" drops the edit and lets the open go on. Without this answer the prompt would have
    // nothing scripted to return before the file dialog comes up.
    h->dialogs().answerAsk(Dialogs::No);
    h->dialogs().answerOpenFile(path);
    QVERIFY(h->trigger(QStringLiteral("open1")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 1);
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask"))[0].text,
             QStringLiteral("Сохранить изменения в файле Страница.html?"));
    QCOMPARE(h->text(), QStringLiteral("<?php ?>\r\n"));
    QVERIFY(!h->editor().isModified());
    QVERIFY(!h->action(QStringLiteral("save1"))->isEnabled()); // it follows the flag
    // Loading must start a fresh undo history. Otherwise one undo would bring the discarded
    // document's text back under the name of the new file.
    QVERIFY(!h->editor().canUndo());
    QCOMPARE(h->editor().caretLine(), 0);
    QCOMPARE(h->wb().statusText(0), path);
    QCOMPARE(h->wb().statusText(1), QString());
    QCOMPARE(h->form().windowTitle(), QStringLiteral("a.php - Pagelor"));
    QCOMPARE(h->editor().highlighter(), H::PHP);
    // The file just opened is not offered for saving.
    h->dialogs().clear();
    // The prompt depends on the modified flag alone, so replacing a freshly loaded file must not
    // ask, although the text differs from the default page.
    QVERIFY(h->trigger(QStringLiteral("new1")));
    QVERIFY(h->dialogs().asked(QStringLiteral("ask")).isEmpty());
    QCOMPARE(h->text(), defaultPageText());
}

void TestDocuments::openFailureChangesNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reasonPart");
    QTest::newRow("missing") << "missing"
                             << "Не удалось открыть файл";
    QTest::newRow("folder") << "folder"
                            << "это папка";
    QTest::newRow("binary png") << "png"
                                << "двоичные данные";
    QTest::newRow("binary utf16") << "utf16"
                                  << "двоичные данные";
    QTest::newRow("huge") << "huge"
                          << "слишком большой";
}

// Each kind of bad file is tried through the menu and by dropping it. Both ways must show exactly
// one message with the reason and leave text, name, title, history and status panel as they were.
// The "missing" kind has no branch below because its path is simply never created.
void TestDocuments::openFailureChangesNothing() {
    QFETCH(QString, kind);
    QFETCH(QString, reasonPart);
    start();
    QString path = h->path(QStringLiteral("bad.html"));
    if (kind == QLatin1String("folder")) {
        QDir().mkpath(path);
    } else if (kind == QLatin1String("png")) {
        // The length is given because the data holds NUL bytes and the array would otherwise end
        // at the first one. It counts 8 bytes up to the second line feed, 4 more up to the
        // carriage return and 4 letters, 16 in all.
        write(QStringLiteral("bad.html"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    } else if (kind == QLatin1String("utf16")) {
        // Eight characters of two bytes each, low byte first and without a byte order mark. The
        // reader is expected to refuse them as binary rather than show text full of NULs.
        write(QStringLiteral("bad.html"), QByteArray("<\0h\0t\0m\0l\0>\0\r\0\n\0", 16));
    } else if (kind == QLatin1String("huge")) {
        QFile f(path); // sparse: costs no disk
        QVERIFY(f.open(QIODevice::WriteOnly));
        // One byte over the limit is the smallest size that must be refused. The file object
        // closes at the end of this block, before the form tries to open the path.
        QVERIFY(f.resize(DocumentFile::kMaxBytes + 1));
    }
    const QStringList historyBefore = h->history();
    for (const char* how : {"open1", "drop"}) {
        if (QByteArray(how) == "open1") {
            h->dialogs().answerOpenFile(path);
            QVERIFY(h->trigger(QStringLiteral("open1")));
        } else {
            dropOn(&h->form(), {path});
        }
        QCOMPARE(h->dialogs().messages().size(), 1);
        QVERIFY2(h->dialogs().messages().first().contains(reasonPart),
                 qPrintable(h->dialogs().messages().first()));
        QCOMPARE(h->text(), defaultPageText());
        QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
        QCOMPARE(h->form().windowTitle(), QStringLiteral("Страница.html - Pagelor"));
        QCOMPARE(h->history(), historyBefore);
        QCOMPARE(h->wb().statusText(1), QString());
        // Clears the recorded messages so that the count of 1 in the second pass covers the drop
        // alone.
        h->dialogs().clear();
    }
}

void TestDocuments::openDialogSpec() {
    start();
    // No answer is queued, so the dialog returns as cancelled, but its title and filters are still
    // recorded for the checks below.
    QVERIFY(h->trigger(QStringLiteral("open1"))); // cancelled
    const auto asked = h->dialogs().asked(QStringLiteral("openFile"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].file.title, QStringLiteral("Открыть веб-страницу"));
    const QStringList filters = asked[0].file.filter.split(QStringLiteral(";;"));
    // Qt separates the entries of a filter string with two semicolons. The order matters as well
    // as the count, since the checks below address entries by position.
    QCOMPARE(filters.size(), 12);
    QCOMPARE(filters[0],
             QStringLiteral("Поддерживаемые форматы (*.html *.htm *.php *.xhtml *.wml *.pl *.pm *.cgi "
                            "*.php3 *.jsl *.hta *.css)"));
    QCOMPARE(filters[4], QStringLiteral("Веб-страница PHP (*.php *.php3)"));
    QCOMPARE(filters[9], QStringLiteral("JavaScript (*.js *.jsl *.jsk)"));
    QCOMPARE(filters[11], QStringLiteral("Все файлы (*)"));
    QCOMPARE(h->text(), defaultPageText());
    QVERIFY(h->history().isEmpty() || !h->lastHistory().startsWith(QStringLiteral("Открыт")));
}

void TestDocuments::openWithWizard_data() {
    QTest::addColumn<bool>("chosen");
    QTest::newRow("chosen") << true;
    QTest::newRow("cancelled") << false;
}

void TestDocuments::openWithWizard() {
    QFETCH(bool, chosen);
    s.wizardOpen = true;
    start();
    QStringList steps;
    QString textShown;
    // Counts the file dialogs shown so far. Called from inside the wizard callback, it turns the
    // order of the two windows into a text that can be compared.
    auto dialogs = [&] { return h->dialogs().asked(QStringLiteral("openFile")).size(); };
    // The callback stands in for the modal run of the wizard. It notes what the editor holds at
    // that moment and then rejects, so whatever is seen after the action comes from the open
    // routine and not from the wizard.
    h->dialogs().answerExec([&](QDialog* d) {
        steps << QStringLiteral("%1 shown, dialogs %2").arg(d->objectName()).arg(dialogs());
        textShown = h->text();
        return int(QDialog::Rejected);
    });
    const QString path = write(QStringLiteral("w.html"), "<p>w</p>\r\n");
    if (chosen) h->dialogs().answerOpenFile(path);
    QVERIFY(h->trigger(QStringLiteral("open1")));
    QCOMPARE(dialogs(), 1);
    // "dialogs 1" means that the file dialog had already been dealt with when the wizard appeared;
    // the reverse order would give "dialogs 0".
    QCOMPARE(steps, QStringList({"PageWizardF shown, dialogs 1"}));
    auto* wizard = h->find<PageWizardDialog>(QStringLiteral("PageWizardF"));
    QVERIFY(wizard);
    QCOMPARE(wizard->mode(), PageWizardDialog::Mode::Open);
    // The wizard, chosen or not, comes after the open routine.
    QCOMPARE(textShown, chosen ? QStringLiteral("<p>w</p>\r\n") : defaultPageText());
    QCOMPARE(h->wb().currentFileName(), chosen ? path : Workbench::untitledName());
    if (chosen) QCOMPARE(h->lastHistory(), QStringLiteral("Открыт файл - ") + path);
}

// The transient texts of panel 1 are painted while the work runs and gone afterwards.
void TestDocuments::statusTextWhileWorking() {
    start();
    QWidget* bar = h->widget(QStringLiteral("StatusBar1"));
    QVERIFY(bar);
    QStringList painted;
    struct PaintSpy : QObject {
        std::function<void()> onPaint;
        bool eventFilter(QObject*, QEvent* e) override {
            if (e->type() == QEvent::Paint) onPaint();
            // Returning false passes the event on, so the bar still paints itself as usual.
            return false;
        }
    } spy;
    spy.onPaint = [&] {
        // The text is read at the moment of painting. A text that is set and cleared again without
        // a repaint in between is therefore never recorded, and the final comparison fails.
        const QString t = h->wb().statusText(1);
        // Repeated paints of the same text are kept once. Save and save-as share one text, which
        // is why three operations leave only two entries in the list.
        if (!t.isEmpty() && !painted.contains(t)) painted << t;
    };
    bar->installEventFilter(&spy);
    const QString path = write(QStringLiteral("st.html"), "<p>st</p>\r\n");
    h->dialogs().answerOpenFile(path);
    QVERIFY(h->trigger(QStringLiteral("open1")));
    QCOMPARE(h->wb().statusText(1), QString());
    modify();
    QVERIFY(h->run(QStringLiteral("save1Click")));
    QCOMPARE(h->wb().statusText(1), QString());
    h->dialogs().answerSaveFile(h->path(QStringLiteral("st2.html")));
    QVERIFY(h->trigger(QStringLiteral("saveas1")));
    bar->removeEventFilter(&spy);
    QCOMPARE(painted, QStringList({"Открывается...", "Сохранение..."}));
    QCOMPARE(h->wb().statusText(1), QString());
}

void TestDocuments::newPage_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");     // 0: no prompt expected
    QTest::addColumn<QString>("saveTo"); // "" cancels the save dialog, "bad" fails the write
    // True when the new page replaces the old document. After "yes" that needs a save that really
    // succeeded: cancelling the save dialog or failing to write stops the command just as "cancel"
    // does.
    QTest::addColumn<bool>("built");
    QTest::newRow("unmodified") << false << 0 << "" << true;
    QTest::newRow("no") << true << int(Dialogs::No) << "" << true;
    QTest::newRow("cancel") << true << int(Dialogs::Cancel) << "" << false;
    QTest::newRow("yes, dialog cancelled") << true << int(Dialogs::Yes) << "" << false;
    QTest::newRow("yes, write fails") << true << int(Dialogs::Yes) << "bad" << false;
    QTest::newRow("yes, saved") << true << int(Dialogs::Yes) << "saved.html" << true;
}

void TestDocuments::newPage() {
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, built);
    start();
    h->run(QStringLiteral("Java1Click")); // away from the default page, save dialog extension "java"
    // Clears the flag after the Java template is put in, so that the modified column alone decides
    // whether a prompt is due.
    h->editor().setModified(false);
    if (modified) modify();
    const QString before = h->text();
    // Taken after the Java template and the edit, so that the later counts cover only what the
    // new1 action logs.
    const int historyBefore = h->history().size();
    if (answer) h->dialogs().answerAsk(Dialogs::Answer(answer));
    scriptSaveAs(saveTo);
    QVERIFY(h->trigger(QStringLiteral("new1")));

    const auto asks = h->dialogs().asked(QStringLiteral("ask"));
    QCOMPARE(asks.size(), answer ? 1 : 0);
    if (answer) {
        QCOMPARE(asks[0].text, QStringLiteral("Сохранить изменения в файле Без имени.java?"));
        QCOMPARE(asks[0].buttons, Dialogs::Buttons::YesNoCancel);
        QCOMPARE(asks[0].icon, Dialogs::Icon::Question);
        QCOMPARE(asks[0].title, QStringLiteral("Confirm"));
    }
    if (answer == Dialogs::Yes) {
        const auto saves = h->dialogs().asked(QStringLiteral("saveFile"));
        QCOMPARE(saves.size(), 1);
        QCOMPARE(saves[0].file.defaultSuffix, QStringLiteral("html")); // "HTML Страница" resets it first
    }
    if (built) {
        QCOMPARE(h->text(), defaultPageText());
        QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
        QCOMPARE(h->editor().caretLine(), 6);
        QVERIFY(!h->editor().isModified());
        QCOMPARE(h->editor().highlighter(), H::HTML);
        QCOMPARE(s.language, QStringLiteral("HTML"));
        QCOMPARE(h->lastHistory(), QStringLiteral("Создан новый документ Страница.html"));
        // One line for the new document, plus one from save-as when the old text was saved first.
        // The failing "bad" row does not get here, because its page is not built.
        QCOMPARE(h->history().size(), historyBefore + (saveTo.isEmpty() ? 1 : 2));
    } else {
        QCOMPARE(h->text(), before);
        // A stopped command must leave the old name in place, even though the extension offered by
        // the save dialog had already been reset to html.
        QCOMPARE(h->wb().currentFileName(), QStringLiteral("Без имени.java"));
        QVERIFY(h->editor().isModified());
        QCOMPARE(h->history().size(), historyBefore);
    }
    // The saved file must hold the old text as it was before the command, not the default page
    // that replaced it in the editor.
    if (!saveTo.isEmpty() && saveTo != QLatin1String("bad"))
        QCOMPARE(Codec::decode1251(h->readFile(saveTo)), before);
    if (saveTo == QLatin1String("bad")) QCOMPARE(h->dialogs().messages().size(), 1);
}

void TestDocuments::newPageAsksName() {
    s.askName = true;
    start();
    h->editor().setHighlighter(H::Perl);
    const QStringList historyBefore = h->history();
    // Cancelling the name input gives up the whole command: no history line is added and the name
    // stays.
    QVERIFY(h->trigger(QStringLiteral("new1"))); // input cancelled
    const auto inputs = h->dialogs().asked(QStringLiteral("input"));
    QCOMPARE(inputs.size(), 1);
    QCOMPARE(inputs[0].title, QStringLiteral("Новая страница"));
    QCOMPARE(inputs[0].text, QStringLiteral("Введите имя вашей страницы:"));
    QCOMPARE(inputs[0].file.fileName, QStringLiteral("Страница")); // the preset
    QCOMPARE(h->history(), historyBefore);
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());

    h->dialogs().answerInput(QStringLiteral("Моя страница"));
    QVERIFY(h->trigger(QStringLiteral("new1")));
    // The typed name is used as it is, with no extension added. It also goes into the TITLE
    // element, the history line and the window title.
    QCOMPARE(h->wb().currentFileName(), QStringLiteral("Моя страница"));
    QCOMPARE(h->editor().line(3), QStringLiteral("<TITLE>Моя страница</TITLE>"));
    QCOMPARE(h->text(), defaultPageText(QStringLiteral("Моя страница")));
    QCOMPARE(h->lastHistory(), QStringLiteral("Создан новый документ Моя страница"));
    QCOMPARE(h->form().windowTitle(), QStringLiteral("Моя страница - Pagelor"));
}

void TestDocuments::newPageWizard() {
    s.wizardStart = true;
    start();
    // The text is left to the wizard, which is put in its new-page mode first.
    auto* wizard = h->find<PageWizardDialog>(QStringLiteral("PageWizardF"));
    QVERIFY(wizard);
    // Put into the other mode on purpose. If the wizard then reports the new-page mode in the
    // callback, only the new1 action can have set it.
    wizard->setMode(PageWizardDialog::Mode::Open);
    QStringList steps;
    h->dialogs().answerExec([&](QDialog* d) {
        steps << d->objectName() +
                     (wizard->mode() == PageWizardDialog::Mode::NewPage ? " new page" : " open");
        return int(QDialog::Rejected);
    });
    h->setText(QStringLiteral("мой текст"));
    const int historyBefore = h->history().size();
    QVERIFY(h->trigger(QStringLiteral("new1")));
    QCOMPARE(steps, QStringList({"PageWizardF new page"}));
    QCOMPARE(h->text(), QStringLiteral("мой текст"));
    // The history line is written even though the wizard was rejected and the text stayed as it
    // was.
    QCOMPARE(h->history().size(), historyBefore + 1);
    QCOMPARE(h->lastHistory(), QStringLiteral("Создан новый документ Страница.html"));
}

void TestDocuments::saveUntitledRunsSaveAs() {
    start();
    const QString languageBefore = s.language;
    // Forgets the writes made during start-up, so that the list checked after the save shows only
    // those caused by saving.
    s.languageWrites.clear();
    modify();
    const QString path = h->path(QStringLiteral("style.css"));
    h->dialogs().answerSaveFile(path);
    QVERIFY(h->run(QStringLiteral("save1Click")));
    const auto saves = h->dialogs().asked(QStringLiteral("saveFile"));
    QCOMPARE(saves.size(), 1);
    QCOMPARE(saves[0].file.defaultSuffix, QStringLiteral("html"));
    QCOMPARE(saves[0].file.directory, QString()); // no project: the dialog's own folder
    QCOMPARE(saves[0].file.filter.split(QStringLiteral(";;")),
             QStringList({"Веб-страница HTML (*.html)", "Веб-страница HTM (*.htm)",
                          "Веб-страница PHP (*.php)", "Веб-страница Perl (*.pl)", "HTML приложение (*.hta)",
                          "Java (*.java)", "Все файлы (*)"}));
    QVERIFY(h->fileExists(QStringLiteral("style.css")));
    QCOMPARE(h->wb().currentFileName(), path);
    QCOMPARE(h->wb().statusText(0), path);
    QCOMPARE(h->form().windowTitle(), QStringLiteral("style.css - Pagelor"));
    // The highlighter follows the extension of the chosen name, here css. The stored language
    // setting must not change with it, which the next two checks confirm.
    QCOMPARE(h->editor().highlighter(), H::CSharp);
    QVERIFY(s.languageWrites.isEmpty());
    QCOMPARE(s.language, languageBefore);
    QVERIFY(!h->editor().isModified());
    QVERIFY(!h->action(QStringLiteral("save1"))->isEnabled());
    QCOMPARE(h->lastHistory(), QStringLiteral("Сохранение документа в ") + path);
    // With a project open the dialog starts in the project folder.
    Documents::of(h->wb())->setProjectFolder(h->path(QStringLiteral("site")));
    // This dialog is cancelled for want of an answer, yet its starting folder is recorded. It is
    // the second save dialog of the test, hence index 1 below; value() gives an empty entry
    // instead of an invalid access if it was never shown.
    h->trigger(QStringLiteral("saveas1"));
    QCOMPARE(h->dialogs().asked(QStringLiteral("saveFile")).value(1).file.directory,
             h->path(QStringLiteral("site")));
}

void TestDocuments::saveKeepsOldFileOnFailure() {
    start();
    const QByteArray old = "<p>old</p>\r\n";
    const QString path = write(QStringLiteral("keep.html"), old);
    h->dialogs().answerOpenFile(path);
    h->trigger(QStringLiteral("open1"));
    h->editor().moveCaretToEnd();
    // Adds 65536 one-byte characters, far more than the 1024 bytes allowed below, so the write is
    // bound to fail partway whatever the encoding.
    h->editor().replaceSelection(QString(64 * 1024, QLatin1Char('z')));
    // Taken after opening, which logs a line of its own; the failed save must add nothing to it.
    const QStringList historyBefore = h->history();
    {
        // The limit lives only inside this block, so it covers the save and not the checks after
        // it.
        FileSizeLimit limit(1024);
        QVERIFY(h->run(QStringLiteral("save1Click")));
    }
    // The old content must survive whole. A save that emptied the target before the new data was
    // completely written would fail here.
    QCOMPARE(h->readFile(QStringLiteral("keep.html")), old);
    QCOMPARE(h->dialogs().messages().size(), 1);
    QVERIFY(h->dialogs().messages().first().contains(QStringLiteral("Не удалось записать файл")));
    QCOMPARE(h->wb().currentFileName(), path);
    QVERIFY(h->editor().isModified());
    QCOMPARE(h->history(), historyBefore);
    QCOMPARE(h->wb().statusText(1), QString());
}

void TestDocuments::saveAsFailureKeepsState() {
    start();
    modify();
    write(QStringLiteral("file"), "x");
    // No file can be created below a regular file, whatever rights the user has, so this write
    // fails for an administrator too.
    h->dialogs().answerSaveFile(h->path(QStringLiteral("file/page.html"))); // parent is a regular file
    const QStringList historyBefore = h->history();
    QVERIFY(h->trigger(QStringLiteral("saveas1")));
    QCOMPARE(h->dialogs().messages().size(), 1);
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QVERIFY(h->editor().isModified());
    QCOMPARE(h->history(), historyBefore);
}

void TestDocuments::unencodableTextSavedAsUtf8() {
    start();
    // Windows-1251 has the Cyrillic letters and the euro sign but no Chinese characters, so it is
    // those two that force the change of encoding.
    h->setText(QStringLiteral("Привет 中文 €\r\n"));
    h->dialogs().answerSaveFile(h->path(QStringLiteral("u.html")));
    QVERIFY(h->trigger(QStringLiteral("saveas1")));
    // The whole text is written as UTF-8, without a byte order mark, and nothing is replaced by
    // question marks. One message tells the user of the change.
    QCOMPARE(h->readFile(QStringLiteral("u.html")), QStringLiteral("Привет 中文 €\r\n").toUtf8());
    QCOMPARE(h->dialogs().messages().size(), 1);
    QVERIFY(h->dialogs().messages().first().contains(QStringLiteral("UTF-8")));
    // Plain Cyrillic in a new page stays in the code page.
    h->run(QStringLiteral("new1Click"));
    h->setText(QStringLiteral("Привет\r\n"));
    h->dialogs().answerSaveFile(h->path(QStringLiteral("c.html")));
    QVERIFY(h->trigger(QStringLiteral("saveas1")));
    // The switch to UTF-8 belonged to the previous document. A new page must start with the code
    // page again, or this file would come out as UTF-8.
    QCOMPARE(h->readFile(QStringLiteral("c.html")), Codec::encode1251(QStringLiteral("Привет\r\n")));
}

void TestDocuments::editedDocumentKeepsItsFormat_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("saved");
    QTest::newRow("utf8 lf") << QByteArray("<p>Привет</p>\n<p>мир</p>")
                             << QByteArray("<p>Привет</p>\n<p>ёж мир</p>");
    QTest::newRow("utf8 bom crlf") << QByteArray("\xEF\xBB\xBF<p>Да</p>\r\n<p>х</p>\r\n")
                                   << QByteArray("\xEF\xBB\xBF<p>Да</p>\r\n<p>ёж х</p>\r\n");
    QTest::newRow("1251 crlf") << Codec::encode1251(QStringLiteral("<P>Привет</P>\r\n<P>Ёжик</P>\r\n"))
                               << Codec::encode1251(QStringLiteral("<P>Привет</P>\r\n<P>ёж Ёжик</P>\r\n"));
}

// An edit, then "Сохранить": the same encoding, BOM and line ends as the file was read with.
void TestDocuments::editedDocumentKeepsItsFormat() {
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, saved);
    start();
    const QString path = write(QStringLiteral("page.html"), bytes);
    h->dialogs().answerOpenFile(path);
    QVERIFY(h->trigger(QStringLiteral("open1")));
    // Both numbers count from 0: the second line, just after the three characters of its opening
    // tag. In the first row "<p>мир</p>" becomes "<p>ёж мир</p>".
    h->editor().setCaret(1, 3);
    h->editor().replaceSelection(QStringLiteral("ёж "));
    QVERIFY(h->run(QStringLiteral("save1Click")));
    QCOMPARE(h->readFile(QStringLiteral("page.html")), saved);
    // The inserted letters exist in Windows-1251 as well, so no row has a reason to change
    // encoding or to tell the user anything.
    QVERIFY(h->dialogs().messages().isEmpty());
}

void TestDocuments::closeQuery_data() {
    QTest::addColumn<bool>("closeQuery");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveTo");
    QTest::addColumn<bool>("closes");
    QTest::addColumn<bool>("viaExit"); // "Выход" instead of the window's own close
    // With the setting off, even a modified document closes without a question, and the edit is
    // lost.
    QTest::newRow("switch off") << false << true << 0 << "" << true << false;
    QTest::newRow("unmodified") << true << false << 0 << "" << true << false;
    QTest::newRow("cancel") << true << true << int(Dialogs::Cancel) << "" << false << false;
    QTest::newRow("no") << true << true << int(Dialogs::No) << "" << true << false;
    QTest::newRow("yes, dialog cancelled") << true << true << int(Dialogs::Yes) << "" << false << false;
    QTest::newRow("yes, write fails") << true << true << int(Dialogs::Yes) << "bad" << false << false;
    QTest::newRow("yes, saved") << true << true << int(Dialogs::Yes) << "closing.html" << true << false;
    QTest::newRow("exit, cancel") << true << true << int(Dialogs::Cancel) << "" << false << true;
    QTest::newRow("exit, no") << true << true << int(Dialogs::No) << "" << true << true;
}

void TestDocuments::closeQuery() {
    QFETCH(bool, closeQuery);
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, closes);
    QFETCH(bool, viaExit);
    // Set before start(), so the form runs with this value from the beginning.
    s.close = closeQuery;
    start();
    if (modified) modify();
    const QString before = h->text();
    if (answer) h->dialogs().answerAsk(Dialogs::Answer(answer));
    scriptSaveAs(saveTo);
    if (viaExit) {
        QVERIFY(h->trigger(QStringLiteral("exit1")));
        // Triggering an action does not return the outcome of the close, so the form's visibility
        // shows whether it went through. The other branch has the return value of close() for
        // that.
        QCOMPARE(h->form().isVisible(), !closes);
    } else {
        QCOMPARE(h->form().close(), closes);
    }
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), answer ? 1 : 0);
    QCOMPARE(h->text(), before);
    // A refused close must keep the modified flag, or the next attempt would close without asking.
    if (!closes) QVERIFY(h->editor().isModified());
    if (!saveTo.isEmpty() && saveTo != QLatin1String("bad"))
        QCOMPARE(Codec::decode1251(h->readFile(saveTo)), before);
}

void TestDocuments::droppedFiles() {
    start();
    const QString first = write(QStringLiteral("first.php"), "<?php echo 1; ?>\r\n");
    const QString second = write(QStringLiteral("second.txt"), "second\r\n");
    auto drop = [&] { dropOn(&h->form(), {first, second}); };
    const QStringList historyBefore = h->history();
    // Changed while the form is running. As the same drop is ignored now and accepted a few lines
    // later, the setting has to be looked up at each drop and not just once at the start.
    s.drop = false;
    drop();
    QCOMPARE(h->text(), defaultPageText());
    s.drop = true;
    drop();
    // Two files were dropped, but only the first is opened; the second is ignored.
    QCOMPARE(h->text(), QStringLiteral("<?php echo 1; ?>\r\n"));
    QCOMPARE(h->wb().currentFileName(), first);
    QCOMPARE(h->editor().highlighter(), H::PHP);
    // Unlike the open dialog, a drop adds no line to the history.
    QCOMPARE(h->history(), historyBefore);
    // A path longer than 256 characters is opened whole, not cut short.
    const QString deep = QString(60, QLatin1Char('d')) + QLatin1Char('/') + QString(60, QLatin1Char('e')) +
                         QLatin1Char('/') + QString(60, QLatin1Char('f')) + QLatin1Char('/') +
                         QString(60, QLatin1Char('g')) + QStringLiteral("/long.html");
    const QString longPath = write(deep, "<p>long</p>\r\n");
    // The part built here has 253 characters: four names of 60, three slashes and 10 for the file
    // name. The test folder in front must supply the rest, so this checks that the path really
    // passes 256. Each name alone stays well within the usual file system limits.
    QVERIFY(longPath.size() > 256);
    dropOn(&h->form(), {longPath});
    QVERIFY(h->dialogs().messages().isEmpty());
    QCOMPARE(h->text(), QStringLiteral("<p>long</p>\r\n"));
    QCOMPARE(h->wb().currentFileName(), longPath);
}

void TestDocuments::handedOverFile_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("opens");
    QTest::newRow("unmodified") << false << 0 << true;
    QTest::newRow("no") << true << int(Dialogs::No) << true;
    QTest::newRow("cancel") << true << int(Dialogs::Cancel) << false;
    QTest::newRow("yes, dialog cancelled") << true << int(Dialogs::Yes) << false;
}

void TestDocuments::handedOverFile() {
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(bool, opens);
    start();
    if (modified) modify();
    const QString before = h->text();
    const QString path = write(QStringLiteral("handed.html"), "<p>handed</p>\r\n");
    Registry key(QString::fromLatin1(InstanceKey::path()));
    QVERIFY(key.create());
    // The path is handed over through a registry value, not as an argument. It must be there
    // before instanceMessage() is called, which stands for the signal that makes the form pick it
    // up.
    QVERIFY(key.writeString(QStringLiteral("ParamStr1"), path));
    if (answer) h->dialogs().answerAsk(Dialogs::Answer(answer));
    h->form().instanceMessage();
    // A handed-over file goes through the same save prompt as the open command: it is loaded only
    // if the text is unmodified or the user agrees to drop the changes.
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), answer ? 1 : 0);
    if (opens) {
        QCOMPARE(h->text(), QStringLiteral("<p>handed</p>\r\n"));
        QCOMPARE(h->wb().currentFileName(), path);
        // This route logs the opening like the menu command does, whereas drops and command-line
        // files do not.
        QCOMPARE(h->lastHistory(), QStringLiteral("Открыт файл - ") + path);
    } else {
        QCOMPARE(h->text(), before);
        QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    }
}

void TestDocuments::commandLineFile() {
    // The file has to exist before start(), because the path is passed in there and loaded during
    // start-up.
    const QString path = write(QStringLiteral("cmd.pl"), "#!/usr/bin/perl\nprint 1;\n");
    start(path);
    QCOMPARE(h->text(), QStringLiteral("#!/usr/bin/perl\nprint 1;\n"));
    QCOMPARE(h->wb().currentFileName(), path);
    QCOMPARE(h->editor().highlighter(), H::Perl);
    QCOMPARE(h->form().windowTitle(), QStringLiteral("cmd.pl - Pagelor"));
    // Goes through the whole history instead of comparing it with an empty list, since start-up
    // may log other lines.
    for (const QString& line : h->history())
        QVERIFY(!line.startsWith(QStringLiteral("Открыт файл")));
}

// A command-line file that exists but cannot be read as text leaves the default page.
void TestDocuments::commandLineFileUnreadable() {
    const QString path = write(QStringLiteral("shot.html"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    h->start(path);
    QCOMPARE(h->dialogs().messages().size(), 1);
    // The message has to name the file, since the user picked it outside the program and sees only
    // the default page.
    QVERIFY(h->dialogs().messages().first().contains(QStringLiteral("shot.html")));
    QCOMPARE(h->text(), defaultPageText());
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QCOMPARE(h->form().windowTitle(), QStringLiteral("Страница.html - Pagelor"));
    for (const QString& line : h->history())
        QVERIFY(!line.startsWith(QStringLiteral("Открыт файл")));
}

// QTEST_MAIN supplies main(), creates the application object and runs the private slots of the
// class. The moc include below is needed because a class with Q_OBJECT is defined in this source
// file and not in a header.
QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
