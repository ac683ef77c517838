// The file browser and the disk: lists that follow files coming and going, the pictures page
// that follows the files page, the volume box, and what Window.ini keeps.
#include "content/files/Volumes.h"
#include "platform/IniFile.h"
#include "tst_content_files_fixture.h"

#include <QStorageInfo>

using namespace FilesTest;

class TestContentFilesDisk : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void listsFollowTheDisk();
    void aFolderTheTreeDoesNotShowSaysWhenItGoes();
    void picturesFollowTheFilesPage();
    void theTreeShowsTheSavedFolder();
    void volumes_data();
    void volumes();
    void volumeBoxOffersHomeAndRootFirst();
    void windowIniKeepsFoldersMaskAndSplitter();
    void nothingIsReadBeforeTheTabShows();
};

void TestContentFilesDisk::listsFollowTheDisk() {
    Browser b;
    QVERIFY(put(b.site + "/a.html"));
    QVERIFY(put(b.site + "/c.html"));
    b.start(b.site);
    b.show();
    QTRY_COMPARE(names(b.files()), (QStringList{"a.html", "c.html"}));
    QVERIFY(Browser::select(b.files(), "c.html"));

    // No refresh: the folder's changes show by themselves, the current file stays current.
    QVERIFY(put(b.site + "/b.html"));
    QVERIFY(put(b.site + "/skip.txt"));
    QTRY_COMPARE(names(b.files()), (QStringList{"a.html", "b.html", "c.html"}));
    QCOMPARE(b.panel()->pages()->currentName(), QStringLiteral("c.html"));
    QVERIFY(QFile::remove(b.site + "/a.html"));
    QTRY_COMPARE(names(b.files()), (QStringList{"b.html", "c.html"}));
    QCOMPARE(b.panel()->pages()->currentName(), QStringLiteral("c.html"));
    QVERIFY(QFile::remove(b.site + "/c.html"));
    QTRY_COMPARE(names(b.files()), QStringList{"b.html"});
    QVERIFY(b.panel()->pages()->currentName().isEmpty());

    // Many at once (a copy into the folder): the list is filled again, in steps, and the
    // current file is current again afterwards. Then the folder itself goes.
    QVERIFY(Browser::select(b.files(), "b.html"));
    for (int i = 0; i < 2500; ++i)
        QVERIFY(put(b.site + QStringLiteral("/n%1.html").arg(i, 4, 10, QLatin1Char('0'))));
    QTRY_COMPARE(names(b.files()).size(), 2501);
    QCOMPARE(names(b.files()).first(), QStringLiteral("b.html"));
    QTRY_COMPARE(b.panel()->pages()->currentName(), QStringLiteral("b.html"));
    QVERIFY(QDir(b.site).removeRecursively());
    QTRY_COMPARE(b.panel()->folder(), QDir::cleanPath(b.h.appDir()));
    QTRY_COMPARE(names(b.files()), QStringList{});
    QCOMPARE(b.tree()->property("directory").toString(), QDir::cleanPath(b.h.appDir()));
}

void TestContentFilesDisk::aFolderTheTreeDoesNotShowSaysWhenItGoes() {
    Browser b;
    const QString hidden = b.site + "/.drafts";
    QVERIFY(put(hidden + "/d.html"));
    b.start(hidden);
    b.show();
    QTRY_COMPARE(names(b.files()), QStringList{"d.html"});
    QVERIFY(QDir(hidden).removeRecursively());
    QTRY_COMPARE(message(b.files()), QStringLiteral("Папка %1 не найдена.").arg(hidden));
    QVERIFY(b.panel()->pages()->currentPath().isEmpty());
    QVERIFY(b.h.run("N186Click"));
    QTRY_COMPARE(message(b.files()), QStringLiteral("Папка %1 не найдена.").arg(hidden));
}

