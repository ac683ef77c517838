/*
 * Lays plugin buttons out in one row and widens the bar as they are added. addButton takes the
 * image count from glyphCount, and iconOf cuts the strip into that many equal parts for the icon
 * states.
 */
#include "settings/plugins/PluginBar.h"

#include <QIcon>
#include <QPixmap>
#include <QToolButton>

namespace {
constexpr int kMargin = 4;

// The glyph's images as the button's states: normal, disabled, pressed, checked.
QIcon iconOf(const QImage& glyph, int count) {
    // count must be at least 1, since it divides the width; images after the fourth are ignored.
    QIcon icon;
    const int side = glyph.width() / count;
    const QIcon::Mode modes[] = {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected};
    for (int i = 0; i < count && i < 4; ++i) {
        const QPixmap image = QPixmap::fromImage(glyph.copy(i * side, 0, side, glyph.height()));
        icon.addPixmap(image, modes[i], QIcon::Off);
        if (i == 3) icon.addPixmap(image, QIcon::Normal, QIcon::On);
    }
    return icon;
}
} // namespace

PluginBar::PluginBar(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("PluginBar"));
    setFixedSize(kMargin, kMargin * 2 + kButtonHeight);
}

int PluginBar::glyphCount(const QImage& glyph, int current) {
    if (glyph.isNull() || glyph.height() <= 0) return current;
    // Integer division: 48 x 16 gives 3, while 16 x 32 gives 0 and so falls back to current.
    const int n = glyph.width() / glyph.height();
    return n >= 1 ? n : current;
}

QToolButton* PluginBar::addButton(const QString& hint, const QImage& glyph) {
    auto* b = new QToolButton(this);
    b->setObjectName(QStringLiteral("PluginButton%1").arg(m_counter + 1));
    b->setAutoRaise(true);
    b->setToolTip(hint);
    b->setGeometry(kMargin + m_counter * kButtonWidth, kMargin, kButtonWidth, kButtonHeight);
    const int glyphs = glyphCount(glyph);
    b->setProperty("numGlyphs", glyphs);
    if (!glyph.isNull()) {
        // A large image is shown smaller: the button keeps its size.
        const QSize room(kButtonWidth - 4, kButtonHeight - 4);
        QSize size(glyph.width() / glyphs, glyph.height());
        if (size.width() > room.width() || size.height() > room.height())
            size.scale(room, Qt::KeepAspectRatio);
        b->setIconSize(size);
        b->setIcon(iconOf(glyph, glyphs));
    }
    // A child added to a bar already on screen stays hidden until it is shown.
    b->show();
    ++m_counter;
    // right() is x + width - 1, hence the + 1: the first button gives 26 + 1 + 4 = 31.
    setFixedWidth(qMax(width(), b->geometry().right() + 1 + kMargin));
    return b;
}
