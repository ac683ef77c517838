// The start-up sequence: splash states in order, the trees, the default page and broken data.
#include "app/MainWindow.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Icons.h"
#include "core/SettingsView.h"
#include "insert/InsertIcons.h"
#include "support/AppHarness.h"

#include <QFile>
#include <QIcon>
#include <QImage>
#include <QTest>
#include <QTreeWidget>

// Checks what is in place once start() returns, and what start-up does with missing or malformed
// input. Most tests change the harness's data files first, because the trees and the command line
// file are read during start(). They then look at the window, the recorded splash steps, the
// dialogs and the error list. The image test is different: it works without a harness and compares
// images prepared ahead with images made directly.
class TestAppStartup : public QObject {
    Q_OBJECT
private slots:
    // The tool bar images made on threads of their own while the windows are built are the
    // images made on the GUI thread.
    void imagesMadeOffTheGuiThreadMatch() {
        // Pixels only: an image's colour space follows where it was made.
        auto pixels = [](const QImage& image) {
            // Four bytes a pixel leave no padding at the row ends, so the raw bytes can be
            // compared as they are. A 32 x 32 image gives 4096 bytes.
            const QImage c = image.convertToFormat(QImage::Format_ARGB32);
            return QByteArray(reinterpret_cast<const char*>(c.constBits()), int(c.sizeInBytes()));
        };
        // Must be taken before prepareInBackground(), so that this one is made on the GUI thread
        // and can serve as the reference.
        const QImage direct = InsertIcons::icon(QStringLiteral("ToolButton50")).pixmap(32, 32).toImage();
        InsertIcons::prepareInBackground();
        const QImage drawn = InsertIcons::icon(QStringLiteral("ToolButton50")).pixmap(32, 32).toImage();
        QVERIFY(!direct.isNull());
        QCOMPARE(pixels(drawn), pixels(direct)); // a letter: text drawn off the GUI thread as well
        QVERIFY(InsertIcons::icon(QStringLiteral("NoSuchButton")).isNull());

        // The second name has no image. Preloading must cope with it and still deliver the first,
        // and asking for it later must give a null icon.
        Icons::preload({QStringLiteral("edit-undo"), QStringLiteral("no-such-icon")});
        const QImage decoded = Icons::get(QStringLiteral("edit-undo")).pixmap(16, 16).toImage();
        QVERIFY(!decoded.isNull());
        QCOMPARE(pixels(decoded),
                 pixels(QIcon(QStringLiteral(":/icons/edit-undo.png")).pixmap(16, 16).toImage()));
        QVERIFY(Icons::get(QStringLiteral("no-such-icon")).isNull());
    }

    // The network, web engine and multimedia frameworks load on their first use, not at start.
    void startsWithoutTheFrameworksLoadedOnFirstNeed() {
        AppHarness h;
        h.start();
        // Linux lists every file mapped into the process here, shared libraries included. The main
        // window runs inside the test process, so its own map is the one to read.
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray loaded = maps.readAll();
        // Shows that the listing works and names libraries in this form. Without it, an empty or
        // unexpected listing would pass all the checks below.
        QVERIFY(loaded.contains("libQt6Widgets"));
        for (const char* lib : {"libQt6Network", "libQt6WebEngine", "libQt6Multimedia", "libPagelorNet",
                                "libPagelorWeb", "libPagelorSound"})
            QVERIFY2(!loaded.contains(lib), lib);
    }

    void splashStatesInOrder() {
        AppHarness h;
        h.start();
        // The whole list is compared, so order and repeats count. The numbers are not rising
        // throughout: 30 is followed by 21 and then 32, and 65 comes twice with different texts.
        const QList<QPair<int, QString>> expected = {
            {0, "Инициализация"},
            {1, "Подготовка..."},
            {6, "Загрузка формы..."},
            {17, "Загрузка данных..."},
            {24, "Загрузка скриптов..."},
            {25, "Загрузка шаблонов..."},
            {26, "Загрузка скриптов JavaScript..."},
            {27, "Загрузка фрагментов..."},
            {28, "Загрузка скриптов VBScript..."},
            {29, "Загрузка пользовательских шаблонов..."},
            {30, "Сбор фрагментов..."},
            {21, "Настройка директорий..."},
            {32, "Настройка программы..."},
            {35, "Загрузка главной формы..."},
            {53, "Загрузка - Настройки"},
            {65, "Заполнение данных..."},
            {65, "Загрузка - Плагины"},
            {70, "Загрузка - Сведения"},
            {76, "Загрузка - Ссылки"},
            {79, "Загрузка - Изображения"},
            {82, "Загрузка - Мастера"},
            {100, "Запуск"},
        };
        QCOMPARE(h.progress().steps, expected);
    }

