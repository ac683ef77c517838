// Projects: "Новый проект...", "Опции проекта" and "Открыть проект" in a temporary folder, the
// info file, the folders the open and picture dialogs start in, and what is refused.
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "insert/dialogs/ImageDialog.h"
#include "platform/Codec.h"
#include "support/AppHarness.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>

namespace {

// The nine lines of a new project's start page. The empty one has index 6 and is where the caret
// is expected after creation.
const QStringList kStartPage = {"<!DOCTYPE html PUBLIC\"-//W3C//DTD HTML 4.01 Transitional//EN\">",
                                "<HTML>",
                                "<HEAD>",
                                "<TITLE></TITLE>",
                                "</HEAD>",
                                "<BODY>",
                                "",
                                "</BODY>",
                                "</HTML>"};

QByteArray lines1251(const QStringList& lines) {
    return Codec::joinLines1251(lines);
}

} // namespace

// Each test starts a new application, lets a menu item open the project dialog or file picker,
// answers it from a prepared callback or reply, and then compares the files on disk, the editor,
// the history and the recorded messages. The "Опции проекта" item serves as the sign that a
// project is open.
class TestContentProjects : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // Runs before each data row too, so no project, text or queued answer carries over from one
    // row to the next.
    void init() {
        h = std::make_unique<AppHarness>();
        h->start();
    }
    void cleanup() { h.reset(); }

    void newProjectWithTheDefaults();
    void newProjectRefuses_data();
    void newProjectRefuses();
    void newProjectWhoseFolderCannotBeMade();
    void folderButtonsPickFolders_data();
    void folderButtonsPickFolders();
    void optionsWriteTheOpenProjectsOwnFile();
    void cancelClearsTheOpenFolder();
    void openProject_data();
    void openProject();

private:
    // What the three fields held when the dialog appeared, before anything was typed.
    struct Fields {
        QString name, folder, images;
    };
    // What the user types; a field without a value keeps its text.
    struct Typed {
        // An empty optional and an empty string differ: the first leaves the proposed text alone,
        // the second clears the field, as the "empty name" row needs.
        std::optional<QString> name, folder, images;
    };
    // Runs a "Проект" item; in the dialog the fields get the values typed, then OK or Отмена is
    // pressed. Returns the dialog's result (-1 when it was not shown).
    int inDialog(const QString& item, const Typed& typed, bool ok, Fields* shown = nullptr);
    // The folder the dialog proposes by default. Asking for the path does not create it.
    QString projectFolder() const { return h->path(QStringLiteral("NewProject")); }
    QAction* optionsItem() const { return h->action(QStringLiteral("projectOptions1")); }

    std::unique_ptr<AppHarness> h;
};

// The callback is registered first and runs while trigger() is still working, so it may safely
// refer to the local variables here. A result of -2 means that the menu item could not be
// triggered, which keeps it apart from a dialog that never came.
int TestContentProjects::inDialog(const QString& item, const Typed& typed, bool ok, Fields* shown) {
    int result = -1;
    h->dialogs().answerExec([&](QDialog* d) {
        // Some other dialog is simply rejected and leaves the result at -1, so it cannot be
        // mistaken for a refusal by the project dialog.
        if (!d || d->objectName() != QLatin1String("ProjectF")) return int(QDialog::Rejected);
        auto* name = d->findChild<QLineEdit*>(QStringLiteral("Edit1"));
        auto* folder = d->findChild<QLineEdit*>(QStringLiteral("Edit2"));
        auto* images = d->findChild<QLineEdit*>(QStringLiteral("Edit3"));
        // The fields are read before typing, so the caller sees the dialog's own proposals.
        if (shown) *shown = {name->text(), folder->text(), images->text()};
        if (typed.name) name->setText(*typed.name);
        if (typed.folder) folder->setText(*typed.folder);
        if (typed.images) images->setText(*typed.images);
        // The button is clicked without running the dialog's own loop. When OK is refused the
        // dialog sets no result, so Rejected is put there first and is what remains.
        d->setResult(QDialog::Rejected);
        d->findChild<QPushButton*>(ok ? QStringLiteral("Button1") : QStringLiteral("Button2"))->click();
        result = d->result();
        return result;
    });
    if (!h->trigger(item)) return -2;
    return result;
}

