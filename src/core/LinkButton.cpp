/*
 * Draws a push button as link text in a colour chosen from its enabled and hover state; the mouse
 * events only set a flag and ask for a repaint, and clicks stay with the base class.
 */
#include "core/LinkButton.h"

#include <QEnterEvent>
#include <QPainter>

LinkButton::LinkButton(const QString& name, const QString& text, bool bold, QWidget* parent)
    : QPushButton(text, parent) {
    setObjectName(name);
    setFlat(true);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    QFont f = font();
    f.setUnderline(true);
    f.setBold(bold);
    setFont(f);
    setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
}

// One of the two extra pixels in width is the left margin that paintEvent() keeps.
QSize LinkButton::sizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(text()) + 2, fm.height() + 2};
}

void LinkButton::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setFont(font());
    // Disabled is tested first, so a disabled link does not turn red under the mouse.
    p.setPen(!isEnabled() ? palette().color(QPalette::Disabled, QPalette::WindowText)
             : m_hot      ? QColor(Qt::red)
                          : QColor(Qt::blue));
    p.drawText(rect().adjusted(1, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, text());
}

void LinkButton::enterEvent(QEnterEvent* e) {
    m_hot = true;
    update();
    QPushButton::enterEvent(e);
}

void LinkButton::leaveEvent(QEvent* e) {
    m_hot = false;
    update();
    QPushButton::leaveEvent(e);
}