    void defaultPageWithCaretOnLineSeven() {
        AppHarness h;
        h.start();
        QCOMPARE(h.form().windowTitle(), QStringLiteral("Страница.html - Pagelor"));
        QCOMPARE(h.wb().currentFileName(), QStringLiteral("Страница.html"));
        QVERIFY(h.editor().lineCount() >= 7);
        QCOMPARE(h.editor().caretLine(), 6);
        QCOMPARE(h.editor().caretColumn(), 0);
        QCOMPARE(h.form().statusText(3), QStringLiteral("7:1"));
        QVERIFY(!h.editor().isModified());
    }

    void treesAreLoadedWithTheirImages() {
        AppHarness h;
        // One leading space is one level: Top and Second are at level 0, Child at 1 and Grandchild
        // at 2. That gives two top-level items, with Grandchild two steps below Top.
        h.writeFile("Data/Tags/html.dat", "Top\r\n Child\r\n  Grandchild\r\nSecond\r\n");
        h.start();
        auto* tree = h.form().findChild<QTreeWidget*>("JvTreeView1"); // the settings dialog has one too
        QCOMPARE(tree->topLevelItemCount(), 2);
        QTreeWidgetItem* top = tree->topLevelItem(0);
        QCOMPARE(top->text(0), QStringLiteral("Top"));
        QCOMPARE(top->child(0)->child(0)->text(0), QStringLiteral("Grandchild"));
        // The number stored beside the text is 0 for Top and 1 for its child, so here it equals
        // the depth.
        QCOMPARE(top->data(0, Qt::UserRole + 1).toInt(), 0);
        QCOMPARE(top->child(0)->data(0, Qt::UserRole + 1).toInt(), 1);
        QVERIFY(h.form().findChild<QTreeWidget*>("JvTreeView2")->topLevelItemCount() > 0);
    }

    // A tree file the loader rejects is reported; the rest of the creation still runs.
    void brokenTreeFileIsReportedAndTheProgramStaysUsable_data() {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content");
        // Goes from level 0 straight to level 2, so "Deep" has no parent at level 1.
        QTest::newRow("tags jump two levels") << "Data/Tags/html.dat" << QByteArray("Top\r\n  Deep\r\n");
        // The first line is already at level 1, with nothing above it to belong to.
        QTest::newRow("scripts start indented") << "Data/Scripts/Scripts.dat" << QByteArray(" Indented\r\n");
    }
    void brokenTreeFileIsReportedAndTheProgramStaysUsable() {
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        AppHarness h;
        h.writeFile(file, content);
        h.start();
        // One broken file must give exactly one message and one error entry. The checks after it
        // show that start-up went on to its last step and still made the default page.
        QCOMPARE(h.dialogs().asked("message").size(), 1);
        QCOMPARE(h.errors().size(), 1);
        QVERIFY(h.errors().first().contains(QStringLiteral("Не удалось загрузить файл")));
        QCOMPARE(h.form().windowTitle(), QStringLiteral("Страница.html - Pagelor"));
        QCOMPARE(h.wb().currentFileName(), QStringLiteral("Страница.html"));
        QCOMPARE(h.progress().steps.last().second, QStringLiteral("Запуск"));
    }

    // The first argument opens at show time and gets its highlighter once the settings exist.
    void commandLineFileOpensWithItsHighlighter_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("opened");
        QTest::newRow("php page") << "page.php" << true;
        QTest::newRow("missing file") << "missing.php" << false;
    }
    void commandLineFileOpensWithItsHighlighter() {
        QFETCH(QString, name);
        QFETCH(bool, opened);
        AppHarness h;
        // The file is written only for the first row. The other row passes a path to a file that
        // does not exist.
        if (opened) h.writeFile(name, "<?php echo 1; ?>\r\n");
        h.start(h.path(name));
        if (opened) {
            QCOMPARE(h.wb().currentFileName(), h.path(name));
            QCOMPARE(h.text(), QStringLiteral("<?php echo 1; ?>\r\n"));
            // The highlighter and the syntax type in the settings are separate values and have to
            // agree on PHP.
            QCOMPARE(h.editor().highlighter(), EditorSurface::Highlighter::PHP);
            QCOMPARE(h.wb().settings().syntaxType(), QStringLiteral("PHP"));
        } else {
            // A missing file leaves the program as if no argument had been given, with the default
            // page and the caret on its seventh line.
            QCOMPARE(h.wb().currentFileName(), QStringLiteral("Страница.html"));
            QCOMPARE(h.editor().caretLine(), 6);
        }
    }

    void missingTreeFileIsReported() {
        AppHarness h;
        // The file has to go before start(), which is when the trees are loaded.
        QFile::remove(h.path("Data/Tags/html.dat"));
        h.start();
        QCOMPARE(h.errors().size(), 1);
        // An ordinary menu command that is still enabled shows that the start went on after the
        // failed load.
        QVERIFY(h.action("find1")->isEnabled());
    }
};

QTEST_MAIN(TestAppStartup)
#include "tst_app_startup.moc"
