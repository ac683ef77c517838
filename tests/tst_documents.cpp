// Documents: default page, new/open/save, the save prompts and the close check, dropped and
// handed-over files, file types, page kinds, scratch copies, properties, page setup, printing.
#include "support/AppHarness.h"

#include "app/TForm1.h"
#include "core/CommandRegistry.h"
#include "core/EditorSurface.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "documents/DocumentPropertiesDialog.h"
#include "documents/Documents.h"
#include "documents/DocumentDialogs.h"
#include "documents/PageKinds.h"
#include "platform/Codec.h"
#include "platform/Registry.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QPrintDialog>
#include <QPrinter>
#include <QToolBar>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>

using H = EditorSurface::Highlighter;
Q_DECLARE_METATYPE(EditorSurface::Highlighter)

namespace {

// The settings the documents read, set by each test.
class FakeSettings : public SettingsView {
public:
    bool close = true, askName = false, drop = true, wizardStart = false, wizardOpen = false, syntax = false;
    QString language = QStringLiteral("HTML");
    QStringList languageWrites;
    bool closeQuery() const override { return close; }
    bool askPageName() const override { return askName; }
    bool dragDropOpens() const override { return drop; }
    bool startWithWizard() const override { return wizardStart; }
    bool wizardAfterOpen() const override { return wizardOpen; }
    bool syntaxEnabled() const override { return syntax; }
    bool setSyntaxType(const QString& t) override {
        languageWrites << t;
        language = t;
        return true;
    }
    QString syntaxType() const override { return language; }
};

QByteArray allBytes() {
    QByteArray b;
    for (int i = 0; i < 256; ++i) b.append(char(i));
    return b;
}

QString defaultPageText(const QString& title = QStringLiteral("Страница")) {
    return Documents::defaultPage(title).join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// Makes file writes beyond a few bytes fail, even for root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_handler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit l = m_saved;
        l.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &l);
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_handler);
    }

private:
    rlimit m_saved{};
    void (*m_handler)(int) = nullptr;
};

// A drag that enters the window and drops there (the drop goes to the widget the drag entered).
void dropOn(QWidget* target, const QStringList& paths) {
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& p : paths) urls << QUrl::fromLocalFile(p);
    mime.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

} // namespace

class TestDocuments : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }
    void init();
    void cleanup();

    void defaultPageAtStart();
    void roundTrip_data();
    void roundTrip();
    void openAsksNothingAndKeepsModified();
    void openFailureChangesNothing_data();
    void openFailureChangesNothing();
    void openDialogSpec();
    void newPage_data();
    void newPage();
    void newPageAsksName();
    void newPageWizard();
    void saveUntitledRunsSaveAs();
    void saveKeepsOldFileOnFailure();
    void saveAsFailureKeepsState();
    void unencodableTextSavedAsUtf8();
    void closeQuery_data();
    void closeQuery();
    void droppedFiles();
    void handedOverFile_data();
    void handedOverFile();
    void commandLineFile();
    void fileTypes_data();
    void fileTypes();
    void fileKinds_data();
    void fileKinds();
    void builtInKinds_data();
    void builtInKinds();
    void kindNameSavesWithoutDialog();
    void missingPageFile();
    void templatesAreValid1251Pages();
    void refreshSyntax();
    void refreshText();
    void toggleSyntax();
    void properties();
    void pageSetup();
    void print();

private:
    void start(const QString& commandLine = {});
    QString write(const QString& name, const QByteArray& bytes);
    void modify() { h->editor().replaceSelection(QStringLiteral("x")); }

    std::unique_ptr<AppHarness> h;
    FakeSettings s;
    QString m_oldCurrent;
};

void TestDocuments::init() {
    h = std::make_unique<AppHarness>();
    s = FakeSettings();
    m_oldCurrent = QDir::currentPath();
    QDir::setCurrent(h->appDir()); // relative names (page kinds, URL.html) land here
}

void TestDocuments::cleanup() {
    h.reset();
    QDir::setCurrent(m_oldCurrent);
}

void TestDocuments::start(const QString& commandLine) {
    h->start(commandLine);
    h->form().setSettings(&s);
    h->form().wireCommands();
    h->dialogs().clear();
}

QString TestDocuments::write(const QString& name, const QByteArray& bytes) {
    h->writeFile(name, bytes);
    return h->path(name);
}

void TestDocuments::defaultPageAtStart() {
    start();
    QCOMPARE(h->text(), defaultPageText());
    QCOMPARE(h->editor().caretLine(), 6);
    QCOMPARE(h->editor().caretColumn(), 0);
    QCOMPARE(h->wb().statusText(3), QStringLiteral("7:1"));
    QCOMPARE(h->wb().currentFileName(), QStringLiteral("Страница.html"));
    QCOMPARE(h->form().windowTitle(), QStringLiteral("Страница.html - Pagelor"));
    QCOMPARE(h->editor().highlighter(), H::HTML);
    QVERIFY(!h->editor().isModified());
}

