/*
 * Prints a browser's page in two stages: the engine first turns it into a PDF, then every PDF page
 * is drawn as an image on the printer, with a header and footer on top. The PDF arrives through a
 * callback, so print returns before the printing is done. m_printer lives from the dialog to the
 * end of that callback and also marks a print as under way. expand turns the header and footer
 * codes into the three texts that are drawn left, centred and right.
 */
#include "preview/PagePrinter.h"
#include "core/BrowserEngine.h"
#include "core/BrowserSurface.h"
#include "core/Workbench.h"
#include "platform/Dialogs.h"

#include <QLocale>
#include <QPageLayout>
#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>

namespace {
constexpr double kMarginMm = 19.05;
constexpr double kRenderDpi = 150.0; // enough for paper, small enough for memory
} // namespace

PagePrinter::PagePrinter(Workbench& wb, QObject* parent) : QObject(parent), m_wb(wb) {
    setObjectName(QStringLiteral("PagePrinter"));
}

PagePrinter::~PagePrinter() = default;

QStringList PagePrinter::expand(const QString& codes, const QString& title, const QString& address, int page,
                                int count, const QDate& date) {
    // Starts with one empty part, so parts.last() is valid from the first character on.
    QStringList parts{QString()};
    for (int i = 0; i < codes.size(); ++i) {
        const QChar c = codes.at(i);
        // An ampersand at the very end has no code after it and is copied as it is.
        if (c != QLatin1Char('&') || i + 1 >= codes.size()) {
            parts.last() += c;
            continue;
        }
        switch (codes.at(++i).unicode()) {
        case 'w':
            parts.last() += title;
            break;
        case 'u':
            parts.last() += address;
            break;
        case 'd':
            parts.last() += QLocale(QLocale::Russian).toString(date, QLocale::ShortFormat);
            break;
        case 'p':
            parts.last() += QString::number(page);
            break;
        case 'P':
            parts.last() += QString::number(count);
            break;
        case '&':
            parts.last() += QLatin1Char('&');
            break;
        case 'b':
            parts << QString();
            break;
        // An unknown code is kept whole: "&x" stays "&x".
        default:
            parts.last() += c;
            parts.last() += codes.at(i);
            break;
        }
    }
    // The header code for title "Home", page 2 of 5, gives two parts and so {"Home", "", "Стр. 2
    // из 5"}. From a third &b on, the later parts are joined into the right one.
    switch (parts.size()) {
    case 1:
        return {parts[0], QString(), QString()};
    case 2:
        return {parts[0], QString(), parts[1]};
    default:
        return {parts[0], parts[1], parts.mid(2).join(QString())};
    }
}

void PagePrinter::print(BrowserSurface* browser) {
    BrowserEngine* engine = browser && browser->hasView() ? browser->engine() : nullptr;
    if (!engine || m_printer) return; // nothing shown, or a print under way
    // Set before the dialog opens, so a second print request during the dialog or the PDF stage
    // returns at the check above.
    m_printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    m_printer->setPageOrientation(QPageLayout::Portrait);
    // Full page puts the origin at the corner of the paper; printPdf works out the margins itself.
    m_printer->setFullPage(true);
    m_printer->setDocName(browser->title());
    QPrintDialog dialog(m_printer.get(), m_wb.window());
    dialog.setObjectName(QStringLiteral("PrintDialogPage"));
    dialog.setWindowTitle(QStringLiteral("Печать"));
    if (m_wb.dialogs().exec(&dialog) != QDialog::Accepted) {
        m_printer.reset();
        return;
    }
    // The browser may be destroyed before the PDF arrives; the guard is then null and nothing is
    // drawn, but the printer is still released.
    QPointer<BrowserSurface> guard(browser);
    engine->printToPdf([this, guard](const QByteArray& pdf) {
        if (guard) printPdf(pdf, guard);
        m_printer.reset();
    });
}

void PagePrinter::printPdf(const QByteArray& pdf, BrowserSurface* browser) {
    QPrinter& printer = *m_printer;
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QSizeF mm = printer.paperRect(QPrinter::Millimeter).size();
    // Millimetres to inches to pixels: A4, 210 x 297 mm, gives an image of 1240 x 1754.
    const QSize imageSize(qRound(mm.width() / 25.4 * kRenderDpi), qRound(mm.height() / 25.4 * kRenderDpi));
    // 19.05 mm is 0.75 inch, so a 600 dpi printer gets a margin of 450 pixels. The same value is
    // the height of the header and footer bands.
    const int margin = qRound(kMarginMm / 25.4 * printer.resolution());
    const QString title = browser->title();
    const QString address = browser->addressText();
    const QDate today = QDate::currentDate();

    QPainter painter;
    bool ok = painter.begin(&printer);
    QFont font(QStringLiteral("Arial"));
    font.setPointSizeF(9);
    const QRect area(margin, 0, paper.width() - 2 * margin, paper.height());
    auto band = [&](const QStringList& parts, int top) {
        const QRect r(area.left(), top, area.width(), margin);
        painter.drawText(r, Qt::AlignLeft | Qt::AlignVCenter, parts[0]);
        painter.drawText(r, Qt::AlignHCenter | Qt::AlignVCenter, parts[1]);
        painter.drawText(r, Qt::AlignRight | Qt::AlignVCenter, parts[2]);
    };
    // When begin failed, the short circuit skips rendering and the error message follows.
    ok = ok && browser->engine()->renderPdf(pdf, imageSize, [&](int page, int count, const QImage& image) {
        // begin has already opened the first sheet, so a new one is needed from the second page
        // on. The index counts from 0, hence page + 1 in the texts.
        if (page > 0) printer.newPage();
        painter.drawImage(QRect(QPoint(0, 0), paper.size()), image);
        painter.setFont(font);
        band(expand(header(), title, address, page + 1, count, today), 0);
        band(expand(footer(), title, address, page + 1, count, today), paper.height() - margin);
    });
    // Ended before the message, so that the open dialog does not hold up the print job.
    if (painter.isActive()) painter.end();
    if (!ok)
        m_wb.dialogs().message(QStringLiteral("Не удалось напечатать страницу."), Dialogs::Icon::Error,
                               QStringLiteral("Ошибка"));
    emit finished(ok);
}
