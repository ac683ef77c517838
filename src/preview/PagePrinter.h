#pragma once
#include <QDate>
#include <QObject>
#include <QStringList>
#include <memory>

class BrowserSurface;
class Workbench;
class QPrinter;

// Prints the page a browser shows through the print dialog, portrait with 19.05 mm margins,
// with the header "&w&bСтр. &p из &P" and the footer "&u&b&d". The web engine draws no
// header or footer of its own, so the page goes to PDF and each PDF page onto the printer
// with them drawn around it.
class PagePrinter : public QObject {
    Q_OBJECT
public:
    PagePrinter(Workbench& wb, QObject* parent);
    ~PagePrinter() override;

    void print(BrowserSurface* browser);

    // A header or footer: &w the title, &u the address, &d the date, &p the page, &P the page
    // count, && an ampersand; &b moves on to the next part (left, then right; with two, the
    // middle part is centred). The answer is {left, centre, right}.
    static QStringList expand(const QString& codes, const QString& title, const QString& address, int page,
                              int count, const QDate& date);
    static QString header() { return QStringLiteral("&w&bСтр. &p из &P"); }
    static QString footer() { return QStringLiteral("&u&b&d"); }

signals:
    void finished(bool ok); // the last page went to the printer, or the print failed

private:
    void printPdf(const QByteArray& pdf, BrowserSurface* browser);

    Workbench& m_wb;
    std::unique_ptr<QPrinter> m_printer;
};
