// The page "Интеграция" and the autorun box on a freedesktop desktop: the files each control
// writes and takes back, the user's own files left alone, the associations in mimeapps.list and
// the two links. Everything happens in a temporary home with every XDG folder inside it and
// fake xdg-user-dir and xdg-mime first in PATH.
#include "platform/Registry.h"
#include "platform/Shell.h"
#include "settings/SettingsStore.h"
#include "settings/integration/DesktopEntry.h"
#include "settings/integration/ShellIntegration.h"
#include "support/AppHarness.h"
#include "support/EnvGuard.h"
#include "tst_settings_fixture.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace SettingsTest;

namespace {

// A home of its own: the XDG variables, a desktop folder and the two helpers, which log their
// arguments and answer from files the test writes.
class Desk {
public:
    // The temporary folder must exist before the guards are built, because their values come from
    // root(). The helpers' folder is put in front of the old PATH: the fakes win, while real tools
    // such as desktop-file-validate are still found. Tests create the Desk before h.start(), so
    // that the program starts with these variables in place.
    Desk()
        : m_home(), m_vars{std::make_unique<EnvGuard>("HOME", enc(root())),
                           std::make_unique<EnvGuard>("XDG_CONFIG_HOME", enc(root() + "/.config")),
                           std::make_unique<EnvGuard>("XDG_DATA_HOME", enc(root() + "/.local/share")),
                           std::make_unique<EnvGuard>("XDG_CACHE_HOME", enc(root() + "/.cache")),
                           std::make_unique<EnvGuard>("XDG_CONFIG_DIRS", enc(root() + "/system/etc")),
                           std::make_unique<EnvGuard>("XDG_DATA_DIRS", enc(root() + "/system/share")),
                           std::make_unique<EnvGuard>("XDG_CURRENT_DESKTOP", QByteArray()),
                           std::make_unique<EnvGuard>("PATH", enc(root() + "/bin:") + qgetenv("PATH"))} {
        QDir().mkpath(desktop());
        // The fake answers with the desktop folder, or with the home itself once a file
        // "no-desktop" exists there. A home as the answer is how xdg-user-dir says that no such
        // folder is set.
        script("xdg-user-dir", "echo \"$*\" >> \"$HOME/xdg-user-dir.log\"\n"
                               "if [ -f \"$HOME/no-desktop\" ]; then echo \"$HOME\"; else echo \"" +
                                   desktop().toUtf8() + "\"; fi\n");
        // xdg-mime default sets the default as the real one does (here the whole file).
        script("xdg-mime", "echo \"$*\" >> \"$HOME/xdg-mime.log\"\n"
                           "[ -f \"$HOME/xdg-mime-fails\" ] && { echo 'xdg-mime: no' >&2; exit 4; }\n"
                           "[ \"$1\" = default ] && printf '[Default Applications]\\n%s=%s;\\n' \"$3\" \"$2\""
                           " > \"$XDG_CONFIG_HOME/mimeapps.list\"\nexit 0\n");
        // The path holds spaces, Cyrillic letters, double quotes and a dollar sign, so an entry
        // written with careless quoting would not give it back whole. Nothing is created at this
        // place; the tests need just the spelling.
        program = root() + QStringLiteral("/Мои программы/Pagelor \"бета\" $HOME/Pagelor");
        ShellIntegration::overrideProgramPath(program);
        // Taken last, so the two helper scripts count as present from the start and stay out of
        // added().
        m_before = files();
    }
    // The override is static and would otherwise reach the next test. The members go after this
    // body, the guards before the folder they point into.
    ~Desk() { ShellIntegration::overrideProgramPath(QString()); }

    QString root() const { return m_home.path(); }
    QString path(const QString& rel) const { return root() + QLatin1Char('/') + rel; }
    QString desktop() const { return root() + QStringLiteral("/Рабочий стол"); }
    QString program;

