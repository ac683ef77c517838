/*
 * Runs the markup commands that need a dialog, a setting, the date or a file before they can
 * write. install() registers them by name in the command registry, and each handler then follows
 * the same path: ask, stop if the user cancels, build the text, and hand it to Primitives. The
 * script command differs by going through the clipboard and the editor's paste. The last folders
 * and the last colour live in members, so they carry over from one call to the next for as long as
 * the object exists.
 */
#include "insert/SpecialCommands.h"
#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "insert/FlashAddresses.h"
#include "insert/HexColor.h"
#include "insert/Primitives.h"
#include "platform/Codec.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

namespace {

QString folderOf(const QString& path) {
    return QFileInfo(path).absolutePath();
}

} // namespace

SpecialCommands::SpecialCommands(Workbench& wb, QObject* parent) : QObject(parent), m_wb(wb) {}

// Passes this to the registry with each handler, and the lambdas capture it too, so the object has
// to outlive any call of these commands.
void SpecialCommands::install() {
    CommandRegistry& c = m_wb.commands();
    // The WizardMode-on branch of "Кнопка"; the table row appends the history line first.
    c.add(QStringLiteral("cbuttonClickWizard"), this, [this] { buttonWizard(); });
    c.add(QStringLiteral("N143Click"), this, [this] { styleLink(); });
    c.add(QStringLiteral("N132Click"), this, [this] { backgroundSound(); });
    c.add(QStringLiteral("N61Click"), this, [this] { date(); });
    c.add(QStringLiteral("N63Click"), this, [this] { color(); });
    c.add(QStringLiteral("fileinset1Click"), this, [this] { filePath(); });
    c.add(QStringLiteral("N127Click"), this, [this] { scriptFromFile(); });
    c.add(QStringLiteral("N55Click"), this, [this] { metaDefinition(); });
    c.add(QStringLiteral("Flash1Click"), this, [this] { flash(); });
}

// 5 March 2024 gives "5.3.2024 "; only the year is padded, to four digits, so year 987 becomes
// "0987".
QString SpecialCommands::dateText(const QDate& date) {
    return QStringLiteral("%1.%2.%3 ")
        .arg(date.day())
        .arg(date.month())
        .arg(date.year(), 4, 10, QLatin1Char('0'));
}

// Path and quality go in twice, once as object parameters and once on the nested embed tag, so a
// browser that reads either one gets the same movie. Both tags must keep the same width and
// height.
QStringList SpecialCommands::flashLines(const QString& path, const QString& quality, const QString& codebase,
                                        const QString& pluginsPage) {
    return {
        QStringLiteral("<object classid=\"clsid:D27CDB6E-AE6D-11cf-96B8-444553540000\" codebase=\"") +
            codebase + QStringLiteral("\" width=\"378\" height=\"21\">"),
        QStringLiteral("<param name=\"movie\" value=\"") + path + QStringLiteral("\">"),
        QStringLiteral("<param name=\"quality\" value=\"") + quality + QStringLiteral("\">"),
        QStringLiteral("<embed src=\"") + path + QStringLiteral("\" quality=\"") + quality +
            QStringLiteral("\" pluginspage=\"") + pluginsPage +
            QStringLiteral("\" type=\"application/x-shockwave-flash\" width=\"378\" height=\"21\"></embed>"),
        QStringLiteral("</object>"),
    };
}

QStringList SpecialCommands::metaLines(const QString& author) {
    return {
        QStringLiteral(" <META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=windows-1251\">"),
        QStringLiteral(" <META NAME=\"GENERATOR\" CONTENT=\"Pagelor\">"),
        QStringLiteral(" <META NAME=\"Author\" CONTENT=\"") + author + QStringLiteral("\"> <!-- Автор -->"),
        QStringLiteral(" <META NAME=\"Classification\" CONTENT=\" \"> <!-- Классификация -->"),
        QStringLiteral(" <META NAME=\"Description\" CONTENT=\" \"> <!-- Описание -->"),
        QStringLiteral(" <META NAME=\"KeyWords\" CONTENT=\" \"> <!-- Ключевые слова -->"),
    };
}

void SpecialCommands::buttonWizard() {
    EditorSurface& ed = m_wb.editor();
    // Read before the dialog opens, because the selection serves as the suggested caption and is
    // replaced by the tag afterwards.
    const QString s = ed.selectedText();
    const std::optional<QString> value =
        m_wb.dialogs().input(QStringLiteral("Кнопка"), QStringLiteral("Надпись на кнопке:"),
                             s.isEmpty() ? QStringLiteral("Кнопка") : s);
    // A cancelled box returns no value and leaves the document untouched; an empty caption that
    // was confirmed is still a value and goes in.
    if (!value) return;
    Primitives::InsertAtSelection(ed, QStringLiteral("<INPUT TYPE=\"button\" VALUE=\"") + *value +
                                          QStringLiteral("\" ONCLICK=\"window.location.href=\">"));
    // The inserted text ends in =">, so two columns back puts the caret right after the equals
    // sign, where the target address is to be typed.
    Primitives::MoveCaretLeft(ed, 2);
}