void TestDocuments::roundTrip_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("encoding");
    QTest::newRow("utf8 lf") << QByteArray("<p>Привет, мир</p>\n<p>ёЁ €</p>\n") << "UTF-8";
    QTest::newRow("1251 crlf") << Codec::encode1251(QStringLiteral("<P>Привет</P>\r\n<P>Ёжик</P>\r\n"))
                               << "Windows-1251";
    QTest::newRow("no final break") << QByteArray("<html>\r\n</html>") << "Windows-1251";
    QTest::newRow("all 256 bytes") << allBytes() << "Windows-1251";
    QTest::newRow("utf8 bom") << QByteArray("\xEF\xBB\xBF<p>Да</p>\r\n") << "UTF-8 (с меткой BOM)";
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
    QFile::remove(path);
    // "Сохранить" on a named document writes without a dialog.
    QVERIFY(h->run(QStringLiteral("save1Click")));
    QVERIFY(h->dialogs().asked(QStringLiteral("saveFile")).isEmpty());
    QCOMPARE(h->readFile(QStringLiteral("page.html")), bytes);
    QCOMPARE(h->lastHistory(), QStringLiteral("Сохранение"));
    // Twice, through save-as to another name.
    h->dialogs().answerSaveFile(h->path(QStringLiteral("copy.html")));
    QVERIFY(h->trigger(QStringLiteral("saveas1")));
    QCOMPARE(h->readFile(QStringLiteral("copy.html")), bytes);
}

void TestDocuments::openAsksNothingAndKeepsModified() {
    start();
    modify();
    const QString path = write(QStringLiteral("a.php"), "<?php ?>\r\n");
    h->dialogs().answerOpenFile(path);
    QVERIFY(h->trigger(QStringLiteral("open1")));
    QVERIFY(h->dialogs().asked(QStringLiteral("ask")).isEmpty());
    QCOMPARE(h->text(), QStringLiteral("<?php ?>\r\n"));
    QVERIFY(h->editor().isModified());
    QCOMPARE(h->editor().caretLine(), 0);
    QCOMPARE(h->wb().statusText(0), path);
    QCOMPARE(h->wb().statusText(1), QString());
    QCOMPARE(h->form().windowTitle(), QStringLiteral("a.php - Pagelor"));
    QCOMPARE(h->editor().highlighter(), H::PHP);
}

void TestDocuments::openFailureChangesNothing_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reasonPart");
    QTest::newRow("missing") << "missing" << "Не удалось открыть файл";
    QTest::newRow("folder") << "folder" << "это папка";
    QTest::newRow("binary png") << "png" << "двоичные данные";
    QTest::newRow("binary utf16") << "utf16" << "двоичные данные";
    QTest::newRow("huge") << "huge" << "слишком большой";
}

void TestDocuments::openFailureChangesNothing() {
    QFETCH(QString, kind);
    QFETCH(QString, reasonPart);
    start();
    QString path = h->path(QStringLiteral("bad.html"));
    if (kind == QLatin1String("folder")) {
        QDir().mkpath(path);
    } else if (kind == QLatin1String("png")) {
        write(QStringLiteral("bad.html"), QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16));
    } else if (kind == QLatin1String("utf16")) {
        write(QStringLiteral("bad.html"), QByteArray("<\0h\0t\0m\0l\0>\0\r\0\n\0", 16));
    } else if (kind == QLatin1String("huge")) {
        QFile f(path); // sparse: costs no disk
        QVERIFY(f.open(QIODevice::WriteOnly));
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
        QVERIFY2(h->dialogs().messages().first().contains(reasonPart), qPrintable(h->dialogs().messages().first()));
        QCOMPARE(h->text(), defaultPageText());
        QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
        QCOMPARE(h->form().windowTitle(), QStringLiteral("Страница.html - Pagelor"));
        QCOMPARE(h->history(), historyBefore);
        QCOMPARE(h->wb().statusText(1), QString());
        h->dialogs().clear();
    }
}

void TestDocuments::openDialogSpec() {
    start();
    QVERIFY(h->trigger(QStringLiteral("open1"))); // cancelled
    const auto asked = h->dialogs().asked(QStringLiteral("openFile"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].file.title, QStringLiteral("Открыть веб-страницу"));
    const QStringList filters = asked[0].file.filter.split(QStringLiteral(";;"));
    QCOMPARE(filters.size(), 12);
    QCOMPARE(filters[0], QStringLiteral("Поддерживаемые форматы (*.html *.htm *.php *.xhtml *.wml *.pl *.pm *.cgi "
                                        "*.php3 *.jsl *.hta *.css)"));
    QCOMPARE(filters[4], QStringLiteral("Веб-страница PHP (*.php *.php3)"));
    QCOMPARE(filters[9], QStringLiteral("JavaScript (*.js *.jsl *.jsk)"));
    QCOMPARE(filters[11], QStringLiteral("Все файлы (*)"));
    QCOMPARE(h->text(), defaultPageText());
    QVERIFY(h->history().isEmpty() || !h->lastHistory().startsWith(QStringLiteral("Открыт")));
}