    // Creates the folders on the way and replaces an existing file. The path is relative to the
    // home, as in the lists that files() returns.
    void write(const QString& rel, const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path(rel)).absolutePath());
        QFile f(path(rel));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // A missing file reads as empty, so tests that must tell the two apart use QFile::exists().
    QByteArray read(const QString& rel) const {
        QFile f(path(rel));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // Every file below the home, relative, without the helpers' logs.
    QStringList files() const {
        QStringList out;
        // Hidden entries are asked for because most of the files in question lie below .config and
        // .local, which would otherwise be skipped.
        QDirIterator it(root(), QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString rel = QDir(root()).relativeFilePath(it.next());
            if (!rel.endsWith(QLatin1String(".log"))) out << rel;
        }
        // Directory order depends on the file system; sorting makes the lists comparable.
        out.sort();
        return out;
    }
    // What appeared since the desk was laid.
    QStringList added() const {
        // Compares names and not contents: a file that was there before and has been changed or
        // removed does not show up here.
        QStringList out = files();
        for (const QString& f : m_before)
            out.removeAll(f);
        return out;
    }

private:
    // Environment variables hold bytes, so paths are converted with the encoding that Qt uses for
    // file names.
    static QByteArray enc(const QString& s) { return QFile::encodeName(s); }
    void script(const char* name, const QByteArray& body) const {
        const QString p = root() + QStringLiteral("/bin/") + QLatin1String(name);
        QDir().mkpath(QFileInfo(p).absolutePath());
        QFile f(p);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n" + body);
        // Closed before it is used, since the text must be flushed and Linux refuses to run a file
        // that is still open for writing.
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    // Must stay declared before the guards. Members are built in this order, and the guards'
    // values need the folder; they are destroyed in reverse, so the folder goes last.
    QTemporaryDir m_home;
    std::unique_ptr<EnvGuard> m_vars[8];
    QStringList m_before;
};

// The main group of a desktop entry, values as written.
QMap<QString, QString> mainGroup(const QByteArray& text) {
    QMap<QString, QString> out;
    bool main = false;
    for (const QByteArray& raw : text.split('\n')) {
        const QString line = QString::fromUtf8(raw);
        if (line.startsWith(QLatin1Char('['))) {
            // Every group header switches collecting on or off, so keys of further groups, such as
            // a Name inside an action, do not overwrite those of the main group.
            main = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // The first "=" divides key and value, so a value may contain more of them. Lines without
        // one, or with nothing before it, are skipped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (main && eq > 0) out.insert(line.left(eq), line.mid(eq + 1));
    }
    return out;
}

// The string escapes of a value undone (the Exec quoting stays).
QString unescape(const QString& v) {
    QString out;
    for (qsizetype i = 0; i < v.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept.
        if (v[i] != QLatin1Char('\\') || i + 1 == v.size()) {
            out += v[i];
            continue;
        }
        // The character after the backslash is consumed with it, so two backslashes give one and
        // the second does not start another escape. An unknown escape yields the bare character.
        const QChar n = v[++i];
        out += n == QLatin1Char('s')   ? QChar(' ')
               : n == QLatin1Char('n') ? QChar('\n')
               : n == QLatin1Char('t') ? QChar('\t')
                                       : n;
    }
    return out;
}

// An empty result means that the entry is valid; otherwise the text says why not. A missing tool
// is reported as a problem, so the tests fail visibly instead of passing without any check.
QString validate(const QString& file) {
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("desktop-file-validate"));
    if (tool.isEmpty()) return QStringLiteral("desktop-file-validate is missing: run scripts/deps");
    QProcess p;
    p.start(tool, {file});
    p.waitForFinished(20000);
    const QString said = QString::fromUtf8(p.readAllStandardOutput() + p.readAllStandardError()).trimmed();
    return p.exitCode() == 0 && !said.contains(QLatin1String("error:")) ? QString() : said;
}

// Sets the values in the store alone. For the keys in the list below, files follow when OK is
// clicked.
void setAll(AppHarness& h, const QStringList& keys, bool on) {
    for (const QString& k : keys)
        store(h)->setValue(k, on);
}

// The settings of the page that take effect at OK. StartWindows is not among them because its box
// acts at once.
const QStringList kOkKeys = {"RegisterSysMenu",  "RegisterSysMenu2", "RegisterSysMenu3",
                             "RegisterSysMenu4", "RegisterSysMenu5", "LinksReg0",
                             "LinksReg1",        "LinksReg2",        "LinksReg3"};

// An entry as a user might write it, without the X-Pagelor-Generated line that the program puts
// into its own entries.
const char kUserEntry[] = "[Desktop Entry]\nType=Application\nName=Mine\nExec=mine %f\n";

} // namespace

// The tests share one pattern: harness, then Desk, then start; change a setting, click OK, and
// compare what was added below the home. Settings are mostly changed through the store, which
// stands for the boxes because both move together.
class TestSettingsIntegration : public QObject {
    Q_OBJECT
private slots:
    // Several controls share pagelor.desktop, so each row names the complete set of files for its
    // key alone. RegisterSysMenu3 has no row because it writes no file; it has a test of its own.
    void okWritesAndTakesBackTheFilesOfEachControl_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QStringList>("files");
        const QString apps = QStringLiteral(".local/share/applications/");
        QTest::newRow("edit verb for all files")
            << "RegisterSysMenu"
            << QStringList{apps + "pagelor-edit.desktop",
                           ".local/share/kio/servicemenus/pagelor-edit.desktop"};
        QTest::newRow("open-with list of pages")
            << "RegisterSysMenu2" << QStringList{apps + "pagelor.desktop"};
        QTest::newRow("open page in Pagelor")
            << "RegisterSysMenu4" << QStringList{apps + "pagelor-open.desktop"};
        QTest::newRow("default HTML editor")
            << "RegisterSysMenu5" << QStringList{".config/mimeapps.list", apps + "pagelor.desktop"};
        QTest::newRow("applications menu") << "LinksReg0" << QStringList{apps + "pagelor.desktop"};
        QTest::newRow("send to") << "LinksReg1" << QStringList{".local/share/Thunar/sendto/pagelor.desktop"};
        QTest::newRow("menu folder") << "LinksReg2"
                                     << QStringList{".config/menus/applications-merged/pagelor.menu",
                                                    ".local/share/desktop-directories/pagelor.directory",
                                                    apps + "pagelor-group-homepage.desktop",
                                                    apps + "pagelor-group-program.desktop",
                                                    apps + "pagelor-group-readme.desktop"};
        QTest::newRow("desktop launcher") << "LinksReg3" << QStringList{"Рабочий стол/pagelor.desktop"};
    }
    // One full cycle for each control: nothing while unticked, exactly the listed files when
    // ticked, each of them well formed and able to start the program, and nothing left after
    // unticking.
    void okWritesAndTakesBackTheFilesOfEachControl() {
        QFETCH(QString, key);
        QFETCH(QStringList, files);
        AppHarness h;
        Desk desk;
        h.start();
        click(OkButton); // all unticked on a fresh home: nothing to write
        QCOMPARE(desk.added(), QStringList());

        store(h)->setValue(key, true);
        click(OkButton);
        // A sorted copy is compared, since added() is sorted. The original order is kept for
        // files.first() further down.
        QStringList expected = files;
        expected.sort();
        QCOMPARE(desk.added(), expected);
        QCOMPARE(h.dialogs().messages(), QStringList());
        // Spaces, quotes and Cyrillic letters in the page name show whether the path reaches the
        // program as a single argument.
        const QString page = desk.root() + QStringLiteral("/страница с \"кавычками\".html");
        for (const QString& f : files) {
            // The menu file is XML and mimeapps.list is a shared list, so neither carries the mark
            // of a generated entry nor passes as a desktop entry.
            if (f.endsWith(QLatin1String(".menu")) || f.endsWith(QLatin1String(".list"))) continue;
            const QByteArray text = desk.read(f);
            QVERIFY2(text.contains("X-Pagelor-Generated=true"), qPrintable(f));
            if (f.contains(QLatin1String("servicemenus"))) {
                // KDE's own format, which desktop-file-validate does not take.
                QVERIFY(text.contains("Type=Service\n") && text.contains("MimeType=all/allfiles;\n"));
                QVERIFY(QFileInfo(desk.path(f)).isExecutable());
                continue;
            }
            const QString problems = validate(desk.path(f));
            QVERIFY2(problems.isEmpty(), qPrintable(f + ": " + problems));
            // An Exec value has two layers: string escapes, undone here, and the quoting of
            // arguments, undone by execArguments(). Entries that do not end in %f, or have no Exec
            // at all like the folder description, skip the check below.
            const QString exec = unescape(mainGroup(text).value(QStringLiteral("Exec")));
            if (exec.endsWith(QLatin1String(" %f")))
                QCOMPARE(DesktopShell::execArguments(exec, page), (QStringList{desk.program, page}));
        }
        if (key == QLatin1String("LinksReg3")) QVERIFY(QFileInfo(desk.path(files.first())).isExecutable());

        store(h)->setValue(key, false);
        click(OkButton);
        QStringList left = desk.added();
        // The association goes from mimeapps.list; the file itself is the user's from then on.
        left.removeAll(QStringLiteral(".config/mimeapps.list"));
        QCOMPARE(left, QStringList());
        QVERIFY(!desk.read(".config/mimeapps.list").contains("pagelor"));
    }

