// Markup insertion: the link and image dialogs, driven through their controls as a user drives
// them, against the markup they put into the editor.
#include "tst_insert_fixture.h"

#include "insert/dialogs/ImageDialog.h"
#include "platform/ScreenGrab.h"
#include "support/DialogSteps.h"

#include <QDialog>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QLabel>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <functional>

using namespace InsertTest;

// Opens the two insert dialogs, LinkF and ImageF, through the program's own menu and tool items,
// plays a list of steps on their controls and compares the markup that lands in the editor. drive
// is the path for a use: it prepares the editor, queues prompt answers, lets script register the
// step player and then triggers the item, which runs the player inside the dialog. The dialogs are
// created once at start-up and only hidden between uses, so control states carry over from one row
// or test to the next. Rows therefore set or check the controls their result depends on.
class TestInsertDialogsLink : public QObject {
    Q_OBJECT

private:
    InsertFixture f;
    // A reference to the fixture's own pointer, not a copy of it, so h shows whatever f holds at
    // the moment of use. It is not usable until f.start() has run in initTestCase.
    AppHarness*& h = f.h;
    // Filled by the steps and by script, and emptied at the start of a drive, so failures()
    // describes the latest drive only.
    QStringList m_failures;
    // Object names of the dialogs opened in the latest drive, in order. Tests compare it with a
    // one-element list, which catches a wrong dialog, a second one, or none.
    QStringList m_opened;
    // Holds the pictures and captures the tests write. QTemporaryDir deletes the folder with its
    // contents when the test object is destroyed.
    QTemporaryDir m_dir;

    // Only builds the path and creates nothing, so it can also name a file that does not exist or
    // one in a folder that does not exist.
    QString file(const QString& name) const { return m_dir.filePath(name); }
    // The next dialog the program shows gets these steps; it must be closed by them.
    void script(const QStringList& steps) {
        // The lambda runs later, when trigger opens the dialog and script has already returned.
        // That is why steps is captured by value; this outlives the call, since the test object
        // lives through the run.
        h->dialogs().answerExec([this, steps](QDialog* d) {
            m_opened << d->objectName();
            d->show();
            m_failures += DialogSteps::play(d, steps);
            // A dialog the steps forgot to close is a failure, but it is still rejected here.
            // Otherwise it would stay visible for the next drive, which uses the same dialog
            // object.
            if (d->isVisible()) {
                m_failures << d->objectName() + QStringLiteral(" left open");
                d->reject();
            }
            // Hands the caller of the dialog the result the steps produced, accepted or rejected,
            // just as a real modal run would.
            return d->result();
        });
    }
    // Runs a command with the dialog steps; the failures of the steps, if any, fail the test.
    // answers scripts the other prompts the steps lead to.
    bool drive(const QString& item, const QString& before, const QStringList& steps,
               const std::function<void()>& answers = {}) {
        // The order matters: the editor is prepared first, then the prompt answers are queued, and
        // the dialog is scripted last, before trigger starts it. Answers passed as a function
        // rather than queued by the test beforehand are what make this order possible.
        f.prepare(before);
        if (answers) answers();
        // Tests such as mailRadioSelectedTwice call drive several times, and without this an
        // earlier use would still show in the later one's lists.
        m_failures.clear();
        m_opened.clear();
        script(steps);
        if (!h->trigger(item)) {
            m_failures << item + QStringLiteral(" could not be triggered");
            return false;
        }
        // True says only that no step failed. Which dialog was opened is in m_opened, and tests
        // that care compare it separately.
        return m_failures.isEmpty();
    }
    QString failures() const { return m_failures.join(QStringLiteral("; ")); }
    ImageDialog* imageForm() const { return h->find<ImageDialog>(QStringLiteral("ImageF")); }
    // The window state is a set of flags, so the bit is masked out rather than compared: a
    // maximised window that is minimised counts too.
    bool minimized() const { return h->form().windowState() & Qt::WindowMinimized; }

private slots:
    void initTestCase();
    void cleanupTestCase() { f.stop(); }
    // Qt Test calls this before each data row as well as before each plain test, so a row starts
    // in wizard mode whatever the one before it did.
    void init() { f.setWizardMode(true); }

    // Qt Test finds a slot ending in _data by its name and runs the slot without the suffix once
    // for each row it adds. Tests run in the order they are declared here.
    void itemsOpenTheirDialogs_data();
    void itemsOpenTheirDialogs();
    void linkDialog_data();
    void linkDialog();
    void addressKinds();
    void mailRadioSelectedTwice();
    void imageDialog_data();
    void imageDialog();
    void emptyPicturePath();
    void fieldsKeptBetweenUses();
    void pickPicture();
    void helpTexts_data();
    void helpTexts();
    void keyboard_data();
    void keyboard();
    void tabOrder_data();
    void tabOrder();
    void screenCapture_data();
    void screenCapture();
    void screenCaptureUnavailable();
};

