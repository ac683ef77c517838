// Shared by the insert-dialog tests: drive a dialog as a user would, by the names of its controls.
#pragma once
#include "tst_insert_fixture.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTimer>
#include <functional>
#include <memory>

namespace DialogDrive {

template <class T> T* child(QDialog& d, const char* name) {
    T* w = d.findChild<T*>(QString::fromLatin1(name));
    if (!w)
        QTest::qFail(
            qPrintable(QStringLiteral("%1 has no %2").arg(d.objectName(), QString::fromLatin1(name))),
            __FILE__, __LINE__);
    return w;
}

inline void click(QDialog& d, const char* name) {
    auto* b = child<QAbstractButton>(d, name);
    if (!b) return;
    if (!b->isEnabled() || !b->isVisible())
        QTest::qFail(qPrintable(QStringLiteral("%1 cannot be clicked").arg(QString::fromLatin1(name))),
                     __FILE__, __LINE__);
    else
        b->click();
}

// Key presses for each character; letters beyond ASCII come as text-only keys, as from a layout
// that has them.
inline void keyText(QWidget* w, const QString& text) {
    for (QChar c : text) {
        if (c.unicode() < 128 && c.isPrint()) {
            QTest::keyClick(w, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QApplication::sendEvent(w, &release);
    }
}

inline void typeInto(QWidget* w, const QString& text) {
    // Select everything and type over it; an empty text deletes what was there.
    w->setFocus();
    QTest::keyClick(w, Qt::Key_A, Qt::ControlModifier);
    if (text.isEmpty())
        QTest::keyClick(w, Qt::Key_Backspace);
    else
        keyText(w, text);
}

// Types into a line edit, an editable combo box or a multi-line field; lines of a multi-line
// text are separated by Enter.
inline void type(QDialog& d, const char* name, const QString& text) {
    QWidget* w = child<QWidget>(d, name);
    if (!w) return;
    if (auto* box = qobject_cast<QComboBox*>(w)) w = box->lineEdit();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) {
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        typeInto(memo, lines.first());
        for (int i = 1; i < lines.size(); ++i) {
            QTest::keyClick(memo, Qt::Key_Return);
            keyText(memo, lines.at(i));
        }
        return;
    }
    if (w) typeInto(w, text);
}

// Picks an item of a combo box's list.
inline void choose(QDialog& d, const char* name, const QString& item) {
    auto* box = child<QComboBox>(d, name);
    if (!box) return;
    const int i = box->findText(item);
    if (i < 0) QTest::qFail(qPrintable(QStringLiteral("no item ") + item), __FILE__, __LINE__);
    box->setCurrentIndex(i);
    emit box->activated(i);
}

inline QString text(QDialog& d, const char* name) {
    QWidget* w = child<QWidget>(d, name);
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* box = qobject_cast<QComboBox*>(w)) return box->currentText();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText();
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    return {};
}

// The names of the controls Tab visits, in order, starting from the first.
inline QStringList tabOrder(QDialog& d) {
    QStringList out;
    QWidget* first = d.nextInFocusChain();
    QWidget* w = first;
    do {
        if (w->isVisibleTo(&d) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
            !w->objectName().isEmpty() && !w->focusProxy() &&
            !w->objectName().startsWith(QLatin1String("qt_")))
            out << w->objectName();
        w = w->nextInFocusChain();
    } while (w && w != first && w != &d);
    return out;
}

inline int runningTimers(QDialog& d) {
    int n = 0;
    for (QTimer* t : d.findChildren<QTimer*>())
        if (t->isActive()) ++n;
    return n;
}

} // namespace DialogDrive

namespace InsertTest {

// The dialog an item opened: its name and caption, and whether a timer ran while it was open.
struct Opened {
    QString name, caption;
    int timers = 0;
    int count = 0;
};

// Scripts the next modal dialog: it is shown, `drive` acts on it as a user would, and whatever
// closed it (OK, Отмена, nothing) is its result. Call after InsertFixture::prepare.
inline std::shared_ptr<Opened> scriptDialog(AppHarness* h, std::function<void(QDialog&)> drive = {}) {
    auto opened = std::make_shared<Opened>();
    h->dialogs().answerExec([opened, drive](QDialog* d) {
        ++opened->count;
        opened->name = d->objectName();
        opened->caption = d->windowTitle();
        d->show();
        opened->timers = DialogDrive::runningTimers(*d);
        if (drive) drive(*d);
        if (d->isVisible()) d->reject();
        return d->result();
    });
    return opened;
}

// Enabled from the start, the item opens its dialog once, with no timer running, and inserts
// nothing when it is closed; a dialog made anew is gone afterwards, a kept one stays.
inline void checkOpens(InsertFixture& f, const QString& item, const QString& form, const QString& caption,
                       bool kept = false) {
    f.prepare(QStringLiteral("‹x›¦"));
    const auto opened = scriptDialog(f.h);
    QVERIFY2(f.h->trigger(item), qPrintable(item + QStringLiteral(" is disabled")));
    QCOMPARE(opened->count, 1);
    QCOMPARE(opened->name, form);
    QCOMPARE(opened->caption, caption);
    QCOMPARE(opened->timers, 0);
    QCOMPARE(bool(f.h->findObject(form)), kept);
    QCOMPARE(InsertMarks::render(f.h->editor()), QStringLiteral("‹x›¦"));
}

// The help button (hint "Справка") shows its text in a plain message box and leaves the dialog
// open.
inline void checkHelp(InsertFixture& f, const QString& item, const char* button, const QString& help) {
    f.prepare(QStringLiteral("‹x›¦"));
    bool stayed = false;
    scriptDialog(f.h, [&](QDialog& d) {
        QCOMPARE(DialogDrive::child<QWidget>(d, button)->toolTip(), QStringLiteral("Справка"));
        DialogDrive::click(d, button);
        stayed = d.isVisible();
    });
    QVERIFY(f.h->trigger(item));
    QVERIFY(stayed);
    const auto shown = f.h->dialogs().asked(QStringLiteral("message"));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().text, help);
    QCOMPARE(shown.first().icon, Dialogs::Icon::None);
    QCOMPARE(InsertMarks::render(f.h->editor()), QStringLiteral("‹x›¦"));
}

} // namespace InsertTest