    // Each path exercises a different rule. A backslash is escaped once for the quoting and again
    // as part of a string, a percent sign must not start a field code, and the shell's special
    // characters have to lose their meaning.
    void execLineKeepsTheProgramWhole_data() {
        QTest::addColumn<QString>("program");
        QTest::newRow("plain") << "/opt/pagelor/Pagelor";
        QTest::newRow("backslash") << "/tmp/a\\b\\Pagelor";
        QTest::newRow("percent") << "/tmp/100%/Pagelor %f";
        QTest::newRow("shell characters") << "/tmp/`id`;$(id)|&<>~*?#/Pagelor";
        QTest::newRow("apostrophe and tab") << "/tmp/it's\tmine/Pagelor";
    }
    // A round trip without the harness: exec() writes the line, then the validator and the
    // program's own reader take it in. For "/tmp/100%/Pagelor %f" the "%f" inside the path must
    // come back literally, while the one appended as the argument becomes the page.
    void execLineKeepsTheProgramWhole() {
        QFETCH(QString, program);
        QTemporaryDir dir;
        const QString file = dir.filePath("t.desktop");
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(DesktopEntry(QStringLiteral("Application"))
                    .set(QStringLiteral("Name"), QStringLiteral("t"))
                    .set(QStringLiteral("Exec"), DesktopEntry::exec(program, {}, QStringLiteral("%f")))
                    .text());
        // Closed so that the text is on disk before another process reads it.
        f.close();
        QCOMPARE(validate(file), QString());
        QFile back(file);
        QVERIFY(back.open(QIODevice::ReadOnly));
        const QString exec = unescape(mainGroup(back.readAll()).value(QStringLiteral("Exec")));
        QCOMPARE(DesktopShell::execArguments(exec, "/p q.html"), (QStringList{program, "/p q.html"}));
    }