void TestContentProjects::newProjectWithTheDefaults() {
    QVERIFY(optionsItem());
    QVERIFY(!optionsItem()->isEnabled()); // until a project is open
    Fields shown;
    // Nothing is typed, so this accepts the proposed name and folders as they stand.
    QCOMPARE(inDialog(QStringLiteral("N77"), Typed{}, true, &shown), int(QDialog::Accepted));
    const QString folder = projectFolder();
    QCOMPARE(shown.name, QStringLiteral("NewProject"));
    QCOMPARE(shown.folder, folder);
    QCOMPARE(shown.images, folder + QStringLiteral("/Images"));
    QVERIFY(QFileInfo(folder + QStringLiteral("/Images")).isDir());

    const QString page = folder + QStringLiteral("/index.html");
    // The info file has seven lines: a heading, the name under its section, then the start page,
    // the project folder and the images folder as full paths.
    QCOMPARE(h->readFile(QStringLiteral("NewProject/ProjectInfo.project")),
             lines1251({"Pagelor Project", "[Name]", "NewProject", "[General]", page, folder,
                        folder + QStringLiteral("/Images")}));
    QCOMPARE(h->readFile(QStringLiteral("NewProject/index.html")), lines1251(kStartPage));
    QCOMPARE(h->editor().lines(), kStartPage);
    QCOMPARE(h->wb().currentFileName(), page);
    // Lines count from zero, so 6 is the empty line between the BODY tags, ready for typing.
    QCOMPARE(h->editor().caretLine(), 6);
    QCOMPARE(h->editor().caretColumn(), 0);
    QVERIFY(!h->editor().isModified());
    QCOMPARE(h->editor().highlighter(), EditorSurface::Highlighter::HTML);
    QCOMPARE(h->lastHistory(), QStringLiteral("Создание нового проекта"));
    QVERIFY(optionsItem()->isEnabled());

    // While it is open, the open and save-as dialogs start in its folder, the picture dialog in
    // its images folder.
    QVERIFY(h->trigger(QStringLiteral("open1")));
    // Both file dialogs are only recorded, so the folders they would have started in can be read
    // afterwards.
    QVERIFY(h->trigger(QStringLiteral("saveas1")));
    auto* image = h->find<ImageDialog>(QStringLiteral("ImageF"));
    QVERIFY(image);
    image->pickPicture();
    const auto opens = h->dialogs().asked(QStringLiteral("openFile"));
    // Two requests are expected, in the order they were made: first the open command, then the
    // picture dialog.
    QCOMPARE(opens.size(), 2);
    QCOMPARE(opens[0].file.directory, folder);
    QCOMPARE(opens[1].file.directory, folder + QStringLiteral("/Images"));
    // value(0) gives a default entry for an empty list, so a missing request fails the comparison
    // instead of stopping the program.
    QCOMPARE(h->dialogs().asked(QStringLiteral("saveFile")).value(0).file.directory, folder);

    // A second project of the same name replaces the files only when the user says so.
    QVERIFY(h->writeFile(QStringLiteral("NewProject/index.html"), "<p>work</p>\r\n"));
    // Earlier requests are dropped, so the count of questions below covers the second project
    // alone.
    h->dialogs().clear();
    h->dialogs().answerAsk(Dialogs::Yes);
    QCOMPARE(inDialog(QStringLiteral("N77"), Typed{}, true), int(QDialog::Accepted));
    // Both index.html and the info file are already there, yet the user is asked only once.
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 1);
    QCOMPARE(h->readFile(QStringLiteral("NewProject/index.html")), lines1251(kStartPage));
}

