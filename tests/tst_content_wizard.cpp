// The page wizard: its fields and defaults, the page it builds, its two modes, the save prompt, a
// title that cannot be a file name, and the sound preview, driven as a user would.
#include "tst_insert_dialogs_fixture.h"

#include "content/wizard/PageWizardDialog.h"
#include "content/wizard/SoundPreview.h"
#include "core/ColorButton.h"
#include "core/Workbench.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <memory>

using namespace DialogDrive;

namespace {

const QString kNoPrompt = QStringLiteral("-");

// Puts CR LF between the lines and after the last one, so the nine-line page carries nine line
// ends. Leaving out the final pair would make every whole-text comparison with the editor fail.
QString joined(const QStringList& lines) {
    return lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

// The page with nothing chosen, the title and the head lines put in.
QStringList page(const QString& title, const QStringList& head = {},
                 const QString& body = QStringLiteral("<BODY >"), const QString& sound = {}) {
    // With no head lines this gives nine entries: three up to the title and six from "</HEAD>" on.
    // The sound entry stays as an empty line when there is no sound, so only the head lines change
    // the length.
    return QStringList{"<HTML>", "<HEAD>", " <TITLE>" + title + "</TITLE>"} + head +
           QStringList{"</HEAD>", body, sound, "", "</BODY>", "</HTML>"};
}

// The blanks follow the closing bracket and belong to the expected text: meta("windows-1253", 2)
// ends in two blanks. They must match exactly, since whole lines are compared.
QString meta(const char* charset, int blanks) {
    return QStringLiteral("<meta http-equiv=\"content-type\" content=\"text/html; charset=%1\">")
               .arg(QString::fromLatin1(charset)) +
           QString(blanks, QLatin1Char(' '));
}

// A small PCM WAVE file (a tenth of a second of silence).
QByteArray waveFile() {
    // The sound has one channel and one byte per sample, so 800 is both the number of samples and
    // the number of data bytes, and 800 / 8000 gives the tenth of a second.
    const quint32 rate = 8000, samples = 800;
    QByteArray b;
    // WAVE numbers are stored low byte first, whatever the machine: 8000 is 0x1F40 and is written
    // as 40 1F 00 00.
    auto u32 = [&b](quint32 v) {
        for (int i = 0; i < 4; ++i)
            b.append(char((v >> (8 * i)) & 0xFF));
    };
    auto u16 = [&b](quint16 v) {
        b.append(char(v & 0xFF));
        b.append(char(v >> 8));
    };
    b.append("RIFF");
    // The size counts what follows this field: 4 bytes for "WAVE", 24 for the format chunk with
    // its header, 8 for the data chunk's header, then the samples. That is 36 + 800 = 836.
    u32(36 + samples);
    // The blank after "fmt" is part of the four-character chunk name; without it every later field
    // would be shifted by one byte.
    b.append("WAVEfmt ");
    // The 16 bytes of the format chunk come in a fixed order: PCM format, one channel, samples per
    // second, bytes per second, bytes per frame, bits per sample. The two rates are equal because
    // a frame is one byte.
    u32(16);
    u16(1);
    u16(1);
    u32(rate);
    u32(rate);
    u16(1);
    u16(8);
    b.append("data");
    u32(samples);
    // Eight-bit WAVE samples are unsigned with their middle at 0x80, so silence is that value and
    // not zero.
    b.append(QByteArray(int(samples), char(0x80)));
    return b;
}

// Clicks a control of the wizard as a user would: its tab comes to the front first.
void press(QDialog& d, const char* name) {
    auto* tabs = child<QTabWidget>(d, "PageControl1");
    QWidget* w = child<QWidget>(d, name);
    // When the tab set or the named control is not found, nothing is clicked and the caller is not
    // told.
    if (!tabs || !w) return;
    // isAncestorOf also finds controls nested deeper in a page. A control outside the tabs matches
    // no page, and the current tab then stays as it is.
    for (int i = 0; i < tabs->count(); ++i)
        if (tabs->widget(i)->isAncestorOf(w)) tabs->setCurrentIndex(i);
    click(d, name);
}

// Looks for the library among the files mapped into this process, which shows whether it was
// really loaded and not merely installed. If the list cannot be opened the answer is false.
bool multimediaLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6Multimedia");
}

} // namespace

// Each test queues its answers to the dialogs first, then triggers a menu action, and afterwards
// checks the editor, the file name, the history and the questions asked. The order matters,
// because the wizard is shown and driven while trigger() runs. Qt Test runs the slots in the order
// they are declared.
class TestContentWizard : public QObject {
    Q_OBJECT

private:
    // Built in init() and destroyed in cleanup(), which Qt Test runs around each data row as well
    // as each test, so settings, fields and history do not pass from one row to the next.
    std::unique_ptr<AppHarness> h;

