// The library panel "Шаблоны": its lists and the script tree, and their five commands.
#include "core/EditorSurface.h"
#include "core/FileList.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "platform/Codec.h"
#include "support/AppHarness.h"
#include "support/EnvGuard.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>
#include <QtTest>

#include <memory>
#include <sys/stat.h>

namespace {

// Each list, its folder below Data/, a file kind its mask takes, and its menu items.
struct ListCase {
    const char* list;
    const char* folder;
    const char* suffix;
    const char* open;
    const char* add;
    const char* run;
    const char* remove;
    const char* refresh;
};

// clang-format off
const ListCase kLists[] = {
    {"PagesListBox",      "Templates",     ".htm",  "MenuItem1",  "MenuItem2",  "N158",       "N172",       "N130"},
    {"ListBoxScripts",    "Scripts",       ".jsl",  "N118",       "N101",       "N156",       "N171",       "N122"},
    {"JavaScriptListBox", "JavaScript",    ".js",   "MenuItem5",  "MenuItem6",  "N160",       "N170",       "MenuItem8"},
    {"VBSListBox",        "VBScripts",     ".vbs",  "MenuItem22", "MenuItem23", "MenuItem25", "MenuItem26", "MenuItem28"},
    {"UserListBox",       "UserTemplates", ".html", "MenuItem9",  "MenuItem10", "N162",       "N169",       "MenuItem15"},
    {"FragmentListBox",   "Passages",      ".frg",  "MenuItem13", "MenuItem16", "MenuItem18", "MenuItem19", "MenuItem21"},
};
// clang-format on

enum class Command { Open, Add, Run, Remove, Refresh };

const char* itemOf(const ListCase& c, Command cmd) {
    switch (cmd) {
    case Command::Open:
        return c.open;
    case Command::Add:
        return c.add;
    case Command::Run:
        return c.run;
    case Command::Remove:
        return c.remove;
    case Command::Refresh:
        return c.refresh;
    }
    return "";
}

// One row per list: the list, its folder, a file name its mask takes and the command's item.
void addListRows(Command cmd) {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("item");
    for (const ListCase& c : kLists)
        QTest::newRow(c.list) << QString::fromLatin1(c.list) << QString::fromLatin1(c.folder)
                              << QStringLiteral("Проба") + QString::fromLatin1(c.suffix)
                              << QString::fromLatin1(itemOf(c, cmd));
}

const QString kText = QStringLiteral("<p>Привет, мир!</p>\r\n<p>Вторая строка</p>\r\n");

// A view takes a double click as such only after the press that started it.
void doubleClick(QWidget* viewport, const QPoint& at) {
    QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
    QTest::mouseDClick(viewport, Qt::LeftButton, {}, at);
}

QStringList names(const QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

class TestContentLibrary : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void openMakesTheItemTheDocument_data() { addListRows(Command::Open); }
    void openMakesTheItemTheDocument();
    void openAsksAboutUnsavedChanges_data();
    void openAsksAboutUnsavedChanges();
    void addToTextReplacesTheSelection_data() { addListRows(Command::Add); }
    void addToTextReplacesTheSelection();
    void openAndAddFollowTheDocumentEncoding_data();
    void openAndAddFollowTheDocumentEncoding();
    void runOpensWithTheDefaultApplication_data() { addListRows(Command::Run); }
    void runOpensWithTheDefaultApplication();
    void runReportsAFailure_data();
    void runReportsAFailure();
    void removeMovesToTheTrash_data() { addListRows(Command::Remove); }
    void removeMovesToTheTrash();
    void removeWithoutTrashAsksFirst_data();
    void removeWithoutTrashAsksFirst();
    void removeReportsAVanishedFile();
    void removeTheOpenDocumentKeepsItsText();
    void refreshRereadsTheFolder_data() { addListRows(Command::Refresh); }
    void refreshRereadsTheFolder();
    void unreadableItemIsReportedByName_data();
    void unreadableItemIsReportedByName();
    void nothingSelected();
    void doubleClickOpensOrPastes_data();
    void doubleClickOpensOrPastes();
    void contextMenuSelectsTheItemUnderTheMouse();
    void listsShowRegularFilesOnly();
    void installedCopyListsTheUsersFolderToo();

    void treeOpensTheNodesScript();
    void treeAddsAndRunsTheNodesScript();
    void treeNodeWithoutScript_data();
    void treeNodeWithoutScript();
    void treeActivatingACategoryIsNoError();

private:
    QListWidget* list(const QString& name) const { return h->find<QListWidget>(name); }
    QTreeWidget* tree() const { return h->find<QTreeWidget>(QStringLiteral("JvTreeView2")); }
    // Writes Data/<folder>/<file>, re-reads the list and selects the file.
    QString put(const QString& listName, const QString& folder, const QString& file,
                const QByteArray& bytes = Codec::encode1251(kText));
    bool select(const QString& listName, const QString& file);
    QTreeWidgetItem* node(const QString& text) const;
    // Shows the library window at the tab that holds this list or tree.
    void showPanel(QWidget* view);

    std::unique_ptr<QTemporaryDir> m_xdg;
    std::unique_ptr<EnvGuard> m_dataHome;
    std::unique_ptr<AppHarness> h;
};

void TestContentLibrary::init() {
    // The trash lives in the data home: keep it in a folder of the test's own.
    m_xdg = std::make_unique<QTemporaryDir>();
    m_dataHome = std::make_unique<EnvGuard>("XDG_DATA_HOME", m_xdg->filePath("data").toUtf8());
    h = std::make_unique<AppHarness>();
    h->start();
    QGuiApplication::clipboard()->clear();
}

void TestContentLibrary::cleanup() {
    h.reset();
    AppPaths::overrideDataDirReadOnly(false);
    m_dataHome.reset();
    m_xdg.reset();
}

QString TestContentLibrary::put(const QString& listName, const QString& folder, const QString& file,
                                const QByteArray& bytes) {
    const QString rel = QStringLiteral("Data/") + folder + QLatin1Char('/') + file;
    h->writeFile(rel, bytes);
    FileList::refresh(list(listName));
    select(listName, file);
    return h->path(rel);
}

bool TestContentLibrary::select(const QString& listName, const QString& file) {
    QListWidget* l = list(listName);
    const QList<QListWidgetItem*> found = l->findItems(file, Qt::MatchExactly);
    if (found.isEmpty()) return false;
    l->setCurrentItem(found.first());
    return true;
}

void TestContentLibrary::showPanel(QWidget* view) {
    h->find<QWidget>(QStringLiteral("PanelScripts"))->show();
    for (QWidget* w = view; w; w = w->parentWidget()) {
        // A tab page's parent is the tab widget's stack, whose parent is the tab widget.
        if (auto* tabs =
                qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            tabs->setCurrentWidget(w);
    }
    QTRY_VERIFY(view->isVisible());
}

QTreeWidgetItem* TestContentLibrary::node(const QString& text) const {
    const QList<QTreeWidgetItem*> found = tree()->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    return found.isEmpty() ? nullptr : found.first();
}

void TestContentLibrary::openMakesTheItemTheDocument() {
    QFETCH(QString, list);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, item);
    const QString path = put(list, folder, file);
    QVERIFY(h->trigger(item));
    QCOMPARE(h->text(), kText);
    QCOMPARE(h->wb().currentFileName(), path);
    QCOMPARE(h->lastHistory(), QStringLiteral("Открыт документ ") + path);
    QVERIFY(!h->editor().isModified());
    QVERIFY(h->dialogs().messages().isEmpty());

    // The library file is now the document: saving writes it in place, without a dialog.
    h->setText(QStringLiteral("<p>новый</p>"));
    h->editor().setModified(true);
    QVERIFY(h->trigger(QStringLiteral("save1")));
    QVERIFY(h->dialogs().asked(QStringLiteral("saveFile")).isEmpty());
    QCOMPARE(Codec::decode1251(h->readFile(QStringLiteral("Data/") + folder + QLatin1Char('/') + file)),
             QStringLiteral("<p>новый</p>"));
}

void TestContentLibrary::openAsksAboutUnsavedChanges_data() {
    QTest::addColumn<bool>("fromTree");
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::newRow("list, cancel") << false << int(Dialogs::Cancel) << false;
    QTest::newRow("list, discard") << false << int(Dialogs::No) << true;
    QTest::newRow("tree, cancel") << true << int(Dialogs::Cancel) << false;
    QTest::newRow("tree, discard") << true << int(Dialogs::No) << true;
}

void TestContentLibrary::openAsksAboutUnsavedChanges() {
    QFETCH(bool, fromTree);
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QString path;
    if (fromTree) {
        QTreeWidgetItem* script = node(QStringLiteral("Часы на странице"));
        QVERIFY(script);
        tree()->setCurrentItem(script);
        path = h->path(QStringLiteral("Data/Scripts/Часы на странице.jsl"));
    } else {
        path = put(QStringLiteral("JavaScriptListBox"), QStringLiteral("JavaScript"), QStringLiteral("a.js"));
    }
    h->setText(QStringLiteral("несохранённая работа"));
    h->editor().setModified(true);
    h->dialogs().answerAsk(Dialogs::Answer(answer));
    QVERIFY(h->trigger(fromTree ? QStringLiteral("MenuItem29") : QStringLiteral("MenuItem5")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), 1);
    QCOMPARE(h->text() == QStringLiteral("несохранённая работа"), !replaced);
    QCOMPARE(h->wb().currentFileName() == path, replaced);
    QVERIFY(h->dialogs().messages().isEmpty());
}

void TestContentLibrary::addToTextReplacesTheSelection() {
    QFETCH(QString, list);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, item);
    put(list, folder, file);
    h->setText(QStringLiteral("до[выбор]после"));
    h->editor().select(0, 2, 0, 9);
    const QStringList before = h->history();
    QVERIFY(h->trigger(item));
    QCOMPARE(h->text(), QStringLiteral("до") + kText + QStringLiteral("после"));
    QCOMPARE(QGuiApplication::clipboard()->text(), kText);
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QCOMPARE(h->history(), before);
    QVERIFY(h->dialogs().messages().isEmpty());
}

