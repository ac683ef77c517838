// The about dialog and the "Помощь" commands that reach the maker: what they hand to the
// desktop's shell, the error report's failure message, the one dialog behind every "О программе"
// and the scrolling credits.
#include "app/AboutDialog.h"
#include "app/CreditsPanel.h"
#include "support/AppHarness.h"

#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTest>

namespace {
using Calls = QList<RecordingShell::Call>;

// The text is compared exactly as the shell receives it: spaces and Cyrillic letters stay
// unencoded, and "%0d" is a literal part of the address, not a place marker to fill.
const QString kReport = QStringLiteral(
    "mailto:pagelor@dorvane.example?subject=Ошибка приложения Pagelor. Версия 1.0&body=Уважаемый автор "
    "программы Pagelor!%0dМною была обнаружена ошибка. Адрес ошибки - ...");

// Gives null when no object has that name or it is of another type, so callers check it before
// use.
AboutDialog* aboutDialog(AppHarness& h) {
    return h.find<AboutDialog>(QStringLiteral("About"));
}

// Clicks a button of the about dialog, or triggers a main-window item.
void act(AppHarness& h, const QString& name) {
    // The name decides where to look: "Button2" and "Label4" are searched inside the about dialog,
    // while "N86" goes to the harness. The dialog's buttons are clicked without showing it first.
    if (name.startsWith(QLatin1String("Button")) || name == QLatin1String("Label4")) {
        AboutDialog* about = aboutDialog(h);
        // A failing QVERIFY returns from act() only. The calling test goes on, though Qt Test has
        // already marked it as failed.
        QVERIFY(about);
        auto* b = about->findChild<QPushButton*>(name);
        QVERIFY2(b, qPrintable(name));
        b->click();
    } else {
        QVERIFY2(h.trigger(name), qPrintable(name));
    }
}
} // namespace

// Checks the about dialog through a whole application. Each test is run once per row of its _data
// function, and each row builds a fresh AppHarness, so recorded calls, prompts and history do not
// carry over between rows.
class TestAppAbout : public QObject {
    Q_OBJECT
private slots:
    // The rows share one QApplication and close windows as they go; closing the last one must not
    // ask it to quit while later rows still need it.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void commandsHandTheirAddressesToTheShell_data();
    void commandsHandTheirAddressesToTheShell();
    void aFailedStartIsReportedByTheReportOnly_data();
    void aFailedStartIsReportedByTheReportOnly();
    void everyAboutItemShowsTheOneDialog_data();
    void everyAboutItemShowsTheOneDialog();
    void creditsScrollOnlyWhileShown_data();
    void creditsScrollOnlyWhileShown();
};

void TestAppAbout::commandsHandTheirAddressesToTheShell_data() {
    QTest::addColumn<QByteArray>("settings"); // Settings.ini, empty for none
    QTest::addColumn<QString>("component");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("address");
    QTest::newRow("Написать автору") << QByteArray() << "N86"
                                     << "mail"
                                     << "mailto:pagelor@dorvane.example";
    QTest::newRow("Сайт разработчика") << QByteArray() << "N166"
                                       << "browser"
                                       << "https://dorvane.example/pagelor/";
    QTest::newRow("the link") << QByteArray() << "Label4"
                              << "mail"
                              << "mailto:pagelor@dorvane.example";
    QTest::newRow("Сообщить об ошибке") << QByteArray() << "Button2"
                                        << "mail" << kReport;
    // The two settings are used differently: the mail address is stored bare and is expected with
    // "mailto:" in front, while the site is expected exactly as stored.
    QTest::newRow("another address") << QByteArray("[Settings]\r\nMakerEMail=me@host.example\r\n") << "N86"
                                     << "mail"
                                     << "mailto:me@host.example";
    QTest::newRow("another site") << QByteArray("[Settings]\r\nMakerSite=https://host.example/\r\n") << "N166"
                                  << "browser"
                                  << "https://host.example/";
}

void TestAppAbout::commandsHandTheirAddressesToTheShell() {
    QFETCH(QByteArray, settings);
    QFETCH(QString, component);
    QFETCH(QString, kind);
    QFETCH(QString, address);
    AppHarness h;
    // Written before start() so that the file is there when the application comes up. Rows with
    // empty settings write no file and so check the built-in addresses.
    if (!settings.isEmpty()) QVERIFY(h.writeFile(QStringLiteral("Settings.ini"), settings));
    h.start();
    act(h, component);
    // Also guards the lines below: on a mismatch the test ends here, before calls()[0] could read
    // an empty list.
    QCOMPARE(h.shell().calls().size(), 1);
    QCOMPARE(h.shell().calls()[0].kind, kind);
    QCOMPARE(h.shell().calls()[0].program, address);
    // No result code was scripted, so the shell answered Started and no failure message may
    // appear.
    QCOMPARE(h.dialogs().messages(), QStringList());
}

