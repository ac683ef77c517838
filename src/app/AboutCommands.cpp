/*
 * Registers the about dialog's commands by handler name and carries them out through the
 * workbench's services. The one dialog is created on the first call of dialog(), whether from the
 * start-up handler or from showAbout(), and is then reused. Mail and site addresses are read from
 * the settings at each call, so a changed setting takes effect at once.
 */
#include "app/AboutCommands.h"
#include "app/AboutDialog.h"
#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/HistoryLog.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "platform/Dialogs.h"
#include "platform/Shell.h"

void AboutCommands::install(Workbench& wb, QWidget* owner) {
    // Parented to owner in the constructor, so owner deletes it; the lambdas below hold the bare
    // pointer.
    auto* a = new AboutCommands(wb, owner);
    CommandRegistry& c = wb.commands();
    c.add(Ids::CreateAbout, a, [a] { a->dialog(); });
    c.add(QStringLiteral("about1Click"), a, [a] { a->showAbout(); });
    c.add(QStringLiteral("N86Click"), a, [a] { a->writeToMaker(); });
    c.add(QStringLiteral("N166Click"), a, [a] { a->openMakerSite(); });
}

AboutCommands::AboutCommands(Workbench& wb, QWidget* owner) : QObject(owner), m_wb(wb), m_owner(owner) {}

AboutDialog* AboutCommands::dialog() {
    // Lives from its creation at start-up to the end, like the main window's other dialogs.
    if (!m_dialog) m_dialog = new AboutDialog(m_wb, m_owner);
    return m_dialog;
}

void AboutCommands::showAbout() {
    m_wb.dialogs().exec(dialog());
    // Written once exec has returned.
    m_wb.history().append(QStringLiteral("Просмотр информации о программе"));
}

// Without a mail program or a browser these fail silently.
void AboutCommands::writeToMaker() {
    Shell::current().openMail(QStringLiteral("mailto:") +
                              m_wb.settings().stringValue(QStringLiteral("MakerEMail")));
}

void AboutCommands::openMakerSite() {
    Shell::current().openInBrowser(m_wb.settings().stringValue(QStringLiteral("MakerSite")));
}