void TestContentProjects::newProjectRefuses_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("existing"); // a file already in the project folder
    QTest::addColumn<int>("overwrite");    // the answer to the overwrite question
    QTest::addColumn<int>("savePrompt");   // 0: the document is not modified
    QTest::addColumn<QString>("message");  // the start of the message shown; "" none
    QTest::addColumn<bool>("created");
    // The answers travel as plain integers, and 0 means that no question is expected. That works
    // only as long as none of the three answers is itself 0.
    const int Y = Dialogs::Yes, N = Dialogs::No, C = Dialogs::Cancel;
    QTest::newRow("empty name") << ""
                                << "" << 0 << 0 << "Название проекта не может быть пустым" << false;
    QTest::newRow("blank name") << "  "
                                << "" << 0 << 0 << "Название проекта не может быть пустым" << false;
    QTest::newRow("..") << ".."
                        << "" << 0 << 0 << "Название проекта не может быть «..»" << false;
    QTest::newRow("separator") << "a/b"
                               << "" << 0 << 0 << "Название проекта не может содержать разделитель" << false;
    QTest::newRow("backslash") << "a\\b"
                               << "" << 0 << 0 << "Название проекта не может содержать разделитель" << false;
    QTest::newRow("control character")
        << "a\tb"
        << "" << 0 << 0 << "Название проекта не может содержать управляющие" << false;
    // The overwrite rows differ in which file is already there: either one is enough to bring up
    // the question, and No leaves everything as it was.
    QTest::newRow("index.html there, No") << "Сайт"
                                          << "index.html" << N << 0 << "" << false;
    QTest::newRow("info file there, No") << "Сайт"
                                         << "ProjectInfo.project" << N << 0 << "" << false;
    QTest::newRow("info file there, Yes") << "Сайт"
                                          << "ProjectInfo.project" << Y << 0 << "" << true;
    QTest::newRow("modified, Cancel") << "Сайт"
                                      << "" << 0 << C << "" << false;
    // No gives up the unsaved text and goes on, so the project is created; Cancel, in the row
    // before, stops it.
    QTest::newRow("modified, No") << "Сайт"
                                  << "" << 0 << N << "" << true;
    QTest::newRow("a Cyrillic name") << "Мой сайт"
                                     << "" << 0 << 0 << "" << true;
}

void TestContentProjects::newProjectRefuses() {
    QFETCH(QString, name);
    QFETCH(QString, existing);
    QFETCH(int, overwrite);
    QFETCH(int, savePrompt);
    QFETCH(QString, message);
    QFETCH(bool, created);
    const QString folder = projectFolder();
    const QByteArray old = "<p>old</p>\r\n";
    // The old file is written into the very folder the dialog is given below, so creating the
    // project would have to replace it.
    if (!existing.isEmpty()) QVERIFY(h->writeFile(QStringLiteral("NewProject/") + existing, old));
    if (overwrite) h->dialogs().answerAsk(Dialogs::Answer(overwrite));
    if (savePrompt) {
        // Replacing the selection marks the document as modified, which is what brings up the save
        // question.
        h->editor().replaceSelection(QStringLiteral("<p>unsaved</p>"));
        h->dialogs().answerAsk(Dialogs::Answer(savePrompt));
    }
    // Taken after the edit above, so a refusal must keep the unsaved text as well.
    const QString before = h->text();
    // The folder is typed in full for each row, so the name under test affects only the name line
    // of the info file and not where the files go.
    const int result =
        inDialog(QStringLiteral("N77"), Typed{name, folder, folder + QStringLiteral("/Images")}, true);

    const QStringList messages = h->dialogs().messages();
    QCOMPARE(messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) QVERIFY2(messages.first().startsWith(message), qPrintable(messages.first()));
    // Every prepared answer must be used exactly once: a row with only an overwrite answer expects
    // 1 + 0 questions, a row with neither expects none.
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), (overwrite ? 1 : 0) + (savePrompt ? 1 : 0));
    QCOMPARE(result, int(created ? QDialog::Accepted : QDialog::Rejected)); // refused: the dialog stays
    QCOMPARE(optionsItem()->isEnabled(), created);
    if (created) {
        QCOMPARE(h->wb().currentFileName(), folder + QStringLiteral("/index.html"));
        // Splitting at CR leaves the LF at the head of the next piece. The third line, with index
        // 2, is the name, so it is compared as an LF followed by the name in Windows-1251.
        QCOMPARE(h->readFile(QStringLiteral("NewProject/ProjectInfo.project")).split('\r').value(2),
                 QByteArray("\n") + Codec::encode1251(name));
        return;
    }
    QCOMPARE(h->text(), before);
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    if (!existing.isEmpty()) QCOMPARE(h->readFile(QStringLiteral("NewProject/") + existing), old);
    // A refusal must not leave half a project behind. A folder that was never made lists no files
    // either, so the comparison holds for the rows without an existing file.
    const QStringList written = QDir(folder).entryList(QDir::Files);
    QCOMPARE(written, existing.isEmpty() ? QStringList() : QStringList{existing});
}