void TestDocuments::newPage_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer"); // 0: no prompt expected
    QTest::addColumn<QString>("saveTo"); // "" cancels the save dialog, "bad" fails the write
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
    h->editor().setModified(false);
    if (modified) modify();
    const QString before = h->text();
    const int historyBefore = h->history().size();
    if (answer) h->dialogs().answerAsk(Dialogs::Answer(answer));
    if (saveTo == QLatin1String("bad")) {
        write(QStringLiteral("plain"), "x");
        h->dialogs().answerSaveFile(h->path(QStringLiteral("plain/page.html")));
    } else if (!saveTo.isEmpty()) {
        h->dialogs().answerSaveFile(h->path(saveTo));
    }
    QVERIFY(h->trigger(QStringLiteral("new1")));

    const auto asks = h->dialogs().asked(QStringLiteral("ask"));
    QCOMPARE(asks.size(), answer ? 1 : 0);
    if (answer) {
        QCOMPARE(asks[0].text, QStringLiteral("Сохранить изменения в файле Без имени.java?"));
        QCOMPARE(asks[0].buttons, Dialogs::Buttons::YesNoCancel);
        QCOMPARE(asks[0].icon, Dialogs::Icon::Question);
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
        QCOMPARE(h->history().size(), historyBefore + (saveTo.isEmpty() ? 1 : 2));
    } else {
        QCOMPARE(h->text(), before);
        QCOMPARE(h->wb().currentFileName(), QStringLiteral("Без имени.java"));
        QVERIFY(h->editor().isModified());
        QCOMPARE(h->history().size(), historyBefore);
    }
    if (!saveTo.isEmpty() && saveTo != QLatin1String("bad")) QCOMPARE(Codec::decode1251(h->readFile(saveTo)), before);
    if (saveTo == QLatin1String("bad")) QCOMPARE(h->dialogs().messages().size(), 1);
}

void TestDocuments::newPageAsksName() {
    s.askName = true;
    start();
    h->editor().setHighlighter(H::Perl);
    const QStringList historyBefore = h->history();
    QVERIFY(h->trigger(QStringLiteral("new1"))); // input cancelled
    const auto inputs = h->dialogs().asked(QStringLiteral("input"));
    QCOMPARE(inputs.size(), 1);
    QCOMPARE(inputs[0].title, QStringLiteral("Новая страница"));
    QCOMPARE(inputs[0].text, QStringLiteral("Введите имя вашей страницы:"));
    QCOMPARE(h->history(), historyBefore);
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());

    h->dialogs().answerInput(QStringLiteral("Моя страница"));
    QVERIFY(h->trigger(QStringLiteral("new1")));
    QCOMPARE(h->wb().currentFileName(), QStringLiteral("Моя страница"));
    QCOMPARE(h->editor().line(3), QStringLiteral("<TITLE>Моя страница</TITLE>"));
    QCOMPARE(h->text(), defaultPageText(QStringLiteral("Моя страница")));
    QCOMPARE(h->lastHistory(), QStringLiteral("Создан новый документ Моя страница"));
    QCOMPARE(h->form().windowTitle(), QStringLiteral("Моя страница - Pagelor"));
}

void TestDocuments::newPageWizard() {
    s.wizardStart = true;
    start();
    // Without a wizard the plain new page is built.
    QVERIFY(h->trigger(QStringLiteral("new1")));
    QCOMPARE(h->lastHistory(), QStringLiteral("Создан новый документ Страница.html"));
    // With one, the text is left to it.
    int shown = 0;
    h->wb().commands().add(QStringLiteral("PageWizardShow"), [&] { ++shown; });
    h->setText(QStringLiteral("мой текст"));
    QVERIFY(h->trigger(QStringLiteral("new1")));
    QCOMPARE(shown, 1);
    QCOMPARE(h->text(), QStringLiteral("мой текст"));
}