    void programEntryListsThePageTypesOnlyWhenAskedAndHidesWithoutTheMenuItem() {
        AppHarness h;
        Desk desk;
        h.start();
        const QString entry = QStringLiteral(".local/share/applications/pagelor.desktop");
        store(h)->setValue("RegisterSysMenu2", true);
        click(OkButton);
        QMap<QString, QString> g = mainGroup(desk.read(entry));
        QCOMPARE(g.value("MimeType"), QStringLiteral("text/html;application/xhtml+xml;"));
        // RegisterSysMenu2 needs the entry for its page types, but the user has not asked for a
        // menu item, so the entry exists and stays out of the menu.
        QCOMPARE(g.value("NoDisplay"), QStringLiteral("true"));
        store(h)->setValue("LinksReg0", true);
        store(h)->setValue("RegisterSysMenu2", false);
        // One OK swaps the two reasons for the file. It has to be rewritten rather than removed:
        // the page types go, the menu item appears.
        click(OkButton);
        g = mainGroup(desk.read(entry));
        QVERIFY(!g.contains("MimeType"));
        QVERIFY(!g.contains("NoDisplay"));
        QCOMPARE(g.value("Name"), QStringLiteral("Pagelor"));
    }

    // Covers the life of the entry: written at the click, kept on exit, written anew at a start
    // with the setting on, and removed when the box is unticked.
    void autostartEntryStaysWhileTheBoxIsTicked() {
        AppHarness h;
        Desk desk;
        const QString entry = QStringLiteral(".config/autostart/pagelor.desktop");
        h.start();
        QVERIFY(opt<QCheckBox>("CheckBox7"));
        opt<QCheckBox>("CheckBox7")->click(); // live: no "OK" needed
        QVERIFY(QFile::exists(desk.path(entry)));
        QCOMPARE(validate(desk.path(entry)), QString());
        QCOMPARE(DesktopShell::execArguments(unescape(mainGroup(desk.read(entry)).value("Exec")), "x"),
                 (QStringList{desk.program, "x"}));
        h.stop();
        QVERIFY2(QFile::exists(desk.path(entry)), "an orderly exit keeps the entry");
        // The file is removed so that its presence after the next start proves that the start
        // itself wrote it.
        QFile::remove(desk.path(entry));
        // The next start with the box on writes it again.
        QVERIFY(h.writeFile("Settings.ini", "[Settings]\r\nStartWindows=1\r\n"));
        h.start();
        QVERIFY(QFile::exists(desk.path(entry)));
        // The box was loaded as ticked from StartWindows=1, so this click switches it off.
        opt<QCheckBox>("CheckBox7")->click();
        QVERIFY(!QFile::exists(desk.path(entry)));
        QCOMPARE(desk.added(), QStringList());
    }

