/*
 * Carries the integration settings out on the desktop. install() ties the object to two commands,
 * the autorun setting and the two links; the commands and the setting walk the table's rows
 * through applyRow(), while the links have functions of their own. What happened is gathered in
 * m_files during a run, and report() at its end shows one message and empties it. Several settings
 * share Pagelor's own desktop entry, so syncProgramEntry() alone decides whether that file exists,
 * from all of them together.
 */
#include "settings/integration/ShellIntegration.h"
#include "core/CommandRegistry.h"
#include "core/Workbench.h"
#include "platform/AppPaths.h"
#include "platform/Dialogs.h"
#include "platform/Registry.h"
#include "settings/SettingsDialog.h"
#include "settings/SettingsStore.h"
#include "settings/integration/DesktopEntry.h"
#include "settings/integration/MimeAppsList.h"
#include "settings/integration/XdgTools.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QFileInfo>
#include <QMimeDatabase>

using namespace IntegrationTable;

namespace {
// Returned by reference so that overrideProgramPath() can assign to it. An empty path means no
// override, and programPath() then gives the running executable.
QString& overriddenProgram() {
    static QString path;
    return path;
}

QString latin1(const char* s) {
    return QString::fromLatin1(s);
}

// The first row with the action. Two rows have ProgramEntry, but they name the same path and
// content, so either serves.
const Row* rowOf(Action action) {
    for (const Row& r : rows())
        if (r.action == action) return &r;
    return nullptr;
}
} // namespace

ShellIntegration::ShellIntegration(Workbench& wb, SettingsStore& store, QObject* parent)
    : QObject(parent), m_wb(wb), m_store(store) {}

ShellIntegration* ShellIntegration::install(Workbench& wb, SettingsDialog& dialog) {
    // The dialog is the parent and deletes this object with itself. The connections below have
    // self as their context and end at that moment too.
    auto* self = new ShellIntegration(wb, dialog.store(), &dialog);
    CommandRegistry& c = wb.commands();
    c.add(QStringLiteral("ApplyShellIntegration"), self, [self] { self->apply(); });
    c.add(QStringLiteral("UndoShellIntegration"), self, [self] { self->undo(); });
    // The autorun box acts the moment it changes, the load of Settings.ini included.
    connect(&dialog.store(), &SettingsStore::changed, self, [self](const QString& key, const QVariant& v) {
        if (key == QLatin1String("StartWindows")) self->setAutostart(v.toBool());
    });
    // The cast gives null when the control is missing or is not a button, and the link is then
    // left unconnected.
    if (auto* b = qobject_cast<QAbstractButton*>(dialog.control(QStringLiteral("Label28"))))
        connect(b, &QAbstractButton::clicked, self, [self] { self->addBrowserButton(); });
    if (auto* b = qobject_cast<QAbstractButton*>(dialog.control(QStringLiteral("Label29"))))
        connect(b, &QAbstractButton::clicked, self, [self] { self->registerPages(); });
    if (auto* viewer = qobject_cast<QWidget*>(dialog.control(QStringLiteral("RegisterSysMenu3")))) {
        // Only the box is disabled. Its row stays in the table, so apply() still carries the
        // stored value into the registry store.
        viewer->setEnabled(false);
        viewer->setToolTip(QStringLiteral("На этом рабочем столе просмотрщика кода страниц нет: "
                                          "выбор только запоминается"));
    }
    return self;
}

QString ShellIntegration::programPath() {
    return overriddenProgram().isEmpty() ? QCoreApplication::applicationFilePath() : overriddenProgram();
}

void ShellIntegration::overrideProgramPath(const QString& path) {
    overriddenProgram() = path;
}

IntegrationEntries::Target ShellIntegration::target() const {
    IntegrationEntries::Target t;
    t.program = programPath();
    // The slash at the end is part of the contract: build() appends file names directly, so
    // /opt/p/app gives /opt/p/ and then /opt/p/Readme.txt.
    t.folder = QFileInfo(t.program).absolutePath() + QLatin1Char('/');
    const QString icon = AppPaths::dataFile(QStringLiteral("pagelor.svg"));
    // Without the icon file the bare name is used, which the desktop looks up in its icon theme.
    t.icon = QFileInfo(icon).isFile() ? QFileInfo(icon).absoluteFilePath() : QStringLiteral("pagelor");
    return t;
}

