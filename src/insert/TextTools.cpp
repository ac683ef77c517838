/*
 * Transforms the selected text or builds a tag around it, and opens the file named at the caret.
 * install() binds the commands; three of them share putTransformed(), which differs only in the
 * static string function it is given. The colour and link commands ask through a dialog and then
 * wrap the selection by way of Primitives. The last colour and link folder are kept in members
 * between calls.
 */
#include "insert/TextTools.h"
#include "core/CommandRegistry.h"
#include "core/EditorSurface.h"
#include "core/PageDialogs.h"
#include "core/Workbench.h"
#include "insert/HexColor.h"
#include "insert/Primitives.h"
#include "platform/Dialogs.h"

#include <QFileInfo>

TextTools::TextTools(Workbench& wb, QObject* parent) : QObject(parent), m_wb(wb) {}

QString TextTools::fileNamePart(const QString& path) {
    // lastIndexOf gives -1 when nothing is found, so the maximum is the later separator or -1. In
    // "C:\docs\a.htm" the colon is at 1 and the last backslash at 7, leaving "a.htm".
    qsizetype cut = qMax(path.lastIndexOf(QLatin1Char('\\')), path.lastIndexOf(QLatin1Char(':')));
    // Only a path starting with '/' is cut at slashes: "/home/a.htm" gives "a.htm", while
    // "img/a.gif" stays whole.
    if (path.startsWith(QLatin1Char('/'))) cut = qMax(cut, path.lastIndexOf(QLatin1Char('/')));
    // A path that ends in a separator yields an empty string.
    return cut < 0 ? path : path.mid(cut + 1);
}

QString TextTools::latinUpper(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 32);
    return out;
}

QString TextTools::latinLower(const QString& s) {
    QString out = s;
    for (QChar& c : out)
        if (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) c = QChar(c.unicode() + 32);
    return out;
}

void TextTools::install() {
    CommandRegistry& c = m_wb.commands();
    c.add(QStringLiteral("N216Click"), this, [this] { putTransformed(&TextTools::fileNamePart); });
    c.add(QStringLiteral("N213Click"), this, [this] { putTransformed(&TextTools::latinUpper); });
    c.add(QStringLiteral("N214Click"), this, [this] { putTransformed(&TextTools::latinLower); });
    c.add(QStringLiteral("PcolorClick"), this, [this] { colorText(); });
    c.add(QStringLiteral("LinkToFile1Click"), this, [this] { linkToFile(); });
    c.add(QStringLiteral("N212Click"), this, [this] { openFileAtCursor(); });
}

void TextTools::putTransformed(QString (*transform)(const QString&)) {
    EditorSurface& ed = m_wb.editor();
    const QString s = ed.selectedText();
    // With nothing selected, the three transforms return the empty text unchanged, so the command
    // does nothing.
    const QString t = transform(s);
    // An unchanged text is not put back, so a no-op leaves the document unmodified.
    if (t != s) Primitives::InsertAtSelection(ed, t);
}

void TextTools::colorText() {
    const std::optional<QColor> c = m_wb.dialogs().color(m_lastColor);
    if (!c) return;
    m_lastColor = *c;
    // With no selection the pair of tags goes in with nothing between them.
    Primitives::WrapSelection(m_wb.editor(),
                              QStringLiteral("<FONT COLOR=") + HexColor::fromColor(*c) + QLatin1Char('>'),
                              QStringLiteral("</FONT>"));
}

void TextTools::linkToFile() {
    Dialogs::FileSpec spec;
    spec.directory = m_linkDir;
    spec.acceptLabel = QStringLiteral("Указать");
    const QString path = m_wb.dialogs().openFile(spec);
    if (path.isEmpty()) return;
    m_linkDir = QFileInfo(path).absolutePath();
    Primitives::WrapSelection(m_wb.editor(), QStringLiteral("<A HREF=\"") + path + QStringLiteral("\">"),
                              QStringLiteral("</A>"));
}

void TextTools::openFileAtCursor() {
    EditorSurface& ed = m_wb.editor();
    // Selecting the word makes it the selected text, which becomes the suggested file name below.
    // The selection remains even if the dialog is cancelled.
    ed.selectWordAtCaret();
    // The main window's open-page dialog, the one "Файл" > "Открыть" shows.
    Dialogs::FileSpec spec = PageDialogs::openPage();
    spec.fileName = ed.selectedText();
    const QString path = m_wb.dialogs().openFile(spec);
    if (path.isEmpty()) return;
    // The documents' open routine.
    if (m_wb.hooks().openDocument) {
        // Returning after the hand-over keeps the message below for the case where no hook is set.
        m_wb.hooks().openDocument(path);
        return;
    }
    m_wb.dialogs().message(
        QStringLiteral("Не удалось открыть файл \"%1\": открытие документов недоступно.").arg(path),
        Dialogs::Icon::Error, QStringLiteral("Ошибка"));
}
