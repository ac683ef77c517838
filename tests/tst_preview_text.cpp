// The text view "Текст" and the links window.
#include "core/CommandRegistry.h"
#include "core/EditorSurface.h"
#include "core/Workbench.h"
#include "platform/Codec.h"
#include "preview/LinkExtractor.h"
#include "support/AppHarness.h"

#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QtTest>

namespace {

// The preview's page text, as the preview browser would answer it.
struct FakePreview {
    QObject owner;
    // Read when the hook is called, so a test can assign new text after install() and run the
    // command again.
    QString text;
    QStringList shown;
    // The lambdas hold this, so the fake must outlive any hook call made during the test.
    void install(Workbench& wb) {
        wb.hooks().previewPageText.set(&owner, [this] { return text; });
        wb.hooks().previewShowFile.set(&owner, [this](const QString& path) { shown << path; });
    }
};

// Gives the rows as displayed, with their "1. " numbering. A missing list yields an empty result,
// just as an empty list does.
QStringList listed(AppHarness& h) {
    QStringList out;
    auto* list = h.find<QListWidget>(QStringLiteral("LinksListBox"));
    for (int i = 0; list && i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

// Rows count from 0 while the displayed numbers count from 1: row 1 is the link labelled "2. ".
// The list must already exist.
void selectLink(AppHarness& h, int row) {
    auto* list = h.find<QListWidget>(QStringLiteral("LinksListBox"));
    list->setCurrentRow(row);
}

} // namespace

// The first two tests call LinkExtractor directly, without an application. The rest start a
// harness, usually with a FakePreview feeding the text view, and check the memo, the link list and
// what the link commands do with the selected row.
class TestPreviewText : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void linkOfALine_data();
    void linkOfALine();
    void linksOfAText();
    void textFromThePreviewRebuildsTheLinks();
    void showingTheTabWritesThePageAndShowsItsText();
    void linkCommandsOnAnEmptyList_data();
    void linkCommandsOnAnEmptyList();
    void linkCommandsUseTheSelectedLink();
    void goToLinkOpensOnlyWebAddresses();
    void saveCopySelectFindAndBack();
};

void TestPreviewText::linkOfALine_data() {
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("link"); // "-": none
    QTest::newRow("parenthesis and full stop") << "(see http://a.ru/x). Next"
                                               << "http://a.ru/x";
    // Just the first link of a line is taken, and a comma is not a stop character, so it stays
    // attached.
    QTest::newRow("two links, comma kept") << "http://a.ru, http://b.ru"
                                           << "http://a.ru,";
    QTest::newRow("followed by ?>") << "<?php $u = 'http://a.ru/p?>"
                                    << "http://a.ru/p";
    QTest::newRow("all ten stop characters") << "http://a.ru.;!\")]}?'>"
                                             << "http://a.ru";
    // Stripping works from the end and halts at the first other character: the final ")" goes,
    // while the quotes and "(" further in remain.
    QTest::newRow("stop characters inside stay") << "http://a.ru/?q='x'&y=(1) z"
                                                 << "http://a.ru/?q='x'&y=(1";
    QTest::newRow("tab does not stop") << "x http://a.ru/\tb c"
                                       << "http://a.ru/\tb";
    QTest::newRow("alone") << "http://"
                           << "http://";
    QTest::newRow("first http after https") << "https://s.ru and http://a.ru!"
                                            << "http://a.ru";
    QTest::newRow("secure only") << "https://s.ru"
                                 << "-";
    QTest::newRow("capitals") << "HTTP://CAPS.RU"
                              << "-";
    QTest::newRow("no address") << "Привет, мир"
                                << "-";
    QTest::newRow("empty") << ""
                           << "-";
}

void TestPreviewText::linkOfALine() {
    QFETCH(QString, line);
    QFETCH(QString, link);
    const QString got = LinkExtractor::linkOf(line);
    // No link is reported as a null string, which this test tells apart from a merely empty one.
    if (link == QLatin1String("-"))
        QVERIFY2(got.isNull(), qPrintable(got));
    else
        QCOMPARE(got, link);
}

void TestPreviewText::linksOfAText() {
    const QString text = QStringLiteral("a http://a.ru\r\nnone\nhttp://a.ru http://b.ru\rhttp://c.ru.\r\n");
    QCOMPARE(LinkExtractor::extract(text), (QStringList{"http://a.ru", "http://a.ru", "http://c.ru"}));
}

void TestPreviewText::textFromThePreviewRebuildsTheLinks() {
    AppHarness h;
    h.start();
    FakePreview preview;
    preview.text = QStringLiteral("Заголовок\nСайт: http://example.ru/a.html.\n\nЕщё http://b.ru)\n");
    preview.install(h.wb());
    QVERIFY(h.run(QStringLiteral("TextViewFromPreview")));
    QCOMPARE(h.find<QPlainTextEdit>(QStringLiteral("MemoText"))->toPlainText(), preview.text);
    QCOMPARE(listed(h), (QStringList{"1. http://example.ru/a.html", "2. http://b.ru"}));

    // Without links the list is emptied.
    preview.text = QStringLiteral("nothing");
    QVERIFY(h.run(QStringLiteral("TextViewFromPreview")));
    QVERIFY(listed(h).isEmpty());
}

void TestPreviewText::showingTheTabWritesThePageAndShowsItsText() {
    AppHarness h;
    h.start();
    h.setText(QStringLiteral("<html><body><p>Привет, http://a.ru</p><p>второй</p></body></html>"));
    auto* pages = h.find<QTabWidget>(QStringLiteral("PageControl1"));
    auto* memo = h.find<QPlainTextEdit>(QStringLiteral("MemoText"));
    // No preview browser: the markup's own text.
    pages->setCurrentIndex(2);
    // Selecting the tab writes the editor's text to disk in Windows-1251, so it is decoded before
    // comparing.
    QCOMPARE(Codec::decode1251(h.readFile(QStringLiteral("Temp/PageText.html"))), h.text());
    // The tags are dropped and each paragraph becomes a line of its own.
    QCOMPARE(memo->toPlainText(), QStringLiteral("Привет, http://a.ru\nвторой"));
    QCOMPARE(h.history().filter(QStringLiteral("Текст")), QStringList());
    // QTabWidget signals only a change of index, so the tab has to be left before selecting it
    // again can have an effect.
    pages->setCurrentIndex(0);

    // With the preview: it is sent to the written page, and its text is shown.
    FakePreview preview;
    preview.text = QStringLiteral("the page shown so far");
    preview.install(h.wb());
    pages->setCurrentIndex(2);
    QCOMPARE(preview.shown, QStringList{h.path(QStringLiteral("Temp/PageText.html"))});
    // With a preview present, the memo takes the hook's answer as it is at that moment, not text
    // extracted from the markup.
    QCOMPARE(memo->toPlainText(), preview.text);
    QVERIFY(listed(h).isEmpty()); // the link list is not rebuilt here
}

void TestPreviewText::linkCommandsOnAnEmptyList_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("text");
    QTest::newRow("N95") << "N95"
                         << "Переход по отсутствуещей ссылке не возможен";
    QTest::newRow("N128") << "N128"
                          << "Нет ссылок для добавления в текст";
    QTest::newRow("N129") << "N129"
                          << "Нет ссылок для поиска!";
}