void TestAppAbout::aFailedStartIsReportedByTheReportOnly_data() {
    QTest::addColumn<QString>("component");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("message");
    QTest::newRow("report, no mail program") << "Button2" << int(Shell::NoAssociation) << true;
    // These two rows pin the limit: 32 still counts as a failed start, 33 is the first code that
    // counts as started.
    QTest::newRow("report, code 32") << "Button2" << 32 << true;
    QTest::newRow("report, started") << "Button2" << 33 << false;
    QTest::newRow("Написать автору") << "N86" << int(Shell::NoAssociation) << false;
    QTest::newRow("Сайт разработчика") << "N166" << int(Shell::NoAssociation) << false;
    QTest::newRow("the link") << "Label4" << int(Shell::NoAssociation) << false;
}

void TestAppAbout::aFailedStartIsReportedByTheReportOnly() {
    QFETCH(QString, component);
    QFETCH(int, code);
    QFETCH(bool, message);
    AppHarness h;
    h.start();
    // Queued after start(), so only a shell call made by the command itself can use up the code.
    h.shell().answer(code);
    act(h, component);
    QCOMPARE(h.dialogs().messages(),
             message ? QStringList{QStringLiteral("Авто метод потерпел неудачу.")} : QStringList());
}

void TestAppAbout::everyAboutItemShowsTheOneDialog_data() {
    QTest::addColumn<QString>("item");
    QTest::newRow("Помощь") << "about1";
    QTest::newRow("preview menu") << "N191";
    QTest::newRow("text-view menu") << "N201";
}

void TestAppAbout::everyAboutItemShowsTheOneDialog() {
    QFETCH(QString, item);
    AppHarness h;
    h.start();
    AboutDialog* created = aboutDialog(h); // made at start-up, kept to the end
    QVERIFY(created);
    QStringList shown;
    QDialog* dialog = nullptr;
    // Stays -1 if the dialog is never run, a value no history size can equal.
    int historyWhileShown = -1;
    // Runs inside trigger() below, while the program waits for the dialog's result. It writes to
    // this function's locals by reference, which works because they outlive that call.
    h.dialogs().answerExec([&](QDialog* d) {
        dialog = d;
        shown << d->objectName() << d->windowTitle();
        historyWhileShown = int(h.history().size());
        return int(QDialog::Rejected);
    });
    const int before = int(h.history().size());
    QVERIFY(h.trigger(item));
    QCOMPARE(shown, (QStringList{"About", "О программе"}));
    // Both sides are cast to QObject because QCOMPARE wants equal types. Equal pointers show that
    // the item reused the dialog from start-up instead of making a second one.
    QCOMPARE(static_cast<QObject*>(dialog), static_cast<QObject*>(created));
    // With 3 lines before the trigger, 3 are expected while the dialog is open and 4 after it.
    QCOMPARE(historyWhileShown, before); // the line follows the close
    QCOMPARE(h.history().size(), before + 1);
    QCOMPARE(h.lastHistory(), QStringLiteral("Просмотр информации о программе"));
}

void TestAppAbout::creditsScrollOnlyWhileShown_data() {
    QTest::addColumn<bool>("closeButton"); // the window's close button, or "Закрыть"
    QTest::newRow("Закрыть") << false;
    QTest::newRow("the window's close button") << true;
}

void TestAppAbout::creditsScrollOnlyWhileShown() {
    QFETCH(bool, closeButton);
    AppHarness h;
    h.start();
    AboutDialog* about = aboutDialog(h);
    QVERIFY(about);
    CreditsPanel* credits = about->credits();
    QVERIFY(!credits->isActive());
    about->show();
    // Checked straight after show(), with no event processing by the test in between: scrolling
    // has to be switched on by the showing itself.
    QVERIFY(credits->isActive());
    // The offset moves only as events are handled, so this keeps the event loop turning until the
    // first movement or the time limit.
    QTRY_VERIFY(credits->offset() > 0);
    // Both ways of closing must stop the scrolling, so the checks after this are the same for both
    // rows.
    if (closeButton)
        about->close();
    else
        about->findChild<QPushButton*>(QStringLiteral("Button1"))->click();
    QVERIFY(about->isHidden());
    QVERIFY(!credits->isActive());
    const int stopped = credits->offset();
    // Three step times are enough for a timer left running to move the offset, so an unchanged
    // value shows that it really stopped.
    QTest::qWait(3 * CreditsPanel::kStepMs);
    QCOMPARE(credits->offset(), stopped);
}

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here as well.
QTEST_MAIN(TestAppAbout)
#include "tst_app_about.moc"
