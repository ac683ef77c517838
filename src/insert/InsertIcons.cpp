/*
 * Draws tool bar icons with QPainter routines kept in a table keyed by button objectName.
 * prepareInBackground() runs the whole table through paint() and collects the images in one shared
 * BackgroundImages object. icon() takes an image from there, or paints it on the spot when it gets
 * a null one, and turns it into a pixmap. applyMissing() walks the two bars and asks icon() for
 * the buttons that have no image. The drawing table is shared by both paths, and after it is built
 * it is only read.
 */
#include "insert/InsertIcons.h"
#include "core/BackgroundImages.h"
#include "core/ComponentIds.h"
#include "core/Workbench.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QToolButton>
#include <functional>

namespace InsertIcons {

namespace {

// The shapes below use literal coordinates for a 32 by 32 canvas, so changing this value alone
// would not scale them; only centred text and the justify() lines follow it.
constexpr int kSize = 32; // drawn at twice the bar's 16 px for sharp scaling
const QColor kInk(0x33, 0x3b, 0x4a);
const QColor kAccent(0x2a, 0x6f, 0xd6);
const QColor kField(Qt::white);

using Draw = std::function<void(QPainter&)>;

// An image, not a pixmap: the drawing may run off the GUI thread.
QImage paint(const Draw& draw) {
    QImage img(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it has to be cleared first; transparent lets the
    // button's background show through.
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The starting pen for every drawing. Those that begin with a line and set no pen themselves,
    // such as justify(), depend on it.
    p.setPen(QPen(kInk, 2));
    draw(p);
    // Finishes the painting before the image is handed out.
    p.end();
    return img;
}

// A field: a white box with a dark border.
void field(QPainter& p, const QRectF& r) {
    // The white brush and the ink pen stay set on return. Callers draw further lines with that
    // pen, and set another brush before filling a shape in a different colour.
    p.setBrush(kField);
    p.setPen(QPen(kInk, 2));
    p.drawRect(r);
}

// Returns a closure that holds copies of the text and flags, so it stays valid in the table long
// after this call and can be run any number of times.
Draw glyph(const QString& text, bool bold = true, bool italic = false, bool underline = false, int px = 22) {
    return [=](QPainter& p) {
        QFont f(QStringLiteral("DejaVu Sans"));
        // A size in pixels keeps the text in proportion to the fixed canvas, whatever the screen's
        // resolution.
        f.setPixelSize(px);
        f.setBold(bold);
        f.setItalic(italic);
        f.setUnderline(underline);
        p.setFont(f);
        p.setPen(kInk);
        p.drawText(QRectF(0, 0, kSize, kSize), Qt::AlignCenter, text);
    };
}

// Text with a small accent mark at the top or bottom right (sub/superscript).
Draw indexGlyph(bool super) {
    return [=](QPainter& p) {
        // Runs the glyph() closure on the same painter for the base letter; the font and pen it
        // leaves behind are replaced for the small digit.
        glyph(QStringLiteral("x"), true, false, false, 22)(p);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPixelSize(13);
        f.setBold(true);
        p.setFont(f);
        p.setPen(kAccent);
        // The digit's box is 13 wide and ends at the right edge, 19 + 13 = 32. It spans y 1 to 15
        // for a superscript and 17 to 31 for a subscript.
        p.drawText(QRectF(19, super ? 1 : 17, 13, 14), Qt::AlignCenter, QStringLiteral("2"));
    };
}

Draw justify(int mode) { // 0 left, 1 centre, 2 right, 3 fill
    return [=](QPainter& p) {
        // The uneven widths make the ragged edge of the text; mode 3 ignores them and draws 24 for
        // every line.
        const int widths[] = {24, 16, 24, 12, 20};
        for (int i = 0; i < 5; ++i) {
            const int w = mode == 3 ? 24 : widths[i];
            // Left and fill start at the margin of 4, centre splits the free space, right ends at
            // 28. For the second line, w = 16: left gives x 4, centre (32 - 16) / 2 = 8, right 32
            // - 4 - 16 = 12.
            const int x = mode == 0 || mode == 3 ? 4 : mode == 1 ? (kSize - w) / 2 : kSize - 4 - w;
            p.drawLine(x, 6 + i * 5, x + w, 6 + i * 5);
        }
    };
}

// The keys have to equal the buttons' objectName exactly, since icon() looks them up by it; a
// button without an entry gets no drawn icon. Inserting a key twice would keep the later drawing.
QHash<QString, Draw> drawings() {
    QHash<QString, Draw> d;
    // Component panel: the form controls as they look on a page.
    d.insert(QStringLiteral("JvSpeedButton1"), [](QPainter& p) {
        p.setBrush(QColor(0xe4, 0xe8, 0xef));
        p.drawRoundedRect(QRectF(3, 9, 26, 14), 3, 3);
        p.drawLine(10, 16, 22, 16);
    });
    d.insert(QStringLiteral("JvSpeedButton2"), [](QPainter& p) {
        field(p, QRectF(2, 9, 28, 14));
        p.setPen(QPen(kAccent, 2));
        p.drawLine(7, 12, 7, 20);
    });
    d.insert(QStringLiteral("JvSpeedButton3"), [](QPainter& p) {
        field(p, QRectF(2, 3, 28, 26));
        p.drawLine(24, 3, 24, 29);
        p.setPen(QPen(kInk, 1.5));
        // Gives three lines, at y 9, 14 and 19; they stop at x 20, short of the divider at 24.
        for (int y = 9; y <= 23; y += 5)
            p.drawLine(6, y, 20, y);
    });
    d.insert(QStringLiteral("JvSpeedButton4"), [](QPainter& p) {
        field(p, QRectF(2, 3, 28, 26));
        p.fillRect(QRectF(4, 12, 24, 7), kAccent);
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(7, 8, 22, 8);
        p.drawLine(7, 24, 20, 24);
    });
    d.insert(QStringLiteral("JvSpeedButton5"), [](QPainter& p) {
        field(p, QRectF(5, 5, 22, 22));
        p.setPen(QPen(kAccent, 3.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF({QPointF(10, 16), QPointF(14, 21), QPointF(23, 10)}));
    });
    d.insert(QStringLiteral("JvSpeedButton6"), [](QPainter& p) {
        p.setBrush(kField);
        p.drawEllipse(QRectF(5, 5, 22, 22));
        p.setBrush(kAccent);
        // Without this the inner dot would get the ink outline of the outer circle.
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(11, 11, 10, 10));
    });
    d.insert(QStringLiteral("JvSpeedButton9"), [](QPainter& p) {
        field(p, QRectF(2, 9, 28, 14));
        p.drawLine(20, 9, 20, 23);
        p.setBrush(kInk);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(22, 14), QPointF(28, 14), QPointF(25, 18)}));
    });
    d.insert(QStringLiteral("JvSpeedButton10"), [](QPainter& p) {
        // drawPath() also fills with the current brush, so an empty one keeps the frame hollow.
        p.setBrush(Qt::NoBrush);
        QPainterPath frame;
        // The path runs from (8, 8) round the box to (22, 8) and is left open, so the top edge has
        // a gap for the accent block at x 10 to 20.
        frame.moveTo(8, 8);
        frame.lineTo(3, 8);
        frame.lineTo(3, 28);
        frame.lineTo(29, 28);
        frame.lineTo(29, 8);
        frame.lineTo(22, 8);
        p.drawPath(frame);
        p.fillRect(QRectF(10, 5, 10, 6), kAccent);
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(8, 16, 24, 16);
        p.drawLine(8, 21, 20, 21);
    });
    d.insert(QStringLiteral("JvSpeedButton7"), [](QPainter& p) {
        field(p, QRectF(2, 9, 28, 14));
        p.setBrush(kInk);
        p.setPen(Qt::NoPen);
        // The centres fall at x 8, 13.5, 19 and 24.5, inside the field.
        for (int i = 0; i < 4; ++i)
            p.drawEllipse(QPointF(8 + i * 5.5, 16), 2, 2);
    });
    d.insert(QStringLiteral("JvSpeedButton8"), [](QPainter& p) {
        field(p, QRectF(2, 9, 19, 14));
        p.setBrush(QColor(0xe4, 0xe8, 0xef));
        p.drawRect(QRectF(22, 9, 8, 14));
        p.setBrush(kInk);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(24 + i * 2, 19), 0.8, 0.8);
    });

    // HTML tool bar: the markup each button puts in.
    d.insert(QStringLiteral("ToolButton41"), glyph(QStringLiteral("A"), true, false, true));
    d.insert(QStringLiteral("ToolButton42"), [](QPainter& p) {
        field(p, QRectF(3, 5, 26, 22));
        p.setBrush(kAccent);
        p.setPen(Qt::NoPen);
        p.drawPolygon(
            QPolygonF({QPointF(5, 25), QPointF(13, 14), QPointF(19, 21), QPointF(22, 18), QPointF(27, 25)}));
        p.drawEllipse(QPointF(22, 11), 2.5, 2.5);
    });
    d.insert(QStringLiteral("ToolButton43"), [](QPainter& p) {
        field(p, QRectF(3, 5, 26, 22));
        p.drawLine(3, 16, 29, 16);
        p.drawLine(16, 5, 16, 27);
    });
    d.insert(QStringLiteral("ToolButton46"), [](QPainter& p) {
        p.setBrush(kAccent);
        p.setPen(Qt::NoPen);
        for (int i = 0; i < 3; ++i)
            p.drawEllipse(QPointF(6, 8 + i * 8), 2.5, 2.5);
        // The bullets switched the pen off, so it must be set again or the lines would not appear.
        p.setPen(QPen(kInk, 2));
        for (int i = 0; i < 3; ++i)
            p.drawLine(12, 8 + i * 8, 28, 8 + i * 8);
    });
    d.insert(QStringLiteral("ToolButton45"), [](QPainter& p) {
        p.setPen(QPen(kInk, 3));
        p.drawLine(3, 16, 29, 16);
        p.setPen(QPen(kInk, 1.5));
        p.drawLine(8, 8, 24, 8);
        p.drawLine(8, 24, 24, 24);
    });
    d.insert(QStringLiteral("ToolButton10"), [](QPainter& p) {
        p.drawLine(10, 16, 28, 16);
        p.setBrush(kAccent);
        p.setPen(Qt::NoPen);
        p.drawPolygon(QPolygonF({QPointF(3, 16), QPointF(11, 10), QPointF(11, 22)}));
    });
    d.insert(QStringLiteral("ToolButton44"), glyph(QStringLiteral("<!>"), true, false, false, 14));
    d.insert(QStringLiteral("ToolButton14"), [](QPainter& p) {
        const QColor cs[] = {QColor(0xd6, 0x3a, 0x2a), QColor(0x3a, 0xa6, 0x3a), kAccent,
                             QColor(0xe6, 0xb8, 0x1e)};
        // i % 2 picks the column and i / 2 the row: i = 3 lands at (17, 17). Steps of 13 with
        // squares of 11 leave a gap of 2.
        for (int i = 0; i < 4; ++i)
            p.fillRect(QRectF(4 + (i % 2) * 13, 4 + (i / 2) * 13, 11, 11), cs[i]);
    });
    d.insert(QStringLiteral("ToolButton56"), glyph(QStringLiteral("f"), true, true, false, 26));
    d.insert(QStringLiteral("ToolButton88"), glyph(QStringLiteral("M"), true, false, false, 20));
    d.insert(QStringLiteral("ToolButton57"), glyph(QStringLiteral("{ }"), true, false, false, 16));
    d.insert(QStringLiteral("ToolButton11"), glyph(QStringLiteral("JS"), true, false, false, 16));
    d.insert(QStringLiteral("ToolButton89"), glyph(QStringLiteral("H"), true, false, false, 24));
    d.insert(QStringLiteral("ToolButton48"), glyph(QStringLiteral("↵"), true, false, false, 24));
    d.insert(QStringLiteral("ToolButton49"), glyph(QStringLiteral("¶"), true, false, false, 24));
    d.insert(QStringLiteral("ToolButton15"), glyph(QStringLiteral("Aa"), false, false, false, 18));
    d.insert(QStringLiteral("ToolButton29"), justify(0));
    d.insert(QStringLiteral("ToolButton30"), justify(1));
    d.insert(QStringLiteral("ToolButton35"), justify(2));
    d.insert(QStringLiteral("ToolButton12"), justify(3));
    d.insert(QStringLiteral("ToolButton50"), glyph(QStringLiteral("B")));
    d.insert(QStringLiteral("ToolButton51"), glyph(QStringLiteral("I"), true, true));
    d.insert(QStringLiteral("ToolButton52"), glyph(QStringLiteral("U"), true, false, true));
    d.insert(QStringLiteral("ToolButton86"), indexGlyph(false));
    d.insert(QStringLiteral("ToolButton87"), indexGlyph(true));
    return d;
}

