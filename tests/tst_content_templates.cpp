// Templates and fragments: the template dialog (built-in tree, user list, both previews,
// "Создать") and the two save-as commands.
#include "core/BrowserSurface.h"
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "platform/Codec.h"
#include "support/AppHarness.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QtTest>
#include <functional>
#include <memory>
#include <sys/stat.h>

using Highlighter = EditorSurface::Highlighter;
// Makes the enum usable as a column type in addColumn and QFETCH. The macro must stand outside any
// namespace and before the first use of the type in a table.
Q_DECLARE_METATYPE(Highlighter)

namespace {

const QString kTemplateDialog = QStringLiteral("NewForTemplateF");

// Turns a UTF-8 literal into windows-1251 bytes, the encoding in which these tests expect plain
// Cyrillic text on the disk. It leaves line ends alone: a CR LF must already be in the argument.
QByteArray crlf(const char* utf8) {
    return Codec::encode1251(QString::fromUtf8(utf8));
}

} // namespace

class TestContentTemplates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // Runs before every test function and every data row, so each case gets a harness of its own,
    // already started. A case that must prepare something before the start calls stop() and
    // start() itself, as installedCopyListsBothFolders() does.
    void init() {
        h = std::make_unique<AppHarness>();
        h->start();
    }
    // Destroys the harness here and not in the next init(): there the new one would be built
    // before the old one is gone, and two would exist at the same time.
    void cleanup() { h.reset(); }

    void treePreviewsAndCreates_data();
    void treePreviewsAndCreates();
    void treeFileThatCannotBeReadKeepsThePreview();
    void userTemplates_data();
    void userTemplates();
    void installedCopyListsBothFolders();
    void createAsksAboutUnsavedChanges_data();
    void createAsksAboutUnsavedChanges();
    void browserPreviewWaitsForItsTab();
    void saveAs_data();
    void saveAs();
    void saveAsInstalledCopyGoesToThePerUserFolder();
    void saveAsFailureIsReported();

private:
    // Opens the template dialog; inside, act runs with the dialog and decides its result.
    void inDialog(const std::function<int(QDialog&)>& act);
    static QTreeWidget* tree(QDialog& d) { return d.findChild<QTreeWidget*>(QStringLiteral("JvTreeView1")); }
    static QListWidget* userList(QDialog& d) {
        return d.findChild<QListWidget*>(QStringLiteral("UserListBox"));
    }
    static EditorSurface* source(QDialog& d) {
        return d.findChild<EditorSurface*>(); // the one behind JvHLEditor1
    }
    static void chooseNode(QDialog& d, const QString& text);
    static void chooseUserTemplate(QDialog& d, const QString& name);
    static int pressCreate(QDialog& d);

    std::unique_ptr<AppHarness> h;
};

// Registers a handler for the dialog, then triggers the menu command that opens it. The handler
// has run by the time trigger() returns, which is why it may use ran, act and the caller's locals
// by reference.
void TestContentTemplates::inDialog(const std::function<int(QDialog&)>& act) {
    bool ran = false;
    h->dialogs().answerExec([&](QDialog* d) {
        ran = true;
        // Any other dialog is rejected and act is not run. The callers' start values, such as
        // result = -1 or browserBefore = true, then fail the checks that follow.
        if (!d || d->objectName() != kTemplateDialog) return int(QDialog::Rejected);
        return act(*d);
    });
    QVERIFY(h->trigger(QStringLiteral("NewForTemplate1")));
    QVERIFY(ran);
}

// The text must match one node in the whole tree, at any depth, so that the choice is unambiguous.
// Making it the current item sends the same signal as a user's selection, and the callers read the
// preview right afterwards.
void TestContentTemplates::chooseNode(QDialog& d, const QString& text) {
    const QList<QTreeWidgetItem*> found = tree(d)->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    QCOMPARE(found.size(), 1);
    tree(d)->setCurrentItem(found.first());
}

void TestContentTemplates::chooseUserTemplate(QDialog& d, const QString& name) {
    const QList<QListWidgetItem*> found = userList(d)->findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    userList(d)->setCurrentItem(found.first());
}