void TestDocuments::saveUntitledRunsSaveAs() {
    start();
    const QString languageBefore = s.language;
    s.languageWrites.clear();
    modify();
    const QString path = h->path(QStringLiteral("style.css"));
    h->dialogs().answerSaveFile(path);
    QVERIFY(h->run(QStringLiteral("save1Click")));
    const auto saves = h->dialogs().asked(QStringLiteral("saveFile"));
    QCOMPARE(saves.size(), 1);
    QCOMPARE(saves[0].file.defaultSuffix, QStringLiteral("html"));
    QCOMPARE(saves[0].file.filter.split(QStringLiteral(";;")),
             QStringList({"Веб-страница HTML (*.html)", "Веб-страница HTM (*.htm)", "Веб-страница PHP (*.php)",
                          "Веб-страница Perl (*.pl)", "HTML приложение (*.hta)", "Java (*.java)", "Все файлы (*)"}));
    QVERIFY(h->fileExists(QStringLiteral("style.css")));
    QCOMPARE(h->wb().currentFileName(), path);
    QCOMPARE(h->wb().statusText(0), path);
    QCOMPARE(h->form().windowTitle(), QStringLiteral("style.css - Pagelor"));
    QCOMPARE(h->editor().highlighter(), H::CSharp);
    QVERIFY(s.languageWrites.isEmpty());
    QCOMPARE(s.language, languageBefore);
    QVERIFY(!h->editor().isModified());
    QVERIFY(!h->action(QStringLiteral("save1"))->isEnabled());
    QCOMPARE(h->lastHistory(), QStringLiteral("Сохранение документа в ") + path);
}

void TestDocuments::saveKeepsOldFileOnFailure() {
    start();
    const QByteArray old = "<p>old</p>\r\n";
    const QString path = write(QStringLiteral("keep.html"), old);
    h->dialogs().answerOpenFile(path);
    h->trigger(QStringLiteral("open1"));
    h->editor().moveCaretToEnd();
    h->editor().replaceSelection(QString(64 * 1024, QLatin1Char('z')));
    const QStringList historyBefore = h->history();
    {
        FileSizeLimit limit(1024);
        QVERIFY(h->run(QStringLiteral("save1Click")));
    }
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
    h->setText(QStringLiteral("Привет 中文 €\r\n"));
    h->dialogs().answerSaveFile(h->path(QStringLiteral("u.html")));
    QVERIFY(h->trigger(QStringLiteral("saveas1")));
    QCOMPARE(h->readFile(QStringLiteral("u.html")), QStringLiteral("Привет 中文 €\r\n").toUtf8());
    QCOMPARE(h->dialogs().messages().size(), 1);
    QVERIFY(h->dialogs().messages().first().contains(QStringLiteral("UTF-8")));
    // Plain Cyrillic in a new page stays in the code page.
    h->run(QStringLiteral("new1Click"));
    h->setText(QStringLiteral("Привет\r\n"));
    h->dialogs().answerSaveFile(h->path(QStringLiteral("c.html")));
    QVERIFY(h->trigger(QStringLiteral("saveas1")));
    QCOMPARE(h->readFile(QStringLiteral("c.html")), Codec::encode1251(QStringLiteral("Привет\r\n")));
}

void TestDocuments::closeQuery_data() {
    QTest::addColumn<bool>("closeQuery");
    QTest::addColumn<bool>("modified");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("saveTo");
    QTest::addColumn<bool>("closes");
    QTest::newRow("switch off") << false << true << 0 << "" << true;
    QTest::newRow("unmodified") << true << false << 0 << "" << true;
    QTest::newRow("cancel") << true << true << int(Dialogs::Cancel) << "" << false;
    QTest::newRow("no") << true << true << int(Dialogs::No) << "" << true;
    QTest::newRow("yes, dialog cancelled") << true << true << int(Dialogs::Yes) << "" << false;
    QTest::newRow("yes, write fails") << true << true << int(Dialogs::Yes) << "bad" << false;
    QTest::newRow("yes, saved") << true << true << int(Dialogs::Yes) << "closing.html" << true;
}

void TestDocuments::closeQuery() {
    QFETCH(bool, closeQuery);
    QFETCH(bool, modified);
    QFETCH(int, answer);
    QFETCH(QString, saveTo);
    QFETCH(bool, closes);
    s.close = closeQuery;
    start();
    if (modified) modify();
    const QString before = h->text();
    if (answer) h->dialogs().answerAsk(Dialogs::Answer(answer));
    if (saveTo == QLatin1String("bad")) {
        write(QStringLiteral("plain"), "x");
        h->dialogs().answerSaveFile(h->path(QStringLiteral("plain/page.html")));
    } else if (!saveTo.isEmpty()) {
        h->dialogs().answerSaveFile(h->path(saveTo));
    }
    QCOMPARE(h->form().close(), closes);
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), answer ? 1 : 0);
    QCOMPARE(h->text(), before);
    if (!closes) QVERIFY(h->editor().isModified());
    if (!saveTo.isEmpty() && saveTo != QLatin1String("bad")) QCOMPARE(Codec::decode1251(h->readFile(saveTo)), before);
}