void TestContentLibrary::openAndAddFollowTheDocumentEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    const QString cyr = QStringLiteral("<p>Ёлка и ёжик</p>");
    QTest::newRow("Windows-1251, CR LF") << Codec::encode1251(cyr + "\r\n") << cyr + "\r\n";
    QTest::newRow("UTF-8, LF") << (cyr + "\n").toUtf8() << cyr + "\r\n";
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + (cyr + "\r\n").toUtf8() << cyr + "\r\n";
    QTest::newRow("old Mac line ends") << Codec::encode1251(cyr + "\r" + cyr) << cyr + "\r\n" + cyr;
}

void TestContentLibrary::openAndAddFollowTheDocumentEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    const QString path =
        put(QStringLiteral("FragmentListBox"), QStringLiteral("Passages"), QStringLiteral("a.frg"), bytes);
    h->setText(QString());
    QVERIFY(h->trigger(QStringLiteral("MenuItem16")));
    QCOMPARE(h->text(), text);
    h->editor().setModified(false);
    QVERIFY(h->trigger(QStringLiteral("MenuItem13")));
    QCOMPARE(h->wb().currentFileName(), path);
    QVERIFY(h->text().contains(QStringLiteral("Ёлка и ёжик")));
    // Saved unchanged, the file keeps its bytes.
    h->editor().setModified(true);
    QVERIFY(h->trigger(QStringLiteral("save1")));
    QCOMPARE(h->readFile(QStringLiteral("Data/Passages/a.frg")), bytes);
}

