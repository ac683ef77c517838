/*
 * Keeps one TColor, paints it on the button's face and lets a palette menu or the colour dialog
 * change it. The palette's swatches, pickNone() and pickAutomatic() go through pick(), the dialog
 * through chooseOther(); both end in setColor(), which repaints the face and then emits
 * colorChanged. The menu starts empty: its aboutToShow signal runs ensurePalette(), which builds
 * the panel once. clNone and clDefault are stored as they are and become a paintable colour in
 * effectiveColor().
 */
#include "core/ColorButton.h"
#include "platform/Dialogs.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidgetAction>

using namespace Colors;

namespace {
// The office palette: five rows of eight.
constexpr TColor kPalette[] = {
    0x000000, 0x003399, 0x003333, 0x003300, 0x663300, 0x800000, 0x993333, 0x333333, 0x000080, 0x0066FF,
    0x008080, 0x008000, 0x808000, 0xFF0000, 0x996666, 0x808080, 0x0000FF, 0x0099FF, 0x00CC99, 0x669933,
    0xCCCC33, 0xFF6633, 0x800080, 0x999999, 0xFF00FF, 0x00CCFF, 0x00FFFF, 0x00FF00, 0xFFFF00, 0xFFCC00,
    0x663399, 0xC0C0C0, 0xCC99FF, 0x99CCFF, 0x99FFFF, 0xCCFFCC, 0xFFFFCC, 0xFFCC99, 0xFF99CC, 0xFFFFFF,
};
// Kept as system colour values, not as RGB, so a pick from this grid stores the system colour
// itself.
constexpr TColor kSystem[] = {clBtnFace, clWindow,   clWindowText, clHighlight, clHighlightText,
                              clMenu,    clMenuText, clBtnShadow,  clInfoBk,    clScrollBar};

// The pen draws one pixel past a rectangle's given width and height, hence w - 1 and h - 1: a 14
// by 14 swatch has its frame on pixels 0 to 13. With none set, c is ignored and a red line from
// (1, 12) to (12, 1) crosses a white box.
QIcon swatch(const QColor& c, bool none, int w = 14, int h = 14) {
    QPixmap pm(w, h);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::gray);
    if (none) {
        p.setBrush(Qt::white);
        p.drawRect(0, 0, w - 1, h - 1);
        p.setPen(Qt::red);
        p.drawLine(1, h - 2, w - 2, 1);
    } else {
        p.setBrush(c);
        p.drawRect(0, 0, w - 1, h - 1);
    }
    return QIcon(pm);
}
} // namespace

ColorButton::ColorButton(const QString& name, const QString& paletteCaption, TColor initial, Dialogs* dialogs,
                         QWidget* parent, bool systemColors)
    : QToolButton(parent), m_color(initial), m_caption(paletteCaption), m_dialogs(dialogs),
      m_systemColors(systemColors) {
    // The name comes first because the menu's name is built from it: "Font" gives "FontPalette".
    setObjectName(name);
    setPopupMode(QToolButton::MenuButtonPopup);
    setIconSize(QSize(36, 14));
    setMinimumWidth(64);
    // The palette's fifty swatches are made when it first opens, not with the dialog.
    m_menu = new QMenu(this);
    m_menu->setObjectName(objectName() + QStringLiteral("Palette"));
    m_menu->setTitle(m_caption);
    m_menu->setWindowTitle(m_caption);
    // aboutToShow comes before the menu is shown, so the panel is there when it opens.
    connect(m_menu, &QMenu::aboutToShow, this, &ColorButton::ensurePalette);
    setMenu(m_menu);
    // The starting colour was stored without setColor(), so the face is painted here and no
    // colorChanged goes out.
    updateFace();
}

void ColorButton::ensurePalette() {
    if (m_paletteBuilt) return;
    m_paletteBuilt = true;
    buildPalette();
}

QColor ColorButton::effectiveColor() const {
    if (m_color == clNone || m_color == clDefault) return toQColor(m_automatic);
    return toQColor(m_color);
}

void ColorButton::setColor(TColor c) {
    if (c == m_color) return;
    m_color = c;
    updateFace();
    emit colorChanged(c);
}

void ColorButton::pick(TColor c) {
    // A click inside a widget placed in a menu does not close the menu, so it is closed here,
    // before colorChanged reaches its receivers.
    if (m_menu) m_menu->hide();
    setColor(c);
}

void ColorButton::chooseOther() {
    if (m_menu) m_menu->hide();
    if (!m_dialogs) return;
    // The dialog starts from the painted colour. Accepting it unchanged still turns clDefault into
    // a plain colour; an empty or invalid answer changes nothing.
    const auto chosen = m_dialogs->color(effectiveColor());
    if (chosen && chosen->isValid()) setColor(fromQColor(*chosen));
}

void ColorButton::updateFace() {
    setIcon(swatch(effectiveColor(), m_color == clNone, 36, 14));
    setToolTip(m_color == clNone      ? QStringLiteral("Без цвета")
               : m_color == clDefault ? QStringLiteral("Автоматически")
                                      : QStringLiteral("#") + hexColor(m_color));
}

void ColorButton::buildPalette() {
    auto* panel = new QWidget(m_menu);
    auto* v = new QVBoxLayout(panel);
    v->setContentsMargins(4, 4, 4, 4);
    v->setSpacing(3);
    auto* title = new QLabel(m_caption, panel);
    title->setObjectName(objectName() + QStringLiteral("PaletteCaption"));
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);
    v->addWidget(title);

    auto button = [this, panel](const QString& text, const QIcon& icon) {
        auto* b = new QToolButton(panel);
        b->setText(text);
        b->setIcon(icon);
        b->setAutoRaise(true);
        b->setToolButtonStyle(text.isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
        if (!text.isEmpty()) b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        return b;
    };
    auto* none = button(QStringLiteral("Без цвета"), swatch(Qt::white, true));
    connect(none, &QToolButton::clicked, this, &ColorButton::pickNone);
    v->addWidget(none);
    auto* automatic = button(QStringLiteral("Автоматически"), swatch(toQColor(m_automatic), false));
    connect(automatic, &QToolButton::clicked, this, &ColorButton::pickAutomatic);
    v->addWidget(automatic);

    auto addGrid = [&](const TColor* colors, int count) {
        auto* grid = new QGridLayout;
        grid->setSpacing(1);
        for (int i = 0; i < count; ++i) {
            const TColor c = colors[i];
            auto* b = button(QString(), swatch(toQColor(c), false));
            b->setToolTip(isSystemColor(c) ? QStringLiteral("Системный цвет")
                                           : QStringLiteral("#") + hexColor(c));
            // c is captured by value, as the click comes long after the loop has moved on.
            connect(b, &QToolButton::clicked, this, [this, c] { pick(c); });
            // Eight to a row: index 10 lands in row 1, column 2.
            grid->addWidget(b, i / 8, i % 8);
        }
        v->addLayout(grid);
    };
    addGrid(kPalette, int(std::size(kPalette)));
    if (m_systemColors) addGrid(kSystem, int(std::size(kSystem)));

    auto* other = button(QStringLiteral("Другие цвета..."), QIcon());
    connect(other, &QToolButton::clicked, this, &ColorButton::chooseOther);
    v->addWidget(other);

    auto* wa = new QWidgetAction(m_menu);
    // The action takes ownership of the panel.
    wa->setDefaultWidget(panel);
    m_menu->addAction(wa);
}
