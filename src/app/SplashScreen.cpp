#include "app/SplashScreen.h"
#include "app/StartupTrace.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
#include <QPalette>
#include <QProgressBar>
#include <QScreen>

SplashScreen::SplashScreen(bool visible)
    : QWidget(nullptr, Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::SplashScreen),
      m_visible(visible) {
    setObjectName(QStringLiteral("SPlashFrm"));
    setWindowTitle(QStringLiteral("Загрузка"));
    setFixedSize(320, 230);
    m_label = new QLabel(QStringLiteral("Инициализация"), this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setGeometry(34, 183, 257, 15);
    m_label->setAlignment(Qt::AlignCenter);
    QFont f(QStringLiteral("Century Gothic"));
    f.setPixelSize(13);
    // Its substitutes come with the program's other fonts (WindowsFonts).
    // The splash texts are known and Cyrillic: one font answers them, and the fallback list a
    // merging font builds (a sort of every installed font) is not needed.
    f.setStyleStrategy(QFont::NoFontMerging);
    m_label->setFont(f);
    // White over the picture; a palette, since a style sheet makes every new text cost a polish.
    QPalette white = m_label->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    m_label->setPalette(white);
    m_bar = new QProgressBar(this);
    m_bar->setObjectName(QStringLiteral("PDJXPProgressBar1"));
    m_bar->setGeometry(72, 203, 185, 18);
    m_bar->setRange(0, 100);
    m_bar->setValue(0);
    m_bar->setTextVisible(true);
    if (QScreen* s = QGuiApplication::primaryScreen()) move(s->geometry().center() - rect().center());
    if (m_visible) {
        show();
        repaint();
        m_shown.start();
    }
}

void SplashScreen::paintEvent(QPaintEvent*) {
    // Drawn once: each step repaints only the text and the bar over it.
    if (m_picture.isNull()) m_picture = picture(size(), devicePixelRatioF());
    QPainter(this).drawPixmap(0, 0, m_picture);
}

QPixmap SplashScreen::picture(QSize size, qreal ratio) {
    // A quiet gradient with the product name.
    QPixmap pm(size * ratio);
    pm.setDevicePixelRatio(ratio);
    QPainter p(&pm);
    const QRect r(QPoint(0, 0), size);
    QLinearGradient g(0, 0, 0, size.height());
    g.setColorAt(0, QColor(28, 76, 140));
    g.setColorAt(1, QColor(10, 30, 60));
    p.fillRect(r, g);
    p.setPen(QColor(255, 255, 255));
    QFont title = QGuiApplication::font();
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 50, size.width(), 60), Qt::AlignCenter, QStringLiteral("Pagelor"));
    QFont sub = QGuiApplication::font();
    sub.setPixelSize(12);
    p.setFont(sub);
    p.setPen(QColor(190, 210, 240));
    p.drawText(QRect(0, 110, size.width(), 20), Qt::AlignCenter, QStringLiteral("редактор веб-страниц"));
    p.setPen(QColor(90, 140, 200));
    p.drawRect(r.adjusted(0, 0, -1, -1));
    return pm;
}

void SplashScreen::step(int bar, const QString& text) {
    StartupTrace::mark(text);
    m_value = bar;
    m_text = text;
    showChanges();
}

void SplashScreen::setText(const QString& text) {
    m_text = text;
    showChanges();
}

void SplashScreen::showChanges() {
    // Each repaint waits for the display server; a screen shows no more than one frame in
    // 16 ms, so steps closer together than that are shown with the next one (the last at once).
    if (m_visible && m_shown.isValid() && m_shown.elapsed() < kFrameMs && m_value < m_bar->maximum()) return;
    // The bar would repaint itself on a new value; it is repainted once, below.
    m_bar->setUpdatesEnabled(false);
    m_label->setText(m_text);
    m_bar->setValue(m_value);
    m_bar->setUpdatesEnabled(true);
    if (!m_visible) return;
    m_label->repaint();
    m_bar->repaint();
    m_shown.start();
}

int SplashScreen::bar() const {
    return m_value;
}
QString SplashScreen::text() const {
    return m_text;
}