// Each command must refuse with its own message, shown in the dialog and in the error list, and
// leave both the document and the shell alone.
void TestPreviewText::linkCommandsOnAnEmptyList() {
    QFETCH(QString, item);
    QFETCH(QString, text);
    AppHarness h;
    h.start();
    const QString before = h.text();
    QVERIFY(h.trigger(item));
    const auto asked = h.dialogs().asked(QStringLiteral("message"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].text, text);
    // The informational title goes together with the error icon; both are part of the expected
    // dialog.
    QCOMPARE(asked[0].title, QStringLiteral("Информация"));
    QCOMPARE(asked[0].icon, Dialogs::Icon::Error);
    QCOMPARE(h.errors(), QStringList{text});
    QVERIFY(h.widget(QStringLiteral("Panelerror"))->isVisibleTo(h.widget(QStringLiteral("Form1"))));
    QCOMPARE(h.text(), before);
    QVERIFY(h.shell().calls().isEmpty());
}

void TestPreviewText::linkCommandsUseTheSelectedLink() {
    AppHarness h;
    h.start();
    FakePreview preview;
    preview.text = QStringLiteral("http://one.ru/\nи http://two.ru/p?x=1;");
    preview.install(h.wb());
    QVERIFY(h.run(QStringLiteral("TextViewFromPreview")));
    h.setText(QStringLiteral("<a href=\"http://two.ru/p?x=1\">x</a>\r\n"));
    // Start of the empty line after the CRLF, which makes it visible where an insertion lands.
    h.editor().setCaret(1, 0);
    const int before = h.history().size();

    // None selected: nothing happens.
    QVERIFY(h.trigger(QStringLiteral("N128")));
    QVERIFY(h.dialogs().messages().isEmpty());

    selectLink(h, 1);
    QVERIFY(h.trigger(QStringLiteral("N129")));
    // The match lies before the caret, so the search must also cover the text above it.
    QCOMPARE(h.editor().selectedText(), QStringLiteral("http://two.ru/p?x=1"));
    QVERIFY(h.trigger(QStringLiteral("N128")));
    // The find left this link selected and the insertion replaces the selection with the same
    // text, so nothing changes. Inserting without replacing would have doubled the address.
    QCOMPARE(h.text(), QStringLiteral("<a href=\"http://two.ru/p?x=1\">x</a>\r\n"));
    // Drops the selection; otherwise the next insertion would overwrite the address inside the
    // href.
    h.editor().setCaret(1, 0);
    selectLink(h, 0);
    QVERIFY(h.trigger(QStringLiteral("N128")));
    QCOMPARE(h.text(), QStringLiteral("<a href=\"http://two.ru/p?x=1\">x</a>\r\nhttp://one.ru/"));
    QVERIFY(h.trigger(QStringLiteral("N95")));
    QCOMPARE(h.shell().calls().size(), 1);
    QCOMPARE(h.shell().calls()[0].kind, QStringLiteral("browser"));
    QCOMPARE(h.shell().calls()[0].program, QStringLiteral("http://one.ru/"));
    // None of the link commands adds a history entry.
    QCOMPARE(h.history().size(), before);

    // A link the text does not hold: the not-found message of the links window.
    preview.text = QStringLiteral("http://three.ru");
    QVERIFY(h.run(QStringLiteral("TextViewFromPreview")));
    selectLink(h, 0);
    QVERIFY(h.trigger(QStringLiteral("N129")));
    // One message in total, which also confirms that the earlier commands ran without any.
    QCOMPARE(h.dialogs().messages().size(), 1);
    QVERIFY(h.dialogs().messages()[0].contains(QStringLiteral("http://three.ru")));
}

