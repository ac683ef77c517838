/*
 * Turns two fixed tables into commands that each replace the current document with a new page. The
 * install step adds a command per table entry. When one runs, its entry goes to
 * Documents::replaceDocument, either as the path of a template file or as the page's own lines,
 * and a refusal ends the run there. The save extension, the history and, for built-in pages, the
 * save action, highlighter and syntax setting follow only after the replacement has succeeded.
 */
#include "documents/PageKinds.h"

#include "core/CommandRegistry.h"
#include "core/ComponentIds.h"
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/SettingsView.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "platform/AppPaths.h"

#include <QAction>

namespace PageKinds {

using H = EditorSurface::Highlighter;

const QList<FileKind>& fileKinds() {
    // Static, because the handlers made in install keep references to these entries long after
    // that call has returned.
    static const QList<FileKind> kinds = {
        {"N99Click", "Templates\\Simple Page.htm", "htm", "Страница.htm", ""},
        {"N100Click", "Templates\\Empty Page.htm", "htm", "Страница.htm", ""},
        {"FAQ1Click", "Templates\\FAQ Page.htm", "htm", "Страница.htm", ""},
        {"FeedBackForm1Click", "Templates\\Feedback Form.htm", "htm", "Страница.htm", ""},
        {"HTML4011Click", "Templates\\HTML 4.01.htm", "htm", "Страница.htm", ""},
        {"HTML401Strict1Click", "Templates\\HTML 4.01 Strict.htm", "htm", "Страница.htm", ""},
        // This item's name says Transitional; its caption and file say Frameset.
        {"HTML401Transitional1Click", "Templates\\HTML 4.01 Frameset.htm", "htm", "Страница.htm", ""},
        {"XHTML101Click", "Templates\\XHTML 1.0.htm", "htm", "Страница.htm", ""},
        {"XHTML10Strict1Click", "Templates\\XHTML 1.0 Strict.htm", "htm", "Страница.htm", ""},
        {"XHTML1Click", "Templates\\XHTML 1.1.htm", "htm", "Страница.htm", ""},
        {"HTML4Click", "Templates\\HTMLApplication.hta", "hta", "Приложение HTML.hta",
         "Создано приложение HTML"},
    };
    return kinds;
}

const QList<BuiltInKind>& builtInKinds() {
    // The highlighter is held as an int, so the header can do without EditorSurface; fill it from
    // an H value, since runBuiltInKind casts it straight back.
    static const QList<BuiltInKind> kinds = {
        {"PHP1Click",
         "php",
         "Страница.php",
         int(H::PHP),
         "PHP",
         "Создана PHP страница",
         {
             QStringLiteral("<!DOCTYPE html PUBLIC\"-//W3C//DTD HTML 4.0 Transitional//EN\">"),
             QStringLiteral("<HTML>"),
             QStringLiteral("<HEAD>"),
             QStringLiteral(" <TITLE> Страница </TITLE>"),
             QStringLiteral("</HEAD>"),
             QStringLiteral("<BODY>"),
             QString(),
             QStringLiteral("<?php"),
             QString(),
             QStringLiteral("print \"Hello World!\""),
             QString(),
             QStringLiteral("?>"),
             QStringLiteral("</BODY>"),
             QStringLiteral("</HTML>"),
         }},
        {"Perl1Click",
         "pl",
         "Страница.pl",
         int(H::Perl),
         "Perl",
         "Создана Perl страница",
         {
             QStringLiteral("#!/usr/bin/perl"),
             QString(),
             QStringLiteral("print \"Pagelor Start Page\\n\";"),
             QString(),
             QString(),
         }},
        {"Java1Click",
         "java",
         "Без имени.java",
         int(H::Java),
         "",
         "Создан новый JAVA документ",
         {
             QStringLiteral("/* Name it \"Hello.java\""),
             QStringLiteral(" * Compile it by running \"javac Hello.java\""),
             QStringLiteral("* Run it by typing \"java Hello\""),
             QStringLiteral("*/"),
             QStringLiteral("class Hello {"),
             QStringLiteral("\tpublic static void main(String args[])"),
             QStringLiteral("\t{"),
             QStringLiteral("    \tSystem.out.println(\"Hello, world!\");"),
             QStringLiteral("\t}"),
             QStringLiteral("}"),
             QString(),
         }},
    };
    return kinds;
}

namespace {

// A kind replaces the document: the save prompt first, and Cancel changes nothing. A missing or
// unreadable page file is reported and changes nothing either.
void runFileKind(Workbench& wb, Documents& docs, const FileKind& k) {
    // The third field stays empty here, as the text comes from the file; a built-in kind leaves
    // the path empty and gives lines instead.
    if (!docs.replaceDocument({QString::fromUtf8(k.name), AppPaths::dataFile(QString::fromUtf8(k.file)), {}}))
        return;
    // Set after the replacement, so a cancelled command leaves the old document with its own
    // extension.
    docs.setDefaultExtension(QString::fromLatin1(k.extension));
    // Looks at the first character: "" adds nothing, and of these kinds only HTML4Click has a line
    // to add. The pointer itself must not be null.
    if (*k.history) wb.history().append(QString::fromUtf8(k.history));
}

void runBuiltInKind(Workbench& wb, Documents& docs, const BuiltInKind& k) {
    EditorSurface& ed = wb.editor();
    if (!docs.replaceDocument({QString::fromUtf8(k.name), {}, k.lines})) return;
    docs.setDefaultExtension(QString::fromLatin1(k.extension));
    // The lookup may give null, and then this step is skipped while the rest goes on.
    if (QAction* save = wb.action(Ids::save1)) save->setEnabled(true);
    ed.setHighlighter(H(k.highlighter));
    // Perl1Click sets "Perl"; Java1Click has "" here, so it changes the highlighter but not the
    // setting.
    if (*k.language) wb.settings().setSyntaxType(QString::fromLatin1(k.language));
    // No test for "" as in runFileKind: the three built-in kinds all carry a history line.
    wb.history().append(QString::fromUtf8(k.history));
}

} // namespace

void install(Workbench& wb, Documents& docs) {
    // The loop variable must stay a reference: the handler captures k by reference, and a copy
    // made for each turn would be gone before the command runs.
    for (const FileKind& k : fileKinds())
        wb.commands().add(QString::fromLatin1(k.handler), &docs,
                          [&wb, &docs, &k] { runFileKind(wb, docs, k); });
    for (const BuiltInKind& k : builtInKinds())
        wb.commands().add(QString::fromLatin1(k.handler), &docs,
                          [&wb, &docs, &k] { runBuiltInKind(wb, docs, k); });
}

} // namespace PageKinds