void TestContentProjects::newProjectWhoseFolderCannotBeMade() {
    // One level only: a folder whose parent is missing is not made, and the write says so.
    const QString folder = h->path(QStringLiteral("missing/Site"));
    const QString before = h->text();
    // The name is not typed and keeps its proposal, so the folder is the only cause of the
    // refusal.
    QCOMPARE(inDialog(QStringLiteral("N77"), Typed{{}, folder, folder + QStringLiteral("/Images")}, true),
             int(QDialog::Rejected));
    const QStringList messages = h->dialogs().messages();
    QCOMPARE(messages.size(), 1);
    // The message names the info file because writing it is the step that fails.
    QVERIFY2(messages.first().contains(QStringLiteral("ProjectInfo.project")), qPrintable(messages.first()));
    // The missing parent must not have been made along the way.
    QVERIFY(!QFileInfo::exists(h->path(QStringLiteral("missing"))));
    QCOMPARE(h->text(), before);
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QVERIFY(!optionsItem()->isEnabled());
}

void TestContentProjects::folderButtonsPickFolders_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("chosen"); // "" cancels the picker
    QTest::newRow("project folder") << "SpeedButton1"
                                    << "Edit2"
                                    << "/srv/site";
    QTest::newRow("images folder") << "SpeedButton2"
                                   << "Edit3"
                                   << "/srv/site/pictures";
    // An empty answer stands for a cancelled picker, after which the field must keep its text.
    QTest::newRow("cancelled") << "SpeedButton1"
                               << "Edit2"
                               << "";
}