void TestPreviewText::goToLinkOpensOnlyWebAddresses() {
    AppHarness h;
    h.start();
    FakePreview preview;
    // An address that is not one: spaces are cut off, but control text may remain.
    preview.text = QStringLiteral("http://a b\nhttp://[bad");
    preview.install(h.wb());
    QVERIFY(h.run(QStringLiteral("TextViewFromPreview")));
    selectLink(h, 1);
    QVERIFY(h.trigger(QStringLiteral("N95")));
    QVERIFY(h.shell().calls().isEmpty());
    QCOMPARE(h.dialogs().messages().size(), 1);
}

void TestPreviewText::saveCopySelectFindAndBack() {
    AppHarness h;
    h.start();
    FakePreview preview;
    preview.text = QStringLiteral("Первая строка\nвторая строка");
    preview.install(h.wb());
    QVERIFY(h.run(QStringLiteral("TextViewFromPreview")));
    auto* pages = h.find<QTabWidget>(QStringLiteral("PageControl1"));
    auto* memo = h.find<QPlainTextEdit>(QStringLiteral("MemoText"));
    pages->setCurrentIndex(2);

    const QString file = h.path(QStringLiteral("text.txt"));
    // Dialog answers are supplied before the trigger, since the command asks for them while it
    // runs.
    h.dialogs().answerSaveFile(file);
    QVERIFY(h.trigger(QStringLiteral("N194")));
    const auto asked = h.dialogs().asked(QStringLiteral("saveFile"));
    QCOMPARE(asked.size(), 1);
    QCOMPARE(asked[0].file.defaultSuffix, QStringLiteral("txt"));
    QCOMPARE(asked[0].file.filter, QStringLiteral("Текстовый документ (*.txt)"));
    // Saved as Windows-1251 with the memo's \n turned into CRLF, and no line break added at the
    // end.
    QCOMPARE(h.readFile(QStringLiteral("text.txt")),
             QByteArray("\xCF\xE5\xF0\xE2\xE0\xFF \xF1\xF2\xF0\xEE\xEA\xE0\r\n\xE2\xF2\xEE\xF0\xE0\xFF "
                        "\xF1\xF2\xF0\xEE\xEA\xE0"));
    QVERIFY(h.history().filter(QStringLiteral("текст")).isEmpty());

    QVERIFY(h.trigger(QStringLiteral("N199")));
    // Only the lengths are compared, because QTextCursor::selectedText() returns U+2029 in place
    // of each line break.
    QCOMPARE(memo->textCursor().selectedText().size(), preview.text.size());
    h.dialogs().answerInput(QStringLiteral("вторая"));
    QVERIFY(h.trigger(QStringLiteral("N204")));
    QCOMPARE(memo->textCursor().selectedText(), QStringLiteral("вторая"));
    QVERIFY(h.trigger(QStringLiteral("copy2")));
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("вторая"));
    QVERIFY(h.trigger(QStringLiteral("N198")));
    // The whole text is copied although just "вторая" is selected, which is what separates this
    // command from copy2.
    QCOMPARE(QApplication::clipboard()->text(), preview.text);
    h.dialogs().answerInput(QStringLiteral("нет такого"));
    QVERIFY(h.trigger(QStringLiteral("N204")));
    // The list holds this message alone, so the successful search before it reported nothing.
    QCOMPARE(h.dialogs().messages(), QStringList{QStringLiteral("Текст нет такого не найден")});

    QVERIFY(h.trigger(QStringLiteral("N203")));
    QCOMPARE(pages->currentIndex(), 0);
}

QTEST_MAIN(TestPreviewText)
#include "tst_preview_text.moc"
