/*
 * Keeps numbered bookmarks as Scintilla markers in margin 0, so finding one is a search of the
 * markers and not a look-up in a table. Gutter clicks reach toggleAt, which goes through set, and
 * set makes the marker's image before it places the marker.
 */
#include "core/EditorBookmarks.h"

#include <QPainter>
#include <Qsci/qsciscintilla.h>

namespace {
using S = QsciScintillaBase;

QImage bookmarkImage(int n) {
    QImage img(12, 15, QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setBrush(QColor(0, 90, 200));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(0.5, 0.5, 11, 14), 2, 2);
    p.setPen(Qt::white);
    QFont f;
    f.setPixelSize(10);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 0, 12, 15), Qt::AlignCenter, QString::number(n));
    return img;
}

// One bit per marker, as the component's marker masks want it: number 3 gives 1 << 3, or 8.
// Callers keep the number in 0..9.
constexpr unsigned markerBit(int number) {
    return 1u << (EditorBookmarks::kFirstMarker + number);
}
} // namespace

EditorBookmarks::EditorBookmarks(QsciScintilla* editor, QObject* parent) : QObject(parent), m_sci(editor) {
    unsigned all = 0;
    for (int i = 0; i < kCount; ++i)
        all |= markerBit(i);
    m_sci->setMarginMarkerMask(0, int(all));
    m_sci->setMarginSensitivity(0, true);
    connect(m_sci, &QsciScintilla::marginClicked, this,
            [this](int, int clicked, Qt::KeyboardModifiers) { toggleAt(clicked); });
}

void EditorBookmarks::define(int number) {
    // Ten images with text cost a font load at every start; most sessions set no bookmark.
    if (m_defined & (1u << number)) return;
    m_defined |= 1u << number;
    m_sci->markerDefine(bookmarkImage(number), kFirstMarker + number);
}

void EditorBookmarks::set(int number, int l) {
    if (number < 0 || number >= kCount) return;
    define(number);
    // Cleared first, so that a number marks one line at most; for line -1 this is all that
    // happens.
    m_sci->markerDeleteAll(kFirstMarker + number);
    if (l >= 0) m_sci->markerAdd(l, kFirstMarker + number);
}

int EditorBookmarks::line(int number) const {
    if (number < 0 || number >= kCount) return -1;
    return int(m_sci->SendScintilla(S::SCI_MARKERNEXT, 0L, long(markerBit(number))));
}

void EditorBookmarks::toggleAt(int l) {
    const unsigned shown = m_sci->markersAtLine(l);
    for (int i = 0; i < kCount; ++i)
        if (shown & markerBit(i)) {
            set(i, -1);
            return;
        }
    // With all ten in use no number is free and the click changes nothing.
    for (int i = 0; i < kCount; ++i)
        if (line(i) < 0) {
            set(i, l);
            return;
        }
}