void TestContentProjects::folderButtonsPickFolders() {
    QFETCH(QString, button);
    QFETCH(QString, field);
    QFETCH(QString, chosen);
    h->dialogs().answerFolder(chosen);
    QString before, after;
    // The callback is written out here because inDialog() presses only OK or Отмена, and this test
    // needs the button beside a field.
    h->dialogs().answerExec([&](QDialog* d) {
        auto* edit = d->findChild<QLineEdit*>(field);
        before = edit->text();
        d->findChild<QAbstractButton*>(button)->click();
        after = edit->text();
        // Rejecting the dialog ends the test without creating a project.
        return int(QDialog::Rejected);
    });
    QVERIFY(h->trigger(QStringLiteral("N77")));
    const auto asked = h->dialogs().asked(QStringLiteral("folder"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().file.directory, before); // the picker starts at the field's folder
    QCOMPARE(after, chosen.isEmpty() ? before : chosen);
}

void TestContentProjects::optionsWriteTheOpenProjectsOwnFile() {
    QCOMPARE(inDialog(QStringLiteral("N77"), Typed{}, true), int(QDialog::Accepted));
    const QString folder = projectFolder();
    // Another project's folder, typed into the options: its info file is not touched.
    const QByteArray other = lines1251({"Pagelor Project", "[Name]", "Other", "[General]", "x", "y", "z"});
    // This file stands where the typed folder would lead, so a write that followed the field
    // instead of the open project would show.
    QVERIFY(h->writeFile(QStringLiteral("Other/ProjectInfo.project"), other));
    const QString otherFolder = h->path(QStringLiteral("Other"));
    // The history already has lines from creating the project; the count lets mid() pick out only
    // those added by the options.
    const int before = int(h->history().size());
    Fields shown;
    // The images field is not typed, so its old value has to survive in the file.
    QCOMPARE(inDialog(QStringLiteral("projectOptions1"), Typed{QStringLiteral("Сайт"), otherFolder, {}}, true,
                      &shown),
             int(QDialog::Accepted));
    QCOMPARE(shown.name, QStringLiteral("NewProject"));
    QCOMPARE(shown.folder, folder);
    QCOMPARE(h->readFile(QStringLiteral("Other/ProjectInfo.project")), other);
    // The file stays in the project's own folder while its contents take the typed values. The
    // start page is built from the typed folder, giving Other/index.html, and the images line
    // still points into NewProject.
    QCOMPARE(h->readFile(QStringLiteral("NewProject/ProjectInfo.project")),
             lines1251({"Pagelor Project", "[Name]", "Сайт", "[General]",
                        otherFolder + QStringLiteral("/index.html"), otherFolder,
                        folder + QStringLiteral("/Images")}));
    // Saving adds its own line first, and the line for viewing the options follows.
    QCOMPARE(h->history().mid(before), (QStringList{"Настройка проекта", "Просмотр свойств проекта"}));
    // The document is neither reloaded nor renamed.
    QCOMPARE(h->wb().currentFileName(), folder + QStringLiteral("/index.html"));

    // A refused name writes nothing; the history line comes whatever the outcome.
    h->dialogs().clear();
    QCOMPARE(inDialog(QStringLiteral("projectOptions1"), Typed{QStringLiteral(".."), {}, {}}, true),
             int(QDialog::Rejected));
    QCOMPARE(h->dialogs().messages().size(), 1);
    // The name line still holds the name from the accepted change, so the refused ".." was not
    // written.
    QCOMPARE(h->readFile(QStringLiteral("NewProject/ProjectInfo.project")).split('\r').value(2),
             QByteArray("\n") + Codec::encode1251(QStringLiteral("Сайт")));
    QCOMPARE(h->lastHistory(), QStringLiteral("Просмотр свойств проекта"));
}

void TestContentProjects::cancelClearsTheOpenFolder() {
    QCOMPARE(inDialog(QStringLiteral("N77"), Typed{}, true), int(QDialog::Accepted));
    // Cancelling the options is enough to forget the project's folder: the next open dialog is
    // given no starting folder.
    QCOMPARE(inDialog(QStringLiteral("projectOptions1"), Typed{}, false), int(QDialog::Rejected));
    QCOMPARE(h->lastHistory(), QStringLiteral("Просмотр свойств проекта"));
    h->dialogs().clear();
    QVERIFY(h->trigger(QStringLiteral("open1")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("openFile")).value(0).file.directory, QString());
}

void TestContentProjects::openProject_data() {
    QTest::addColumn<QStringList>("info"); // the info file; %1 stands for the project folder
    QTest::addColumn<bool>("startPage");   // index.html is there
    QTest::addColumn<int>("savePrompt");   // 0: the document is not modified
    QTest::addColumn<QString>("message");  // the start of the message shown; "" when it opens
    // A complete info file. Index 4 is the start page, 5 the project folder and 6 the images
    // folder; the rows below change or cut this list.
    const QStringList good = {"Pagelor Project", "[Name]", "Сайт",     "[General]",
                              "%1/index.html",   "%1",     "%1/Images"};
    QStringList foreign = good;
    foreign[0] = QStringLiteral("Something else");
    QStringList windows = good;
    windows[4] = QStringLiteral("%1\\index.html");
    QTest::newRow("opens") << good << true << 0 << "";
    // The heading is not checked: a file that starts with another line opens as well.
    QTest::newRow("another first line") << foreign << true << 0 << "";
    QTest::newRow("backslash in the start page") << windows << true << 0 << "";
    QTest::newRow("modified, No") << good << true << int(Dialogs::No) << "";
    QTest::newRow("modified, Cancel") << good << true << int(Dialogs::Cancel) << "";
    // Dropping the images line leaves six of the seven lines, and such a file is refused as a
    // whole.
    QTest::newRow("six lines") << good.mid(0, 6) << true << 0 << "Файл проекта";
    QTest::newRow("empty file") << QStringList() << true << 0 << "Файл проекта";
    QTest::newRow("no start page") << good << false << 0 << "Не удалось открыть стартовую страницу проекта";
}

void TestContentProjects::openProject() {
    QFETCH(QStringList, info);
    QFETCH(bool, startPage);
    QFETCH(int, savePrompt);
    QFETCH(QString, message);
    const QString folder = h->path(QStringLiteral("Site"));
    // The list is this row's own copy, so the paths can be filled in where they stand. The real
    // folder is known only once the harness runs.
    for (QString& l : info)
        l.replace(QStringLiteral("%1"), folder);
    QVERIFY(h->writeFile(QStringLiteral("Site/ProjectInfo.project"), lines1251(info)));
    if (startPage) QVERIFY(h->writeFile(QStringLiteral("Site/index.html"), "<p>start</p>\r\n"));
    if (savePrompt) {
        h->editor().replaceSelection(QStringLiteral("<p>unsaved</p>"));
        h->dialogs().answerAsk(Dialogs::Answer(savePrompt));
    }
    const QString before = h->text();
    // The picker's answer has to be ready before the menu item is triggered, because the picker is
    // asked for during that call.
    h->dialogs().answerOpenFile(h->path(QStringLiteral("Site/ProjectInfo.project")));
    QVERIFY(h->trigger(QStringLiteral("N81")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("openFile")).value(0).file.filter,
             QStringLiteral("Проект Pagelor (*.project)"));

    const QStringList messages = h->dialogs().messages();
    QCOMPARE(messages.size(), message.isEmpty() ? 0 : 1);
    if (!message.isEmpty()) QVERIFY2(messages.first().startsWith(message), qPrintable(messages.first()));
    // Cancelling the save question shows no message, so the message alone cannot tell whether the
    // project opened.
    const bool opened = message.isEmpty() && savePrompt != Dialogs::Cancel;
    QCOMPARE(optionsItem()->isEnabled(), opened);
    if (!opened) {
        // Nothing changes: the text, its name, the mode (the dialog still creates a project).
        QCOMPARE(h->text(), before);
        QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
        Fields shown;
        // If the failed attempt had left traces, the new project dialog would show the name or
        // folder from Site. Отмена is pressed so that nothing is created.
        inDialog(QStringLiteral("N77"), Typed{}, false, &shown);
        QCOMPARE(shown.name, QStringLiteral("NewProject"));
        QCOMPARE(shown.folder, projectFolder());
        return;
    }
    QCOMPARE(h->text(), QStringLiteral("<p>start</p>\r\n"));
    QCOMPARE(h->wb().currentFileName(), folder + QStringLiteral("/index.html"));
    QVERIFY(!h->editor().isModified());
    QCOMPARE(h->lastHistory(), QStringLiteral("Открытие проекта"));
    // The options show the stored name and folders, and write back into this file.
    Fields shown;
    // OK without typing writes the stored values straight back, which makes the comparison below a
    // round trip.
    QCOMPARE(inDialog(QStringLiteral("projectOptions1"), Typed{}, true, &shown), int(QDialog::Accepted));
    QCOMPARE(shown.name, QStringLiteral("Сайт"));
    QCOMPARE(shown.folder, folder);
    QCOMPARE(shown.images, folder + QStringLiteral("/Images"));
    // Only the start page may differ: it is always written with a forward slash, so "\index.html"
    // in the backslash row becomes "/index.html". The unknown heading of the "another first line"
    // row has to survive.
    QStringList rewritten = info;
    rewritten[4] = folder + QStringLiteral("/index.html");
    QCOMPARE(h->readFile(QStringLiteral("Site/ProjectInfo.project")), lines1251(rewritten));
}

QTEST_MAIN(TestContentProjects)
#include "tst_content_projects.moc"