void TestContentLibrary::runOpensWithTheDefaultApplication() {
    QFETCH(QString, list);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, item);
    const QString path = put(list, folder, file);
    const QString before = h->text();
    QVERIFY(h->trigger(item));
    QCOMPARE(h->shell().calls().size(), 1);
    const RecordingShell::Call call = h->shell().calls().first();
    QCOMPARE(call.kind, QStringLiteral("document")); // never started as a program
    QCOMPARE(call.program, path);
    QVERIFY(h->dialogs().messages().isEmpty());
    QCOMPARE(h->text(), before);
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
}

void TestContentLibrary::runReportsAFailure_data() {
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("reason");
    QTest::newRow("no application") << int(Shell::NoAssociation) << "нет программы для файлов этого типа";
    QTest::newRow("not found") << int(Shell::FileNotFound) << "файл не найден";
    QTest::newRow("access denied") << int(Shell::AccessDenied) << "нет доступа";
}

void TestContentLibrary::runReportsAFailure() {
    QFETCH(int, code);
    QFETCH(QString, reason);
    const QString path =
        put(QStringLiteral("VBSListBox"), QStringLiteral("VBScripts"), QStringLiteral("a.vbs"));
    h->shell().answer(code);
    QVERIFY(h->trigger(QStringLiteral("MenuItem25")));
    QCOMPARE(h->dialogs().messages(),
             QStringList{QStringLiteral("Не удалось открыть файл %1: %2.").arg(path, reason)});
}

