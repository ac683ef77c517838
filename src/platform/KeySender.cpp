/*
 * Turns a key code into three key events and posts them to a widget's event queue, so they are
 * handled after tap returns.
 */
#include "platform/KeySender.h"

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

namespace KeySender {

namespace {

// Text a plain (unshifted) press of the key would type.
QString keyText(int key) {
    // Letters come first because they also lie in the printable range below, which would give
    // capitals: Key_C becomes "c" here.
    if (key >= Qt::Key_A && key <= Qt::Key_Z) return QString(QChar(key - Qt::Key_A + 'a'));
    if (key >= Qt::Key_Space && key <= Qt::Key_AsciiTilde) return QString(QChar(key));
    if (key == Qt::Key_Return || key == Qt::Key_Enter) return QStringLiteral("\r");
    if (key == Qt::Key_Tab) return QStringLiteral("\t");
    return {};
}

} // namespace

void tap(int qtKey, QWidget* target) {
    QWidget* w = target ? target : QApplication::focusWidget();
    if (!w) return;
    const QString text = keyText(qtKey);
    // The queue owns posted events and deletes them after delivery.
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, qtKey, Qt::NoModifier, text));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyPress, qtKey, Qt::NoModifier, text));
    QCoreApplication::postEvent(w, new QKeyEvent(QEvent::KeyRelease, qtKey, Qt::NoModifier, text));
}

} // namespace KeySender
