// The five meta dialogs, driven as a user would through the names of their controls.
#include "tst_insert_dialogs_fixture.h"

#include <QRadioButton>

using namespace InsertTest;
using namespace DialogDrive;

// Holds one app harness for the whole run and drives it from the menu item onwards. The tests that
// fill in a dialog set the editor text with prepare, hand a script to scriptDialog, trigger the
// item, then compare the editor with the expected text. In those texts ‹ and › enclose the
// selection and ¦ is the caret.
class TestInsertDialogsMeta : public QObject {
    Q_OBJECT

private:
    InsertFixture f;
    // A reference to the pointer inside the fixture, not a copy of it, so a value that start()
    // assigns later is seen here too. It must stay declared after f, because members are built in
    // declaration order.
    AppHarness*& h = f.h;

private slots:
    // Runs once, before the first test, whereas init runs again before every data row. Text left
    // by one row is still in the shared editor unless the next test calls prepare.
    void initTestCase() { f.start(); }
    void cleanupTestCase() { f.stop(); }
    // None of them asks WizardMode.
    void init() { f.setWizardMode(false); }

    // Qt Test pairs a slot with the one of the same name plus _data and runs it once per row, so
    // renaming one of the two means renaming the other.
    void itemsOpenTheirDialogs_data();
    void itemsOpenTheirDialogs();
    void meta_data();
    void meta();
    void metaLimits_data();
    void metaLimits();
    void metaRefreshAddressFollowsTheAction();
    void helpTexts_data();
    void helpTexts();
    void keyboard();
};

void TestInsertDialogsMeta::itemsOpenTheirDialogs_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("caption");
    // The item and form names are plain ASCII, so Latin-1 is enough for them. The captions are
    // Cyrillic and need fromUtf8; Latin-1 would turn each of their bytes into a separate
    // character.
    auto row = [](const char* tag, const char* item, const char* form, const char* caption) {
        QTest::newRow(tag) << QString::fromLatin1(item) << QString::fromLatin1(form)
                           << QString::fromUtf8(caption);
    };
    row("Вставить Meta", "Meta2", "MetaF", "Вставка Meta");
    row("Описание", "N136", "MetaDisrF", "Meta описание");
    row("Ключевые слова", "N137", "MetaKeywordF", "Ключевые слова");
    row("Автор", "N138", "MetaAuthorF", "Имя автора");
    row("Обновление", "N139", "MetaRefreshF", "Автоматическое переключение/обновление");
}

void TestInsertDialogsMeta::itemsOpenTheirDialogs() {
    QFETCH(QString, item);
    QFETCH(QString, form);
    QFETCH(QString, caption);
    checkOpens(f, item, form, caption);
}

void TestInsertDialogsMeta::meta_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QStringList>("fields"); // name=value typed, "@name" clicked, "name:item" chosen
    QTest::addColumn<QString>("after");
    QTest::newRow("meta, http-equiv refresh 5")
        << "Meta2" << QStringList{"ComboBox1:http-equiv", "Edit1=refresh", "Edit2=5"}
        << "a‹<meta http-equiv=\"refresh\" content=\"5\">›¦b";
    // ComboBox1 is left alone here, so the row also pins its initial value, name.
    QTest::newRow("meta, design attribute") << "Meta2" << QStringList{"Edit1=robots", "Edit2=noindex"}
                                            << "a‹<meta name=\"robots\" content=\"noindex\">›¦b";
    // The equals sign makes this a typed value, not one picked from the list. The colon in
    // og:title does no harm, since meta() looks for the equals sign before it splits at a colon.
    // Edit2 stays untouched and still gives an empty content attribute.
    QTest::newRow("meta, typed attribute") << "Meta2" << QStringList{"ComboBox1=property", "Edit1=og:title"}
                                           << "a‹<meta property=\"og:title\" content=\"\">›¦b";
    QTest::newRow("description") << "N136" << QStringList{"Edit1=Сайт о \"кошках\""}
                                 << "a‹<meta name=\"description\" content=\"Сайт о \"кошках\"\">›¦b";
    QTest::newRow("keywords") << "N137" << QStringList{"Edit1=кошки, коты"}
                              << "a‹<meta name=\"keywords\" content=\"кошки, коты\">›¦b";
    QTest::newRow("author, empty") << "N138" << QStringList{} << "a‹<meta name=\"author\" content=\"\">›¦b";
    // Edit1 is not touched, so the 10 in the result is the interval the dialog starts with.
    QTest::newRow("refresh, go to")
        << "N139" << QStringList{"Edit2=http://example.org/"}
        << "a‹<meta http-equiv=\"refresh\" content=\"10;URL=http://example.org/\">›¦b";
    // The address is typed first because choosing RadioButton2 disables Edit2. The result shows
    // that the typed address is then left out, along with the URL= part.
    QTest::newRow("refresh, reload") << "N139" << QStringList{"Edit2=unused", "@RadioButton2"}
                                     << "a‹<meta http-equiv=\"refresh\" content=\"10\">›¦b";
    // Going to RadioButton2 and back must restore the URL= part, even with an empty address. An
    // interval of 0 is kept as typed.
    QTest::newRow("refresh, interval") << "N139" << QStringList{"Edit1=0", "@RadioButton2", "@RadioButton1"}
                                       << "a‹<meta http-equiv=\"refresh\" content=\"0;URL=\">›¦b";
}

