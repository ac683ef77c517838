#include "insert/dialogs/HelpPage.h"
#include "core/Workbench.h"
#include "platform/Dialogs.h"

#include <QProcess>
#include <QRegularExpression>
#include <QUrl>

namespace HelpPage {

namespace {

Fn& hook() {
    static Fn fn;
    return fn;
}

// The desktop entry of the default web browser ("firefox.desktop"), empty when none is set.
QString webBrowserEntry() {
    QProcess gio;
    gio.start(QStringLiteral("gio"), {QStringLiteral("mime"), QStringLiteral("x-scheme-handler/http")});
    if (!gio.waitForFinished(3000)) {
        gio.kill();
        gio.waitForFinished(500);
        return {};
    }
    const QString out = QString::fromUtf8(gio.readAllStandardOutput());
    static const QRegularExpression entry(QStringLiteral(":\\s*(\\S+\\.desktop)\\s*$"),
                                          QRegularExpression::MultilineOption);
    const QRegularExpressionMatch m = entry.match(out.section(QLatin1Char('\n'), 0, 0));
    return m.hasMatch() ? m.captured(1) : QString();
}

} // namespace

void set(Fn fn) {
    hook() = std::move(fn);
}

void open(Workbench& wb, const QString& path) {
    if (hook()) {
        hook()(path);
        return;
    }
    const QString browser = webBrowserEntry();
    const QString url = QUrl::fromLocalFile(path).toString();
    if (browser.isEmpty() || !QProcess::startDetached(QStringLiteral("gtk-launch"), {browser, url}))
        wb.dialogs().message(QStringLiteral("Не найден веб-браузер, чтобы открыть справку \"%1\".").arg(path),
                             Dialogs::Icon::Warning);
}

} // namespace HelpPage
