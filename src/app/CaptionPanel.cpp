/*
 * Stacks a caption bar over a single content area in a margin-free vertical layout. The
 * constructor builds the bar, and the owner then adds the content and connects the close button,
 * which has no action of its own here.
 */
#include "app/CaptionPanel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

CaptionPanel::CaptionPanel(const QString& name, const QString& caption, const QString& closeName,
                           const QString& closeHint, QWidget* parent)
    : QFrame(parent) {
    setObjectName(name);
    setFrameShape(QFrame::StyledPanel);
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(0);
    auto* bar = new QFrame(this);
    // The bar and title names derive from the panel's: name + "Caption" and name + "Title".
    bar->setObjectName(name + QStringLiteral("Caption"));
    bar->setAutoFillBackground(true);
    bar->setBackgroundRole(QPalette::Mid);
    auto* h = new QHBoxLayout(bar);
    h->setContentsMargins(0, 1, 2, 1);
    m_caption = new QLabel(caption, bar);
    m_caption->setObjectName(name + QStringLiteral("Title"));
    h->addWidget(m_caption, 1);
    m_close = new QToolButton(bar);
    m_close->setObjectName(closeName);
    m_close->setToolTip(closeHint);
    m_close->setAutoRaise(true);
    m_close->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
    m_close->setIconSize(QSize(10, 10));
    h->addWidget(m_close);
    m_layout->addWidget(bar);
}

void CaptionPanel::setContent(QWidget* w) {
    // Stretch 1 gives the content the spare height, since the bar was added with none.
    m_layout->addWidget(w, 1);
}