// In place of the selection, left selected; no history line.
void TestInsertDialogsMeta::meta() {
    QFETCH(QString, item);
    QFETCH(QStringList, fields);
    QFETCH(QString, after);
    f.prepare(QStringLiteral("a‹x›¦b"));
    // The script has to be in place before trigger opens the dialog, as the lines after trigger
    // already read the outcome. The steps run in list order, which matters where one control
    // enables or disables another.
    scriptDialog(h, [&](QDialog& d) {
        for (const QString& field : fields) {
            if (field.startsWith(QLatin1Char('@'))) {
                click(d, field.mid(1).toLatin1().constData());
            } else if (field.indexOf(QLatin1Char('=')) < 0) {
                // Section 0 is the control name, and section 1 onwards is the whole remainder, so
                // a value may itself contain the separator.
                choose(d, field.section(QLatin1Char(':'), 0, 0).toLatin1().constData(),
                       field.section(QLatin1Char(':'), 1));
            } else {
                type(d, field.section(QLatin1Char('='), 0, 0).toLatin1().constData(),
                     field.section(QLatin1Char('='), 1));
            }
        }
        click(d, "Button1");
    });
    QVERIFY(h->trigger(item));
    QCOMPARE(InsertMarks::render(h->editor()), after);
    QCOMPARE(f.appended(), QString());
}

void TestInsertDialogsMeta::metaLimits_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("limit"); // 0: none
    QTest::addColumn<QString>("maxLabel");
    QTest::newRow("description") << "N136"
                                 << "Edit1" << 200 << "Max=200";
    QTest::newRow("keywords") << "N137"
                              << "Edit1" << 1000 << "Max=1000";
    // This field has a limit but shows no maximum, so the expected label is empty.
    QTest::newRow("refresh interval") << "N139"
                                      << "Edit1" << 200 << "";
    QTest::newRow("author") << "N138"
                            << "Edit1" << 0 << "";
    QTest::newRow("meta value") << "Meta2"
                                << "Edit1" << 0 << "";
}

// A field with a limit refuses the character after it.
void TestInsertDialogsMeta::metaLimits() {
    QFETCH(QString, item);
    QFETCH(QString, field);
    QFETCH(int, limit);
    QFETCH(QString, maxLabel);
    // With a limit of 200 this types 201 characters. Fields without one get 1500, which is above
    // the largest limit in the table, so a limit of 1000 set there by mistake would show up.
    const int typed = limit ? limit + 1 : 1500;
    f.prepare(QStringLiteral("¦"));
    QString label;
    scriptDialog(h, [&](QDialog& d) {
        auto* edit = child<QLineEdit>(d, field.toLatin1().constData());
        edit->setFocus();
        // Selects the existing text so that the first key replaces it. Otherwise the initial 10 of
        // the refresh interval would use up two of the 200 places and only 198 sevens would fit.
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(edit, QString(typed - 1, QLatin1Char('7')));
        // The last character differs from the rest, so the checks below can tell which one was
        // refused.
        QTest::keyClick(edit, '8');
        // Uses findChild because not every dialog need have this label; when it is absent, label
        // stays empty.
        if (auto* l = d.findChild<QLabel*>(QStringLiteral("LabelMax"))) label = l->text();
        click(d, "Button1");
    });
    QVERIFY(h->trigger(item));
    // Works because the inserted tag is left selected.
    const QString inserted = h->editor().selectedText();
    // Counts only the typed digits, so the tag around them does not matter: 201 keys against a
    // limit of 200 must give 200.
    const int digits = int(inserted.count(QLatin1Char('7')) + inserted.count(QLatin1Char('8')));
    QCOMPARE(digits, limit ? limit : typed);
    // The count alone would also be right if an earlier character had been pushed out. The 8 may
    // appear only where there is no limit.
    QCOMPARE(inserted.contains(QLatin1Char('8')), limit == 0);
    QCOMPARE(label, maxLabel);
}