void TestDocuments::droppedFiles() {
    start();
    const QString first = write(QStringLiteral("first.php"), "<?php echo 1; ?>\r\n");
    const QString second = write(QStringLiteral("second.txt"), "second\r\n");
    auto drop = [&] { dropOn(&h->form(), {first, second}); };
    const QStringList historyBefore = h->history();
    s.drop = false;
    drop();
    QCOMPARE(h->text(), defaultPageText());
    s.drop = true;
    drop();
    QCOMPARE(h->text(), QStringLiteral("<?php echo 1; ?>\r\n"));
    QCOMPARE(h->wb().currentFileName(), first);
    QCOMPARE(h->editor().highlighter(), H::PHP);
    QCOMPARE(h->history(), historyBefore);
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
    QVERIFY(key.writeString(QStringLiteral("ParamStr1"), path));
    if (answer) h->dialogs().answerAsk(Dialogs::Answer(answer));
    h->form().instanceMessage();
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), answer ? 1 : 0);
    if (opens) {
        QCOMPARE(h->text(), QStringLiteral("<p>handed</p>\r\n"));
        QCOMPARE(h->wb().currentFileName(), path);
        QCOMPARE(h->lastHistory(), QStringLiteral("Открыт файл - ") + path);
    } else {
        QCOMPARE(h->text(), before);
        QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    }
}

void TestDocuments::commandLineFile() {
    const QString path = write(QStringLiteral("cmd.pl"), "#!/usr/bin/perl\nprint 1;\n");
    start(path);
    QCOMPARE(h->text(), QStringLiteral("#!/usr/bin/perl\nprint 1;\n"));
    QCOMPARE(h->wb().currentFileName(), path);
    QCOMPARE(h->editor().highlighter(), H::Perl);
    QCOMPARE(h->form().windowTitle(), QStringLiteral("cmd.pl - Pagelor"));
    for (const QString& line : h->history()) QVERIFY(!line.startsWith(QStringLiteral("Открыт файл")));
}

void TestDocuments::fileTypes_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<H>("highlighter");
    QTest::addColumn<QString>("language"); // "-" unchanged
    const struct {
        const char* names;
        H kind;
        const char* language;
    } rows[] = {
        {".html .htm .hta .xhtml .HTML .HTM .HTA .XHTML", H::HTML, "HTML"},
        {".php .php3 .PHP .PHP3", H::PHP, "PHP"},
        {".js .jsl .jsk .JS .JSL .JSK", H::JScript, "JavaScript"},
        {".vbs .VBS", H::VB, "VBScript"},
        {".java .jav .JAVA .JAV", H::Java, "-"},
        {".css", H::CSharp, "-"},
        {".pl .pm .cgi .PL .PM .CGI", H::Perl, "Perl"},
        {".txt .log .cfg .TXT .LOG .CFG", H::None, "-"},
        {".ini .INI", H::INI, "-"},
        // Mixed case, other extensions and none leave everything as it was.
        {".Txt .Html .CSS .wml .asp .", H::SQL, "-"},
    };
    for (const auto& r : rows)
        for (const QString& ext : QString::fromLatin1(r.names).split(QLatin1Char(' ')))
            QTest::newRow(qPrintable(ext)) << QStringLiteral("/tmp/notes") + ext << r.kind << QString::fromLatin1(r.language);
    QTest::newRow("no extension") << "Моя страница" << H::SQL << "-";
    QTest::newRow("dot in folder") << "/tmp/site.php/readme" << H::SQL << "-";
}

void TestDocuments::fileTypes() {
    QFETCH(QString, name);
    QFETCH(H, highlighter);
    QFETCH(QString, language);
    start();
    h->editor().setHighlighter(H::SQL);
    s.language = QStringLiteral("SQL");
    h->wb().setCurrentFileName(name);
    QCOMPARE(h->editor().highlighter(), highlighter);
    QCOMPARE(s.language, language == QLatin1String("-") ? QStringLiteral("SQL") : language);
    QCOMPARE(h->wb().statusText(0), name);
    QCOMPARE(h->form().windowTitle(), QFileInfo(name).fileName() + QStringLiteral(" - Pagelor"));
}

void TestDocuments::fileKinds_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<QString>("history");
    const char* items[] = {"N99", "N100", "FAQ1", "FeedBackForm1", "HTML4011", "HTML401Strict1",
                           "HTML401Transitional1", "XHTML101", "XHTML10Strict1", "XHTML1", "HTML4"};
    const char* files[] = {"Simple Page.htm", "Empty Page.htm", "FAQ Page.htm", "Feedback Form.htm",
                           "HTML 4.01.htm", "HTML 4.01 Strict.htm", "HTML 4.01 Frameset.htm", "XHTML 1.0.htm",
                           "XHTML 1.0 Strict.htm", "XHTML 1.1.htm", "HTMLApplication.hta"};
    for (int i = 0; i < 11; ++i) {
        const bool hta = i == 10;
        QTest::newRow(items[i]) << items[i] << files[i] << (hta ? "Приложение HTML.hta" : "Страница.htm")
                                << (hta ? "hta" : "htm") << (hta ? "Создано приложение HTML" : "");
    }
}

