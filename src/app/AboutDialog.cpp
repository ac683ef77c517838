/*
 * Builds a fixed-size dialog from widgets at hand-computed positions, with no layouts. The
 * constructor creates everything but leaves the icon and the link's text empty; showEvent fills
 * them in and starts the credits, and hideEvent stops them. The maker's address is read from the
 * settings whenever it is needed, so showing the dialog again picks up a change. Both mail actions
 * go through Shell, and the error report also takes the version label's text.
 */
#include "app/AboutDialog.h"
#include "app/CreditsPanel.h"
#include "core/LinkButton.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "insert/dialogs/DialogFrame.h"
#include "platform/Colors.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

#include <QApplication>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPushButton>

namespace {
// The fixed window size and header height, in pixels; the geometry below is computed from them.
constexpr int kWidth = 387, kHeight = 261, kHeaderHeight = 49;

// The header across the top: a gradient painted by hand (no style sheet to polish).
class GradientHeader : public QWidget {
public:
    explicit GradientHeader(QWidget* parent) : QWidget(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The gradient runs from x = 0 to the current width at a constant y, so the colour changes
        // only from left to right.
        QLinearGradient g(0, 0, width(), 0);
        g.setColorAt(0, Colors::toQColor(14923423));
        g.setColorAt(1, Colors::toQColor(15960135));
        p.fillRect(rect(), g);
    }
};

// The font size is in pixels, not points, so the text keeps to the fixed label heights whatever
// the screen's DPI. The white text is set through the palette, in line with the header's avoidance
// of style sheets.
QLabel* headerLabel(const QString& text, int pixels, QWidget* parent) {
    auto* l = new QLabel(text, parent);
    QFont f(QStringLiteral("Courier New"));
    f.setPixelSize(pixels);
    f.setBold(true);
    l->setFont(f);
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, Qt::white);
    l->setPalette(pal);
    return l;
}

QStringList creditLines() {
    return {QString(),
            QString(),
            QString(),
            QString(),
            QStringLiteral("Pagelor"),
            QStringLiteral("Pagelor является HTML, PHP, Perl, JavaScript, CSS редактором."),
            QString(),
            QStringLiteral("Программа написана на C++ с библиотекой Qt."),
            QStringLiteral("Редактор кода построен на QScintilla."),
            QStringLiteral("Значки панелей взяты из набора Tango."),
            QString(),
            QStringLiteral("Спасибо вам, что выбрали Pagelor!"),
            QString(),
            QString(),
            QString(),
            QString()};
}
} // namespace