bool ShellIntegration::isOn(const char* setting) const {
    if (!setting) return false;
    // During an undo the store may still hold true, so settings with a reset row are reported as
    // off. Otherwise syncProgramEntry() would see RegisterSysMenu5 ticked and keep the entry that
    // is being taken back. RegisterSysMenu has no reset row and is read from the store as usual.
    if (m_undoing)
        for (const Row& r : rows())
            if (r.reset && qstrcmp(r.setting, setting) == 0) return false;
    return m_store.value(latin1(setting)).toBool();
}

QString ShellIntegration::pathOf(const Row& row) const {
    QString base;
    switch (row.folder) {
    case Folder::None:
        return {};
    case Folder::ConfigHome:
        base = XdgTools::configHome();
        break;
    case Folder::DataHome:
        base = XdgTools::dataHome();
        break;
    case Folder::Desktop:
        base = XdgTools::desktopFolder();
        // Without a desktop folder the path stays empty. applyRow() checks for that, since a slash
        // and the file name alone would point at the root folder.
        if (base.isEmpty()) return {};
        break;
    }
    return base + QLatin1Char('/') + latin1(row.path);
}

// Rows are applied for settings that are off as well, which is how a cleared box removes its
// files. The values come from the store, so it must hold the user's choices before this runs.
void ShellIntegration::apply() {
    for (const Row& r : rows())
        if (r.trigger == Trigger::Ok) applyRow(r, isOn(r.setting));
    report();
}

void ShellIntegration::undo() {
    m_undoing = true;
    for (const Row& r : rows())
        if (r.trigger == Trigger::Ok && r.reset) applyRow(r, false);
    // Lowered before the report, so that whatever runs while the message is open sees the stored
    // settings again.
    m_undoing = false;
    report();
}

void ShellIntegration::setAutostart(bool on) {
    // The value comes from the change signal and not from isOn(). Repeating the same value is
    // cheap: put() leaves a file with equal content alone, and with nothing to tell no message
    // appears.
    for (const Row& r : rows())
        if (r.trigger == Trigger::Live) applyRow(r, on);
    report();
}

void ShellIntegration::applyRow(const Row& row, bool on) {
    const QString path = pathOf(row);
    const auto mode = row.executable ? GeneratedFiles::Mode::Executable : GeneratedFiles::Mode::Plain;
    switch (row.action) {
    case Action::File:
        if (on)
            m_files.put(path, IntegrationEntries::build(row.content, target()), mode);
        else
            m_files.remove(path);
        break;
    case Action::ProgramEntry:
        // The row's own value is not passed on: one setting going off must not delete an entry
        // that another still needs.
        syncProgramEntry();
        break;
    case Action::SourceViewer: {
        Registry key(registryKey());
        const bool ok = on ? key.writeString(QStringLiteral("SourceViewer"), programPath())
                           : key.deleteValue(QStringLiteral("SourceViewer"));
        // A delete that reports failure counts as one only if the value is still there, since a
        // value that is gone is the state wanted.
        if (!ok && (on || key.hasValue(QStringLiteral("SourceViewer"))))
            m_files.fail(QStringLiteral("Не удалось записать ключ %1").arg(registryKey()));
        break;
    }
    case Action::Association:
        applyAssociation(path, on);
        break;
    case Action::MenuFile:
        applyMenuFile(path, on);
        break;
    case Action::MenuDirectory: {
        // The folder's name goes only with the folder: while the menu file stays, so does it.
        const Row* menu = rowOf(Action::MenuFile);
        if (on)
            m_files.put(path, IntegrationEntries::build(row.content, target()), mode);
        else if (!menu || !QFileInfo::exists(pathOf(*menu)))
            m_files.remove(path);
        break;
    }
    case Action::DesktopLauncher:
        if (path.isEmpty()) {
            // Only switching on is worth a note. With the setting off there is no folder to clean,
            // and nothing is said.
            if (on)
                m_files.note(QStringLiteral("У этого рабочего стола нет своей папки (xdg-user-dir DESKTOP): "
                                            "ярлык Pagelor на рабочем столе не создан."));
        } else if (on) {
            m_files.put(path, IntegrationEntries::build(row.content, target()), mode);
        } else {
            m_files.remove(path);
        }
        break;
    case Action::Unavailable:
    case Action::DefaultForPages:
        break; // links, see their own functions
    }
}