void TestContentLibrary::removeMovesToTheTrash() {
    QFETCH(QString, list);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, item);
    const QString path = put(list, folder, file);
    QVERIFY(h->trigger(item));
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!names(this->list(list)).contains(file));
    // One click, no question, and the file can be put back from the trash.
    QVERIFY(h->dialogs().asked().isEmpty());
    QFile trashed(m_xdg->filePath("data/Trash/files/") + file);
    QVERIFY(trashed.open(QIODevice::ReadOnly));
    QCOMPARE(trashed.readAll(), Codec::encode1251(kText));
    QVERIFY(QFileInfo::exists(m_xdg->filePath("data/Trash/info/") + file + ".trashinfo"));
}

void TestContentLibrary::removeWithoutTrashAsksFirst_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("deleted");
    QTest::newRow("yes") << int(Dialogs::Yes) << true;
    QTest::newRow("no") << int(Dialogs::No) << false;
}

void TestContentLibrary::removeWithoutTrashAsksFirst() {
    QFETCH(int, answer);
    QFETCH(bool, deleted);
    // A data home that cannot hold a trash folder: its place is taken by a plain file.
    QFile blocker(m_xdg->filePath("blocker"));
    QVERIFY(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EnvGuard noTrash("XDG_DATA_HOME", m_xdg->filePath("blocker/data").toUtf8());
    const QString path =
        put(QStringLiteral("UserListBox"), QStringLiteral("UserTemplates"), QStringLiteral("a.html"));
    h->dialogs().answerAsk(Dialogs::Answer(answer));
    QVERIFY(h->trigger(QStringLiteral("N169")));
    const QList<ScriptedDialogs::Asked> asked = h->dialogs().asked(QStringLiteral("ask"));
    QCOMPARE(asked.size(), 1);
    QVERIFY(asked.first().text.contains(path));
    QVERIFY(asked.first().text.contains(QStringLiteral("безвозвратно")));
    QCOMPARE(QFileInfo::exists(path), !deleted);
    QCOMPARE(names(list(QStringLiteral("UserListBox"))).contains(QStringLiteral("a.html")), !deleted);
    QVERIFY(h->dialogs().messages().isEmpty());
    // Nothing was made in the current folder in place of a trash.
    QVERIFY(!QFileInfo::exists(QDir::current().filePath("files/a.html")));
}

void TestContentLibrary::removeReportsAVanishedFile() {
    const QString path =
        put(QStringLiteral("PagesListBox"), QStringLiteral("Templates"), QStringLiteral("a.htm"));
    QVERIFY(QFile::remove(path)); // gone behind the list's back
    QVERIFY(h->trigger(QStringLiteral("N172")));
    QCOMPARE(h->dialogs().messages(),
             QStringList{QStringLiteral("Не удалось удалить файл %1: файл не найден.").arg(path)});
    QVERIFY(!names(list(QStringLiteral("PagesListBox"))).contains(QStringLiteral("a.htm")));
}

void TestContentLibrary::removeTheOpenDocumentKeepsItsText() {
    const QString path =
        put(QStringLiteral("ListBoxScripts"), QStringLiteral("Scripts"), QStringLiteral("a.jsl"));
    QVERIFY(h->trigger(QStringLiteral("N118")));
    QVERIFY(h->trigger(QStringLiteral("N171")));
    QVERIFY(!QFileInfo::exists(path));
    QCOMPARE(h->text(), kText);
    QCOMPARE(h->wb().currentFileName(), path);
    QVERIFY(h->dialogs().asked().isEmpty());
}

void TestContentLibrary::refreshRereadsTheFolder() {
    QFETCH(QString, list);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(QString, item);
    QVERIFY(!names(this->list(list)).contains(file));
    h->writeFile(QStringLiteral("Data/") + folder + QLatin1Char('/') + file, "x");
    h->writeFile(QStringLiteral("Data/") + folder + QStringLiteral("/other.bin~"), "x");
    QVERIFY(h->trigger(item));
    QVERIFY(names(this->list(list)).contains(file));
    QVERIFY(QFile::remove(h->path(QStringLiteral("Data/") + folder + QLatin1Char('/') + file)));
    QVERIFY(h->trigger(item));
    QVERIFY(!names(this->list(list)).contains(file));
    // The mask holds: only the user list takes every file.
    QCOMPARE(names(this->list(list)).contains(QStringLiteral("other.bin~")),
             list == QLatin1String("UserListBox"));
}

void TestContentLibrary::unreadableItemIsReportedByName_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("reason");
    for (const char* item : {"MenuItem5", "MenuItem6"}) {
        const QString cmd = QString::fromLatin1(item) == QLatin1String("MenuItem5") ? "open" : "add";
        QTest::newRow(qPrintable(cmd + ", vanished"))
            << "vanished" << item << "Не удалось прочитать файл %1: файл не найден.";
        QTest::newRow(qPrintable(cmd + ", pipe"))
            << "pipe" << item << "Не удалось прочитать файл %1: это именованный канал, а не обычный файл.";
        QTest::newRow(qPrintable(cmd + ", too large"))
            << "large" << item << "Не удалось прочитать файл %1: файл больше 16 МБ.";
        QTest::newRow(qPrintable(cmd + ", binary"))
            << "binary" << item << "Файл %1 содержит двоичные данные и не может быть открыт как текст.";
    }
}

