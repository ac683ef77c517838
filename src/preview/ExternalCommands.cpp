/*
 * Creates the objects behind the external program, link and text view commands and binds each
 * command name to a method call. The handlers capture raw pointers, so these objects must live as
 * long as their commands can be run.
 */
#include "preview/ExternalCommands.h"
#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/Workbench.h"
#include "preview/ExternalPrograms.h"
#include "preview/Links.h"
#include "preview/TextView.h"

#include <QWidget>

void installExternalCommands(Workbench& wb) {
    CommandRegistry& c = wb.commands();
    // The window becomes the QObject parent and deletes this object; nothing here does.
    auto* programs = new ExternalPrograms(wb, wb.window());
    c.add(QStringLiteral("Run1Click"), programs, [programs] { programs->runPage(); });
    // Registers b1Click to b4Click and u1Click to u4Click. The slot is captured by value because
    // the loop variable is gone when a command runs; openInSlot() treats slot 4 differently from
    // the others.
    for (int slot = 1; slot <= 4; ++slot) {
        c.add(QStringLiteral("b%1Click").arg(slot), programs,
              [programs, slot] { programs->openInSlot(slot); });
        c.add(QStringLiteral("u%1Click").arg(slot), programs,
              [programs, slot] { programs->runUtility(slot); });
    }
    c.add(QStringLiteral("N220Click"), programs, [programs] { programs->configure(); });
    c.add(QStringLiteral("HTML1Click"), programs, [programs] { programs->viewSourceInSystem(); });
    c.add(QStringLiteral("HTML3Click"), programs, [programs] { programs->viewSourceInEditor(); });

    // Made before the text view, which takes it by reference and also receives it as its last
    // argument.
    auto* links = new Links(wb, wb.window());
    c.add(QStringLiteral("N95Click"), links, [links] { links->goToLink(); });
    c.add(QStringLiteral("N128Click"), links, [links] { links->addToText(); });
    c.add(QStringLiteral("N129Click"), links, [links] { links->findInText(); });

    auto* text = new TextView(wb, *links, links);
    c.add(Ids::TabSheet7Show, text, [text] { text->show(); });
    c.add(Ids::TextViewFromPreview, text, [text] { text->fromPreview(); });
    c.add(QStringLiteral("N194Click"), text, [text] { text->saveText(); });
    c.add(QStringLiteral("copy2Click"), text, [text] { text->copy(); });
    c.add(QStringLiteral("N198Click"), text, [text] { text->copyAll(); });
    c.add(QStringLiteral("N199Click"), text, [text] { text->selectAll(); });
    c.add(QStringLiteral("N204Click"), text, [text] { text->find(); });
    c.add(QStringLiteral("N203Click"), text, [text] { text->backToEditor(); });
}