// Both dialogs exist from their start-up steps on, hidden, owned by the main window; a default
// start has WizardMode on.
void TestInsertDialogsLink::initTestCase() {
    // Checked first because later tests write into this folder; a failure in initTestCase stops
    // the whole run instead of giving puzzling errors further on.
    QVERIFY(m_dir.isValid());
    f.start();
    QVERIFY(h->wb().settings().wizardMode());
    // The names stay plain char pointers so that they can also serve as the message of QVERIFY2,
    // which tells the two rounds of the loop apart.
    for (const char* form : {"LinkF", "ImageF"}) {
        auto* d = h->find<QDialog>(QString::fromLatin1(form));
        QVERIFY2(d, form);
        QVERIFY2(!d->isVisible(), form);
        QCOMPARE(d->parentWidget(), &h->form());
    }
    QCOMPARE(h->find<QDialog>(QStringLiteral("LinkF"))->windowTitle(), QStringLiteral("Ссылка"));
    QCOMPARE(h->find<QDialog>(QStringLiteral("ImageF"))->windowTitle(), QStringLiteral("Рисунок"));
}

// Every menu item, tool button and context item of the link and image commands is enabled and
// opens its dialog; a cancelled dialog leaves text and history as they were.
void TestInsertDialogsLink::itemsOpenTheirDialogs_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("form");
    // In these strings ‹ and › enclose the selection and ¦ is the cursor: "a‹x›¦b" is the text axb
    // with x selected and the cursor after x. Results are written in the same way, so a comparison
    // covers text, selection and cursor together.
    const QString sel = QStringLiteral("a‹x›¦b"), none = QStringLiteral("a¦b");
    QTest::newRow("Link1") << "Link1" << none << "LinkF";
    QTest::newRow("ToolButton41") << "ToolButton41" << sel << "LinkF";
    QTest::newRow("plink") << "plink" << sel << "LinkF";
    QTest::newRow("MenuItem11") << "MenuItem11" << none << "LinkF";
    QTest::newRow("N22") << "N22" << none << "LinkF";
    QTest::newRow("N21") << "N21" << none << "ImageF";
    QTest::newRow("N23") << "N23" << sel << "ImageF";
    QTest::newRow("N91") << "N91" << none << "ImageF";
    QTest::newRow("N24") << "N24" << none << "ImageF";
    QTest::newRow("ToolButton42") << "ToolButton42" << sel << "ImageF";
}

void TestInsertDialogsLink::itemsOpenTheirDialogs() {
    QFETCH(QString, item);
    QFETCH(QString, before);
    QFETCH(QString, form);
    // "#open" and "#closed" check the state of the dialog around the press of Button2, which
    // cancels. Without the first, a dialog that closed by itself would be hard to tell from one
    // that was cancelled.
    QVERIFY2(
        drive(item, before, {QStringLiteral("#open"), QStringLiteral("Button2"), QStringLiteral("#closed")}),
        qPrintable(failures()));
    QCOMPARE(m_opened, QStringList{form});
    QCOMPARE(InsertMarks::render(h->editor()), before);
    QCOMPARE(f.appended(), QString());
}