void TestContentLibrary::unreadableItemIsReportedByName() {
    QFETCH(QString, kind);
    QFETCH(QString, item);
    QFETCH(QString, reason);
    const QString path =
        put(QStringLiteral("JavaScriptListBox"), QStringLiteral("JavaScript"), QStringLiteral("a.js"));
    if (kind == QLatin1String("pipe")) {
        // Swapped for a pipe after it was listed: the read must not wait for a writer.
        QVERIFY(QFile::remove(path));
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    } else if (kind == QLatin1String("vanished")) {
        QVERIFY(QFile::remove(path));
    } else if (kind == QLatin1String("large")) {
        QFile f(path);
        QVERIFY(f.resize((qint64(16) << 20) + 1)); // sparse: nothing is written
    } else {
        h->writeFile(QStringLiteral("Data/JavaScript/a.js"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11));
    }
    h->setText(QStringLiteral("моя работа"));
    h->editor().setModified(false);
    QVERIFY(h->trigger(item));
    QCOMPARE(h->dialogs().messages(), QStringList{reason.arg(path)});
    QCOMPARE(h->text(), QStringLiteral("моя работа"));
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
}

void TestContentLibrary::nothingSelected() {
    QListWidget* l = list(QStringLiteral("PagesListBox"));
    QVERIFY(l->count() > 0);
    l->setCurrentItem(nullptr);
    const int count = l->count();
    h->setText(QStringLiteral("текст"));
    QVERIFY(h->trigger(QStringLiteral("MenuItem1")));
    QVERIFY(h->trigger(QStringLiteral("MenuItem2")));
    QCOMPARE(h->dialogs().messages(), (QStringList{QStringLiteral("Выберите файл в списке."),
                                                   QStringLiteral("Выберите файл в списке.")}));
    QVERIFY(h->trigger(QStringLiteral("N158")));
    QVERIFY(h->shell().calls().isEmpty());
    QVERIFY(h->trigger(QStringLiteral("N172")));
    QCOMPARE(l->count(), count);
    QCOMPARE(h->text(), QStringLiteral("текст"));
}

void TestContentLibrary::doubleClickOpensOrPastes_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("pastes");
    QTest::addColumn<bool>("byKey");
    for (const ListCase& c : kLists)
        for (bool byKey : {false, true})
            QTest::newRow(qPrintable(QString::fromLatin1(c.list) + (byKey ? ", Enter" : ", double click")))
                << QString::fromLatin1(c.list) << QString::fromLatin1(c.folder)
                << QStringLiteral("a") + QString::fromLatin1(c.suffix)
                << (QLatin1String(c.list) == QLatin1String("FragmentListBox")) << byKey;
}

