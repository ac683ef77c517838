// The library panel "Шаблоны": activation, context menus, what the lists show, the script tree.
#include "tst_content_library_fixture.h"

using namespace LibraryTest;

// Drives the library panel of a running application through clicks, keys and menu items, then
// looks at the editor, the recorded messages and the shell calls. QObject has to stay the first
// base class, as moc requires; the second base brings the harness and the helpers that write files
// and select entries.
class TestContentLibraryPanel : public QObject, public LibraryFixture {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    // Qt Test calls init() and cleanup() around each test function and each data row, so every row
    // starts with a new application and its own files.
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    void doubleClickOpensOrPastes_data();
    void doubleClickOpensOrPastes();
    void contextMenuSelectsTheItemUnderTheMouse();
    void listsShowRegularFilesOnly();
    void hiddenListIsReadWhenFirstShown();
    void installedCopyListsTheUsersFolderToo();
    void treeOpensTheNodesScript();
    void treeAddsAndRunsTheNodesScript();
    void treeNodeWithoutScript_data();
    void treeNodeWithoutScript();
    void treeActivatingACategoryIsNoError();
};

void TestContentLibraryPanel::doubleClickOpensOrPastes_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("pastes");
    QTest::addColumn<bool>("byKey");
    // Two rows for each of the six lists, twelve in all, such as "PagesListBox, Enter". Only the
    // fragment list pastes into the text; the others open the file.
    for (const ListCase& c : kLists)
        for (bool byKey : {false, true})
            QTest::newRow(qPrintable(QString::fromLatin1(c.list) + (byKey ? ", Enter" : ", double click")))
                << QString::fromLatin1(c.list) << QString::fromLatin1(c.folder)
                << QStringLiteral("a") + QString::fromLatin1(c.suffix)
                << (QLatin1String(c.list) == QLatin1String("FragmentListBox")) << byKey;
}