void TestInsertDialogsLink::linkDialog_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");
    // The item names are plain ASCII, but the editor texts hold Cyrillic and the selection marks,
    // so those two must be read as UTF-8.
    auto row = [](const char* tag, const char* item, const char* before, const QStringList& steps,
                  const char* after) {
        QTest::newRow(tag) << QString::fromLatin1(item) << QString::fromUtf8(before) << steps
                           << QString::fromUtf8(after);
    };
    // The address typed whole ("Другое"), then the path kind and OK.
    auto other = [](const char* text, const char* address, const char* pathKind) {
        // RadioButton3 has to come before the address. Choosing a kind can rewrite EditLink, as
        // addressKinds shows, so an address typed first could be lost.
        return QStringList{QStringLiteral("EditText:=") + QString::fromUtf8(text),
                           QStringLiteral("RadioButton3"),
                           QStringLiteral("EditLink:=") + QString::fromUtf8(address),
                           QString::fromLatin1(pathKind),
                           QStringLiteral("Button1"),
                           QStringLiteral("#closed")};
    };
    // How steps read: "Name:=value" fills a control, "Name==value" expects a value, a bare name
    // clicks, "?on" and "?off" check whether a control is enabled, and "!Return" presses a key on
    // it. Here главная is expected in EditText before anything is typed, so it can only come from
    // the selection.
    row("selection becomes the text", "Link1", "‹главная›¦",
        {"EditText==главная", "RadioButton3", "EditLink:=http://example.com/", "RadioButton4", "Button1"},
        "‹<A HREF=\"http://example.com/\">главная</A>›¦");
    row("nothing selected, cancelled", "Link1", "a¦b", {"EditText:=x", "Button2", "#closed"}, "a¦b");
    row("tool button", "ToolButton41", "a‹Главная›¦b",
        {"EditText==Главная", "RadioButton3", "EditLink:=index.html", "RadioButton4", "Button1"},
        "a‹<A HREF=\"index.html\">Главная</A>›¦b");
    // The selection Главная is replaced by Вход in the result: the link text is taken from
    // EditText when OK is pressed, not from the selection again.
    row("context, selection", "plink", "‹Главная›¦", other("Вход", "login.html", "RadioButton4"),
        "‹<A HREF=\"login.html\">Вход</A>›¦");
    row("context, nothing selected", "MenuItem11", "ab¦", other("Текст", "a.html", "RadioButton4"),
        "ab‹<A HREF=\"a.html\">Текст</A>›¦");
    // RadioButton5 keeps only the file name: C:\site\pages\about.html becomes about.html. The
    // doubled backslashes are C++ escapes for single ones.
    row("windows path, file name only", "Link1", "¦",
        other("О нас", "C:\\site\\pages\\about.html", "RadioButton5"), "‹<A HREF=\"about.html\">О нас</A>›¦");
    row("linux path, file name only", "Link1", "¦",
        other("О нас", "/home/user/site/pages/about.html", "RadioButton5"),
        "‹<A HREF=\"about.html\">О нас</A>›¦");
    // Cut after the colon: the two slashes stay.
    row("http address, file name only", "Link1", "¦",
        other("О нас", "http://example.com/about.html", "RadioButton5"),
        "‹<A HREF=\"//example.com/about.html\">О нас</A>›¦");
    // With no separator in the address there is nothing to cut, and about.html goes in unchanged.
    row("relative address, file name only", "Link1", "¦", other("О нас", "about.html", "RadioButton5"),
        "‹<A HREF=\"about.html\">О нас</A>›¦");
    // The same address as in the row with the Windows path above, but with RadioButton4: it goes
    // in whole, backslashes included.
    row("windows path, full", "Link1", "¦", other("О нас", "C:\\site\\pages\\about.html", "RadioButton4"),
        "‹<A HREF=\"C:\\site\\pages\\about.html\">О нас</A>›¦");
    // Empty fields are accepted here and give an empty HREF and an empty link text, without a
    // message. The image dialog differs: emptyPicturePath shows it refusing an empty path.
    row("empty fields give empty parts", "Link1", "¦", other("", "", "RadioButton4"), "‹<A HREF=\"\"></A>›¦");
    // N22 arrives with the mail kind already chosen, so the row only checks RadioButton2 instead
    // of clicking it. The selection still becomes the text, while the x in front of it is left
    // alone.
    row("mail link", "N22", "x‹Пишите›¦",
        {"RadioButton2==1", "EditLink==mailto:", "BrowseButton?off", "EditText==Пишите",
         "EditLink:=mailto:me@example.com", "RadioButton4", "Button1"},
        "x‹<A HREF=\"mailto:me@example.com\">Пишите</A>›¦");
}

void TestInsertDialogsLink::linkDialog() {
    QFETCH(QString, item);
    QFETCH(QString, before);
    QFETCH(QStringList, steps);
    QFETCH(QString, after);
    QVERIFY2(drive(item, before, steps), qPrintable(failures()));
    QCOMPARE(m_opened, QStringList{QStringLiteral("LinkF")});
    QCOMPARE(InsertMarks::render(h->editor()), after);
    QCOMPARE(f.appended(), QString());
    QVERIFY(h->dialogs().messages().isEmpty());
}

// Each kind rewrites the address when chosen; only "Другое" offers the file dialog.
void TestInsertDialogsLink::addressKinds() {
    // The file is not created, so the test also shows that the link dialog takes the chosen path
    // as it is, Cyrillic name included, without needing to read it.
    const QString picked = file(QStringLiteral("страница.html"));
    QVERIFY2(drive(QStringLiteral("Link1"), QStringLiteral("¦"),
                   {"RadioButton3", "EditLink==", "BrowseButton?on", "EditLink:=typed", "RadioButton1",
                    "EditLink==http://", "BrowseButton?off", "RadioButton2",
                    "EditLink==mailto:", "BrowseButton?off", "RadioButton3", "EditLink==", "BrowseButton?on",
                    "BrowseButton", "EditLink==" + picked, "Button2"},
                   [&] { h->dialogs().answerOpenFile(picked); }),
             qPrintable(failures()));
    const auto asked = h->dialogs().asked(QStringLiteral("openFile"));
    // One request in total: the button was clicked once, and switching between kinds must not open
    // the file dialog by itself.
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().file.filter, QStringLiteral("Все файлы (*.*)"));
}