void TestContentLibrary::doubleClickOpensOrPastes() {
    QFETCH(QString, list);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, pastes);
    QFETCH(bool, byKey);
    const QString path = put(list, folder, file);
    h->setText(QStringLiteral("[]"));
    h->editor().setCaret(0, 1);
    h->editor().setModified(false);
    QListWidget* l = this->list(list);
    showPanel(l);
    const QPoint at = l->visualItemRect(l->currentItem()).center();
    if (byKey) {
        l->setFocus();
        QTest::keyClick(l, Qt::Key_Return);
    } else {
        doubleClick(l->viewport(), at);
    }
    if (pastes) {
        QCOMPARE(h->text(), QStringLiteral("[") + kText + QStringLiteral("]"));
        QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    } else {
        QCOMPARE(h->text(), kText);
        QCOMPARE(h->wb().currentFileName(), path);
    }
}

void TestContentLibrary::contextMenuSelectsTheItemUnderTheMouse() {
    put(QStringLiteral("JavaScriptListBox"), QStringLiteral("JavaScript"), QStringLiteral("a.js"));
    put(QStringLiteral("JavaScriptListBox"), QStringLiteral("JavaScript"), QStringLiteral("b.js"));
    QListWidget* l = list(QStringLiteral("JavaScriptListBox"));
    showPanel(l);
    QListWidgetItem* first = l->item(0);
    l->setCurrentItem(l->item(1));
    auto* menu = h->find<QMenu>(QStringLiteral("JvPopupMenu3"));
    QVERIFY(menu);
    emit l->customContextMenuRequested(l->visualItemRect(first).center());
    QCOMPARE(l->currentItem(), first);
    QTRY_VERIFY(menu->isVisible());
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(captions,
             (QStringList{"Открыть", "Добавить к тексту", "-", "Выполнить", "Удалить", "-", "Обновить"}));
    menu->hide();
}

void TestContentLibrary::listsShowRegularFilesOnly() {
    const QString dir = h->path(QStringLiteral("Data/UserTemplates/"));
    h->writeFile(QStringLiteral("Data/UserTemplates/page.html"), "x");
    h->writeFile(QStringLiteral("Data/UserTemplates/.hidden.html"), "x");
    QVERIFY(QDir().mkpath(dir + "folder.html"));
    QCOMPARE(::mkfifo(QFile::encodeName(dir + "pipe.html").constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), dir + "device.html"));
    QVERIFY(QFile::link(dir + "nowhere", dir + "broken.html"));
    QVERIFY(QFile::link(dir + "page.html", dir + "link.html"));
    QVERIFY(h->trigger(QStringLiteral("MenuItem15")));
    QCOMPARE(names(list(QStringLiteral("UserListBox"))), (QStringList{"link.html", "page.html"}));
}

void TestContentLibrary::installedCopyListsTheUsersFolderToo() {
    h.reset();
    AppPaths::overrideDataDirReadOnly(true);
    const QString own = m_xdg->filePath("data/Pagelor/Data/JavaScript/");
    QVERIFY(QDir().mkpath(own));
    h = std::make_unique<AppHarness>();
    h->writeFile(QStringLiteral("Data/JavaScript/shipped.js"), "shipped");
    h->writeFile(QStringLiteral("Data/JavaScript/same.js"), "shipped");
    for (const char* name : {"mine.js", "same.js"}) {
        QFile f(own + name);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("mine\r\n");
    }
    h->start();
    QListWidget* l = list(QStringLiteral("JavaScriptListBox"));
    const QStringList shown = names(l);
    QVERIFY(shown.contains("shipped.js"));
    QVERIFY(shown.contains("mine.js"));
    QCOMPARE(shown.count("same.js"), 1);
    // The user's copy of a shipped name is the one the commands use.
    QVERIFY(select(QStringLiteral("JavaScriptListBox"), QStringLiteral("same.js")));
    QVERIFY(h->trigger(QStringLiteral("MenuItem5")));
    QCOMPARE(h->wb().currentFileName(), own + "same.js");
    QCOMPARE(h->text(), QStringLiteral("mine\r\n"));
}

