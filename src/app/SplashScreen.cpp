#include "app/SplashScreen.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLinearGradient>
#include <QPainter>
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
    m_label->setFont(f);
    m_label->setStyleSheet(QStringLiteral("color: white; background: transparent;"));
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
    }
}

void SplashScreen::paintEvent(QPaintEvent*) {
    // The picture: a quiet gradient with the product name.
    QPainter p(this);
    QLinearGradient g(0, 0, 0, height());
    g.setColorAt(0, QColor(28, 76, 140));
    g.setColorAt(1, QColor(10, 30, 60));
    p.fillRect(rect(), g);
    p.setPen(QColor(255, 255, 255));
    QFont title(QStringLiteral("Sans Serif"));
    title.setPixelSize(40);
    title.setBold(true);
    p.setFont(title);
    p.drawText(QRect(0, 50, width(), 60), Qt::AlignCenter, QStringLiteral("Pagelor"));
    QFont sub;
    sub.setPixelSize(12);
    p.setFont(sub);
    p.setPen(QColor(190, 210, 240));
    p.drawText(QRect(0, 110, width(), 20), Qt::AlignCenter, QStringLiteral("редактор веб-страниц"));
    p.setPen(QColor(90, 140, 200));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SplashScreen::step(int bar, const QString& text) {
    m_label->setText(text);
    m_bar->setValue(bar);
    if (m_visible) repaint();
}

void SplashScreen::setText(const QString& text) {
    m_label->setText(text);
    if (m_visible) repaint();
}

int SplashScreen::bar() const {
    return m_bar->value();
}
QString SplashScreen::text() const {
    return m_label->text();
}