    // Looks the wizard up by object name at each call, so no pointer is left over from an earlier
    // harness. Gives null if there is no such window.
    PageWizardDialog* wizard() const { return h->find<PageWizardDialog>(QStringLiteral("PageWizardF")); }
    // Scripts the next showing of the wizard: drive acts on it as a user would; whatever closed
    // it is the result. Answers whether it was shown.
    std::shared_ptr<int> script(std::function<void(QDialog&)> drive) {
        // The counter is shared because the queued handler outlives this call. Many tests drop the
        // returned pointer, and the handler's own copy then keeps the number alive.
        auto shown = std::make_shared<int>(0);
        h->dialogs().answerExec([shown, drive](QDialog* d) {
            ++*shown;
            // show() returns at once, unlike exec(), so drive can act on a visible dialog without
            // a nested event loop waiting for a user.
            d->show();
            if (drive) drive(*d);
            // A dialog that drive left open is rejected here. Tests that never press a closing
            // button depend on this, and a test that wants to know whether the dialog stayed open
            // must record it inside drive.
            if (d->isVisible()) d->reject();
            return d->result();
        });
        return shown;
    }
    ColorButton* colour(QDialog& d, const char* name) { return child<ColorButton>(d, name); }
    // Makes the document differ from its saved state so that the save prompt applies. savePrompt()
    // looks for this same text in the saved file.
    void modify() { h->editor().replaceSelection(QStringLiteral("my text")); }

private slots:
    void init() {
        h = std::make_unique<AppHarness>();
        h->start();
        // Comes after start(), so that the dialog counts in the tests concern the test's own
        // actions and not the start-up.
        h->dialogs().clear();
    }
    void cleanup() { h.reset(); }

    void startsWithItsDesignValues();
    void buildsThePage_data();
    void buildsThePage();
    void charsetLines_data();
    void charsetLines();
    void fieldsAndModeAreKept();
    void openMode();
    void newPageCommand_data();
    void newPageCommand();
    void savePrompt_data();
    void savePrompt();
    void closeChangesNothing();
    void titleThatIsNoFileName_data();
    void titleThatIsNoFileName();
    void trackBarsAndReset();
    void helpTexts_data();
    void helpTexts();
    void soundPreview_data();
    void soundPreview();
};

// Made at start-up and kept; the first showing has the design values; OK with nothing chosen
// gives the nine-line page under an empty name.
void TestContentWizard::startsWithItsDesignValues() {
    QVERIFY(wizard());
    QCOMPARE(wizard()->windowTitle(), QStringLiteral("Мастер создания страницы"));
    // Checked before the first showing and again at the end: neither starting the program nor
    // building a page may load the multimedia library.
    QVERIFY(!multimediaLoaded());
    // A failed QCOMPARE or QVERIFY in here leaves only this lambda, not the test function. The
    // dialog is then still open and script() rejects it.
    auto shown = script([&](QDialog& d) {
        QCOMPARE(child<QTabWidget>(d, "PageControl1")->currentIndex(), 0);
        QCOMPARE(child<QTabWidget>(d, "PageControl1")->tabText(0), QStringLiteral("Главные"));
        QCOMPARE(text(d, "Edit1"), QString());
        auto* box = child<QComboBox>(d, "ComboBox1");
        QVERIFY(box->isEditable());
        QStringList items;
        for (int i = 0; i < box->count(); ++i)
            items << box->itemText(i);
        // The comparison covers the order as well as the names, so a new or moved entry must be
        // changed here and in charsetLines_data().
        QCOMPARE(items, QStringList({"По умолчанию", "Arabic (Windows)", "Baltic (Windows)",
                                     "Central European (ISO)", "Central European (Windows)",
                                     "Cyrillic (KOI8-R)", "Cyrillic (Windows)", "Greek (Windows)", "Korean",
                                     "Unicode", "Unicode (UTF-8)"}));
        QCOMPARE(box->currentText(), QStringLiteral("По умолчанию"));
        // All five buttons start from one value, and the page built below still has a bare "<BODY
        // >": a button nobody touched adds no attribute.
        for (const char* b : {"COL1", "JvOfficeColorButton1", "JvOfficeColorButton2", "JvOfficeColorButton3",
                              "JvOfficeColorButton4"})
            QCOMPARE(colour(d, b)->color(), Colors::TColor(10789024));
        QCOMPARE(text(d, "FilenameEdit1"), QString());
        QCOMPARE(text(d, "Edit2"), QString());
        QCOMPARE(text(d, "Edit3"), QStringLiteral("5"));
        auto* volume = child<QSlider>(d, "TrackBar1");
        auto* balance = child<QSlider>(d, "TrackBar2");
        // The volume bar starts at the top of its range and the balance bar in the middle of its
        // own; both therefore stand at 0.
        QCOMPARE(QList<int>({volume->minimum(), volume->maximum(), volume->value()}),
                 QList<int>({-10000, 0, 0}));
        QCOMPARE(QList<int>({balance->minimum(), balance->maximum(), balance->value()}),
                 QList<int>({-10000, 10000, 0}));
        QCOMPARE(runningTimers(d), 0);
        QVERIFY(child<QPushButton>(d, "Button2")->isDefault());
        click(d, "Button2");
        QVERIFY(!d.isVisible());
    });
    QVERIFY(h->trigger(QStringLiteral("N96")));
    // Proves that the checks inside the lambda ran at all; had the wizard not been shown, they
    // would have been skipped silently.
    QCOMPARE(*shown, 1);
    QCOMPARE(h->text(), joined(page(QString())));
    QCOMPARE(h->editor().lines().size(), 9);
    QCOMPARE(h->wb().currentFileName(), QString());
    QVERIFY(!h->editor().isModified());
    QCOMPARE(h->form().windowTitle(), QStringLiteral("Pagelor - "));
    // The two blanks in a row are the ones on either side of the name, which is empty here.
    QCOMPARE(h->lastHistory(), QStringLiteral("Создан новый документ  с помощью мастера"));
    QCOMPARE(wizard(), h->find<PageWizardDialog>(QStringLiteral("PageWizardF"))); // kept
    QVERIFY(!multimediaLoaded());
}