// The result tells whether the desktop is in the state asked for: the entry is there when needed,
// be it the user's own, or gone when not. neededAnyway is for a caller about to make Pagelor the
// default, which none of the settings shows yet.
bool ShellIntegration::syncProgramEntry(bool neededAnyway) {
    const Row* row = rowOf(Action::ProgramEntry);
    if (!row) return false;
    const QString path = pathOf(*row);
    const QString id = latin1(programEntryId());
    IntegrationEntries::ProgramEntry entry;
    entry.shown = isOn("LinksReg0");
    entry.pageTypes = isOn("RegisterSysMenu2");
    // A default for web pages set through "Зарегистрировать веб-страницы" keeps it too.
    bool isDefault = false;
    for (const QString& type : IntegrationEntries::pageTypes())
        if (MimeAppsList::defaultApplication(type) == id) isDefault = true;
    // One reason is enough to keep the file. Only shown and pageTypes also change its content,
    // through the ProgramEntry passed to build().
    const bool needed =
        neededAnyway || entry.shown || entry.pageTypes || isOn("RegisterSysMenu5") || isDefault;
    if (!needed) {
        m_files.remove(path);
        // remove() leaves a foreign file in place without an error, so the disk is asked whether
        // the entry is really gone.
        return !QFileInfo::exists(path);
    }
    if (QFileInfo::exists(path) && !GeneratedFiles::isOurs(path)) {
        // The user's own entry serves the associations; it is not replaced.
        m_files.keepForeign(path);
        return true;
    }
    return m_files.put(path, IntegrationEntries::build(row->content, target(), entry));
}

void ShellIntegration::applyAssociation(const QString& path, bool on) {
    const QString id = latin1(programEntryId());
    const QString type = QStringLiteral("text/html");
    // An association to a missing entry would lead nowhere, so nothing is edited without one.
    // syncProgramEntry() has already noted the reason in m_files. Switching off needs no entry and
    // goes straight on.
    if (on && !syncProgramEntry()) return;
    MimeAppsList list(path);
    QString error;
    if (!list.load(&error)) {
        m_files.fail(error);
        return;
    }
    QStringList ids = list.values(MimeAppsList::addedGroup(), type);
    // Unticked, only Pagelor's own association goes: whatever else the user chose stays, in
    // its order, so the editor before Pagelor is first again.
    ids.removeAll(id);
    // From a, pagelor, b the list becomes pagelor, a, b when on and a, b when off. Removing the id
    // first also keeps it from standing there twice.
    if (on) ids.prepend(id);
    list.setValues(MimeAppsList::addedGroup(), type, ids);
    if (list.changed() && !list.save(&error)) m_files.fail(error);
}