AboutDialog::AboutDialog(Workbench& wb, QWidget* parent) : QDialog(parent), m_wb(wb) {
    setObjectName(QStringLiteral("About"));
    setWindowTitle(QStringLiteral("О программе"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    QFont f(QStringLiteral("Tahoma"));
    f.setPixelSize(11);
    setFont(f);
    setFixedSize(kWidth, kHeight);

    auto* header = new GradientHeader(this);
    header->setObjectName(QStringLiteral("JvNavPanelHeader1"));
    header->setGeometry(0, 0, kWidth, kHeaderHeight);
    auto* name = headerLabel(QStringLiteral("Pagelor"), 27, header);
    name->setObjectName(QStringLiteral("Label1"));
    name->setGeometry(8, 8, 150, 34);
    // The three labels in this column are 14 high, at y = 4, 18 and 32, so they end at 46, inside
    // the 49-pixel header. errorReportAddress() reads this one back, so its wording also appears
    // in the mail subject.
    m_version = headerLabel(QStringLiteral("Версия ") + QLatin1String(kVersion), 12, header);
    m_version->setObjectName(QStringLiteral("Label2"));
    m_version->setGeometry(170, 4, 160, 14);
    auto* build = headerLabel(QStringLiteral("Сборка - ") + QLatin1String(kBuild), 12, header);
    build->setObjectName(QStringLiteral("Label10"));
    build->setGeometry(170, 18, 160, 14);
    auto* date = headerLabel(QLatin1Char('(') + QLatin1String(kReleaseDate) + QLatin1Char(')'), 12, header);
    date->setObjectName(QStringLiteral("Label11"));
    date->setGeometry(170, 32, 160, 14);
    m_icon = new QLabel(header);
    m_icon->setObjectName(QStringLiteral("Image1"));
    // x is 387 - 32 - 10 = 345, leaving 10 pixels at the right; y is 17 / 2 = 8 in integer
    // division.
    m_icon->setGeometry(kWidth - 32 - 10, (kHeaderHeight - 32) / 2, 32, 32);

    m_credits = new CreditsPanel(creditLines(), this);
    m_credits->setObjectName(QStringLiteral("SecretPanel1"));
    // Centred at x = 29 / 2 = 14, it covers y = 59 to 148.
    m_credits->setGeometry((kWidth - 358) / 2, kHeaderHeight + 10, 358, 89);

    // Created without text or geometry, because both depend on the address, which showEvent reads.
    m_link = new LinkButton(QStringLiteral("Label4"), QString(), false, this);
    QFont linkFont(QStringLiteral("Tahoma"));
    linkFont.setPixelSize(12);
    m_link->setFont(linkFont);
    connect(m_link, &QPushButton::clicked, this, &AboutDialog::writeToMaker);

    auto* bevel = new QFrame(this);
    bevel->setObjectName(QStringLiteral("Bevel1"));
    bevel->setFrameShape(QFrame::HLine);
    bevel->setFrameShadow(QFrame::Sunken);
    // The line lies at y = 215; the buttons below it start at 226 and end at 251, 10 pixels above
    // the bottom edge.
    bevel->setGeometry(8, kHeight - 46, kWidth - 16, 2);

    auto* report = new QPushButton(QStringLiteral("Сообщить об ошибке"), this);
    report->setObjectName(QStringLiteral("Button2"));
    report->setGeometry(8, kHeight - 35, 130, 25);
    // Push buttons in a dialog are auto-default. Without this, Enter would press the report button
    // while it has the focus, instead of the default close button.
    report->setAutoDefault(false);
    connect(report, &QPushButton::clicked, this, &AboutDialog::reportError);
    auto* close = new QPushButton(QStringLiteral("Закрыть"), this);
    close->setObjectName(QStringLiteral("Button1"));
    close->setGeometry(kWidth - 8 - 90, kHeight - 35, 90, 25);
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::accept);
}

QString AboutDialog::makerAddress() const {
    return m_wb.settings().stringValue(QStringLiteral("MakerEMail"));
}

// With version 1.0 the subject reads "Ошибка приложения Pagelor. Версия 1.0". The %0d is already a
// percent escape, the line break between the greeting and the text, while the rest is plain text.
QString AboutDialog::errorReportAddress() const {
    const QString subject = QStringLiteral("Ошибка приложения Pagelor. ") + m_version->text();
    return QStringLiteral("mailto:") + makerAddress() + QStringLiteral("?subject=") + subject +
           QStringLiteral("&body=") + QStringLiteral("Уважаемый автор программы Pagelor!") +
           QStringLiteral("%0d") + QStringLiteral("Мною была обнаружена ошибка. Адрес ошибки - ...");
}

void AboutDialog::reportError() {
    // Unlike the link, the report button tells the user when the mail program could not be
    // started.
    if (!Shell::succeeded(Shell::current().openMail(errorReportAddress())))
        m_wb.dialogs().message(QStringLiteral("Авто метод потерпел неудачу."));
}

void AboutDialog::writeToMaker() {
    Shell::current().openMail(QStringLiteral("mailto:") + makerAddress()); // no mail program: nothing
}

void AboutDialog::showEvent(QShowEvent* e) {
    DialogFrame::centreOnScreen(this);
    QDialog::showEvent(e);
    // Fonts and icons are looked up when the dialog first shows, not at start-up.
    if (m_icon->pixmap().isNull()) {
        // The application's own icon wins and the theme icon is the fallback. If neither yields a
        // pixmap, the label stays empty and the next show looks again.
        const QIcon icon =
            qApp->windowIcon().isNull() ? QIcon::fromTheme(QStringLiteral("text-html")) : qApp->windowIcon();
        m_icon->setPixmap(icon.pixmap(32, 32));
    }
    m_link->setText(makerAddress());
    const QSize s = m_link->sizeHint();
    // The link is anchored at its lower right corner, because its width follows the address: it
    // ends at x = 375 and y = 207, 8 pixels above the line. A size hint of 120 x 16 puts it at
    // (255, 191).
    m_link->setGeometry(kWidth - 12 - s.width(), kHeight - 46 - 8 - s.height(), s.width(), s.height());
    m_credits->setActive(true);
}

void AboutDialog::hideEvent(QHideEvent* e) {
    // Pairs with the activation in showEvent, so the credits are not left active in a hidden
    // dialog.
    m_credits->setActive(false);
    QDialog::hideEvent(e);
}