void TestContentLibraryPanel::doubleClickOpensOrPastes() {
    QFETCH(QString, list);
    QFETCH(QString, folder);
    QFETCH(QString, file);
    QFETCH(bool, pastes);
    QFETCH(bool, byKey);
    // put() writes kText by default, so both outcomes can be checked against that one text.
    const QString path = put(list, folder, file);
    h->setText(QStringLiteral("[]"));
    // The caret stands between the brackets, so a paste at the caret gives "[", the fragment, "]",
    // and a paste anywhere else shows.
    h->editor().setCaret(0, 1);
    // With the document unmodified, opening a file has no changes to ask about.
    h->editor().setModified(false);
    // The fetched variable "list" hides the fixture's method of the same name, hence "this->".
    QListWidget* l = this->list(list);
    showPanel(l);
    // The rectangle is in viewport coordinates, so the mouse events below go to the viewport and
    // not to the list itself.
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

void TestContentLibraryPanel::contextMenuSelectsTheItemUnderTheMouse() {
    put(QStringLiteral("JavaScriptListBox"), QStringLiteral("JavaScript"), QStringLiteral("a.js"));
    put(QStringLiteral("JavaScriptListBox"), QStringLiteral("JavaScript"), QStringLiteral("b.js"));
    QListWidget* l = list(QStringLiteral("JavaScriptListBox"));
    showPanel(l);
    QListWidgetItem* first = l->item(0);
    // The current item must differ from the one under the mouse, or the check below would pass
    // without the menu handler doing anything.
    l->setCurrentItem(l->item(1));
    auto* menu = h->find<QMenu>(QStringLiteral("JvPopupMenu3"));
    QVERIFY(menu);
    // The signal is emitted directly, in place of a right click. The selection has to change at
    // once, while the menu may take a moment to appear and is waited for.
    emit l->customContextMenuRequested(l->visualItemRect(first).center());
    QCOMPARE(l->currentItem(), first);
    QTRY_VERIFY(menu->isVisible());
    QStringList captions;
    for (QAction* a : menu->actions())
        captions << (a->isSeparator() ? QStringLiteral("-") : a->text());
    QCOMPARE(captions,
             (QStringList{"Открыть", "Добавить к тексту", "-", "Выполнить", "Удалить", "-", "Обновить"}));
    // The popup is closed here so that it does not stay open while the application is torn down.
    menu->hide();
}

// Lays one entry of each kind into the folder, all with a matching suffix, so only the kind can
// decide. A link counts as what it points to: the one to page.html is listed, those to a device
// and to nothing are not.
void TestContentLibraryPanel::listsShowRegularFilesOnly() {
    const QString dir = h->path(QStringLiteral("Data/UserTemplates/"));
    h->writeFile(QStringLiteral("Data/UserTemplates/page.html"), "x");
    h->writeFile(QStringLiteral("Data/UserTemplates/.hidden.html"), "x");
    QVERIFY(QDir().mkpath(dir + "folder.html"));
    // Opening a pipe for reading can block until a writer comes, so a pipe must not get into the
    // list.
    QCOMPARE(::mkfifo(QFile::encodeName(dir + "pipe.html").constData(), 0600), 0);
    QVERIFY(QFile::link(QStringLiteral("/dev/null"), dir + "device.html"));
    QVERIFY(QFile::link(dir + "nowhere", dir + "broken.html"));
    QVERIFY(QFile::link(dir + "page.html", dir + "link.html"));
    QVERIFY(h->trigger(QStringLiteral("MenuItem15")));
    QCOMPARE(names(list(QStringLiteral("UserListBox"))), (QStringList{"link.html", "page.html"}));
}

void TestContentLibraryPanel::hiddenListIsReadWhenFirstShown() {
    // The library window is closed at start: its folders are not read until it opens.
    auto* l = h->find<QListWidget>(QStringLiteral("JavaScriptListBox"));
    QVERIFY(l && !l->isVisible());
    // The list is fetched without the fixture's list(), which would read the folder and spoil this
    // check.
    QCOMPARE(l->count(), 0);
    showPanel(l);
    QVERIFY(l->count() > 0);
    // Read once: a file added later shows after "Обновить", as before.
    h->writeFile(QStringLiteral("Data/JavaScript/later.js"), "// later\r\n");
    // Showing the list a second time must not read the folder again, so later.js stays out.
    l->hide();
    l->show();
    QVERIFY(!names(l).contains(QStringLiteral("later.js")));
}

void TestContentLibraryPanel::installedCopyListsTheUsersFolderToo() {
    // The application from init() is already running, but the folders must be prepared before the
    // start. It is destroyed first, so that two harnesses never exist together.
    h.reset();
    h = std::make_unique<AppHarness>();
    h->writeFile(QStringLiteral("Data/JavaScript/shipped.js"), "shipped");
    h->writeFile(QStringLiteral("Data/JavaScript/same.js"), "shipped");
    // An installed copy: the shipped folders take no files, the user's own copies do.
    const QString own = h->path(QStringLiteral("JavaScript/"));
    // same.js exists in both folders with different contents, so the opened text tells which copy
    // was taken.
    for (const char* name : {"mine.js", "same.js"})
        h->writeFile(QStringLiteral("JavaScript/") + name, "mine\r\n");
    h->writeFile(QStringLiteral("Scripts/Часы на странице.jsl"), "<p>my clock</p>\r\n");
    // A folder needs the execute bit to be entered. Without the write bit its files can be read
    // but not added or removed.
    const QFileDevice::Permissions readOnly = QFileDevice::ReadOwner | QFileDevice::ExeOwner;
    for (const char* folder : {"Data/JavaScript", "Data/Scripts"})
        QVERIFY(QFile::setPermissions(h->path(QString::fromLatin1(folder)), readOnly));
    h->start();
    // The user's folder has the same name as the shipped one and lies beside Data, not inside it.
    QCOMPARE(AppPaths::userDataFolder(h->path(QStringLiteral("Data/JavaScript"))),
             h->path(QStringLiteral("JavaScript")));

    QListWidget* l = list(QStringLiteral("JavaScriptListBox"));
    const QStringList shown = names(l);
    QVERIFY(shown.contains("shipped.js"));
    QVERIFY(shown.contains("mine.js"));
    // The two folders are merged by name: a file found in both takes one row.
    QCOMPARE(shown.count("same.js"), 1);
    // The user's copy of a shipped name is the one the commands use.
    QVERIFY(select(QStringLiteral("JavaScriptListBox"), QStringLiteral("same.js")));
    QVERIFY(h->trigger(QStringLiteral("MenuItem5")));
    QCOMPARE(h->wb().currentFileName(), own + "same.js");
    QCOMPARE(h->text(), QStringLiteral("mine\r\n"));
    // So is the user's copy of a script the tree names.
    tree()->setCurrentItem(node(QStringLiteral("Часы на странице")));
    QVERIFY(h->trigger(QStringLiteral("MenuItem29")));
    QCOMPARE(h->wb().currentFileName(), h->path(QStringLiteral("Scripts/Часы на странице.jsl")));
    QCOMPARE(h->text(), QStringLiteral("<p>my clock</p>\r\n"));
    // A shipped file stays: neither the trash nor a delete may touch the installed folder.
    QVERIFY(select(QStringLiteral("JavaScriptListBox"), QStringLiteral("shipped.js")));
    QVERIFY(h->trigger(QStringLiteral("N170")));
    QCOMPARE(h->dialogs().messages(),
             QStringList{QStringLiteral("Не удалось удалить файл %1: нет прав на изменение папки.")
                             .arg(h->path(QStringLiteral("Data/JavaScript/shipped.js")))});
    // The refusal comes before any question, so the user is not asked to confirm a removal that
    // cannot happen.
    QVERIFY(h->dialogs().asked(QStringLiteral("ask")).isEmpty());
    QVERIFY(h->fileExists(QStringLiteral("Data/JavaScript/shipped.js")));

    // The write bit is given back because files cannot be removed from a folder without it.
    for (const char* folder : {"Data/JavaScript", "Data/Scripts"})
        QFile::setPermissions(h->path(QString::fromLatin1(folder)), readOnly | QFileDevice::WriteOwner);
}

void TestContentLibraryPanel::treeOpensTheNodesScript() {
    QTreeWidgetItem* script = node(QStringLiteral("Часы на странице"));
    QVERIFY(script);
    QVERIFY(script->parent()); // a script inside its category
    tree()->setCurrentItem(script);
    QVERIFY(h->trigger(QStringLiteral("MenuItem29")));
    const QString path = h->path(QStringLiteral("Data/Scripts/Часы на странице.jsl"));
    QCOMPARE(h->wb().currentFileName(), path);
    // The expected text is read from the file itself, so the test does not depend on what the
    // script contains.
    QCOMPARE(h->text(), Codec::decode1251(h->readFile(QStringLiteral("Data/Scripts/Часы на странице.jsl"))));
    QCOMPARE(h->lastHistory(), QStringLiteral("Открыт документ ") + path);
    QVERIFY(h->dialogs().messages().isEmpty());
}

void TestContentLibraryPanel::treeAddsAndRunsTheNodesScript() {
    tree()->setCurrentItem(node(QStringLiteral("Часы на странице")));
    const QString path = h->path(QStringLiteral("Data/Scripts/Часы на странице.jsl"));
    h->setText(QStringLiteral("<body>\r\n</body>"));
    h->editor().setCaret(1, 0);
    QVERIFY(h->trigger(QStringLiteral("MenuItem30")));
    QVERIFY(h->text().startsWith(QStringLiteral("<body>\r\n<")));
    QVERIFY(h->text().endsWith(QStringLiteral("</body>")));
    QVERIFY(h->text().contains(QStringLiteral("<script>")));
    // Adding to the text leaves the document untitled; only opening gives it the script's name.
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QVERIFY(h->trigger(QStringLiteral("MenuItem32")));
    // The shell records the call, so the test can check what would be opened: the script file
    // itself, as a document.
    QCOMPARE(h->shell().calls().size(), 1);
    QCOMPARE(h->shell().calls().first().kind, QStringLiteral("document"));
    QCOMPARE(h->shell().calls().first().program, path);
    QVERIFY(h->dialogs().messages().isEmpty());
}

void TestContentLibraryPanel::treeNodeWithoutScript_data() {
    QTest::addColumn<QString>("node"); // "": none selected
    QTest::addColumn<QString>("item");
    QTest::addColumn<bool>("tells");
    // Three commands with four cases each give twelve rows. With no node selected only the open
    // command shows a message; adding and running stay silent.
    for (const char* item : {"MenuItem29", "MenuItem30", "MenuItem32"}) {
        const bool open = QLatin1String(item) == QLatin1String("MenuItem29");
        QTest::newRow(qPrintable(QStringLiteral("category, ") + item)) << "Дата и время" << item << true;
        QTest::newRow(qPrintable(QStringLiteral("script gone, ") + item)) << "gone" << item << true;
        QTest::newRow(qPrintable(QStringLiteral("a path, ") + item))
            << "../Templates/Simple Page" << item << true;
        QTest::newRow(qPrintable(QStringLiteral("none, ") + item)) << "" << item << open;
    }
}

void TestContentLibraryPanel::treeNodeWithoutScript() {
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
        // For the path row a file really exists at Data/Templates/Simple Page.jsl, so the refusal
        // must come from the path in the node's text and not from a missing file. The tree is the
        // new item's parent and owns it.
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

void TestContentLibraryPanel::treeActivatingACategoryIsNoError() {
    showPanel(tree());
    tree()->setFocus();
    QTreeWidgetItem* category = node(QStringLiteral("Дата и время"));
    QVERIFY(category && category->childCount() > 0);
    tree()->setCurrentItem(category);
    // Enter on a category must stay silent, although the open command in the menu reports an error
    // for the same node. Enter on a script, below, opens it.
    QTest::keyClick(tree(), Qt::Key_Return);
    QVERIFY(h->dialogs().messages().isEmpty());
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    tree()->setCurrentItem(node(QStringLiteral("Часы на странице")));
    QTest::keyClick(tree(), Qt::Key_Return);
    QCOMPARE(h->wb().currentFileName(), h->path(QStringLiteral("Data/Scripts/Часы на странице.jsl")));
}

QTEST_MAIN(TestContentLibraryPanel)
#include "tst_content_library_panel.moc"