// What the user sets, one step per entry: "Edit1:=text" types, "ComboBox1>item" chooses,
// "COL1=#RRGGBB" picks a colour, "SpeedButton1" clicks, "TrackBar1=-2500" moves a bar.
void TestContentWizard::buildsThePage_data() {
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("title") << QStringList{"Edit1:=Моя страница"} << page(QStringLiteral("Моя страница"));
    QTest::newRow("white background: two blanks after BODY")
        << QStringList{"COL1=#FFFFFF"} << page({}, {}, QStringLiteral("<BODY  bgcolor=\"FFFFFF\">"));
    // The steps are deliberately out of order: the attributes come in the page's fixed order, not
    // in the order of the user's choices. JvOfficeColorButton4 is set first, yet alink stands
    // after vlink.
    QTest::newRow("every colour and a picture, in order")
        << QStringList{"JvOfficeColorButton4=#00FF00", "COL1=#000080",
                       "JvOfficeColorButton1=#FFFF00", "JvOfficeColorButton2=#FF0000",
                       "JvOfficeColorButton3=#800080", "FilenameEdit1:=/home/u/фон.png"}
        << page({}, {},
                QStringLiteral("<BODY  bgcolor=\"000080\" text=\"FFFF00\" link=\"FF0000\" vlink=\"800080\""
                               " alink=\"00FF00\" background=\"/home/u/фон.png\">"));
    // Black is a real choice and is written as "000000", so it must not be confused with no
    // colour. SpeedButton1 takes back bgcolor alone and leaves the text colour.
    QTest::newRow("a colour taken back with Не использовать")
        << QStringList{"COL1=#FFFFFF", "JvOfficeColorButton1=#000000", "SpeedButton1"}
        << page({}, {}, QStringLiteral("<BODY  text=\"000000\">"));
    QTest::newRow("no colour asks for no attribute") << QStringList{"JvOfficeColorButton2=none"} << page({});
    // The loop value is the untouched "5" of Edit3, while volume and balance are the positions of
    // the two bars.
    QTest::newRow("sound") << QStringList{"Edit2:=music.wav", "TrackBar1=-2500", "TrackBar2=300"}
                           << page({}, {}, QStringLiteral("<BODY >"),
                                   QStringLiteral(
                                       "<bgsound src=\"music.wav\"loop=5 volume=-2500 balance=300>"));
    QTest::newRow("sound repeats as typed")
        << QStringList{"Edit2:=a.mid", "Edit3:=infinite"}
        << page({}, {}, QStringLiteral("<BODY >"),
                QStringLiteral("<bgsound src=\"a.mid\"loop=infinite volume=0 balance=0>"));
    // Without a path no sound tag is written, whatever the repeat count and bars say, but its
    // empty line stays in the page.
    QTest::newRow("a sound path emptied again") << QStringList{"Edit2:=a.wav", "Edit2:="} << page({});
    QTest::newRow("Greek") << QStringList{"ComboBox1>Greek (Windows)"} << page({}, {meta("windows-1253", 2)});
    // The head line follows the last entry chosen from the list. Typing other text into the box
    // neither changes nor removes it.
    QTest::newRow("a typed character set keeps the chosen line")
        << QStringList{"ComboBox1>Korean", "ComboBox1:=Моя кодировка"}
        << page({}, {meta("ks_c_5601-1987", 1)});
    QTest::newRow("back to the default")
        << QStringList{"ComboBox1>Korean", "ComboBox1>По умолчанию"} << page({});
}