// "На отправление почты" sets "mailto:" every time, also with "E-mail" selected already; the
// ordinary link keeps the kind it finds.
void TestInsertDialogsLink::mailRadioSelectedTwice() {
    QVERIFY2(drive(QStringLiteral("N22"), QStringLiteral("¦"),
                   {"RadioButton2==1", "EditLink==mailto:", "EditLink:=mailto:old@example.com", "Button2"}),
             qPrintable(failures()));
    // RadioButton2 is already checked at this point, so nothing changes when it is selected again.
    // A reset tied only to a change of the radio button would leave the old address here.
    QVERIFY2(drive(QStringLiteral("N22"), QStringLiteral("¦"),
                   {"RadioButton2==1", "EditLink==mailto:", "Button2"}),
             qPrintable(failures()));
    // Link1 chooses no kind of its own, so it finds the mail kind and the mailto: left by the use
    // before it.
    QVERIFY2(drive(QStringLiteral("Link1"), QStringLiteral("¦"),
                   {"RadioButton2==1", "EditLink==mailto:", "BrowseButton?off", "Button2"}),
             qPrintable(failures()));
}

void TestInsertDialogsLink::imageDialog_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");
    auto row = [](const char* tag, const char* item, const char* before, const QStringList& steps,
                  const char* after) {
        QTest::newRow(tag) << QString::fromLatin1(item) << QString::fromUtf8(before) << steps
                           << QString::fromUtf8(after);
    };
    // Логотип is typed but does not appear in the result. These rows show alt written only when
    // CheckBox1 (sizes) or CheckBox2 (link) is ticked; with both off the tag has SRC alone.
    row("plain picture has no alt", "N23", "a¦b",
        {"CheckBox1==0", "EditW?off", "EditH?off", "CheckBox2:=0", "EditLink?off", "RadioButton1",
         "EditPath:=C:\\img\\a.jpg", "Edit1:=Логотип", "Button1", "#closed"},
        "a‹<IMG SRC=\"C:\\img\\a.jpg\">›¦b");
    // The selection goes into the link address, not into the picture's path.
    row("selection into the link address", "N23", "‹http://example.com/›¦",
        {"EditLink==http://example.com/", "CheckBox2:=1", "EditLink?on", "RadioButton1",
         "EditPath:=/home/user/img/a.gif", "Edit1:=Кнопка", "Button1"},
        "‹<A HREF=\"http://example.com/\"><IMG SRC=\"/home/user/img/a.gif\" alt=\"Кнопка\"></A>›¦");
    row("context item", "N91", "ab¦",
        {"CheckBox1==0", "CheckBox2:=0", "RadioButton1", "EditPath:=b.png", "Button1"},
        "ab‹<IMG SRC=\"b.png\">›¦");
    // N21 arrives with the link ticked and the selection in EditLink. An empty Edit1 still gives
    // alt="" here, because the link is on.
    row("drawn link", "N21", "‹index.html›¦",
        {"CheckBox2==1", "EditLink?on", "EditLink==index.html", "CheckBox1:=0", "RadioButton1",
         "EditPath:=a.gif", "Edit1:=", "Button1"},
        "‹<A HREF=\"index.html\"><IMG SRC=\"a.gif\" alt=\"\"></A>›¦");
    // Choosing a preset splits it at the x: 320x240 puts 320 into EditW and 240 into EditH, and
    // the markup takes its numbers from those fields.
    row("sizes from a preset", "N24", "¦",
        {"CheckBox1==1", "EditW?on", "EditH?on", "CheckBox2:=0", "RadioButton1", "ComboBox1:=320x240",
         "EditW==320", "EditH==240", "EditPath:=a.gif", "Edit1:=Фото", "Button1"},
        "‹<IMG SRC=\"a.gif\"WIDTH=\"320\"HEIGHT=\"240\" alt=\"Фото\">›¦");
    // A text that is no preset changes nothing; typed sizes go in as they are.
    row("sizes typed, with a link", "N24", "¦",
        {"ComboBox1:=640x480", "ComboBox1:=100x100", "EditW==640", "EditH==480", "EditW:=10", "EditH:=20",
         "CheckBox2:=1", "EditLink:=b.html", "RadioButton1", "EditPath:=a.gif", "Edit1:=n", "Button1"},
        "‹<A HREF=\"b.html\"><IMG SRC=\"a.gif\"WIDTH=\"10\"HEIGHT=\"20\" alt=\"n\"></A>›¦");
    // The selection x.html is put into EditLink, but the link is then unticked. The picture
    // replaces the selection and x.html is gone from the result.
    row("tool button", "ToolButton42", "‹x.html›¦",
        {"CheckBox1==1", "EditLink==x.html", "CheckBox2:=0", "RadioButton1", "ComboBox1:=16x16",
         "EditPath:=i.gif", "Edit1:=", "Button1"},
        "‹<IMG SRC=\"i.gif\"WIDTH=\"16\"HEIGHT=\"16\" alt=\"\">›¦");
    // RadioButton2 applies to both addresses at once and to either separator: C:\img\a.jpg becomes
    // a.jpg and /home/user/site/page.html becomes page.html.
    row("file names only: picture and link cut", "N21", "¦",
        {"CheckBox1:=0", "EditPath:=C:\\img\\a.jpg", "EditLink:=/home/user/site/page.html", "RadioButton2",
         "Edit1:=a", "Button1"},
        "‹<A HREF=\"page.html\"><IMG SRC=\"a.jpg\" alt=\"a\"></A>›¦");
    row("presets fill disabled sizes", "N23", "¦",
        {"CheckBox1==0", "EditW?off", "ComboBox1:=800x600", "EditW==800", "EditH==600", "Button2", "#closed"},
        "¦");
    // Cancelling must also leave b selected, since the marks are part of the comparison.
    row("cancelled", "N24", "a‹b›¦c", {"EditPath:=x.gif", "Button2", "#closed"}, "a‹b›¦c");
}

