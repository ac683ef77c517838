/*
 * Replaces the tool tips of the program's widgets with one balloon window. While active, a filter
 * on the application catches their tool tip events and hands the text to showHint, which builds
 * the balloon at the first text and reuses it afterwards. A timer, the close button, user input or
 * switching off hides the balloon but keeps it for the next text.
 */
#include "core/BalloonHint.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLabel>
#include <QScreen>
#include <QStyle>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QVBoxLayout>
#include <QWidget>

BalloonHint::BalloonHint(QObject* parent) : QObject(parent), m_header(QStringLiteral("Подсказка Pagelor")) {
    setObjectName(QStringLiteral("BalloonHint1"));
    // Made here and not in build(), since hideHint stops the timer without a check and may run
    // before a balloon exists.
    m_hide = new QTimer(this);
    m_hide->setSingleShot(true);
    m_hide->setInterval(8000);
    connect(m_hide, &QTimer::timeout, this, &BalloonHint::hideHint);
}

BalloonHint::~BalloonHint() {
    setActive(false);
    delete m_balloon;
}

void BalloonHint::setActive(bool on) {
    if (on == m_active) return;
    m_active = on;
    // Without an application object there is no filter to add or remove, so only the flag changes.
    if (!qApp) return;
    if (on)
        qApp->installEventFilter(this);
    else {
        qApp->removeEventFilter(this);
        hideHint();
    }
}

void BalloonHint::build() {
    // No parent: the balloon is its own top-level window and outlives no one (deleted above).
    m_balloon = new QFrame(nullptr, Qt::ToolTip | Qt::FramelessWindowHint);
    m_balloon->setObjectName(QStringLiteral("BalloonHint1Window"));
    // The frame rule goes by object name because QLabel is itself a QFrame: a plain QFrame rule
    // would draw the border around the labels too.
    m_balloon->setStyleSheet(QStringLiteral(
        "QFrame#BalloonHint1Window { background: #FFFFE1; border: 1px solid #767676; border-radius: 6px; }"
        " QLabel { background: transparent; color: black; }"));
    auto* v = new QVBoxLayout(m_balloon);
    v->setContentsMargins(8, 6, 6, 8);
    v->setSpacing(4);
    auto* top = new QHBoxLayout;
    auto* icon = new QLabel(m_balloon);
    icon->setPixmap(m_balloon->style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    top->addWidget(icon);
    auto* header = new QLabel(m_header, m_balloon);
    header->setObjectName(QStringLiteral("BalloonHint1Header"));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    top->addWidget(header, 1);
    auto* close = new QToolButton(m_balloon);
    close->setAutoRaise(true);
    close->setText(QStringLiteral("×"));
    connect(close, &QToolButton::clicked, this, &BalloonHint::hideHint);
    top->addWidget(close);
    v->addLayout(top);
    m_text = new QLabel(m_balloon);
    m_text->setObjectName(QStringLiteral("BalloonHint1Text"));
    m_text->setWordWrap(true);
    m_text->setMaximumWidth(320);
    v->addWidget(m_text);
}

QString BalloonHint::text() const {
    return m_text ? m_text->text() : QString();
}

void BalloonHint::showHint(const QString& text, const QPoint& globalPos) {
    if (text.isEmpty()) {
        hideHint();
        return;
    }
    if (!m_balloon) build();
    m_text->setText(text);
    // The size must follow the new text before the clamping below uses width and height.
    m_balloon->adjustSize();
    QPoint at = globalPos + QPoint(8, 16);
    if (QScreen* s = QGuiApplication::screenAt(globalPos)) {
        const QRect r = s->availableGeometry();
        // With a screen from 0 to 1919, a balloon 300 wide and the pointer at 1800, x is 1808 and
        // is pulled back to 1619. The qMax keeps the upper bound from falling below the lower one,
        // so a balloon wider than the screen starts at its left edge.
        at.setX(qBound(r.left(), at.x(), qMax(r.left(), r.right() - m_balloon->width())));
        at.setY(qBound(r.top(), at.y(), qMax(r.top(), r.bottom() - m_balloon->height())));
    }
    m_balloon->move(at);
    m_balloon->show();
    // Starting a running timer begins the interval again, so a new text gets its full eight
    // seconds.
    m_hide->start();
}

void BalloonHint::hideHint() {
    m_hide->stop();
    if (m_balloon) m_balloon->hide();
}

bool BalloonHint::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w || (m_balloon && w->window() == m_balloon)) break;
        auto* help = static_cast<QHelpEvent*>(event);
        QToolTip::hideText();
        showHint(w->toolTip(), help->globalPos());
        // Consumed, so the widget does not show Qt's own tip as well.
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        if (m_balloon && m_balloon->isVisible()) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (!w || w->window() != m_balloon) hideHint();
        }
        // Hiding does not consume the event: the key, click or wheel still goes on to its
        // receiver.
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