void TestContentWizard::buildsThePage() {
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    script([&](QDialog& d) {
        for (const QString& step : steps) {
            // This form must be tried first, because ":=" also contains the "=" tested below. For
            // "Edit2:=" the mark is at 5, so the name is "Edit2" and the text from 7 on is empty,
            // which clears the field.
            if (const qsizetype at = step.indexOf(QLatin1String(":=")); at > 0) {
                type(d, qPrintable(step.left(at)), step.mid(at + 2));
            } else if (const qsizetype pick = step.indexOf(QLatin1Char('>')); pick > 0) {
                // In "ComboBox1>Korean" the mark is at 9: the first nine characters name the box
                // and the entry starts at 10.
                choose(d, qPrintable(step.left(pick)), step.mid(pick + 1));
            } else if (const qsizetype eq = step.indexOf(QLatin1Char('=')); eq > 0) {
                const QString name = step.left(eq), value = step.mid(eq + 1);
                // Bars and colour buttons share the "=" form, so the type of the control decides.
                // findChild gives null for a name that is not a slider, and the colour button is
                // looked up next.
                if (auto* bar = d.findChild<QSlider*>(name)) {
                    bar->setValue(value.toInt());
                } else if (auto* b = colour(d, qPrintable(name))) {
                    if (value == QLatin1String("none"))
                        b->pickNone();
                    else
                        b->pick(Colors::fromQColor(QColor(value)));
                }
            } else {
                // A step without any mark is just a control's name. It goes through press()
                // because the control may be on a tab that is not in front.
                press(d, qPrintable(step));
            }
        }
        click(d, "Button2");
    });
    QVERIFY(h->trigger(QStringLiteral("N96")));
    QCOMPARE(h->text(), joined(expected));
}

// Each entry of the box and its line in the head, trailing blanks included.
void TestContentWizard::charsetLines_data() {
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QStringList>("head");
    // A null charset means that the entry adds no head line at all. This holds for the default
    // entry and also for "Unicode (UTF-8)".
    auto row = [](const char* entry, const char* charset, int blanks) {
        QTest::newRow(entry) << QString::fromUtf8(entry)
                             << (charset ? QStringList{meta(charset, blanks)} : QStringList());
    };
    row("По умолчанию", nullptr, 0);
    row("Arabic (Windows)", "windows-1256", 0);
    row("Baltic (Windows)", "windows-1257", 1);
    row("Central European (ISO)", "iso-8859-2", 1);
    row("Central European (Windows)", "windows-1250", 1);
    row("Cyrillic (KOI8-R)", "koi8-r", 0);
    row("Cyrillic (Windows)", "windows-1251", 0);
    row("Greek (Windows)", "windows-1253", 2);
    row("Korean", "ks_c_5601-1987", 1);
    row("Unicode", "unicode", 3);
    row("Unicode (UTF-8)", nullptr, 0);
}

void TestContentWizard::charsetLines() {
    QFETCH(QString, entry);
    QFETCH(QStringList, head);
    // From another entry, so that the line is the chosen one's and not the one before.
    script([&](QDialog& d) {
        choose(d, "ComboBox1", QStringLiteral("Arabic (Windows)"));
        choose(d, "ComboBox1", entry);
        click(d, "Button2");
    });
    QVERIFY(h->trigger(QStringLiteral("N96")));
    QCOMPARE(h->editor().lines().mid(3, head.size() + 1), head + QStringList{"</HEAD>"});
}

// "Закрыть" keeps what was typed and chosen; the next showing starts from it.
void TestContentWizard::fieldsAndModeAreKept() {
    script([&](QDialog& d) {
        type(d, "Edit1", QStringLiteral("Сохранено"));
        choose(d, "ComboBox1", QStringLiteral("Unicode"));
        colour(d, "JvOfficeColorButton3")->pick(Colors::clRed);
        // The third tab is left in front so that the second showing can tell a kept tab from the
        // first one, which is the start value.
        child<QTabWidget>(d, "PageControl1")->setCurrentIndex(2);
        click(d, "Button1");
    });
    QVERIFY(h->trigger(QStringLiteral("N96")));
    script([&](QDialog& d) {
        QCOMPARE(text(d, "Edit1"), QStringLiteral("Сохранено"));
        QCOMPARE(text(d, "ComboBox1"), QStringLiteral("Unicode"));
        QCOMPARE(colour(d, "JvOfficeColorButton3")->color(), Colors::clRed);
        QCOMPARE(child<QTabWidget>(d, "PageControl1")->currentIndex(), 2);
        click(d, "Button2");
    });
    // A different menu item from the first showing, so this also proves that both lead to the same
    // wizard with the same fields.
    QVERIFY(h->trigger(QStringLiteral("N103")));
    QCOMPARE(h->text(), joined(page(QStringLiteral("Сохранено"), {meta("unicode", 3)},
                                    QStringLiteral("<BODY  vlink=\"FF0000\">"))));
}