void ShellIntegration::applyMenuFile(const QString& path, bool on) {
    QStringList ours;
    for (const char* id : kGroupEntries)
        ours << IntegrationEntries::menuInclude(latin1(id));
    // A dangling link does not exist for exists(), yet it occupies the path, so it is counted as
    // present and then treated as the user's.
    const bool exists = QFileInfo::exists(path) || QFileInfo(path).isSymLink();
    if (exists && !GeneratedFiles::isOurs(path)) {
        if (on) m_files.keepForeign(path);
        return;
    }
    if (!exists) {
        // put() is used only for a new file: on an existing one it would replace the whole content
        // and lose the items the user added.
        if (on) m_files.put(path, IntegrationEntries::build(Content::MenuFile, target()));
        return;
    }
    // The final line feed gives an empty last element here, and join() turns it back into a line
    // feed. The comparisons below need that exact text.
    QStringList lines = QString::fromUtf8(GeneratedFiles::read(path)).split(QLatin1Char('\n'));
    if (on) {
        // Items the user added to the folder stay; Pagelor's own come back where they are missing.
        qsizetype at = -1;
        // There is no break, so with several include blocks the last closing tag is used.
        for (qsizetype i = 0; i < lines.size(); ++i)
            if (lines[i].trimmed() == QLatin1String("</Include>")) at = i;
        if (at < 0) return; // not a folder this program can add to; left as it is
        for (const QString& include : std::as_const(ours)) {
            bool present = false;
            for (const QString& l : std::as_const(lines))
                if (l.trimmed() == include.trimmed()) present = true;
            // Inserting at the closing tag pushes it down, and at++ follows it, which keeps the
            // items in order. In a bare folder the tag is at index 9; the three items take 9, 10
            // and 11, and the tag ends up at 12.
            if (!present) lines.insert(at++, include);
        }
    } else {
        // Lines are compared trimmed, so an item whose indent was changed is still recognised as
        // Pagelor's.
        lines.removeIf([&ours](const QString& l) {
            for (const QString& include : ours)
                if (l.trimmed() == include.trimmed()) return true;
            return false;
        });
    }
    const QByteArray text = lines.join(QLatin1Char('\n')).toUtf8();
    // Only a file equal to the bare folder is deleted. With one item of the user's left the text
    // differs, and the shortened file is written back below.
    if (!on && text == IntegrationEntries::menuFile({})) {
        m_files.remove(path); // nothing else was in the folder
        return;
    }
    // Written only when something changed. replace() asks nothing about ownership, which isOurs()
    // has settled above.
    if (text != GeneratedFiles::read(path)) {
        QString error;
        if (!GeneratedFiles::replace(path, text, &error)) m_files.fail(error);
    }
}

// Answers the link with a message alone: no file is touched and m_files stays out of it.
void ShellIntegration::addBrowserButton() {
    m_wb.dialogs().message(QStringLiteral("На этом рабочем столе браузеры не принимают кнопки и пункты меню "
                                          "от других программ, поэтому кнопка Pagelor не добавлена. "
                                          "Ничего не изменено."),
                           Dialogs::Icon::Information);
}

void ShellIntegration::registerPages() {
    QStringList types;
    const QMimeDatabase db;
    for (const char* ext : kPageExtensions) {
        const QMimeType mime =
            db.mimeTypeForFile(QStringLiteral("page.") + latin1(ext), QMimeDatabase::MatchExtension);
        // Without a MIME database both are what every desktop calls them.
        const QString type = mime.isValid() && !mime.isDefault() ? mime.name() : QStringLiteral("text/html");
        // Both extensions usually give text/html, and the type is then registered once, not twice.
        if (!types.contains(type)) types << type;
    }
    const QString id = latin1(programEntryId());
    // The desktop checks that the entry exists before it takes it as a default.
    if (!syncProgramEntry(true)) {
        report();
        return;
    }
    Registry key(registryKey());
    for (const QString& type : std::as_const(types)) {
        const QString before = MimeAppsList::defaultApplication(type);
        // Clicked again, the default before Pagelor is kept, not Pagelor itself.
        if (before != id) key.writeString(QStringLiteral("Previous default ") + type, before);
        QString error;
        if (!XdgTools::setDefaultApplication(id, type, &error)) {
            m_files.fail(QStringLiteral("Веб-страницы не зарегистрированы под Pagelor: ") + error);
            // The first failure ends the loop, so the same trouble is not reported once per type.
            // Types set before it stay set.
            break;
        }
    }
    report();
}

void ShellIntegration::report() {
    const QString text = m_files.report();
    // Foreign files and failures make it a warning, while notes alone are shown as information.
    // This has to be read before clear() empties the lists.
    const bool warning = !m_files.foreign().isEmpty() || !m_files.failures().isEmpty();
    // Emptied before the message opens, so a run started while it is on screen does not repeat
    // these lines.
    m_files.clear();
    if (text.isEmpty()) return;
    m_wb.dialogs().message(text, warning ? Dialogs::Icon::Warning : Dialogs::Icon::Information);
}