void SpecialCommands::styleLink() {
    // Logged before the box is shown, so the history line stays even when the user cancels. date()
    // and color() log after the insertion instead.
    m_wb.history().append(QStringLiteral("Вставка ссылки со стилем"));
    const std::optional<QString> address = m_wb.dialogs().input(
        QStringLiteral("Ссылка со стилем"), QStringLiteral("Введите адрес:"), QStringLiteral("http://"));
    if (!address) return;
    Primitives::InsertAtSelection(m_wb.editor(), QStringLiteral("<link rel=\"stylesheet\" href=\"") +
                                                     *address + QStringLiteral("\" type=\"text/css\" />"));
}

void SpecialCommands::backgroundSound() {
    m_wb.history().append(QStringLiteral("Вставка фонового звука"));
    Dialogs::FileSpec spec;
    spec.filter = QStringLiteral("Поддерживаемые форматы (*.wav *.mid);;Звук WAVE (*.wav);;"
                                 "Инструментальный звук MID (*.mid)");
    // Empty until a first file is chosen. Each file command has its own folder member, so choosing
    // a sound does not move the script or Flash dialog.
    spec.directory = m_soundDir;
    const QString path = m_wb.dialogs().openFile(spec);
    if (path.isEmpty()) return;
    // Reached only after a choice, so cancelling keeps the folder remembered earlier.
    m_soundDir = folderOf(path);
    Primitives::InsertAtSelection(m_wb.editor(),
                                  QStringLiteral("<bgsound src=\"") + path + QStringLiteral("\"loop=1>"));
}

void SpecialCommands::date() {
    Primitives::InsertAtSelection(m_wb.editor(), dateText(QDate::currentDate()));
    m_wb.history().append(QStringLiteral("Вставка даты"));
}

void SpecialCommands::color() {
    const std::optional<QColor> c = m_wb.dialogs().color(m_lastColor);
    if (!c) return;
    // Stored only on acceptance; the next call opens the dialog with this colour.
    m_lastColor = *c;
    Primitives::InsertAtSelection(m_wb.editor(), HexColor::fromColor(*c));
    m_wb.history().append(QStringLiteral("Вставка цвета"));
}

void SpecialCommands::filePath() {
    m_wb.history().append(QStringLiteral("Вставка файла"));
    Dialogs::FileSpec spec;
    spec.title = QStringLiteral("Открыть");
    spec.directory = m_fileDir;
    const QStringList paths = m_wb.dialogs().openFiles(spec);
    // The dialog can return several files, but only the first is used, both for the inserted path
    // and for the remembered folder.
    if (paths.isEmpty() || paths.first().isEmpty()) return;
    m_fileDir = folderOf(paths.first());
    Primitives::InsertAtSelection(m_wb.editor(), paths.first());
}

void SpecialCommands::scriptFromFile() {
    Dialogs::FileSpec spec;
    spec.filter = QStringLiteral("JavaScript, Script (*.js *.jsl);;JavaScript (*.js);;Script (*.jsl)");
    spec.directory = m_scriptDir;
    const QString path = m_wb.dialogs().openFile(spec);
    if (path.isEmpty()) return;
    m_scriptDir = folderOf(path);
    QByteArray bytes;
    QString error;
    // On a read error the message is shown and the function ends before the clipboard or the
    // document is changed.
    if (!TextFile::readBytes(path, &bytes, &error)) {
        m_wb.dialogs().message(error, Dialogs::Icon::Error);
        return;
    }
    // Through the clipboard, as a paste: it keeps the file's text afterwards.
    QString text = Codec::decodeDocument(bytes).text;
    // CR LF pairs must be reduced before lone CRs, or each pair would turn into two line breaks.
    // "a\r\nb\rc\n" becomes "a\nb\nc\n" here.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // With only LF left, this step cannot double an existing CR; the sample ends as
    // "a\r\nb\r\nc\r\n".
    text.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QGuiApplication::clipboard()->setText(text);
    // Takes its text from the clipboard, so it has to follow setText().
    m_wb.editor().paste();
}

void SpecialCommands::metaDefinition() {
    // Asks nothing: the author comes from the settings' user name, and the lines go in above the
    // caret's line without replacing a selection.
    Primitives::InsertLinesAtCaretLine(m_wb.editor(), metaLines(m_wb.settings().userName()));
}

void SpecialCommands::flash() {
    m_wb.history().append(QStringLiteral("Вставка Macromedia Flash"));
    const QString wizard = Ids::Flash1ClickWizard;
    // The wizard runs only if the setting is on and a command of that name is registered;
    // otherwise the plain file dialog below does the work. The history line above is written in
    // both cases.
    if (m_wb.settings().wizardMode() && m_wb.commands().has(wizard)) {
        m_wb.commands().run(wizard);
        return;
    }
    Dialogs::FileSpec spec;
    spec.filter = QStringLiteral("Macromedia Flash (*.swf)");
    spec.directory = m_flashDir;
    const QString path = m_wb.dialogs().openFile(spec);
    if (path.isEmpty()) return;
    m_flashDir = folderOf(path);
    // Quality is fixed at "high" on this path, and the two player addresses are looked up at the
    // moment of insertion.
    Primitives::InsertLinesAtCaretLine(m_wb.editor(), flashLines(path, QStringLiteral("high"),
                                                                 FlashAddresses::codebase(m_wb),
                                                                 FlashAddresses::pluginsPage(m_wb)));
}
