/*
 * Turns a content kind and a description of the program's copy into the bytes of one file. build()
 * picks the case; application entries start from application() or pagelor(), which fill the common
 * keys, then add their own and end with text(). Nothing here writes to disk, but the home page
 * case reads a shortcut file through shortcutUrl(). The menu file is XML instead, put together
 * line by line in a form that ShellIntegration later edits and compares.
 */
#include "settings/integration/IntegrationEntries.h"
#include "settings/integration/DesktopEntry.h"
#include "settings/integration/GeneratedFiles.h"

#include <QUrl>

namespace IntegrationEntries {

using IntegrationTable::Content;

namespace {
QString programExec(const Target& t) {
    return DesktopEntry::exec(t.program, {}, QStringLiteral("%f"));
}

// xdg-open takes a path as well as an address, so both the readme and the home page entry can use
// it.
QString openerExec(const QString& what) {
    return DesktopEntry::exec(QStringLiteral("xdg-open"), {what});
}

DesktopEntry application(const Target& t, const QString& name, const QString& exec) {
    DesktopEntry e(QStringLiteral("Application"));
    e.set(QStringLiteral("Name"), name).set(QStringLiteral("Exec"), exec).set(QStringLiteral("Icon"), t.icon);
    e.set(QStringLiteral("Terminal"), QStringLiteral("false"));
    return e;
}

DesktopEntry pagelor(const Target& t, const QString& exec) {
    DesktopEntry e = application(t, QStringLiteral("Pagelor"), exec);
    e.set(QStringLiteral("GenericName"), QStringLiteral("Редактор веб-страниц"));
    e.set(QStringLiteral("Comment"), QStringLiteral("Редактор HTML, CSS и веб-скриптов"));
    return e;
}
} // namespace

QStringList editTypes() {
    return {QStringLiteral("text/plain"),
            QStringLiteral("text/html"),
            QStringLiteral("application/xhtml+xml"),
            QStringLiteral("text/css"),
            QStringLiteral("text/javascript"),
            QStringLiteral("application/javascript"),
            QStringLiteral("application/x-php"),
            QStringLiteral("application/x-perl"),
            QStringLiteral("text/vbscript"),
            QStringLiteral("text/x-java")};
}

// A subset of editTypes(). ShellIntegration also goes through these types to see whether Pagelor
// is the default for one of them.
QStringList pageTypes() {
    return {QStringLiteral("text/html"), QStringLiteral("application/xhtml+xml")};
}

QString shortcutUrl(const QString& path) {
    bool ok = false;
    const QByteArray bytes = GeneratedFiles::read(path, &ok);
    // An unreadable shortcut is treated like one without an address: build() then lets the entry
    // open the file itself.
    if (!ok) return {};
    bool inGroup = false;
    for (const QByteArray& raw : bytes.split('\n')) {
        // trimmed() also takes the carriage return of a CRLF file, which splitting at the line
        // feed leaves behind.
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Another section header turns the flag off again, so URL= counts only inside
            // [InternetShortcut].
            inGroup = line.compare(QLatin1String("[InternetShortcut]"), Qt::CaseInsensitive) == 0;
            continue;
        }
        if (inGroup && line.startsWith(QLatin1String("URL="), Qt::CaseInsensitive)) {
            // mid(4) drops the four characters of URL=. The first such line decides: when its
            // address is refused the result is empty and later lines are not tried.
            const QUrl url(line.mid(4).trimmed(), QUrl::StrictMode);
            const QString scheme = url.scheme().toLower();
            // Only a web address: the file is data, not a command.
            if (url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")))
                return url.toString(QUrl::FullyEncoded);
            return {};
        }
    }
    return {};
}

QString menuInclude(const QString& id) {
    return QStringLiteral("      <Filename>%1</Filename>").arg(id);
}

// ShellIntegration::applyMenuFile() compares a file stripped of Pagelor's items with menuFile({})
// byte for byte. A change of wording or spacing here makes folders written earlier fail that
// comparison, so they would stay on disk when the setting goes off.
QByteArray menuFile(const QStringList& ids) {
    QStringList lines = {
        QStringLiteral("<!DOCTYPE Menu PUBLIC \"-//freedesktop//DTD Menu 1.0//EN\""),
        QStringLiteral(" \"http://www.freedesktop.org/standards/menu-spec/1.0/menu.dtd\">"),
        QStringLiteral("<!-- %1=true -->").arg(DesktopEntry::markKey()),
        QStringLiteral("<Menu>"),
        QStringLiteral("  <Name>Applications</Name>"),
        QStringLiteral("  <Menu>"),
        QStringLiteral("    <Name>Pagelor</Name>"),
        QStringLiteral("    <Directory>pagelor.directory</Directory>"),
        QStringLiteral("    <Include>"),
    };
    for (const QString& id : ids)
        lines << menuInclude(id);
    lines << QStringLiteral("    </Include>") << QStringLiteral("  </Menu>") << QStringLiteral("</Menu>");
    return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

QByteArray build(Content content, const Target& t, const ProgramEntry& entry) {
    switch (content) {
    case Content::None:
        break;
    case Content::Autostart:
        // No field code here: at login there is no file to open.
        return pagelor(t, DesktopEntry::exec(t.program))
            .set(QStringLiteral("X-GNOME-Autostart-enabled"), QStringLiteral("true"))
            .text();
    case Content::EditEntry:
        return application(t, QStringLiteral("Редактировать в Pagelor"), programExec(t))
            .setList(QStringLiteral("MimeType"), editTypes())
            .set(QStringLiteral("NoDisplay"), QStringLiteral("true"))
            .text();
    case Content::EditServiceMenu: {
        DesktopEntry e(QStringLiteral("Service"));
        e.set(QStringLiteral("Name"), QStringLiteral("Pagelor"));
        e.setList(QStringLiteral("MimeType"), {QStringLiteral("all/allfiles")});
        // The action name must equal the end of the group name below, or the file manager finds no
        // group for it.
        e.setList(QStringLiteral("Actions"), {QStringLiteral("pagelorEdit")});
        e.set(QStringLiteral("X-KDE-ServiceTypes"), QStringLiteral("KonqPopupMenu/Plugin"));
        // From here on set() writes into the action's group, so the second Name labels the action
        // and does not repeat the key above.
        e.group(QStringLiteral("Desktop Action pagelorEdit"));
        e.set(QStringLiteral("Name"), QStringLiteral("Редактировать в Pagelor"));
        e.set(QStringLiteral("Icon"), t.icon).set(QStringLiteral("Exec"), programExec(t));
        return e.text();
    }
    case Content::ProgramEntry: {
        DesktopEntry e = pagelor(t, programExec(t));
        e.setList(QStringLiteral("Categories"),
                  {QStringLiteral("Development"), QStringLiteral("WebDevelopment")});
        if (entry.pageTypes) e.setList(QStringLiteral("MimeType"), pageTypes());
        // Only in the "Open with" lists while the menu item is not asked for.
        if (!entry.shown) e.set(QStringLiteral("NoDisplay"), QStringLiteral("true"));
        return e.text();
    }
    case Content::OpenEntry:
        return application(t, QStringLiteral("Открыть страницу в Pagelor"), programExec(t))
            .setList(QStringLiteral("MimeType"), pageTypes())
            .set(QStringLiteral("NoDisplay"), QStringLiteral("true"))
            .text();
    case Content::SendTo:
    case Content::GroupProgram:
        return pagelor(t, programExec(t)).text();
    case Content::Launcher:
        return pagelor(t, programExec(t))
            .setList(QStringLiteral("Categories"),
                     {QStringLiteral("Development"), QStringLiteral("WebDevelopment")})
            .text();
    case Content::GroupReadme:
        return application(t, QStringLiteral("Readme"), openerExec(t.folder + QStringLiteral("Readme.txt")))
            .text();
    case Content::GroupHomePage: {
        // The shipped shortcut names the page; without it the entry still opens the file.
        const QString file = t.folder + QStringLiteral("Pagelor Home Page.url");
        const QString url = shortcutUrl(file);
        // exec() treats the address as one argument: an address ending in b%20c?x=1 is written in
        // quotes with b%%20c?x=1, because a lone percent sign would begin a field code.
        return application(t, QStringLiteral("Pagelor Home Page"), openerExec(url.isEmpty() ? file : url))
            .text();
    }
    case Content::MenuFile: {
        QStringList ids;
        // These ids are the file names of the LinksReg2 entries in the table. Both places must
        // change together, or the menu includes an entry that is not there.
        for (const char* id : IntegrationTable::kGroupEntries)
            ids << QString::fromLatin1(id);
        return menuFile(ids);
    }
    case Content::MenuDirectory: {
        DesktopEntry e(QStringLiteral("Directory"));
        return e.set(QStringLiteral("Name"), QStringLiteral("Pagelor"))
            .set(QStringLiteral("Icon"), t.icon)
            .text();
    }
    }
    // Reached for Content::None, which has no file of its own and gives an empty array.
    return {};
}

} // namespace IntegrationEntries