// Checks the link between the radio buttons and the address field while the dialog is open, then
// the tag that results.
void TestInsertDialogsMeta::metaRefreshAddressFollowsTheAction() {
    f.prepare(QStringLiteral("¦"));
    scriptDialog(h, [&](QDialog& d) {
        auto* address = child<QLineEdit>(d, "Edit2");
        QVERIFY(child<QRadioButton>(d, "RadioButton1")->isChecked());
        QCOMPARE(text(d, "Edit1"), QStringLiteral("10"));
        QVERIFY(address->isEnabled());
        type(d, "Edit2", QStringLiteral("next.html"));
        click(d, "RadioButton2");
        QVERIFY(!address->isEnabled());
        // Disabling the field must not clear it: the same address has to reach the tag once
        // RadioButton1 is chosen again.
        QCOMPARE(address->text(), QStringLiteral("next.html"));
        click(d, "RadioButton1");
        QVERIFY(address->isEnabled());
        click(d, "Button1");
    });
    QVERIFY(h->trigger(QStringLiteral("N139")));
    QCOMPARE(InsertMarks::render(h->editor()),
             QStringLiteral("‹<meta http-equiv=\"refresh\" content=\"10;URL=next.html\">›¦"));
}

void TestInsertDialogsMeta::helpTexts_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("help");
    QTest::newRow("meta")
        << "Meta2"
        << "Специальная группа инструкций <META>, предназначена в основном для описания и "
           "индексирования документа поисковыми машинами. Все тэги META не видны при просмотре "
           "документа. Команды <META> вносятся в \"шапку\" гипертекстового документа - внутри "
           "блока <HEAD>...</HEAD>. Закрывающий тег </META> запрещен";
    // The escapes in this row and the next spell the word in Cyrillic capitals that look just like
    // Latin META. Typing the Latin letters instead would give a different string.
    QTest::newRow("description")
        << "N136"
        << "Краткое описание Вашего сайта, используемое поисковым сервером для индексирования, и, как "
           "правило, "
           "вставляемое в текст страницы найденных совпадений в качестве описания Вашего сайта. Длина "
           "содержимого "
           "тегов \u041C\u0415\u0422\u0410 \"description\" не должна превышать 200 символов";
    QTest::newRow("keywords") << "N137"
                              << "Список терминов и ключевых слов  это то, что является самым главным при "
                                 "индексировании Вашего сайта поисковой машиной! Длина содержимого тегов "
                                 "\u041C\u0415\u0422\u0410 \"keywords\" не должна превышать 1000 символов";
    QTest::newRow("author")
        << "N138"
        << "Используется для указания имени автора. Поисковые системы могут найти нужный сайт "
           "по имени автора (или найти самого автора).";
    QTest::newRow("refresh")
        << "N139"
        << "Используется для того, чтобы браузер автоматически переключался на новый адрес через x секунд";
}

void TestInsertDialogsMeta::helpTexts() {
    QFETCH(QString, item);
    QFETCH(QString, help);
    // The help button has the same name, SpeedButton7, in all five dialogs.
    checkHelp(f, item, "SpeedButton7", help);
}

// Enter presses OK, Escape cancels, Tab follows the fields.
void TestInsertDialogsMeta::keyboard() {
    struct Case {
        const char* item;
        QStringList order;
    };
    // The expected order lists the controls as Tab reaches them. In N139 the address field sits
    // between the two radio buttons.
    const Case cases[] = {
        {"Meta2", {"ComboBox1", "Edit1", "Edit2", "SpeedButton7", "Button1", "Button2"}},
        {"N136", {"Edit1", "SpeedButton7", "Button1", "Button2"}},
        {"N137", {"Edit1", "SpeedButton7", "Button1", "Button2"}},
        {"N138", {"Edit1", "SpeedButton7", "Button1", "Button2"}},
        {"N139", {"Edit1", "RadioButton1", "Edit2", "RadioButton2", "SpeedButton7", "Button1", "Button2"}},
    };
    for (const Case& c : cases) {
        f.prepare(QStringLiteral("¦"));
        QStringList order;
        scriptDialog(h, [&](QDialog& d) {
            // Read before Escape is sent, because that key closes the dialog. The copy outside the
            // script is what gets compared afterwards.
            order = tabOrder(d);
            // The key goes to the line edit, as it would for a user who is typing; QLineEdit does
            // not use Escape, so it passes up to the dialog.
            QTest::keyClick(child<QLineEdit>(d, "Edit1"), Qt::Key_Escape);
        });
        QVERIFY(h->trigger(QString::fromLatin1(c.item)));
        QCOMPARE(order.join(" "), c.order.join(" "));
        // The bare caret shows that cancelling inserted nothing.
        QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("¦"));
    }

    f.prepare(QStringLiteral("¦"));
    // No button is clicked here, so the tag expected below can only come from Return being taken
    // as OK.
    scriptDialog(h, [&](QDialog& d) { QTest::keyClick(child<QLineEdit>(d, "Edit1"), Qt::Key_Return); });
    QVERIFY(h->trigger(QStringLiteral("N138")));
    QCOMPARE(InsertMarks::render(h->editor()), QStringLiteral("‹<meta name=\"author\" content=\"\">›¦"));
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in this source file, not in a header.
QTEST_MAIN(TestInsertDialogsMeta)
#include "tst_insert_dialogs_meta.moc"