void TestDocuments::fileKinds() {
    QFETCH(QString, item);
    QFETCH(QString, file);
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(QString, history);
    start();
    modify();
    h->editor().setHighlighter(H::Perl);
    s.language = QStringLiteral("Perl");
    const QStringList historyBefore = h->history();
    QVERIFY(h->trigger(item));
    QVERIFY(h->dialogs().asked().isEmpty()); // no prompt, the changes are dropped
    QCOMPARE(h->text(), Codec::decode1251(h->readFile(QStringLiteral("Data/Templates/") + file)));
    QCOMPARE(h->wb().currentFileName(), name);
    QCOMPARE(h->wb().statusText(0), name);
    QCOMPARE(h->form().windowTitle(), name + QStringLiteral(" - Pagelor"));
    QCOMPARE(h->editor().highlighter(), H::HTML);
    QCOMPARE(s.language, QStringLiteral("HTML"));
    QCOMPARE(h->history(), history.isEmpty() ? historyBefore : historyBefore + QStringList{history});
    h->trigger(QStringLiteral("saveas1"));
    QCOMPARE(h->dialogs().asked(QStringLiteral("saveFile")).value(0).file.defaultSuffix, extension);
}

void TestDocuments::builtInKinds_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<int>("lines");
    QTest::addColumn<QString>("name");
    QTest::addColumn<H>("highlighter");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("history");
    QTest::addColumn<QString>("extension");
    QTest::newRow("PHP1") << "PHP1" << 14 << "Страница.php" << H::PHP << "PHP" << "Создана PHP страница" << "php";
    QTest::newRow("Perl1") << "Perl1" << 5 << "Страница.pl" << H::Perl << "Perl" << "Создана Perl страница" << "pl";
    QTest::newRow("Java1") << "Java1" << 11 << "Без имени.java" << H::Java << "SQL" << "Создан новый JAVA документ"
                           << "java";
}

void TestDocuments::builtInKinds() {
    QFETCH(QString, item);
    QFETCH(int, lines);
    QFETCH(QString, name);
    QFETCH(H, highlighter);
    QFETCH(QString, language);
    QFETCH(QString, history);
    QFETCH(QString, extension);
    start();
    s.language = QStringLiteral("SQL");
    QVERIFY(h->trigger(item));
    QCOMPARE(h->editor().lines().size(), lines);
    QCOMPARE(h->wb().currentFileName(), name);
    QCOMPARE(h->form().windowTitle(), name + QStringLiteral(" - Pagelor"));
    QCOMPARE(h->editor().highlighter(), highlighter);
    QCOMPARE(s.language, language);
    QCOMPARE(h->lastHistory(), history);
    QVERIFY(h->action(QStringLiteral("save1"))->isEnabled());
    if (item == QLatin1String("PHP1")) {
        QCOMPARE(h->editor().line(0), QStringLiteral("<!DOCTYPE html PUBLIC\"-//W3C//DTD HTML 4.0 Transitional//EN\">"));
        QCOMPARE(h->editor().line(3), QStringLiteral(" <TITLE> Страница </TITLE>"));
        QCOMPARE(h->editor().line(9), QStringLiteral("print \"Hello World!\""));
    } else if (item == QLatin1String("Perl1")) {
        QCOMPARE(h->editor().line(2), QStringLiteral("print \"Pagelor Start Page\\n\";"));
    } else {
        QCOMPARE(h->editor().line(1), QStringLiteral(" * Compile it by running \"javac Hello.java\""));
        QCOMPARE(h->editor().line(2), QStringLiteral("* Run it by typing \"java Hello\""));
        QCOMPARE(h->editor().line(7), QStringLiteral("    \tSystem.out.println(\"Hello, world!\");"));
    }
    h->trigger(QStringLiteral("saveas1"));
    QCOMPARE(h->dialogs().asked(QStringLiteral("saveFile")).value(0).file.defaultSuffix, extension);
}

void TestDocuments::kindNameSavesWithoutDialog() {
    start();
    QVERIFY(h->trigger(QStringLiteral("PHP1")));
    const QString text = h->text();
    QVERIFY(h->run(QStringLiteral("save1Click")));
    QVERIFY(h->dialogs().asked(QStringLiteral("saveFile")).isEmpty());
    QCOMPARE(h->readFile(QStringLiteral("Страница.php")), Codec::encode1251(text));
    QCOMPARE(h->lastHistory(), QStringLiteral("Сохранение"));
}

void TestDocuments::missingPageFile() {
    start();
    QVERIFY(QFile::remove(h->path(QStringLiteral("Data/Templates/FAQ Page.htm"))));
    const QStringList historyBefore = h->history();
    QVERIFY(h->trigger(QStringLiteral("FAQ1")));
    QCOMPARE(h->dialogs().messages().size(), 1);
    QCOMPARE(h->text(), defaultPageText());
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QCOMPARE(h->history(), historyBefore);
    h->trigger(QStringLiteral("saveas1"));
    QCOMPARE(h->dialogs().asked(QStringLiteral("saveFile")).value(0).file.defaultSuffix, QStringLiteral("html"));
    // An empty page file gives an empty editor under the kind's name.
    h->writeFile(QStringLiteral("Data/Templates/Empty Page.htm"), QByteArray());
    QVERIFY(h->trigger(QStringLiteral("N100")));
    QCOMPARE(h->text(), QString());
    QCOMPARE(h->wb().currentFileName(), QStringLiteral("Страница.htm"));
}

