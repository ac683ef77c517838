/*
 * Chooses the highlighter and the settings' language from a file name. refresh() puts the name in
 * the status bar and title, then looks its extension up in kRows and applies the row found.
 * highlighterForLanguage() goes the other way, from a language name to a highlighter, without
 * using the table.
 */
#include "documents/FileTypes.h"

#include "core/SettingsView.h"
#include "core/Workbench.h"

#include <QFileInfo>

namespace FileTypes {

namespace {

using H = EditorSurface::Highlighter;

// Matching is exact, so both spellings are listed and a mixed one such as ".Html" finds no row. An
// empty language leaves the settings untouched.
struct Row {
    std::initializer_list<const char*> extensions;
    H highlighter;
    const char* language;
};

// In order; extensions of different rows never coincide.
const Row kRows[] = {
    {{".html", ".htm", ".hta", ".xhtml", ".HTML", ".HTM", ".HTA", ".XHTML"}, H::HTML, "HTML"},
    {{".php", ".php3", ".PHP", ".PHP3"}, H::PHP, "PHP"},
    {{".js", ".jsl", ".jsk", ".JS", ".JSL", ".JSK"}, H::JScript, "JavaScript"},
    {{".vbs", ".VBS"}, H::VB, "VBScript"},
    {{".java", ".jav", ".JAVA", ".JAV"}, H::Java, ""},
    {{".css"}, H::CSharp, ""},
    {{".pl", ".pm", ".cgi", ".PL", ".PM", ".CGI"}, H::Perl, "Perl"},
    {{".txt", ".log", ".cfg", ".TXT", ".LOG", ".CFG"}, H::None, ""},
    {{".ini", ".INI"}, H::INI, ""},
};

} // namespace

// "a.tar.gz" gives ".gz". The whole string is searched, so a stop in a folder name counts when the
// file has none: "/site.d/readme" gives ".d/readme", which matches no row.
QString extension(const QString& name) {
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot);
}

std::optional<Type> lookup(const QString& name) {
    const QString ext = extension(name);
    if (ext.isEmpty()) return std::nullopt;
    for (const Row& r : kRows)
        for (const char* e : r.extensions)
            if (ext == QLatin1String(e)) return Type{r.highlighter, QString::fromLatin1(r.language)};
    return std::nullopt;
}

QString windowTitle(const QString& name) {
    return QFileInfo(name).fileName() + QStringLiteral(" - Pagelor");
}

void refresh(Workbench& wb, const QString& name) {
    wb.setStatusText(0, name);
    wb.setWindowTitleText(windowTitle(name));
    const std::optional<Type> t = lookup(name);
    // For an unknown extension only the status text and title change; the highlighter and language
    // stay.
    if (!t) return;
    // A new lexer restyles the whole text; keep the one in place when the kind is the same.
    if (wb.editor().highlighter() != t->highlighter) wb.editor().setHighlighter(t->highlighter);
    // Before the settings dialog exists there is no box to write; the refresh runs again then.
    if (!t->language.isEmpty()) wb.settings().setSyntaxType(t->language);
}

// Also covers SQL, which no extension selects. An empty or unlisted name gives HTML.
EditorSurface::Highlighter highlighterForLanguage(const QString& language) {
    if (language == QLatin1String("Java")) return H::Java;
    if (language == QLatin1String("JavaScript")) return H::JScript;
    if (language == QLatin1String("Perl")) return H::Perl;
    if (language == QLatin1String("PHP")) return H::PHP;
    if (language == QLatin1String("SQL")) return H::SQL;
    if (language == QLatin1String("VBScript")) return H::VB;
    return H::HTML;
}

} // namespace FileTypes