void TestContentFilesDisk::picturesFollowTheFilesPage() {
    Browser b;
    QVERIFY(put(b.site + "/one/1.png"));
    QVERIFY(put(b.site + "/one/1.html"));
    QVERIFY(put(b.site + "/two/2.gif"));
    QVERIFY(put(b.site + "/two/2.html"));
    b.start(b.site + "/one");
    b.show();
    QTRY_COMPARE(names(b.files()), QStringList{"1.html"});

    // The tree's folder changes without a click: the files page follows, and the pictures
    // page shows the files page's folder when it is brought up.
    b.moveTreeTo(b.site + "/two");
    QTRY_COMPARE(names(b.files()), QStringList{"2.html"});
    b.showImages();
    QTRY_COMPARE(names(b.images()), QStringList{"2.gif"});

    // A click in the tree takes the pictures page along at once.
    auto* model = qobject_cast<QFileSystemModel*>(b.tree()->model());
    const QModelIndex one = model->index(b.site + "/one");
    b.tree()->scrollTo(one);
    QTRY_VERIFY(b.tree()->visualRect(one).isValid());
    QTest::mouseClick(b.tree()->viewport(), Qt::LeftButton, {}, b.tree()->visualRect(one).center());
    QTRY_COMPARE(names(b.images()), QStringList{"1.png"});
    b.showFiles();
    QTRY_COMPARE(names(b.files()), QStringList{"1.html"});
    QCOMPARE(b.panel()->folder(), b.site + "/one");
}

void TestContentFilesDisk::theTreeShowsTheSavedFolder() {
    // Among many folders read in the background, the saved one (last by name) is in view and
    // current once they are in.
    Browser b;
    for (int i = 0; i < 300; ++i)
        QVERIFY(QDir().mkpath(b.site + QStringLiteral("/d%1").arg(i, 3, 10, QLatin1Char('0'))));
    QVERIFY(QDir().mkpath(b.site + "/zz"));
    b.start(b.site + "/zz");
    b.show();
    auto* model = qobject_cast<QFileSystemModel*>(b.tree()->model());
    QVERIFY(model);
    QTRY_COMPARE(model->rowCount(model->index(b.site)), 301);
    QCOMPARE(model->filePath(b.tree()->currentIndex()), b.site + "/zz");
    QTRY_VERIFY(b.tree()->viewport()->rect().contains(b.tree()->visualRect(b.tree()->currentIndex())));
}

void TestContentFilesDisk::volumes_data() {
    QTest::addColumn<QStringList>("mounted");    // mount points the table lists
    QTest::addColumn<QStringList>("unopenable"); // those the user may not list
    QTest::addColumn<QStringList>("offered");    // the box's paths in order
    QTest::newRow("home and root first") << QStringList{"/mnt/b", "/", "/home", "/mnt/a"} << QStringList{}
                                         << QStringList{"/home/me", "/", "/home", "/mnt/a", "/mnt/b"};
    QTest::newRow("each once, cleaned") << QStringList{"/mnt/a/", "/mnt/a", "/home/me", "//"} << QStringList{}
                                        << QStringList{"/home/me", "/", "/mnt/a"};
    QTest::newRow("only what the user can open")
        << QStringList{"/", "/boot/efi", "/mnt/usb"} << QStringList{"/boot/efi"}
        << QStringList{"/home/me", "/", "/mnt/usb"};
    QTest::newRow("home that cannot be opened")
        << QStringList{"/"} << QStringList{"/home/me"} << QStringList{"/"};
}

void TestContentFilesDisk::volumes() {
    QFETCH(QStringList, mounted);
    QFETCH(QStringList, unopenable);
    QFETCH(QStringList, offered);
    QList<Volumes::MountPoint> points;
    for (const QString& m : mounted)
        points.append({m, m == QLatin1String("/mnt/usb") ? QStringLiteral("СТИК") : QString()});
    const QList<Volumes::Volume> got =
        Volumes::build("/home/me", points, [&](const QString& p) { return !unopenable.contains(p); });
    QStringList paths;
    for (const Volumes::Volume& v : got)
        paths << v.path;
    QCOMPARE(paths, offered);
    if (offered.first() == QLatin1String("/home/me"))
        QCOMPARE(got.first().caption, QStringLiteral("Домашняя папка (/home/me)"));
    if (offered.contains("/mnt/usb")) QCOMPARE(got.last().caption, QStringLiteral("/mnt/usb [СТИК]"));
    // The volume of a folder is the deepest that holds it.
    QCOMPARE(got[Volumes::containing(got, "/home/me/site")].path, offered.first());
    QCOMPARE(got[Volumes::containing(got, "/etc")].path, QStringLiteral("/"));
}