void TestDocuments::templatesAreValid1251Pages() {
    const QDir dir(QStringLiteral(PAGELOR_SOURCE_DATA "/Templates"));
    QCOMPARE(dir.entryList(QDir::Files | QDir::Hidden).size(), 11);
    const QList<PageKinds::FileKind>& kinds = PageKinds::fileKinds();
    for (const PageKinds::FileKind& k : kinds) {
        const QString file = QString::fromUtf8(k.file).section(QLatin1Char('\\'), 1);
        QFile f(dir.filePath(file));
        QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
        const QByteArray bytes = f.readAll();
        const QString text = Codec::decode1251(bytes);
        QVERIFY2(Codec::decodeDocument(bytes).encoding == Codec::Encoding::Windows1251, qPrintable(file));
        QVERIFY2(text.startsWith(QStringLiteral("<!DOCTYPE")), qPrintable(file));
        QVERIFY2(text.contains(QStringLiteral("</html>"), Qt::CaseInsensitive), qPrintable(file));
        QVERIFY2(text.contains(QStringLiteral("charset=windows-1251")), qPrintable(file));
    }
    auto doctype = [&](const char* file) {
        QFile f(dir.filePath(QString::fromUtf8(file)));
        f.open(QIODevice::ReadOnly);
        return QString::fromLatin1(f.readLine());
    };
    QVERIFY(doctype("HTML 4.01 Strict.htm").contains("-//W3C//DTD HTML 4.01//EN"));
    QVERIFY(doctype("HTML 4.01 Frameset.htm").contains("-//W3C//DTD HTML 4.01 Frameset//EN"));
    QVERIFY(doctype("HTML 4.01.htm").contains("-//W3C//DTD HTML 4.01 Transitional//EN"));
    QVERIFY(doctype("XHTML 1.0.htm").contains("-//W3C//DTD XHTML 1.0 Transitional//EN"));
    QVERIFY(doctype("XHTML 1.0 Strict.htm").contains("-//W3C//DTD XHTML 1.0 Strict//EN"));
    QVERIFY(doctype("XHTML 1.1.htm").contains("-//W3C//DTD XHTML 1.1//EN"));
}

void TestDocuments::refreshSyntax() {
    start();
    QVERIFY(!QFileInfo::exists(h->path(QStringLiteral("Temp/Code.txt"))));
    // Switched off: only the warning.
    QVERIFY(h->trigger(QStringLiteral("RefreshSyntax1")));
    QCOMPARE(h->dialogs().messages(), QStringList{QStringLiteral("Подсветка синтаксиса не включена")});
    QCOMPARE(h->dialogs().asked(QStringLiteral("message"))[0].icon, Dialogs::Icon::Warning);
    QVERIFY(!QFileInfo::exists(h->path(QStringLiteral("Temp/Code.txt"))));
    h->dialogs().clear();

    s.syntax = true;
    QDir(h->path(QStringLiteral("Temp"))).removeRecursively();
    const QByteArray bytes = "<p>Проверка</p>\n";
    const QString path = write(QStringLiteral("check.js"), bytes);
    h->dialogs().answerOpenFile(path);
    h->trigger(QStringLiteral("open1"));
    h->editor().setHighlighter(H::None);
    QVERIFY(h->run(QStringLiteral("N135Click"))); // F2 in the editor
    QCOMPARE(h->readFile(QStringLiteral("Temp/Code.txt")), bytes);
    QCOMPARE(h->readFile(QStringLiteral("Temp/PageText.html")), bytes);
    QCOMPARE(h->editor().highlighter(), H::JScript);
    QCOMPARE(h->lastHistory(), QStringLiteral("Проверка синтаксиса"));
    QCOMPARE(h->dialogs().messages(), QStringList{QStringLiteral("Проверка синтаксиса завершена")});
    QCOMPARE(h->dialogs().asked(QStringLiteral("message"))[0].title, QStringLiteral("Информация"));

    // Temp that cannot hold files: the error, no line, no final message.
    h->dialogs().clear();
    QDir(h->path(QStringLiteral("Temp"))).removeRecursively();
    write(QStringLiteral("Temp"), "not a folder");
    const QStringList historyBefore = h->history();
    QVERIFY(h->trigger(QStringLiteral("RefreshSyntax1")));
    QCOMPARE(h->dialogs().messages().size(), 1);
    QVERIFY(h->dialogs().messages().first().contains(QStringLiteral("Не удалось записать файл")));
    QCOMPARE(h->history(), historyBefore);
}