    void filesTheUserWroteAreLeftAloneAndNamed_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("file");
        QTest::newRow("applications menu") << "LinksReg0"
                                           << ".local/share/applications/pagelor.desktop";
        QTest::newRow("autorun") << "StartWindows"
                                 << ".config/autostart/pagelor.desktop";
        QTest::newRow("menu folder") << "LinksReg2"
                                     << ".config/menus/applications-merged/pagelor.menu";
        QTest::newRow("desktop") << "LinksReg3"
                                 << "Рабочий стол/pagelor.desktop";
    }
    // The user's file is in place before the program starts. Neither ticking nor unticking may
    // change a byte of it, and the attempt to write has to be reported.
    void filesTheUserWroteAreLeftAloneAndNamed() {
        QFETCH(QString, key);
        QFETCH(QString, file);
        AppHarness h;
        Desk desk;
        desk.write(file, kUserEntry);
        h.start();
        store(h)->setValue(key, true);
        click(OkButton);
        QCOMPARE(desk.read(file), QByteArray(kUserEntry));
        QVERIFY(!h.dialogs().messages().isEmpty());
        const auto said = h.dialogs().asked("message").last();
        // The warning must contain the full path, so that the user can find the file that stands
        // in the way.
        QVERIFY2(said.text.contains(QDir::toNativeSeparators(desk.path(file))), qPrintable(said.text));
        QCOMPARE(said.icon, Dialogs::Icon::Warning);
        store(h)->setValue(key, false);
        click(OkButton);
        QCOMPARE(desk.read(file), QByteArray(kUserEntry));
    }

    void defaultEditorIsAnAddedAssociationThatGoesAlone_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("ticked");     // mimeapps.list after "OK" with the box ticked
        QTest::addColumn<QByteArray>("userChange"); // what the user then put in Pagelor's place
        QTest::addColumn<QByteArray>("after");      // after "OK" with the box unticked
        // The list starts with a comment, a default and associations of other programs. All of
        // these have to survive byte for byte, which is why whole files are compared.
        const QByteArray mine = "# mine\n[Default Applications]\ntext/html=firefox.desktop;\n\n"
                                "[Added Associations]\ntext/html=gedit.desktop;\nimage/png=gimp.desktop;\n";
        QByteArray ticked = mine;
        // Pagelor goes to the front of the existing value: "gedit.desktop;" becomes
        // "pagelor.desktop;gedit.desktop;". The line under [Default Applications] stays as it is.
        ticked.replace("text/html=gedit.desktop;", "text/html=pagelor.desktop;gedit.desktop;");
        QTest::newRow("Pagelor still first") << mine << ticked << QByteArray() << mine;
        QByteArray theirs = mine;
        // Here the user has placed another editor first in the meantime. Taking Pagelor out of the
        // middle must leave "kate.desktop;gedit.desktop;" in that order.
        theirs.replace("text/html=gedit.desktop;", "text/html=kate.desktop;gedit.desktop;");
        QTest::newRow("user put another first")
            << mine << ticked << QByteArray("text/html=kate.desktop;pagelor.desktop;gedit.desktop;")
            << theirs;
        const QByteArray noKey = "[Added Associations]\nimage/png=gimp.desktop;\n\n[Default Applications]\n"
                                 "text/html=firefox.desktop;\n";
        // With no line for the type yet, one is added at the end of its group, before the blank
        // line. Unticking removes the line altogether instead of leaving an empty value.
        QTest::newRow("group without the type")
            << noKey
            << QByteArray("[Added Associations]\nimage/png=gimp.desktop;\ntext/html=pagelor.desktop;\n\n"
                          "[Default Applications]\ntext/html=firefox.desktop;\n")
            << QByteArray() << noKey;
    }
    void defaultEditorIsAnAddedAssociationThatGoesAlone() {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, ticked);
        QFETCH(QByteArray, userChange);
        QFETCH(QByteArray, after);
        AppHarness h;
        Desk desk;
        const QString list = QStringLiteral(".config/mimeapps.list");
        desk.write(list, before);
        h.start();
        store(h)->setValue("RegisterSysMenu5", true);
        click(OkButton);
        QCOMPARE(desk.read(list), ticked);
        // An empty value means that the user changed nothing. The replacement works on a copy,
        // because QByteArray::replace() changes the object it is called on.
        if (!userChange.isEmpty())
            desk.write(list,
                       QByteArray(ticked).replace("text/html=pagelor.desktop;gedit.desktop;", userChange));
        store(h)->setValue("RegisterSysMenu5", false);
        click(OkButton);
        QCOMPARE(desk.read(list), after);
    }

    void menuFolderKeepsWhatTheUserPutInIt() {
        AppHarness h;
        Desk desk;
        h.start();
        store(h)->setValue("LinksReg2", true);
        click(OkButton);
        const QString menu = QStringLiteral(".config/menus/applications-merged/pagelor.menu");
        QByteArray text = desk.read(menu);
        // The new item goes before the closing tag. The search text includes the indentation, so
        // it has to match the file as the program writes it.
        text.replace("    </Include>", "      <Filename>mine.desktop</Filename>\n    </Include>");
        desk.write(menu, text);
        store(h)->setValue("LinksReg2", false);
        click(OkButton);
        // The menu file still holds the user's item, so it stays, together with the folder
        // description. The three entries for Pagelor's own items are gone.
        QCOMPARE(desk.added(), (QStringList{menu, ".local/share/desktop-directories/pagelor.directory"}));
        const QByteArray left = desk.read(menu);
        QVERIFY(left.contains("<Filename>mine.desktop</Filename>"));
        QVERIFY(!left.contains("pagelor-group"));
        // Ticked again, Pagelor's items come back beside the user's.
        store(h)->setValue("LinksReg2", true);
        click(OkButton);
        QVERIFY(desk.read(menu).contains("<Filename>mine.desktop</Filename>"));
        // Exactly three: the items come back once each and are not added twice to the kept file.
        QCOMPARE(desk.read(menu).count("pagelor-group"), 3);
    }

    void withoutADesktopFolderTheLauncherIsNotWrittenAndTheUserIsTold() {
        AppHarness h;
        Desk desk;
        // This marker makes the fake xdg-user-dir answer with the home folder. It is written after
        // the Desk took its list, so it is the one file that added() reports below.
        desk.write("no-desktop", "");
        h.start();
        store(h)->setValue("LinksReg3", true);
        click(OkButton);
        QCOMPARE(desk.added(), QStringList{"no-desktop"});
        QCOMPARE(h.dialogs().messages().size(), 1);
        QVERIFY(h.dialogs().messages().first().contains("рабочего стола"));
    }

    void sourceViewerIsOnlyRememberedAndShownUnavailable() {
        AppHarness h;
        Desk desk;
        h.start();
        // The box is disabled and explains itself in a tool tip, so the test changes the setting
        // through the store.
        QVERIFY(!opt<QCheckBox>("RegisterSysMenu3")->isEnabled());
        QVERIFY(!opt<QCheckBox>("RegisterSysMenu3")->toolTip().isEmpty());
        Registry key(ShellIntegration::registryKey());
        store(h)->setValue("RegisterSysMenu3", true);
        click(OkButton);
        // OK records the program path in the registry and writes nothing to the desktop; unticking
        // removes the value again.
        QCOMPARE(key.readString("SourceViewer").value_or(QString()), desk.program);
        store(h)->setValue("RegisterSysMenu3", false);
        click(OkButton);
        QVERIFY(!key.hasValue("SourceViewer"));
        QCOMPARE(desk.added(), QStringList());
    }

    void browserButtonLinkSaysItIsNotAvailable() {
        AppHarness h;
        Desk desk;
        h.start();
        click("Label28");
        QCOMPARE(h.dialogs().messages().size(), 1);
        QVERIFY(h.dialogs().messages().first().contains("Ничего не изменено"));
        // The link changes nothing but says so: one message, no new file and no history line.
        QCOMPARE(desk.added(), QStringList());
        QCOMPARE(h.history().filter("IE").size(), 0);
    }

    void registerPagesMakesPagelorTheDefaultAndRemembersThePrevious() {
        AppHarness h;
        Desk desk;
        desk.write("system/share/applications/firefox.desktop",
                   "[Desktop Entry]\nType=Application\nName=F\nExec=f\n");
        desk.write(".config/mimeapps.list", "[Default Applications]\ntext/html=firefox.desktop;\n");
        h.start();
        click("Label29");
        // After the first click the fake xdg-mime has already made Pagelor the default in
        // mimeapps.list. A second run that simply read the current default would store Pagelor as
        // its own predecessor and lose firefox.desktop.
        click("Label29"); // again: the default before Pagelor stays remembered
        QCOMPARE(h.dialogs().messages(), QStringList());
        // The log has one line for each call, so it shows both clicks and their exact arguments.
        QCOMPARE(QString::fromUtf8(desk.read("xdg-mime.log")),
                 QStringLiteral("default pagelor.desktop text/html\ndefault pagelor.desktop text/html\n"));
        Registry key(ShellIntegration::registryKey());
        QCOMPARE(key.readString("Previous default text/html").value_or(QString()),
                 QStringLiteral("firefox.desktop"));
        const QString entry = QStringLiteral(".local/share/applications/pagelor.desktop");
        QVERIFY(QFile::exists(desk.path(entry)));
        // The entry stays while it is the default, whatever the boxes say.
        click(OkButton);
        // None of the boxes asks for the entry, and OK would normally take it away. It has to
        // remain while the association for pages points to it.
        QVERIFY(QFile::exists(desk.path(entry)));
        QVERIFY(desk.read(".config/mimeapps.list").contains("text/html=pagelor.desktop"));
    }

    void registerPagesReportsAFailedHelper() {
        AppHarness h;
        Desk desk;
        // With this file present the fake xdg-mime prints an error and exits with status 4; the
        // single message has to name the tool.
        desk.write("xdg-mime-fails", "");
        h.start();
        click("Label29");
        QCOMPARE(h.dialogs().messages().size(), 1);
        QVERIFY2(h.dialogs().messages().first().contains("xdg-mime"),
                 qPrintable(h.dialogs().messages().first()));
    }

    // The reset takes the files back by itself, with no OK afterwards. The two files of the edit
    // verb are the exception and are expected to remain.
    void resetTakesBackAllButTheEditVerbForAllFiles() {
        AppHarness h;
        Desk desk;
        h.start();
        setAll(h, kOkKeys, true);
        store(h)->setValue("StartWindows", true);
        click(OkButton);
        // The rows of the first test and the autorun entry come to thirteen different files, with
        // pagelor.desktop counted once. The bound makes sure that there is plenty to take back.
        QVERIFY(desk.added().size() > 10);
        click(ResetLink);
        QStringList left = desk.added();
        left.removeAll(QStringLiteral(".config/mimeapps.list"));
        QCOMPARE(left, (QStringList{".local/share/applications/pagelor-edit.desktop",
                                    ".local/share/kio/servicemenus/pagelor-edit.desktop"}));
        QVERIFY(!desk.read(".config/mimeapps.list").contains("pagelor"));
    }
};

QTEST_MAIN(TestSettingsIntegration)
#include "tst_settings_integration.moc"
