/*
 * Scrolls a list of text lines upwards in an endless loop. The timer drives step(), which moves
 * the pixel offset and asks for a repaint, and paintEvent() places each line from that offset.
 */
#include "app/CreditsPanel.h"

#include <QPainter>
#include <QTimer>

CreditsPanel::CreditsPanel(const QStringList& lines, QWidget* parent)
    : QFrame(parent), m_lines(lines), m_timer(new QTimer(this)) {
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    m_timer->setInterval(kStepMs);
    connect(m_timer, &QTimer::timeout, this, &CreditsPanel::step);
}

void CreditsPanel::setActive(bool on) {
    if (on)
        m_timer->start();
    else
        m_timer->stop();
}

bool CreditsPanel::isActive() const {
    return m_timer->isActive();
}

// At least 1, because step() takes a remainder by it and an empty list would give 0.
int CreditsPanel::roundHeight() const {
    return qMax(1, int(m_lines.size()) * fontMetrics().height());
}

void CreditsPanel::step() {
    m_offset = (m_offset + 1) % roundHeight();
    update();
}

void CreditsPanel::paintEvent(QPaintEvent* e) {
    QFrame::paintEvent(e);
    QPainter p(this);
    const QRect inside = contentsRect();
    p.setClipRect(inside);
    const int lh = fontMetrics().height();
    const int round = roundHeight();
    // The text and the start of its next round below it: the loop has no seam.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 0; i < m_lines.size(); ++i) {
            const int y = inside.top() + pass * round + i * lh - m_offset;
            if (y + lh < inside.top() || y > inside.bottom()) continue;
            p.drawText(QRect(inside.left(), y, inside.width(), lh), Qt::AlignHCenter | Qt::AlignVCenter,
                       m_lines.at(i));
        }
}