void TestDocuments::refreshText() {
    start();
    int textView = 0;
    h->wb().commands().add(QStringLiteral("TextViewFromPreview"), [&] { ++textView; });
    QVERIFY(h->trigger(QStringLiteral("refresh1")));
    QCOMPARE(Codec::decode1251(h->readFile(QStringLiteral("Temp/Code.txt"))), defaultPageText());
    QCOMPARE(textView, 1);
    QCOMPARE(h->lastHistory(), QStringLiteral("Обновление текста"));
}

void TestDocuments::toggleSyntax() {
    start();
    QAction* item = h->action(QStringLiteral("syntpods1"));
    QToolBar* bar = h->find<QToolBar>(QStringLiteral("ToolBar1"));
    QWidget* button = h->widget(QStringLiteral("ToolButtonSyntax"));
    QVERIFY(item && bar && button);
    auto buttonShown = [&] {
        for (QAction* a : bar->actions())
            if (bar->widgetForAction(a) == button) return a->isVisible();
        return false;
    };
    s.language = QStringLiteral("PHP");
    const QStringList historyBefore = h->history();
    item->trigger(); // on
    QVERIFY(item->isChecked());
    QCOMPARE(h->editor().highlighter(), H::PHP);
    QVERIFY(buttonShown());
    item->trigger(); // off
    QCOMPARE(h->editor().highlighter(), H::None);
    QVERIFY(!buttonShown());
    QCOMPARE(h->history(), historyBefore);
}

void TestDocuments::properties() {
    start();
    // Untitled: nothing to show, but the line.
    QVERIFY(h->run(QStringLiteral("properties1Click")));
    QVERIFY(h->dialogs().asked(QStringLiteral("exec")).isEmpty());
    QCOMPARE(h->lastHistory(), QStringLiteral("Просмотр свойств документа"));

    const QString path = write(QStringLiteral("props.html"), "<p>Текст</p>\n");
    h->dialogs().answerOpenFile(path);
    h->trigger(QStringLiteral("open1"));
    QList<QPair<QString, QString>> rows;
    h->dialogs().answerExec([&](QDialog* d) {
        rows = qobject_cast<DocumentPropertiesDialog*>(d)->rows();
        return int(QDialog::Accepted);
    });
    QVERIFY(h->trigger(QStringLiteral("properties1")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("exec")).value(0).text, QStringLiteral("DocumentPropertiesF"));
    QHash<QString, QString> map;
    for (const auto& [k, v] : rows) map.insert(k, v);
    QCOMPARE(map.value(QStringLiteral("Имя:")), QStringLiteral("props.html"));
    QCOMPARE(map.value(QStringLiteral("Размер:")), QStringLiteral("18 байт"));
    QCOMPARE(map.value(QStringLiteral("Кодировка:")), QStringLiteral("UTF-8"));
    QCOMPARE(map.value(QStringLiteral("Концы строк:")), QStringLiteral("LF (Unix)"));
    QCOMPARE(map.value(QStringLiteral("Права:")).size(), 9);
    QCOMPARE(h->lastHistory(), QStringLiteral("Просмотр свойств документа"));
}

void TestDocuments::pageSetup() {
    start();
    const QPageLayout layout = Documents::of(h->wb())->pageLayout();
    QCOMPARE(layout.pageSize().id(), QPageSize::A4);
    QCOMPARE(layout.margins(QPageLayout::Millimeter), QMarginsF(25, 25, 25, 25));
    QCOMPARE(layout.minimumMargins(), QMarginsF(0, 0, 0, 0));
    QVERIFY(h->trigger(QStringLiteral("PageSet1")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("pageSetup")).size(), 1);
    QCOMPARE(h->lastHistory(), QStringLiteral("Просмотр параметров страницы"));
}

void TestDocuments::print() {
    start();
    const QString path = write(QStringLiteral("print.html"), "<p>Печать</p>\r\n");
    h->dialogs().answerOpenFile(path);
    h->trigger(QStringLiteral("open1"));
    const QStringList historyBefore = h->history();
    // Cancelled: nothing printed.
    QVERIFY(h->run(QStringLiteral("Print1Click")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("exec")).value(0).text, QStringLiteral("PrintDialog1"));
    const QString pdf = h->path(QStringLiteral("out.pdf"));
    h->dialogs().answerExec([&](QDialog* d) {
        QPrinter* p = qobject_cast<QPrintDialog*>(d)->printer();
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setOutputFileName(pdf);
        return int(QDialog::Accepted);
    });
    QVERIFY(h->run(QStringLiteral("Print1Click")));
    QVERIFY(h->readFile(QStringLiteral("out.pdf")).startsWith("%PDF"));
    QCOMPARE(h->history(), historyBefore);
    QVERIFY(h->dialogs().messages().isEmpty());
}

QTEST_MAIN(TestDocuments)
#include "tst_documents.moc"