void TestInsertDialogsLink::imageDialog() {
    QFETCH(QString, item);
    QFETCH(QString, before);
    QFETCH(QStringList, steps);
    QFETCH(QString, after);
    QVERIFY2(drive(item, before, steps), qPrintable(failures()));
    QCOMPARE(m_opened, QStringList{QStringLiteral("ImageF")});
    QCOMPARE(InsertMarks::render(h->editor()), after);
    QCOMPARE(f.appended(), QString());
    QVERIFY(h->dialogs().messages().isEmpty());
}

void TestInsertDialogsLink::emptyPicturePath() {
    // "#open" after Button1 shows that the refusal keeps the dialog open, so the user can still
    // fill in the path. Button2 is then needed to close it.
    QVERIFY2(drive(QStringLiteral("N23"), QStringLiteral("a¦b"),
                   {"EditPath:=", "Edit1:=имя", "Button1", "#open", "Button2"}),
             qPrintable(failures()));
    const auto asked = h->dialogs().asked(QStringLiteral("message"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("Путь к рисунку не указан!"));
    QCOMPARE(asked.first().title, QStringLiteral("Ошибка"));
    QCOMPARE(asked.first().icon, Dialogs::Icon::Error);
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("a¦b"));
}

// The dialogs are hidden, not destroyed: what a use leaves is there at the next.
void TestInsertDialogsLink::fieldsKeptBetweenUses() {
    QVERIFY2(drive(QStringLiteral("N24"), QStringLiteral("¦"),
                   {"CheckBox2:=0", "RadioButton1", "EditPath:=p.gif", "Edit1:=n", "EditW:=10", "EditH:=20",
                    "Button1"}),
             qPrintable(failures()));
    // Nothing but OK is pressed, so p.gif must come from the previous use. N23 turns the sizes
    // off, so the 10 and 20 still in the fields stay out of the markup.
    QVERIFY2(drive(QStringLiteral("N23"), QStringLiteral("¦"), {"Button1"}), qPrintable(failures()));
    QCOMPARE(h->text(), QStringLiteral("<IMG SRC=\"p.gif\">"));
    // A second "Рисованная" after "Обычный": sizes unticked, the fields of the last use filled.
    QVERIFY2(drive(QStringLiteral("N21"), QStringLiteral("‹x›¦"),
                   {"CheckBox1==0", "EditPath==p.gif", "Edit1==n", "EditW==10", "EditH==20", "CheckBox2==1",
                    "EditLink==x", "Button1"}),
             qPrintable(failures()));
    QCOMPARE(InsertMarks::render(h->editor()),
             QStringLiteral("‹<A HREF=\"x\"><IMG SRC=\"p.gif\" alt=\"n\"></A>›¦"));
    // The insertion is one undo step.
    h->editor().undo();
    QCOMPARE(h->text(), QStringLiteral("x"));

    // Cancelling keeps the fields as well: what is typed here is expected by the next use,
    // although nothing was inserted.
    QVERIFY2(drive(QStringLiteral("Link1"), QStringLiteral("¦"),
                   {"EditText:=kept", "RadioButton3", "EditLink:=kept.html", "RadioButton5", "Button2"}),
             qPrintable(failures()));
    // After its checks this use clicks RadioButton4, so the kept dialog goes on to later tests
    // with full paths chosen rather than file names.
    QVERIFY2(drive(QStringLiteral("MenuItem11"), QStringLiteral("¦"),
                   {"EditText==kept", "RadioButton3==1", "BrowseButton?on", "EditLink==kept.html",
                    "RadioButton5==1", "RadioButton4", "Button2"}),
             qPrintable(failures()));
}