void TestContentFilesDisk::volumeBoxOffersHomeAndRootFirst() {
    Browser b;
    QVERIFY(put(b.site + "/index.html"));
    b.start(b.site);
    b.show();
    QTRY_COMPARE(names(b.files()), QStringList{"index.html"});
    QComboBox* box = b.box("JvDriveCombo1");
    QVERIFY(box->count() >= 2);
    QCOMPARE(box->itemData(0).toString(), QDir::homePath());
    QCOMPARE(box->itemData(1).toString(), QStringLiteral("/"));
    // Every other entry is a mounted volume.
    QStringList mounted;
    for (const QStorageInfo& s : QStorageInfo::mountedVolumes())
        mounted << QDir::cleanPath(s.rootPath());
    for (int i = 2; i < box->count(); ++i)
        QVERIFY2(mounted.contains(box->itemData(i).toString()), qPrintable(box->itemData(i).toString()));
    // The box shows the volume that holds the folder.
    const QList<Volumes::Volume>& volumes = b.panel()->volumes();
    QCOMPARE(box->currentData().toString(), volumes[Volumes::containing(volumes, b.site)].path);

    // Choosing a volume shows it in the tree and its files in the lists.
    b.box("JvComboBox2")->setCurrentText(QStringLiteral("Все файлы (*.*)"));
    const int root = box->findData(QStringLiteral("/"));
    box->setCurrentIndex(root);
    emit box->activated(root);
    QCOMPARE(b.panel()->folder(), QStringLiteral("/"));
    auto* model = qobject_cast<QFileSystemModel*>(b.tree()->model());
    QCOMPARE(model->filePath(b.tree()->rootIndex()), QStringLiteral("/"));
    QTRY_VERIFY(!names(b.files()).contains("index.html"));
}

void TestContentFilesDisk::windowIniKeepsFoldersMaskAndSplitter() {
    Browser b;
    QVERIFY(put(b.site + "/sub/s.js"));
    QVERIFY(put(b.site + "/sub/p.html"));
    QVERIFY(put(b.site + "/w.css"));
    QVERIFY(put(b.site + "/q.html"));
    b.start(b.site + "/sub", QStringLiteral("Mask=JavaScript (*.js;*.jsl;*.jsk)\r\nFileListHeight=150\r\n"));
    b.show();
    // The saved filter text sets its mask.
    QTRY_COMPARE(names(b.files()), QStringList{"s.js"});
    QCOMPARE(b.box("JvComboBox2")->currentText(), QStringLiteral("JavaScript (*.js;*.jsl;*.jsk)"));
    b.moveTreeTo(b.site);
    b.box("JvComboBox2")->setCurrentText(QStringLiteral("Таблицы стилей (*.css)"));
    QTRY_COMPARE(names(b.files()), QStringList{"w.css"});
    b.h.stop();

    IniFile ini;
    QVERIFY(ini.load(b.h.path("Window.ini")));
    QCOMPARE(ini.readString("Options", "Directory", {}), b.site);
    QCOMPARE(ini.readString("Options", "Directory2", {}), b.site);
    QCOMPARE(ini.readString("Options", "Mask", {}), QStringLiteral("Таблицы стилей (*.css)"));
    QCOMPARE(ini.readInteger("Options", "FileListHeight", 0), 150);

    // The next start comes back to the same folder and filter.
    b.h.start();
    b.show();
    QTRY_COMPARE(names(b.files()), QStringList{"w.css"});
    QCOMPARE(b.panel()->folder(), b.site);

    // A saved folder that is gone: the home folder instead.
    b.h.stop();
    QVERIFY(QDir(b.site).removeRecursively());
    b.h.start();
    b.show();
    QCOMPARE(b.panel()->folder(), QDir::homePath());
}

void TestContentFilesDisk::nothingIsReadBeforeTheTabShows() {
    Browser b;
    QVERIFY(put(b.site + "/index.html"));
    b.start(b.site, QStringLiteral("Directory2=D:\\web\\\r\n"));
    // The tools window shows its first tab, the tag inspector: the browser stays untouched.
    b.h.trigger(QStringLiteral("WindowTag"));
    QApplication::processEvents();
    QVERIFY(!b.tree()->model());
    QCOMPARE(b.files()->count(), 0);
    QCOMPARE(b.box("JvDriveCombo1")->count(), 0);
    b.h.stop();
    IniFile ini;
    QVERIFY(ini.load(b.h.path("Window.ini")));
    QCOMPARE(ini.readString("Options", "Directory", {}), b.site);
    QCOMPARE(ini.readString("Options", "Directory2", {}), QStringLiteral("D:\\web\\"));
}

QTEST_MAIN(TestContentFilesDisk)
#include "tst_content_files_disk.moc"