// C++ initialises a local static once even when two threads arrive together, so the drawing thread
// and the GUI thread can both call this.
const QHash<QString, Draw>& allDrawings() {
    static const QHash<QString, Draw> d = drawings();
    return d;
}

BackgroundImages& prepared() {
    static BackgroundImages images;
    return images;
}

} // namespace

void prepareInBackground() {
    prepared().start([](QHash<QString, QImage>& into) {
        const QHash<QString, Draw>& d = allDrawings();
        for (auto it = d.constBegin(); it != d.constEnd(); ++it)
            into.insert(it.key(), paint(it.value()));
    });
}

QIcon icon(const QString& button) {
    QImage img = prepared().take(button);
    // Falls back to painting here, so a button gets its icon even when no prepared image is there
    // for it.
    if (img.isNull()) {
        const QHash<QString, Draw>& d = allDrawings();
        auto it = d.constFind(button);
        // The null icon tells applyMissing() to leave the button as it is.
        if (it == d.constEnd()) return {};
        img = paint(it.value());
    }
    // The pixmap is made only at this point because QPixmap belongs to the GUI thread, while
    // QImage may be painted elsewhere.
    return QIcon(QPixmap::fromImage(img));
}

void applyMissing(Workbench& wb) {
    for (const QString& bar : {QString(Ids::JvToolBar2), QString(Ids::JvPanel1)}) {
        QWidget* w = wb.widget(bar);
        if (!w) continue;
        for (QToolButton* b : w->findChildren<QToolButton*>()) {
            // An icon already present wins, which also makes a repeated call harmless to buttons
            // done before.
            if (!b->icon().isNull()) continue;
            const QIcon i = icon(b->objectName());
            if (i.isNull()) continue;
            b->setIcon(i);
            // Set only once an icon was found, so a button without a drawing keeps its style and
            // any caption it shows.
            b->setToolButtonStyle(Qt::ToolButtonIconOnly);
        }
    }
}

} // namespace InsertIcons