// Sets Rejected first, so that Accepted afterwards can come only from the button's click. When the
// question about unsaved changes is cancelled, the dialog is not accepted, and the Rejected set
// here is what the caller gets.
int TestContentTemplates::pressCreate(QDialog& d) {
    d.setResult(QDialog::Rejected);
    d.findChild<QPushButton*>(QStringLiteral("Button2"))->click();
    return d.result();
}

void TestContentTemplates::treePreviewsAndCreates_data() {
    QTest::addColumn<QStringList>("nodes"); // chosen in this order; the last one is taken
    QTest::addColumn<QString>("file");      // in Data/WPages; empty: an empty text
    QTest::addColumn<Highlighter>("highlighter");
    QTest::newRow("standard page") << QStringList{"Стандартная страница"} << "HTMLStandart.html"
                                   << Highlighter::HTML;
    QTest::newRow("minimal") << QStringList{"Минимальная разметка страницы"} << "HTMLMinimal.html"
                             << Highlighter::HTML;
    QTest::newRow("full") << QStringList{"Полная разметка страницы"} << "HTMLFull.html" << Highlighter::HTML;
    QTest::newRow("php") << QStringList{"Простой скрипт PHP"} << "PHP.php" << Highlighter::PHP;
    QTest::newRow("css: the C# highlighter")
        << QStringList{"Простой файл CSS"} << "CSSFile.css" << Highlighter::CSharp;
    QTest::newRow("script") << QStringList{"Простой скрипт"} << "Script.js" << Highlighter::JScript;
    QTest::newRow("script container")
        << QStringList{"Контейнер скрипта"} << "Script2.js" << Highlighter::JScript;
    // A category empties the preview and sets its own highlighting.
    QTest::newRow("PHP category after a page")
        << QStringList{"Стандартная страница", "PHP"} << "" << Highlighter::PHP;
    QTest::newRow("CSS category") << QStringList{"CSS"} << "" << Highlighter::CSharp;
    QTest::newRow("JavaScript category")
        << QStringList{"Простой скрипт PHP", "JavaScript"} << "" << Highlighter::JScript;
    // With no choice at all, "Создать" still succeeds and gives an empty document with HTML
    // highlighting.
    QTest::newRow("nothing chosen") << QStringList{} << "" << Highlighter::HTML;
}

void TestContentTemplates::treePreviewsAndCreates() {
    QFETCH(QStringList, nodes);
    QFETCH(QString, file);
    QFETCH(Highlighter, highlighter);
    const QString expected =
        file.isEmpty() ? QString() : Codec::decode1251(h->readFile(QStringLiteral("Data/WPages/") + file));
    // CR LF in the shipped file makes the comparisons below also prove that line ends pass through
    // the preview and the editor unchanged.
    if (!file.isEmpty()) QVERIFY2(expected.contains(QLatin1String("\r\n")), "shipped with CR LF");
    const int historyBefore = int(h->history().size());
    // -1 is neither Accepted nor Rejected, and None below is not in any row, so values that the
    // handler did not set fail the checks.
    int result = -1;
    QString codeTab, listTab, previewed;
    int categories = 0;
    Highlighter previewKind = Highlighter::None;
    inDialog([&](QDialog& d) {
        // The code and the built-in templates show first.
        codeTab = d.findChild<QTabWidget*>(QStringLiteral("JvPageControl1"))->currentWidget()->objectName();
        listTab = d.findChild<QTabWidget*>(QStringLiteral("JvPageControl2"))->currentWidget()->objectName();
        categories = tree(d)->topLevelItemCount();
        for (const QString& node : nodes)
            chooseNode(d, node);
        previewed = source(d)->text();
        previewKind = source(d)->highlighter();
        result = pressCreate(d);
        return result;
    });
    // QCOMPARE and QVERIFY leave a function with a plain return when they fail, which a lambda
    // returning int cannot contain. So the handler copies what it sees into locals, and the checks
    // run once the dialog is done.
    QCOMPARE(codeTab, QStringLiteral("TabSheet2"));
    QCOMPARE(listTab, QStringLiteral("TabSheet3"));
    QCOMPARE(categories, 4);
    QCOMPARE(previewed, expected);
    if (!nodes.isEmpty()) QCOMPARE(previewKind, highlighter);
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(h->text(), expected);
    // Creating copies the template's text without tying the document to the template's file: it
    // gets the name for nameless documents and counts as unmodified.
    QCOMPARE(h->wb().currentFileName(), QStringLiteral("Без имени"));
    QCOMPARE(h->editor().highlighter(), highlighter);
    QVERIFY(!h->editor().isModified());
    QCOMPARE(h->history().size(), historyBefore); // no line of its own
}