// "Открыть" with the wizard: the file opens, the wizard takes the preview's title and OK only
// closes it; the menu item afterwards makes a page again.
void TestContentWizard::openMode() {
    QVERIFY(h->wb().settings().setValue(QStringLiteral("OpenWizard"), true));
    h->writeFile(QStringLiteral("open.html"), "<p>открыт</p>\r\n");
    const QString path = h->path(QStringLiteral("open.html"));
    auto* previewTitle = h->find<QLabel>(QStringLiteral("StatusBar2Title"));
    QVERIFY(previewTitle);
    // The wizard must take its title from this label and not from the opened file, which has no
    // title of its own.
    previewTitle->setText(QStringLiteral("Заголовок из просмотра"));
    h->dialogs().answerOpenFile(path);
    QString titleShown;
    auto shown = script([&](QDialog& d) {
        titleShown = text(d, "Edit1");
        click(d, "Button2");
        QVERIFY(!d.isVisible());
    });
    QVERIFY(h->trigger(QStringLiteral("open1")));
    QCOMPARE(*shown, 1);
    QCOMPARE(wizard()->mode(), PageWizardDialog::Mode::Open);
    QCOMPARE(titleShown, QStringLiteral("Заголовок из просмотра"));
    // OK in this mode must leave the file's text as it was read; a built page here would mean the
    // mode was ignored.
    QCOMPARE(h->text(), QStringLiteral("<p>открыт</p>\r\n"));
    QCOMPARE(h->wb().currentFileName(), path);
    QCOMPARE(h->lastHistory(), QStringLiteral("Открыт файл - ") + path);

    // Nothing is typed this time. The title still in Edit1 from the first showing becomes the
    // page's title and the document's name.
    script([&](QDialog& d) { click(d, "Button2"); });
    QVERIFY(h->trigger(QStringLiteral("N96")));
    QCOMPARE(wizard()->mode(), PageWizardDialog::Mode::NewPage);
    QCOMPARE(h->text(), joined(page(QStringLiteral("Заголовок из просмотра"))));
    QCOMPARE(h->wb().currentFileName(), QStringLiteral("Заголовок из просмотра"));
}

// "HTML Страница" with "Начинать работу сразу с мастера": one save prompt, then the wizard in
// its new-page mode; the command adds its own line after the wizard's.
void TestContentWizard::newPageCommand_data() {
    QTest::addColumn<bool>("modified");
    QTest::addColumn<bool>("ok");
    QTest::newRow("unmodified, OK") << false << true;
    QTest::newRow("modified, No, OK") << true << true;
    QTest::newRow("modified, No, Закрыть") << true << false;
}

void TestContentWizard::newPageCommand() {
    QFETCH(bool, modified);
    QFETCH(bool, ok);
    QVERIFY(h->wb().settings().setValue(QStringLiteral("StartWizard"), true));
    // Starts from the wrong mode on purpose, so that the command itself has to switch to the
    // new-page mode.
    wizard()->setMode(PageWizardDialog::Mode::Open);
    if (modified) {
        modify();
        h->dialogs().answerAsk(Dialogs::No);
    }
    const QString before = h->text();
    // Also begins with the wrong value; if the wizard is never shown, the comparison below fails
    // and does not pass by accident.
    PageWizardDialog::Mode shownIn = PageWizardDialog::Mode::Open;
    script([&](QDialog& d) {
        shownIn = wizard()->mode();
        type(d, "Edit1", QStringLiteral("new.html"));
        click(d, ok ? "Button2" : "Button1");
    });
    QVERIFY(h->trigger(QStringLiteral("new1")));
    QCOMPARE(shownIn, PageWizardDialog::Mode::NewPage);
    // The command and the wizard's OK both replace the document, yet the user is asked only once,
    // and not at all when nothing was modified.
    QCOMPARE(h->dialogs().asked(QStringLiteral("ask")).size(), modified ? 1 : 0);
    QCOMPARE(h->text(), ok ? joined(page(QStringLiteral("new.html"))) : before);
    // Answering No discards nothing by itself: if the wizard is then closed, the old text is still
    // there and still counts as modified.
    QCOMPARE(h->editor().isModified(), modified && !ok);
    if (ok) {
        const QStringList history = h->history();
        QCOMPARE(history.mid(history.size() - 2),
                 QStringList(
                     {"Создан новый документ new.html с помощью мастера", "Создан новый документ new.html"}));
    }
}