// A picked picture shows in the preview, with its path in Edit2; ticked sizes take its own.
void TestInsertDialogsLink::pickPicture() {
    // The two readable pictures differ in size, 37x23 and 50x40, so the size of the preview tells
    // which of them is shown.
    const QString picture = file(QStringLiteral("рисунок.png")), other = file(QStringLiteral("other.png"));
    const QString broken = file(QStringLiteral("broken.png"));
    QVERIFY(QImage(37, 23, QImage::Format_RGB32).save(picture));
    QVERIFY(QImage(50, 40, QImage::Format_RGB32).save(other));
    QFile bad(broken);
    QVERIFY(bad.open(QIODevice::WriteOnly) && bad.write("not a picture") > 0);
    // Closing writes out the buffered bytes, so the program finds the unreadable content on disk
    // when it opens the file by its path.
    bad.close();
    // The answers are used up in the order of the picks: the first SpeedButton1 gets the good
    // picture, the click on Image1 the broken one, the second SpeedButton1 the other one.
    auto answers = [&] {
        h->dialogs().answerOpenFile(picture);
        h->dialogs().answerOpenFile(broken);
        h->dialogs().answerOpenFile(other);
    };
    // EditW starts at 1 so that 37 can only have come from the picture. With RadioButton2 chosen,
    // Edit2 shows just the file name, and RadioButton1 brings the full path back. The broken file
    // does reach EditPath, while Edit2 and the preview keep the earlier picture.
    QVERIFY2(drive(QStringLiteral("N24"), QStringLiteral("¦"),
                   {"RadioButton1", "CheckBox1==1", "EditW:=1", "SpeedButton1", "EditPath==" + picture,
                    "Edit2==" + picture, "Image1==37x23", "EditW==37", "EditH==23", "RadioButton2",
                    "Edit2==рисунок.png", "RadioButton1", "Edit2==" + picture,
                    // A click on the preview picks too; a picture that cannot be read leaves the
                    // preview and Edit2 as they were.
                    "Image1", "EditPath==" + broken, "Edit2==" + picture, "Image1==37x23", "EditW==37",
                    // Unticked sizes stay as typed.
                    "EditW:=5", "CheckBox1:=0", "SpeedButton1", "EditPath==" + other, "Image1==50x40",
                    "EditW==5", "Button2"},
                   answers),
             qPrintable(failures()));
    const auto asked = h->dialogs().asked(QStringLiteral("openFile"));
    QCOMPARE(asked.size(), 3);
    for (const char* pattern : {"*.png", "*.jpg", "*.gif", "*.bmp"})
        QVERIFY2(asked.first().file.filter.contains(QLatin1String(pattern)), pattern);
    QVERIFY(asked.first().file.filter.startsWith(QStringLiteral("Все рисунки (")));
    const auto messages = h->dialogs().asked(QStringLiteral("message"));
    // Only the broken file is reported, and its message begins with the path; the two good
    // pictures load without a word.
    QCOMPARE(messages.size(), 1);
    QVERIFY2(messages.first().text.startsWith(broken), qPrintable(messages.first().text));
    QCOMPARE(messages.first().icon, Dialogs::Icon::Error);
}

void TestInsertDialogsLink::helpTexts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("text");
    // The text is compared whole, so the space after the last word belongs to it. Adjacent
    // literals are joined by the compiler without anything between them, which is why the lines
    // end in spaces.
    QTest::newRow("LinkF") << "Link1"
                           << "SpeedButton7"
                           << QStringLiteral(
                                  "Тег <A> служит для создания гипертекста (ссылок). Гипертекст позволяет "
                                  "осуществлять мгновенный переход от одного фрагмента текста к другому. "
                                  "Сам гипертекст поддается форматированию. Закрывающий тег обязателен. "
                                  "Тег должен содержать либо атрибут name, либо href ");
    QTest::newRow("ImageF") << "N23"
                            << "SpeedButton2"
                            << QStringLiteral(
                                   "Тег IMG служит для внедрения графики на страницы. На данный момент "
                                   "поддерживаются форматы файлов GIF, JPG, JPEG, PNG. Возможно "
                                   "использование анимированных картинок (GIF). Чтобы картинка была "
                                   "одновременно и ссылкой, то поместите тег IMG между <a "
                                   "href=...><img src=\"any.gif\"></a>");
}

void TestInsertDialogsLink::helpTexts() {
    QFETCH(QString, item);
    QFETCH(QString, button);
    QFETCH(QString, text);
    // "#open" after the help button shows that closing the message box has not closed the dialog
    // with it.
    QVERIFY2(drive(item, QStringLiteral("¦"), {button, QStringLiteral("#open"), QStringLiteral("Button2")}),
             qPrintable(failures()));
    QCOMPARE(h->dialogs().messages(), QStringList{text});
    QCOMPARE(h->text(), QString());
}