void TestContentTemplates::treeFileThatCannotBeReadKeepsThePreview() {
    // Removed before the dialog opens, yet its node is still found below: the tree does not depend
    // on the file being there, and reading fails when the node is chosen.
    QVERIFY(QFile::remove(h->path(QStringLiteral("Data/WPages/PHP.php"))));
    const QString page = Codec::decode1251(h->readFile(QStringLiteral("Data/WPages/HTMLStandart.html")));
    QString previewed;
    Highlighter previewKind = Highlighter::None;
    inDialog([&](QDialog& d) {
        chooseNode(d, QStringLiteral("Стандартная страница"));
        // Drops what was recorded so far, so that the count of one message below belongs to the
        // PHP node alone.
        h->dialogs().clear();
        chooseNode(d, QStringLiteral("Простой скрипт PHP"));
        previewed = source(d)->text();
        previewKind = source(d)->highlighter();
        return int(QDialog::Rejected);
    });
    const QStringList messages = h->dialogs().messages();
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages.first().contains(QLatin1String("PHP.php")));
    QCOMPARE(previewed, page);
    QCOMPARE(previewKind, Highlighter::HTML);
}

void TestContentTemplates::userTemplates_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text"); // what the editor holds afterwards
    QTest::newRow("html") << "Мой шаблон.html" << crlf("<p>Привет</p>\r\n") << "<p>Привет</p>\r\n";
    // Previewed and taken with HTML highlighting, whatever its type.
    QTest::newRow("php gets HTML highlighting")
        << "script.php" << QByteArray("<?php echo 1; ?>\r\n") << "<?php echo 1; ?>\r\n";
    // Taken from the file, so its own encoding stays.
    QTest::newRow("utf-8 stays utf-8")
        << "utf8.html" << QString::fromUtf8("<p>Ωmega ё</p>\n").toUtf8() << "<p>Ωmega ё</p>\n";
}

void TestContentTemplates::userTemplates() {
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    // The list reads its folder at each opening.
    QVERIFY(h->writeFile(QStringLiteral("Data/UserTemplates/") + name, bytes));
    QVERIFY(h->writeFile(QStringLiteral("Data/UserTemplates/.hidden.html"), "<p>hidden</p>"));
    QVERIFY(QDir().mkpath(h->path(QStringLiteral("Data/UserTemplates/folder.html"))));
    // Like the hidden file and the folder above, the pipe ends in .html but must not be listed.
    // Opening a pipe for reading waits until someone writes to it, so code that read every such
    // entry would hang. The kind of entry has to decide, not the name.
    QCOMPARE(::mkfifo(QFile::encodeName(h->path(QStringLiteral("Data/UserTemplates/pipe.html"))).constData(),
                      0600),
             0);
    int result = -1;
    QStringList shown;
    QString previewed;
    Highlighter previewKind = Highlighter::None;
    inDialog([&](QDialog& d) {
        for (int i = 0; i < userList(d)->count(); ++i)
            shown << userList(d)->item(i)->text();
        chooseUserTemplate(d, name);
        previewed = source(d)->text();
        previewKind = source(d)->highlighter();
        result = pressCreate(d);
        return result;
    });
    QCOMPARE(shown, QStringList{name}); // regular, visible files only
    QCOMPARE(previewed, text);
    QCOMPARE(previewKind, Highlighter::HTML);
    QCOMPARE(result, int(QDialog::Accepted));
    QCOMPARE(h->text(), text);
    QCOMPARE(h->wb().currentFileName(), QStringLiteral("Без имени"));
    QCOMPARE(h->editor().highlighter(), Highlighter::HTML);
    // Saved where the user says, the text keeps the template's bytes.
    h->dialogs().answerSaveFile(h->path(QStringLiteral("copy.html")));
    h->dialogs().answerAsk(Dialogs::Yes); // a bare name's file there is not its own
    QVERIFY(h->trigger(QStringLiteral("saveas1")));
    // The row with Ω shows why bytes are compared: windows-1251 has no such letter, so text saved
    // in that encoding would lose it. The lone \n of that row must stay as well, and not become CR
    // LF.
    QCOMPARE(h->readFile(QStringLiteral("copy.html")), bytes);
}