// OK on a modified document asks first; Cancel keeps the text and the wizard open.
void TestContentWizard::savePrompt_data() {
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("replaced");
    QTest::addColumn<bool>("saved");
    QTest::newRow("Cancel") << int(Dialogs::Cancel) << false << false;
    QTest::newRow("No") << int(Dialogs::No) << true << false;
    QTest::newRow("Yes") << int(Dialogs::Yes) << true << true;
}

void TestContentWizard::savePrompt() {
    QFETCH(int, answer);
    QFETCH(bool, replaced);
    QFETCH(bool, saved);
    modify();
    const QString before = h->text();
    const int historyBefore = int(h->history().size());
    h->dialogs().answerAsk(Dialogs::Answer(answer));
    // The untitled document has no path yet, so Yes leads on to the file dialog, and its answer
    // must be queued before the wizard runs.
    if (saved) h->dialogs().answerSaveFile(h->path(QStringLiteral("kept.html")));
    bool openAfterOk = false;
    script([&](QDialog& d) {
        type(d, "Edit1", QStringLiteral("Новая"));
        click(d, "Button2");
        // Has to be read here, since script() closes a dialog that is still open as soon as this
        // lambda returns.
        openAfterOk = d.isVisible();
    });
    QVERIFY(h->trigger(QStringLiteral("N96")));
    const auto asked = h->dialogs().asked(QStringLiteral("ask"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked.first().text, QStringLiteral("Сохранить изменения в файле Страница.html?"));
    QCOMPARE(openAfterOk, !replaced);
    QCOMPARE(h->text(), replaced ? joined(page(QStringLiteral("Новая"))) : before);
    QCOMPARE(h->fileExists(QStringLiteral("kept.html")), saved);
    // The saved file holds the old text, so saving happened before the new page replaced it.
    if (saved) QVERIFY(h->readFile(QStringLiteral("kept.html")).contains("my text"));
    // The new page adds one history line and saving adds another: Cancel adds 0, No adds 1 and Yes
    // adds 2.
    QCOMPARE(h->history().size(), historyBefore + (replaced ? 1 : 0) + (saved ? 1 : 0));
}

// Closing must not raise the save prompt even though the document is modified, because nothing is
// about to be replaced. The text, name, history and modified state are all compared with those
// from before.
void TestContentWizard::closeChangesNothing() {
    modify();
    const QString before = h->text();
    const QStringList history = h->history();
    script([&](QDialog& d) {
        type(d, "Edit1", QStringLiteral("Не нужна"));
        colour(d, "COL1")->pick(Colors::clWhite);
        click(d, "Button1");
    });
    QVERIFY(h->trigger(QStringLiteral("N96")));
    QCOMPARE(h->text(), before);
    QCOMPARE(h->wb().currentFileName(), Workbench::untitledName());
    QCOMPARE(h->history(), history);
    QVERIFY(h->editor().isModified());
    QVERIFY(h->dialogs().asked(QStringLiteral("ask")).isEmpty());
}

// The title names the document only when it is one plain file name; any other title stays the
// page's title, the document is unnamed and "Сохранить" asks where to save it.
void TestContentWizard::titleThatIsNoFileName_data() {
    QTest::addColumn<QString>("title");
    // An empty name marks a title that is refused as a file name; the window title then ends after
    // the dash.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("windowTitle");
    QTest::newRow("plain") << QStringLiteral("Моя страница.html") << QStringLiteral("Моя страница.html")
                           << QStringLiteral("Pagelor - Моя страница.html");
    QTest::newRow("another kind's extension") << QStringLiteral("index.php") << QStringLiteral("index.php")
                                              << QStringLiteral("Pagelor - index.php");
    QTest::newRow("empty") << QString() << QString() << QStringLiteral("Pagelor - ");
    QTest::newRow("dot dot") << QStringLiteral("..") << QString() << QStringLiteral("Pagelor - ");
    QTest::newRow("dot") << QStringLiteral(".") << QString() << QStringLiteral("Pagelor - ");
    QTest::newRow("up and out") << QStringLiteral("../../outside.html") << QString()
                                << QStringLiteral("Pagelor - ");
    QTest::newRow("absolute") << QStringLiteral("/tmp/page.html") << QString()
                              << QStringLiteral("Pagelor - ");
    QTest::newRow("backslash") << QStringLiteral("Новости\\Статьи") << QString()
                               << QStringLiteral("Pagelor - ");
    QTest::newRow("control character") << QStringLiteral("a\tb") << QString() << QStringLiteral("Pagelor - ");
}

void TestContentWizard::titleThatIsNoFileName() {
    QFETCH(QString, title);
    QFETCH(QString, name);
    QFETCH(QString, windowTitle);
    script([&](QDialog& d) {
        // Set directly and not typed: one title contains a tab character, and a Tab key press
        // would move the focus instead of entering it.
        child<QLineEdit>(d, "Edit1")->setText(title);
        click(d, "Button2");
    });
    QVERIFY(h->trigger(QStringLiteral("N96")));
    // The title stands in the page unchanged even when it is refused as a name. value() gives an
    // empty string if there are too few lines, so a short page fails the comparison without
    // stopping the program.
    QCOMPARE(h->editor().lines().value(2), " <TITLE>" + title + "</TITLE>");
    QCOMPARE(h->wb().currentFileName(), name);
    QCOMPARE(h->form().windowTitle(), windowTitle);
    // The page is HTML whatever its name says.
    QCOMPARE(h->editor().highlighter(), EditorSurface::Highlighter::HTML);
    QCOMPARE(h->wb().settings().syntaxType(), QStringLiteral("HTML"));
    QCOMPARE(h->lastHistory(), "Создан новый документ " + name + " с помощью мастера");
    // Only unnamed documents go on to the saving part below, where the file dialog has to supply
    // the name.
    if (!name.isEmpty()) return;
    // A freshly built page counts as unmodified, so it is edited before saving.
    h->editor().replaceSelection(QStringLiteral("x"));
    const QString target = h->path(QStringLiteral("chosen.html"));
    h->dialogs().answerSaveFile(target);
    QVERIFY(h->trigger(QStringLiteral("save1")));
    QCOMPARE(h->dialogs().asked(QStringLiteral("saveFile")).size(), 1);
    QVERIFY(h->fileExists(QStringLiteral("chosen.html")));
    QCOMPARE(h->wb().currentFileName(), target);
}

// The number beside each bar must follow it, and the reset must restore the bars and the repeat
// count but keep the chosen sound path. The dialog is left open at the end, and script() closes
// it.
void TestContentWizard::trackBarsAndReset() {
    script([&](QDialog& d) {
        child<QSlider>(d, "TrackBar1")->setValue(-2500);
        child<QSlider>(d, "TrackBar2")->setValue(300);
        QCOMPARE(text(d, "TrackBar1Position"), QStringLiteral("-2500"));
        QCOMPARE(text(d, "TrackBar2Position"), QStringLiteral("300"));
        type(d, "Edit3", QStringLiteral("12"));
        type(d, "Edit2", QStringLiteral("x.wav"));
        press(d, "Button3");
        QCOMPARE(child<QSlider>(d, "TrackBar1")->value(), 0);
        QCOMPARE(child<QSlider>(d, "TrackBar2")->value(), 0);
        QCOMPARE(text(d, "TrackBar1Position"), QStringLiteral("0"));
        QCOMPARE(text(d, "Edit3"), QStringLiteral("5"));
        QCOMPARE(text(d, "Edit2"), QStringLiteral("x.wav"));
        // Read while the wizard is still open, which shows that the fragment already reflects the
        // reset before OK is pressed.
        QCOMPARE(wizard()->fragments().sound(),
                 QStringLiteral("<bgsound src=\"x.wav\"loop=5 volume=0 balance=0>"));
    });
    QVERIFY(h->trigger(QStringLiteral("N96")));
}

void TestContentWizard::helpTexts_data() {
    QTest::addColumn<QString>("button");
    // Only the beginning and the end of each text are given, so a change in the middle is not
    // noticed by this test.
    QTest::addColumn<QString>("starts");
    QTest::addColumn<QString>("ends");
    QTest::newRow("title") << "SpeedButton8"
                           << "Элемент TITLE не является частью отображаемого текста."
                           << "непомещается в строку заголовка окна браузера.";
    QTest::newRow("charset") << "SpeedButton9"
                             << "Специальная группа инструкций <META>,"
                             << "Закрывающий тег </META> запрещен";
    QTest::newRow("sound") << "SpeedButton7"
                           << "Тег <BGSOUND> служит для внедрения звуковых файлов"
                           << "Закрывающий тег не требуется";
}

void TestContentWizard::helpTexts() {
    QFETCH(QString, button);
    QFETCH(QString, starts);
    QFETCH(QString, ends);
    // Stays false if the wizard is never shown, so the check after the trigger covers that case
    // too.
    bool stayed = false;
    script([&](QDialog& d) {
        QCOMPARE(child<QWidget>(d, qPrintable(button))->toolTip(), QStringLiteral("Справка"));
        press(d, qPrintable(button));
        stayed = d.isVisible();
    });
    QVERIFY(h->trigger(QStringLiteral("N96")));
    QVERIFY(stayed);
    const auto shown = h->dialogs().asked(QStringLiteral("message"));
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().text.startsWith(starts) && shown.first().text.endsWith(ends),
             qPrintable(shown.first().text));
    QCOMPARE(shown.first().icon, Dialogs::Icon::None);
}

