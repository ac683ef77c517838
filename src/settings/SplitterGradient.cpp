/*
 * Paints a splitter's handles with a gradient by filtering their paint events. One helper object
 * per splitter holds the two colours; it is a child of the splitter, found again by its object
 * name and destroyed with it. set() creates it when first needed, stores the colours, puts the
 * filter on the current handles and asks them to repaint.
 */
#include "settings/SplitterGradient.h"

#include <QChildEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QSplitter>
#include <QSplitterHandle>

SplitterGradient::SplitterGradient(QSplitter* splitter) : QObject(splitter), m_splitter(splitter) {
    setObjectName(QStringLiteral("SplitterGradient"));
    // Handles made later (a widget added to the splitter) are children of the splitter too.
    splitter->installEventFilter(this);
}

SplitterGradient* SplitterGradient::of(const QSplitter* splitter) {
    return splitter ? splitter->findChild<SplitterGradient*>(QStringLiteral("SplitterGradient"),
                                                             Qt::FindDirectChildrenOnly)
                    : nullptr;
}

void SplitterGradient::set(QSplitter* splitter, const QColor& from, const QColor& to) {
    if (!splitter) return;
    SplitterGradient* g = of(splitter);
    if (!g) {
        // Without a helper there is no gradient to take away, so an invalid colour creates
        // nothing.
        if (!from.isValid()) return;
        g = new SplitterGradient(splitter);
    }
    g->m_from = from;
    // With only the first colour valid, both ends are equal and the handle gets a plain fill.
    g->m_to = to.isValid() ? to : from;
    g->watchHandles();
    for (int i = 0; i < splitter->count(); ++i)
        splitter->handle(i)->update();
}

QColor SplitterGradient::from(const QSplitter* splitter) {
    const SplitterGradient* g = of(splitter);
    return g ? g->m_from : QColor();
}

QColor SplitterGradient::to(const QSplitter* splitter) {
    const SplitterGradient* g = of(splitter);
    return g ? g->m_to : QColor();
}

void SplitterGradient::watchHandles() {
    for (int i = 0; i < m_splitter->count(); ++i) {
        QSplitterHandle* h = m_splitter->handle(i);
        h->removeEventFilter(this); // installed once
        h->installEventFilter(this);
    }
}

bool SplitterGradient::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_splitter) {
        if (event->type() == QEvent::ChildAdded) {
            if (auto* h = qobject_cast<QSplitterHandle*>(static_cast<QChildEvent*>(event)->child())) {
                h->removeEventFilter(this);
                h->installEventFilter(this);
            }
        }
        return false;
    }
    // After a reset the filter stays installed, and the invalid m_from lets the handle paint
    // itself.
    if (event->type() != QEvent::Paint || !m_from.isValid()) return false;
    auto* handle = static_cast<QWidget*>(watched);
    QPainter p(handle);
    QLinearGradient g(0, 0, 0, handle->height());
    g.setColorAt(0, m_from);
    g.setColorAt(1, m_to);
    p.fillRect(handle->rect(), g);
    // Stops the event here, or the handle's own painting would cover the gradient.
    return true;
}