void TestContentTemplates::installedCopyListsBothFolders() {
    // The shipped folder may not be written (an installed copy): what the user adds lives in
    // the per-user folder, and the list shows both.
    h->stop();
    // shipped.html exists in both folders with different text, so the preview shows which of the
    // two was opened; mine.html exists in the per-user folder alone.
    QVERIFY(h->writeFile(QStringLiteral("Data/UserTemplates/shipped.html"), "<p>shipped</p>\r\n"));
    QVERIFY(h->writeFile(QStringLiteral("UserTemplates/mine.html"), "<p>mine</p>\r\n"));
    QVERIFY(h->writeFile(QStringLiteral("UserTemplates/shipped.html"), "<p>my copy</p>\r\n"));
    const QString shipped = h->path(QStringLiteral("Data/UserTemplates"));
    // Read and execute permission stay, so the folder can still be listed and entered; taking
    // write permission away is what makes the copy look installed.
    QVERIFY(QFile::setPermissions(shipped, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    h->start();
    QStringList shown;
    QString previewed;
    inDialog([&](QDialog& d) {
        for (int i = 0; i < userList(d)->count(); ++i)
            shown << userList(d)->item(i)->text();
        chooseUserTemplate(d, QStringLiteral("shipped.html"));
        previewed = source(d)->text();
        return int(QDialog::Rejected);
    });
    QCOMPARE(shown, (QStringList{"mine.html", "shipped.html"}));
    QCOMPARE(previewed, QStringLiteral("<p>my copy</p>\r\n")); // the user's own copy wins
    // In a folder without write permission no file can be deleted, so the permission is given back
    // before the harness is torn down.
    QFile::setPermissions(shipped, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

void TestContentTemplates::createAsksAboutUnsavedChanges_data() {
    QTest::addColumn<int>("answer"); // 0: the document is not modified
    QTest::addColumn<bool>("replaced");
    QTest::newRow("unmodified: no question") << 0 << true;
    QTest::newRow("modified, No") << int(Dialogs::No) << true;
    QTest::newRow("modified, Cancel") << int(Dialogs::Cancel) << false;
}

void TestContentTemplates::createAsksAboutUnsavedChanges() {
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    if (answer) {
        h->editor().replaceSelection(QStringLiteral("<p>unsaved</p>"));
        QVERIFY(h->editor().isModified());
        h->dialogs().answerAsk(Dialogs::Answer(answer));
    }
    // Taken after the edit, so for Cancel it holds the unsaved paragraph and shows that it
    // survived.
    const QString before = h->text();
    int result = -1;
    inDialog([&](QDialog& d) {
        chooseNode(d, QStringLiteral("Простой скрипт"));
        result = pressCreate(d);
        return result;
    });
    const auto asks = h->dialogs().asked(QStringLiteral("ask"));
    QCOMPARE(asks.size(), answer ? 1 : 0);
    if (answer) QCOMPARE(asks.first().text, QStringLiteral("Сохранить изменения в файле Страница.html?"));
    // Cancel keeps the text, its name and its state, and the dialog stays open.
    QCOMPARE(result, int(replaced ? QDialog::Accepted : QDialog::Rejected));
    QCOMPARE(h->text() == before, !replaced);
    QCOMPARE(h->wb().currentFileName(), replaced ? QStringLiteral("Без имени") : Workbench::untitledName());
    // After a replacement the new document counts as unmodified, in the No row too, where the old
    // one was modified; after Cancel the old one is still modified.
    QCOMPARE(h->editor().isModified(), !replaced);
}

void TestContentTemplates::browserPreviewWaitsForItsTab() {
    QVERIFY(h->writeFile(QStringLiteral("Data/UserTemplates/page.html"),
                         "<html><head><title>T</title></head><body>Rendered</body></html>"));
    const QString file = h->path(QStringLiteral("Data/UserTemplates/page.html"));
    bool browserBefore = true;
    BrowserSurface* browser = nullptr;
    bool loaded = false;
    QString url, rendered;
    inDialog([&](QDialog& d) {
        // A built-in template leaves the browser alone; no web engine before its tab shows.
        chooseNode(d, QStringLiteral("Стандартная страница"));
        chooseUserTemplate(d, QStringLiteral("page.html"));
        browserBefore = d.findChild<BrowserSurface*>() != nullptr;
        // Index 0 is the browser tab. Showing it must load the user template that was chosen while
        // the tab was hidden.
        d.findChild<QTabWidget*>(QStringLiteral("JvPageControl1"))->setCurrentIndex(0);
        browser = d.findChild<BrowserSurface*>();
        if (browser) {
            // Loading runs asynchronously, so the URL and the text are read after the wait. They
            // are read here, inside the handler, because the browser belongs to the dialog and may
            // be gone with it later.
            loaded = browser->waitForLoad(60000);
            url = browser->finishedUrl().toLocalFile();
            rendered = browser->documentText().trimmed();
        }
        return int(QDialog::Rejected);
    });
    QVERIFY(!browserBefore);
    QVERIFY(browser);
    QVERIFY(loaded);
    QCOMPARE(url, file);
    QCOMPARE(rendered, QStringLiteral("Rendered"));
}

void TestContentTemplates::saveAs_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("existing"); // "" none, "yes" / "no": the answer to the question
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("history");
    // The history line names the document in brackets, not the file written, so the rows for
    // templates share one text and those for fragments another.
    const char* tpl = "Сохранение документа как шаблон [Страница.html]";
    const char* frg = "Сохранение документа как фрагмент [Страница.html]";
    QTest::newRow("template") << "N164"
                              << ""
                              << "Сохранение шаблона"
                              << "Шаблон Pagelor.html"
                              << "Data/UserTemplates" << tpl;
    QTest::newRow("template from the save button's menu") << "N28"
                                                          << ""
                                                          << "Сохранение шаблона"
                                                          << "Шаблон Pagelor.html"
                                                          << "Data/UserTemplates" << tpl;
    QTest::newRow("template over a file, Yes") << "N164"
                                               << "yes"
                                               << "Сохранение шаблона"
                                               << "Шаблон Pagelor.html"
                                               << "Data/UserTemplates" << tpl;
    QTest::newRow("template over a file, No") << "N164"
                                              << "no"
                                              << "Сохранение шаблона"
                                              << "Шаблон Pagelor.html"
                                              << "Data/UserTemplates"
                                              << "";
    QTest::newRow("fragment") << "N20"
                              << ""
                              << "Сохранение фрагмента"
                              << "Фрагмент текста.frg"
                              << "Data/Passages" << frg;
    QTest::newRow("fragment from the save button's menu") << "N29"
                                                          << ""
                                                          << "Сохранение фрагмента"
                                                          << "Фрагмент текста.frg"
                                                          << "Data/Passages" << frg;
    QTest::newRow("fragment over a file, No") << "N20"
                                              << "no"
                                              << "Сохранение фрагмента"
                                              << "Фрагмент текста.frg"
                                              << "Data/Passages"
                                              << "";
}

void TestContentTemplates::saveAs() {
    QFETCH(QString, item);
    QFETCH(QString, existing);
    QFETCH(QString, title);
    QFETCH(QString, proposed);
    QFETCH(QString, folder);
    QFETCH(QString, history);
    // The whole text is written, whatever is selected; the document stays as it is.
    h->setText(QStringLiteral("<p>один</p>\r\n<p>два</p>\r\n"));
    h->editor().select(1, 0, 1, 3);
    // Set by hand so that the check at the end can show that saving a template or fragment does
    // not clear the flag.
    h->editor().setModified(true);
    // The name has a suffix of its own, and the file is read back at exactly this path, so no
    // .html or .frg may be added to it.
    const QString target = folder + QStringLiteral("/saved.file");
    const QByteArray old = "old bytes";
    if (!existing.isEmpty()) {
        QVERIFY(h->writeFile(target, old));
        h->dialogs().answerAsk(existing == QLatin1String("yes") ? Dialogs::Yes : Dialogs::No);
    }
    h->dialogs().answerSaveFile(h->path(target));
    const int historyBefore = int(h->history().size());
    QVERIFY(h->trigger(item));

    const auto saves = h->dialogs().asked(QStringLiteral("saveFile"));
    // After No the dialog comes again (and is cancelled here).
    QCOMPARE(saves.size(), existing == QLatin1String("no") ? 2 : 1);
    QCOMPARE(saves.first().file.title, title);
    QCOMPARE(saves.first().file.fileName, proposed);
    QCOMPARE(QDir(saves.first().file.directory).canonicalPath(), QDir(h->path(folder)).canonicalPath());
    // The program asks about an existing file itself, as the "ask" records below show; a dialog
    // that asked too would put the question twice.
    QVERIFY(!saves.first().file.dialogAsksOverwrite);
    const bool fragment = proposed.endsWith(QLatin1String(".frg"));
    QCOMPARE(saves.first().file.filter, fragment
                                            ? QStringLiteral("Фрагмент текста Pagelor (*.frg);;Все файлы (*)")
                                            : QStringLiteral("Шаблон веб-страницы (*.html);;Все файлы (*)"));
    QCOMPARE(saves.first().file.defaultSuffix, fragment ? QStringLiteral("frg") : QStringLiteral("html"));
    const auto asks = h->dialogs().asked(QStringLiteral("ask"));
    // Even after No there is a single question: the second dialog is cancelled, so there is no
    // second path to ask about.
    QCOMPARE(asks.size(), existing.isEmpty() ? 0 : 1);
    if (!asks.isEmpty()) {
        QVERIFY(asks.first().text.startsWith(QStringLiteral("Файл ")));
        QVERIFY(asks.first().text.endsWith(QStringLiteral("saved.file уже существует. Заменить его?")));
    }
    // The rows answered No come here: the old bytes are still in the file and the history has no
    // new line. In the others the whole text is written in windows-1251, over the old bytes where
    // the answer was Yes.
    if (history.isEmpty()) {
        QCOMPARE(h->readFile(target), old);
        QCOMPARE(h->history().size(), historyBefore);
    } else {
        QCOMPARE(h->readFile(target), crlf("<p>один</p>\r\n<p>два</p>\r\n"));
        QCOMPARE(h->lastHistory(), history);
    }
    // A template or fragment is a copy on the side: the document keeps its name, stays modified,
    // and the status text stays empty.
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QVERIFY(h->editor().isModified());
    QCOMPARE(h->wb().statusText(1), QString());
}

void TestContentTemplates::saveAsInstalledCopyGoesToThePerUserFolder() {
    const QString shipped = h->path(QStringLiteral("Data/Passages"));
    // Changed while the program is running, with no restart, so the folder's permission must be
    // looked at when the command is called.
    QVERIFY(QFile::setPermissions(shipped, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // No path has been prepared, so the dialog ends as cancelled; the folder it proposed is
    // recorded all the same, and that is what the test needs.
    QVERIFY(h->trigger(QStringLiteral("N20"))); // cancelled
    // Given back before the checks, so a failing one cannot leave the folder read-only.
    QFile::setPermissions(shipped, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const auto saves = h->dialogs().asked(QStringLiteral("saveFile"));
    QCOMPARE(saves.size(), 1);
    QCOMPARE(QDir(saves.first().file.directory).canonicalPath(),
             QDir(h->path(QStringLiteral("Passages"))).canonicalPath());
}

void TestContentTemplates::saveAsFailureIsReported() {
    h->dialogs().answerSaveFile(h->path(QStringLiteral("no such folder/t.html")));
    const int historyBefore = int(h->history().size());
    QVERIFY(h->trigger(QStringLiteral("N164")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("message")).size(), 1);
    // The failure is told by a message alone: no history line claims a save, and the status text
    // stays empty.
    QCOMPARE(h->history().size(), historyBefore);
    QCOMPARE(h->wb().statusText(1), QString());
}

// QTEST_MAIN defines main(), so these tests have to be built as a program of their own, apart from
// other files that use the macro.
QTEST_MAIN(TestContentTemplates)
#include "tst_content_templates.moc"