// "Прослушать" plays the file chosen with "..." (a path typed by hand is not it); what cannot be
// played is said, and Qt Multimedia is loaded only for a WAVE file.
void TestContentWizard::soundPreview_data() {
    QTest::addColumn<QString>("file");  // written and chosen with "..."; empty: none chosen
    QTest::addColumn<QString>("typed"); // then typed into Edit2
    QTest::addColumn<QString>("message");
    // The typed path must not be used: the message is the one for no chosen file and not the one
    // for a file that cannot be opened.
    QTest::newRow("nothing chosen") << QString() << QStringLiteral("/tmp/typed.wav")
                                    << QStringLiteral(
                                           "Файл для прослушивания не выбран. Выберите его кнопкой \"...\".");
    QTest::newRow("MIDI")
        << QStringLiteral("tune.mid") << QString()
        << QStringLiteral("Формат файла %1 не поддерживается: прослушать можно только звук WAVE (.wav).");
    QTest::newRow("gone") << QStringLiteral("gone.wav") << QString()
                          << QStringLiteral("Не удалось открыть файл %1.");
    // Keep this row last, and this test the last slot. It loads the multimedia library into the
    // process, where it may stay, and the other rows and startsWithItsDesignValues() require that
    // it is not loaded.
    QTest::newRow("WAVE") << QStringLiteral("beep.wav") << QString() << QString();
}