void TestContentLibrary::treeOpensTheNodesScript() {
    QTreeWidgetItem* script = node(QStringLiteral("Часы на странице"));
    QVERIFY(script);
    QVERIFY(script->parent()); // a script inside its category
    tree()->setCurrentItem(script);
    QVERIFY(h->trigger(QStringLiteral("MenuItem29")));
    const QString path = h->path(QStringLiteral("Data/Scripts/Часы на странице.jsl"));
    QCOMPARE(h->wb().currentFileName(), path);
    QCOMPARE(h->text(), Codec::decode1251(h->readFile(QStringLiteral("Data/Scripts/Часы на странице.jsl"))));
    QCOMPARE(h->lastHistory(), QStringLiteral("Открыт документ ") + path);
    QVERIFY(h->dialogs().messages().isEmpty());
}

void TestContentLibrary::treeAddsAndRunsTheNodesScript() {
    tree()->setCurrentItem(node(QStringLiteral("Часы на странице")));
    const QString path = h->path(QStringLiteral("Data/Scripts/Часы на странице.jsl"));
    h->setText(QStringLiteral("<body>\r\n</body>"));
    h->editor().setCaret(1, 0);
    QVERIFY(h->trigger(QStringLiteral("MenuItem30")));
    QVERIFY(h->text().startsWith(QStringLiteral("<body>\r\n<")));
    QVERIFY(h->text().endsWith(QStringLiteral("</body>")));
    QVERIFY(h->text().contains(QStringLiteral("<script>")));
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QVERIFY(h->trigger(QStringLiteral("MenuItem32")));
    QCOMPARE(h->shell().calls().size(), 1);
    QCOMPARE(h->shell().calls().first().kind, QStringLiteral("document"));
    QCOMPARE(h->shell().calls().first().program, path);
    QVERIFY(h->dialogs().messages().isEmpty());
}

void TestContentLibrary::treeNodeWithoutScript_data() {
    QTest::addColumn<QString>("node"); // "": none selected
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("tells");
    for (const char* item : {"MenuItem29", "MenuItem30", "MenuItem32"}) {
        const bool open = QLatin1String(item) == QLatin1String("MenuItem29");
        QTest::newRow(qPrintable(QStringLiteral("category, ") + item)) << "Дата и время" << item << true;
        QTest::newRow(qPrintable(QStringLiteral("script gone, ") + item)) << "gone" << item << true;
        QTest::newRow(qPrintable(QStringLiteral("a path, ") + item))
            << "../Templates/Simple Page" << item << true;
        QTest::newRow(qPrintable(QStringLiteral("none, ") + item)) << "" << item << open;
    }
}

void TestContentLibrary::treeNodeWithoutScript() {
    QFETCH(QString, node);
    QFETCH(QString, item);
    QFETCH(bool, tells);
    if (node.isEmpty()) {
        tree()->setCurrentItem(nullptr);
    } else if (this->node(node)) {
        tree()->setCurrentItem(this->node(node));
    } else {
        // A node whose script is not there, or whose text is a path rather than a name.
        if (node == QLatin1String("../Templates/Simple Page"))
            h->writeFile(QStringLiteral("Data/Scripts/../Templates/Simple Page.jsl"), "x");
        auto* added = new QTreeWidgetItem(tree(), {node});
        tree()->setCurrentItem(added);
    }
    h->setText(QStringLiteral("текст"));
    h->editor().setModified(false);
    QVERIFY(h->trigger(item));
    QCOMPARE(h->dialogs().messages(),
             tells ? QStringList{QStringLiteral("Не удается открыть выбранный вами элемент!")}
                   : QStringList{});
    QCOMPARE(h->text(), QStringLiteral("текст"));
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QVERIFY(h->shell().calls().isEmpty());
}

void TestContentLibrary::treeActivatingACategoryIsNoError() {
    showPanel(tree());
    tree()->setFocus();
    QTreeWidgetItem* category = node(QStringLiteral("Дата и время"));
    QVERIFY(category && category->childCount() > 0);
    tree()->setCurrentItem(category);
    QTest::keyClick(tree(), Qt::Key_Return);
    QVERIFY(h->dialogs().messages().isEmpty());
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    tree()->setCurrentItem(node(QStringLiteral("Часы на странице")));
    QTest::keyClick(tree(), Qt::Key_Return);
    QCOMPARE(h->wb().currentFileName(), h->path(QStringLiteral("Data/Scripts/Часы на странице.jsl")));
}

QTEST_MAIN(TestContentLibrary)
#include "tst_content_library.moc"