// Enter presses OK wherever the focus is, Escape cancels.
void TestInsertDialogsLink::keyboard_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QString>("after");
    QTest::newRow("link, Enter") << "Link1"
                                 << QStringList{"EditText:=k",  "RadioButton3",    "EditLink:=k.html",
                                                "RadioButton4", "EditLink!Return", "#closed"}
                                 << "‹<A HREF=\"k.html\">k</A>›¦";
    // In a Qt dialog, Enter normally presses the push button that has the focus if it is an
    // auto-default one. Here it must reach OK instead, so the link is inserted and no file dialog
    // appears.
    QTest::newRow("link, Enter on the browse button")
        << "Link1"
        << QStringList{"EditText:=k", "RadioButton3", "EditLink:=k.html", "BrowseButton!Return", "#closed"}
        << "‹<A HREF=\"k.html\">k</A>›¦";
    QTest::newRow("link, Escape") << "Link1" << QStringList{"EditText:=z", "EditText!Escape", "#closed"}
                                  << "¦";
    QTest::newRow("image, Enter on the browse button")
        << "N23"
        << QStringList{"CheckBox2:=0", "RadioButton1", "EditPath:=e.gif", "BrowseButton!Return", "#closed"}
        << "‹<IMG SRC=\"e.gif\">›¦";
    QTest::newRow("image, Escape") << "N23" << QStringList{"EditPath:=e.gif", "Edit1!Escape", "#closed"}
                                   << "¦";
}

void TestInsertDialogsLink::keyboard() {
    QFETCH(QString, item);
    QFETCH(QStringList, steps);
    QFETCH(QString, after);
    QVERIFY2(drive(item, QStringLiteral("¦"), steps), qPrintable(failures()));
    QCOMPARE(InsertMarks::render(h->editor()), after);
    // This is what tells OK from the browse button: had Enter pressed the focused button, a file
    // request would be recorded here.
    QVERIFY(h->dialogs().asked(QStringLiteral("openFile")).isEmpty());
}

// Tab visits the fields in the order they are read.
void TestInsertDialogsLink::tabOrder_data() {
    QTest::addColumn<QString>("form");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("LinkF") << "LinkF"
                           << QStringList{"EditText", "RadioButton1", "RadioButton2", "RadioButton3",
                                          "EditLink", "BrowseButton", "RadioButton4", "RadioButton5",
                                          "Button1",  "Button2",      "SpeedButton7"};
    QTest::newRow("ImageF") << "ImageF"
                            << QStringList{"EditPath", "SpeedButton1", "Edit1",        "CheckBox1",
                                           "EditW",    "EditH",        "ComboBox1",    "CheckBox2",
                                           "EditLink", "BrowseButton", "RadioButton1", "RadioButton2",
                                           "Edit2",    "ButtonScreen", "SpeedButton2", "Button1",
                                           "Button2"};
}

void TestInsertDialogsLink::tabOrder() {
    QFETCH(QString, form);
    QFETCH(QStringList, order);
    // The dialog is examined while hidden, so the walk does not ask whether a control is visible
    // or enabled. Fields that are disabled at the moment count in the order too.
    auto* d = h->find<QDialog>(form);
    QVERIFY(d);
    QStringList chain;
    QWidget* w = d->nextInFocusChain();
    // The focus chain is a ring that leads back to the dialog, which ends the loop. The limit of
    // 200 stops a chain that never returns to it. Widgets with a focus proxy and names starting
    // with qt_ are skipped, as they are inner parts of compound controls.
    for (int guard = 0; w != d && guard < 200; ++guard, w = w->nextInFocusChain())
        if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && !w->objectName().isEmpty() &&
            !w->objectName().startsWith(QLatin1String("qt_")))
            chain << w->objectName();
    QCOMPARE(chain, order);
}

// The capture is saved at the screen's full size while the preview shows it smaller; a
// cancelled or failed save leaves EditPath as it was, and a failure is reported. The windows
// are minimised while the screen is taken and come back in every case.
void TestInsertDialogsLink::screenCapture_data() {
    QTest::addColumn<bool>("grabbed");
    QTest::addColumn<QString>("saveAs"); // in the test folder; "" cancels
    QTest::addColumn<int>("filter");
    QTest::addColumn<QByteArray>("format"); // what the file must hold, "" for no file
    QTest::addColumn<QString>("message");   // start of the message shown, "" for none
    // This row and the next use the same filter number and differ only in suffix, so the png and
    // jpeg results show that the suffix decides the format.
    QTest::newRow("saved") << true << "снимок.png" << 0 << QByteArray("png") << "";
    QTest::newRow("saved, format by suffix") << true << "shot.jpg" << 0 << QByteArray("jpeg") << "";
    // The name has no suffix, so the chosen filter decides. The file is then expected under
    // exactly this name, with nothing appended.
    QTest::newRow("saved, format by filter") << true << "shot" << 2 << QByteArray("bmp") << "";
    QTest::newRow("save cancelled") << true << "" << 0 << QByteArray() << "";
    // The folder "missing" is not created anywhere, so writing the file has to fail although a
    // name was chosen.
    QTest::newRow("save failed") << true << "missing/shot.png" << 0 << QByteArray()
                                 << "Не удалось сохранить снимок в файл «";
    QTest::newRow("grab failed") << false << "" << 0 << QByteArray()
                                 << "Не удалось сделать снимок с экрана: тест";
}