void TestContentWizard::soundPreview() {
    QFETCH(QString, file);
    QFETCH(QString, typed);
    QFETCH(QString, message);
    const QString path = file.isEmpty() ? QString() : h->path(file);
    // "gone.wav" is chosen but never written, which is what makes opening it fail. The MIDI bytes
    // need their explicit length of 14, as the text contains zero bytes and would otherwise end at
    // the first one.
    if (file.endsWith(QLatin1String(".wav")) && file != QLatin1String("gone.wav"))
        h->writeFile(file, waveFile());
    else if (file.endsWith(QLatin1String(".mid")))
        h->writeFile(file, QByteArray("MThd\0\0\0\x06\0\0\0\x01\0\x60", 14));
    if (!path.isEmpty()) h->dialogs().answerOpenFile(path);
    script([&](QDialog& d) {
        // The choice comes before the typing and the playing, so that the preview has its file.
        // Without a path the button is not pressed, as no answer to the file dialog was queued.
        if (!path.isEmpty()) press(d, "SpeedButton6");
        if (!typed.isEmpty()) type(d, "Edit2", typed);
        press(d, "SpeedButton11");
        QTest::qWait(200); // a decoding failure comes later
        press(d, "SpeedButton12");
        QVERIFY(d.isVisible());
    });
    QVERIFY(h->trigger(QStringLiteral("N96")));
    if (!path.isEmpty()) {
        const auto opened = h->dialogs().asked(QStringLiteral("openFile"));
        QCOMPARE(opened.size(), 1);
        QCOMPARE(opened.first().file.filter.split(QStringLiteral(";;")),
                 QStringList({"Поддерживаемые форматы (*.wav *.mid)", "Звук WAVE (*.wav)",
                              "Инструментальный звук MID (*.mid)"}));
        // The chosen path is also put into the field that supplies the page's sound.
        QCOMPARE(wizard()->findChild<QLineEdit*>(QStringLiteral("Edit2"))->text(), path);
    }
    const QStringList messages = h->dialogs().messages();
    if (message.isEmpty()) {
        // Played, or no sound device here: that is said, and nothing else.
        QVERIFY2(messages.isEmpty() || (messages.size() == 1 &&
                                        messages.first().startsWith(QStringLiteral("Не найдено устройство"))),
                 qPrintable(messages.join(QLatin1Char('\n'))));
        QVERIFY(SoundPreview::engineLoaded());
        QVERIFY(multimediaLoaded());
    } else {
        // Exactly one message may appear. In the row without a chosen file the text has no %1, and
        // arg() returns it unchanged apart from a warning in the log.
        QCOMPARE(messages, QStringList{message.arg(path)});
        // Refusing a file, for its format or because it cannot be opened, has to happen before the
        // library is loaded.
        QVERIFY(!multimediaLoaded());
    }
}

// Creates the QApplication that widgets need and runs the slots. The .moc include after it is
// required because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestContentWizard)
#include "tst_content_wizard.moc"
