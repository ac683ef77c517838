/*
 * Shows the document's encoding and line ends on a status-bar button and offers a menu to change
 * them. The two tables below supply the encoding entries; the constructor builds the menu from
 * them and connects it. Choosing a conversion edits a copy of the document's format and hands it
 * to Documents::convertTo(), while the submenu calls reopenAs(). The panel keeps no format of its
 * own: refresh() works out the button text and check marks from the document each time.
 */
#include "documents/EncodingPanel.h"

#include "core/ComponentIds.h"
#include "core/Workbench.h"
#include "documents/Documents.h"

#include <QAction>
#include <QMenu>
#include <QStatusBar>
#include <QToolButton>

namespace {

using E = Codec::Encoding;

struct Conversion {
    // Becomes the action's object name, by which refresh() finds the action again, so it must be
    // unique within the menu.
    const char* name;
    E encoding;
    bool bom;
};
// Entries appear in the menu in this order. refresh() goes through the same table to set the check
// marks.
const Conversion kConversions[] = {
    {"EncodingToUtf8", E::Utf8, false},
    {"EncodingToUtf8Bom", E::Utf8, true},
    {"EncodingToUtf16", E::Utf16LE, true},
    {"EncodingTo1251", E::Windows1251, false},
};

struct Reopen {
    const char* name;
    E encoding;
};
const Reopen kReopens[] = {
    {"ReopenKoi8r", E::Koi8R},        {"ReopenCp866", E::Cp866},   {"ReopenIso88595", E::Iso88595},
    {"ReopenCp1252", E::Windows1252}, {"ReopenUtf16", E::Utf16LE}, {"Reopen1251", E::Windows1251},
};

} // namespace

EncodingPanel::EncodingPanel(Workbench& wb, Documents& docs) : QObject(&docs), m_wb(wb), m_docs(docs) {
    setObjectName(QStringLiteral("EncodingPanel"));
    // Without a status bar this is null. The button and menu are built all the same, so refresh()
    // has them to work on.
    auto* bar = qobject_cast<QStatusBar*>(wb.widget(Ids::StatusBar1));
    m_button = new QToolButton(bar);
    m_button->setObjectName(QStringLiteral("StatusPanelEncoding"));
    m_button->setAutoRaise(true);
    m_button->setPopupMode(QToolButton::InstantPopup);
    m_button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    m_button->setToolTip(QStringLiteral("Кодировка и концы строк документа"));
    m_menu = new QMenu(m_button);
    m_menu->setObjectName(QStringLiteral("EncodingMenu"));
    m_button->setMenu(m_menu);
    // Has to come before the first refresh(), which uses m_reopen without a null check.
    buildMenu();
    if (bar) bar->addWidget(m_button); // after the design's panels
    connect(&docs, &Documents::formatChanged, this, &EncodingPanel::refresh);
    // Catches up just before the menu opens with anything that changed without a formatChanged
    // signal, such as the disk path.
    connect(m_menu, &QMenu::aboutToShow, this, &EncodingPanel::refresh);
    refresh();
}

void EncodingPanel::buildMenu() {
    auto* title = m_menu->addAction(QStringLiteral("Преобразовать в"));
    // A disabled entry serves as a heading for the conversions under it.
    title->setEnabled(false);
    for (const Conversion& c : kConversions) {
        QAction* a = m_menu->addAction(Codec::label(c.encoding, c.bom));
        a->setObjectName(QString::fromLatin1(c.name));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, c] {
            // Starting from the current format keeps the line ends as they are; only encoding and
            // BOM change.
            DocumentFormat f = m_docs.format();
            f.encoding = c.encoding;
            f.bom = c.bom;
            m_docs.convertTo(f);
            // Qt flips a checkable action on every click, so choosing the current encoding would
            // untick it. Recomputing the marks puts that right, also when the conversion did not
            // go through.
            refresh();
        });
    }
    m_menu->addSeparator();
    for (const Codec::LineEnd e : {Codec::LineEnd::CrLf, Codec::LineEnd::Lf}) {
        QAction* a = m_menu->addAction(QStringLiteral("Концы строк ") + Codec::lineEndLabel(e));
        a->setObjectName(e == Codec::LineEnd::Lf ? QStringLiteral("LineEndsLf")
                                                 : QStringLiteral("LineEndsCrLf"));
        a->setCheckable(true);
        connect(a, &QAction::triggered, this, [this, e] {
            // The counterpart of the encoding entries: encoding and BOM are kept, and only the
            // line ends change.
            DocumentFormat f = m_docs.format();
            f.lineEnd = e;
            m_docs.convertTo(f);
            refresh();
        });
    }
    m_menu->addSeparator();
    m_reopen = m_menu->addMenu(QStringLiteral("Открыть заново в кодировке"));
    m_reopen->setObjectName(QStringLiteral("ReopenMenu"));
    for (const Reopen& r : kReopens) {
        QAction* a = m_reopen->addAction(Codec::label(r.encoding));
        a->setObjectName(QString::fromLatin1(r.name));
        connect(a, &QAction::triggered, this, [this, r] { m_docs.reopenAs(r.encoding); });
    }
}

void EncodingPanel::refresh() {
    const DocumentFormat f = m_docs.format();
    m_button->setText(DocumentFile::panelText(f));
    for (const Conversion& c : kConversions) {
        auto* a = m_menu->findChild<QAction*>(QString::fromLatin1(c.name));
        // Either UTF-16 byte order ticks the single UTF-16 entry, so a big-endian document counts
        // too. The BOM matters for UTF-8 alone, to tell its two entries apart. A KOI8-R document
        // ticks none of them.
        const bool current =
            (Codec::isUtf16(c.encoding) ? Codec::isUtf16(f.encoding) : c.encoding == f.encoding) &&
            (c.encoding != E::Utf8 || c.bom == f.bom);
        if (a) a->setChecked(current);
    }
    if (auto* crlf = m_menu->findChild<QAction*>(QStringLiteral("LineEndsCrLf")))
        crlf->setChecked(f.lineEnd == Codec::LineEnd::CrLf);
    if (auto* lf = m_menu->findChild<QAction*>(QStringLiteral("LineEndsLf")))
        lf->setChecked(f.lineEnd == Codec::LineEnd::Lf);
    // Only a document read from a file can be read again.
    m_reopen->setEnabled(!m_docs.diskPath().isEmpty());
}
