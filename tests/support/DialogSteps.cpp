/*
 * Drives a dialog from text steps and gathers what did not match. play() treats the two "#" steps
 * as checks on the dialog itself; it splits any other step into a control name, an operator and an
 * argument, then hands the control it finds to one helper. The helpers that act return an empty
 * string on success and a short reason otherwise, and play() puts the step in front of that
 * reason. Steps run in order on the same live dialog, so each one sees what the earlier ones
 * changed.
 */
#include "support/DialogSteps.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>

namespace DialogSteps {

namespace {

// A picture wins over a label's text: a 32 by 16 pixmap reads "32x16". A control of no known kind
// gives a marker text, so "==" reports a mismatch instead of comparing with an empty string.
QString actual(QWidget* w) {
    if (auto* e = qobject_cast<QLineEdit*>(w)) return e->text();
    if (auto* c = qobject_cast<QComboBox*>(w)) return c->currentText();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->isChecked() ? QStringLiteral("1") : QStringLiteral("0");
    if (auto* l = qobject_cast<QLabel*>(w)) {
        const QPixmap p = l->pixmap();
        return p.isNull() ? l->text() : QStringLiteral("%1x%2").arg(p.width()).arg(p.height());
    }
    return QStringLiteral("<no value>");
}

// Goes through key events rather than setText(), so the edit reacts as it does to a user. The
// first key replaces the selection; an empty text has no first key, hence the Delete.
void typeInto(QLineEdit* e, const QString& text) {
    e->setFocus();
    e->selectAll();
    if (text.isEmpty()) QTest::keyClick(e, Qt::Key_Delete);
    // Qt Test spells out ASCII keys only; any other letter arrives as a key with its text.
    for (const QChar c : text) {
        if (c.unicode() >= 0x20 && c.unicode() < 0x7f)
            QTest::keyClick(e, char(c.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, e, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

QString type(QWidget* w, const QString& text) {
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        // Clicks only on a difference, since a click toggles: ":=1" on a checked box must leave it
        // checked.
        if (b->isChecked() != (text == QLatin1String("1"))) b->click();
        return {};
    }
    // A combo box that is not editable has no line edit and falls through to "takes no typing".
    if (auto* c = qobject_cast<QComboBox*>(w); c && c->lineEdit()) {
        typeInto(c->lineEdit(), text);
        return {};
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) {
        if (!e->isEnabled()) return QStringLiteral("is disabled");
        typeInto(e, text);
        return {};
    }
    return QStringLiteral("takes no typing");
}

QString press(QWidget* w, const QString& key) {
    static const QHash<QString, Qt::Key> keys{{QStringLiteral("Return"), Qt::Key_Return},
                                              {QStringLiteral("Enter"), Qt::Key_Enter},
                                              {QStringLiteral("Escape"), Qt::Key_Escape},
                                              {QStringLiteral("Tab"), Qt::Key_Tab}};
    // Tested before the focus moves, so a misspelt key leaves the dialog as it was.
    if (!keys.contains(key)) return QStringLiteral("unknown key");
    w->setFocus();
    QTest::keyClick(w, keys.value(key));
    return {};
}

QString click(QWidget* w) {
    if (!w->isEnabled()) return QStringLiteral("is disabled");
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->click();
    else
        QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
    return {};
}

} // namespace

QStringList play(QDialog* dialog, const QStringList& steps) {
    QStringList failures;
    for (const QString& step : steps) {
        QString problem;
        if (step == QLatin1String("#open") || step == QLatin1String("#closed")) {
            const bool open = step == QLatin1String("#open");
            if (dialog->isVisible() != open)
                problem = dialog->isVisible() ? QStringLiteral("open") : QStringLiteral("closed");
        } else {
            static const QStringList ops{QStringLiteral(":="), QStringLiteral("=="), QStringLiteral("?"),
                                         QStringLiteral("!")};
            // The operator that starts first in the step wins, so an argument may hold operators
            // too: in "Edit:=a==b" the ":=" at 4 beats the "==" at 7, and "a==b" is typed. With no
            // operator found the step is a click.
            qsizetype at = -1;
            QString op;
            for (const QString& o : ops) {
                const qsizetype i = step.indexOf(o);
                if (i > 0 && (at < 0 || i < at)) {
                    at = i;
                    op = o;
                }
            }
            const QString name = at < 0 ? step : step.left(at);
            const QString arg = at < 0 ? QString() : step.mid(at + op.size());
            QWidget* w = dialog->findChild<QWidget*>(name);
            if (!w)
                problem = QStringLiteral("not found");
            else if (op == QLatin1String(":="))
                problem = type(w, arg);
            else if (op == QLatin1String("=="))
                problem = actual(w) == arg ? QString() : QStringLiteral("holds \"%1\"").arg(actual(w));
            else if (op == QLatin1String("?"))
                problem = w->isEnabled() == (arg == QLatin1String("on"))
                              ? QString()
                              : (w->isEnabled() ? QStringLiteral("enabled") : QStringLiteral("disabled"));
            else if (op == QLatin1String("!"))
                problem = press(w, arg);
            else
                problem = click(w);
        }
        // A failed step does not stop the run; the later steps are still played and reported.
        if (!problem.isEmpty()) failures.append(step + QStringLiteral(": ") + problem);
    }
    return failures;
}

} // namespace DialogSteps