void TestInsertDialogsLink::screenCapture() {
    QFETCH(bool, grabbed);
    QFETCH(QString, saveAs);
    QFETCH(int, filter);
    QFETCH(QByteArray, format);
    QFETCH(QString, message);
    ImageDialog* d = imageForm();
    QVERIFY(d);
    const QSize screen(900, 700);
    bool minimizedWhileTaken = false;
    // The source stands in for the real screen. It captures local variables by reference, so it
    // must not stay set after this function ends.
    d->setScreenSource([&] {
        // The window state has to be read at this moment: by the time drive returns, the windows
        // are expected to be back.
        minimizedWhileTaken = minimized();
        if (!grabbed)
            return ScreenGrab::Shot{{}, QStringLiteral("Не удалось сделать снимок с экрана: тест.")};
        QImage shot(screen, QImage::Format_RGB32);
        shot.fill(Qt::red);
        return ScreenGrab::Shot{shot, {}};
    });
    // QVERIFY and QCOMPARE return from the function when they fail, so the source is cleared by a
    // guard rather than by a last line. Being declared later, the guard runs before the variables
    // the source refers to are destroyed.
    const auto restoreSource = qScopeGuard([d] { d->setScreenSource({}); });
    const QString path = saveAs.isEmpty() ? QString() : file(saveAs);
    // The save answer is queued even for the row where the grab fails; the count of saveFile
    // requests below shows that it was then not asked for. "#open" checks that the dialog is there
    // again after the capture.
    QVERIFY2(drive(QStringLiteral("N23"), QStringLiteral("¦"),
                   {"EditPath:=before.gif", "ButtonScreen", "#open", "Button2"},
                   [&] { h->dialogs().answerSaveFile(path, filter); }),
             qPrintable(failures()));
    QVERIFY(minimizedWhileTaken);
    QVERIFY(!minimized());
    QVERIFY(h->form().isVisible());

    auto* edit = d->findChild<QLineEdit*>(QStringLiteral("EditPath"));
    // An empty format marks the rows that save nothing, and there the path typed before the
    // capture must survive.
    QCOMPARE(edit->text(), format.isEmpty() ? QStringLiteral("before.gif") : path);
    QCOMPARE(h->dialogs().asked(QStringLiteral("saveFile")).size(), grabbed ? 1 : 0);
    if (grabbed) {
        // The preview shows the capture, whether or not it was saved.
        const QPixmap preview = d->findChild<QLabel*>(QStringLiteral("Image1"))->pixmap();
        QVERIFY(!preview.isNull());
        // The capture is 900 by 700, so a preview smaller in both directions must have been scaled
        // down, while the saved file is checked for the full size further on.
        QVERIFY(preview.width() < screen.width() && preview.height() < screen.height());
    }
    if (!format.isEmpty()) {
        // For the name without a suffix the reader can only recognise the format from the file's
        // content, so this checks what was written and not just how the file is called.
        QImageReader saved(path);
        QCOMPARE(saved.format(), format);
        QCOMPARE(saved.size(), screen);
    } else if (!path.isEmpty()) {
        // Reached when a name was chosen but the save failed: no file may be left under that name.
        QVERIFY(!QFileInfo::exists(path));
    }
    const QStringList messages = h->dialogs().messages();
    if (message.isEmpty()) {
        QCOMPARE(messages, QStringList());
    } else {
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().startsWith(message), qPrintable(messages.first()));
        QCOMPARE(h->dialogs().asked(QStringLiteral("message")).first().icon, Dialogs::Icon::Error);
    }
}

// Without a desktop to take (here: offscreen) the user is told so, and nothing else happens.
void TestInsertDialogsLink::screenCaptureUnavailable() {
    // The test holds only where no capture method exists, so that is checked first. It also relies
    // on screenCapture having cleared its replacement source; with that still set, a picture would
    // be delivered here.
    QCOMPARE(ScreenGrab::method(), ScreenGrab::Method::None);
    QVERIFY2(drive(QStringLiteral("N23"), QStringLiteral("¦"),
                   {"EditPath:=before.gif", "ButtonScreen", "#open", "EditPath==before.gif", "Button2"}),
             qPrintable(failures()));
    // Exactly one message is expected, with the full reason, which also names the platform plugin
    // in use.
    QCOMPARE(h->dialogs().messages(), QStringList{ScreenGrab::unavailableReason()});
    QVERIFY(ScreenGrab::unavailableReason().contains(QStringLiteral("«offscreen»")));
    QVERIFY(h->dialogs().asked(QStringLiteral("saveFile")).isEmpty());
    QVERIFY(!minimized());
}

// Supplies main with an application object and runs the slots. The moc include after it is needed
// because a class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(TestInsertDialogsLink)
#include "tst_insert_dialogs_link.moc"
