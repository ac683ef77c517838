// The document's encoding and line ends: conversion, reading the file again in another
// encoding, the META charset notice, and a text brought back from a recovery snapshot.
#include "core/EditorSurface.h"
#include "core/HistoryLog.h"
#include "core/Workbench.h"
#include "documents/Documents.h"
#include "documents/MetaCharset.h"
#include "platform/Dialogs.h"
#include "platform/TextFile.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

namespace {

EditorSurface::LineEnd editorLineEnd(Codec::LineEnd e) {
    return e == Codec::LineEnd::Lf ? EditorSurface::LineEnd::Lf : EditorSurface::LineEnd::CrLf;
}

QString withLineEnds(const QString& text, Codec::LineEnd e) {
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    if (e == Codec::LineEnd::CrLf) out.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    return out;
}

// The 1-based line of a character of the text.
int lineOf(const QString& text, qsizetype index) {
    int line = 1;
    for (qsizetype i = 0; i < index; ++i) {
        if (text.at(i) == QLatin1Char('\n') ||
            (text.at(i) == QLatin1Char('\r') &&
             (i + 1 >= text.size() || text.at(i + 1) != QLatin1Char('\n'))))
            ++line;
    }
    return line;
}

} // namespace

// The whole text replaced as one undo step, the caret kept where it was.
static void replaceWholeText(EditorSurface& ed, const QString& text) {
    const int line = ed.caretLine(), column = ed.caretColumn();
    ed.selectAll();
    ed.replaceSelection(text);
    ed.setCaret(line, column);
}

bool Documents::replaceWithoutLoss(const QString& text, Codec::Encoding encoding) {
    const qsizetype lost = Codec::firstUnencodable(text, encoding);
    if (lost < 0) return true;
    // A surrogate pair is one character for the user.
    const qsizetype len = text.at(lost).isHighSurrogate() && lost + 1 < text.size() ? 2 : 1;
    const QString question =
        QStringLiteral("В кодировке %1 нет символа «%2» (строка %3) и, возможно, других символов текста. "
                       "При преобразовании они будут заменены знаком «?». Преобразовать документ?")
            .arg(Codec::label(encoding), text.mid(lost, len))
            .arg(lineOf(text, lost));
    if (m_wb.dialogs().ask(question, Dialogs::Buttons::YesNo, Dialogs::Icon::Warning,
                           QStringLiteral("Подтверждение")) != Dialogs::Yes)
        return false;
    const QString kept = Codec::replaceUnencodable(text, encoding);
    replaceWholeText(m_wb.editor(), kept);
    return true;
}

bool Documents::convertTo(const DocumentFormat& target) {
    EditorSurface& ed = m_wb.editor();
    const bool encodingChanges = target.encoding != m_format.encoding || target.bom != m_format.bom;
    if (encodingChanges && Codec::isEightBit(target.encoding) &&
        !replaceWithoutLoss(ed.text(), target.encoding))
        return false;
    if (target.lineEnd != m_format.lineEnd) {
        const QString text = ed.text();
        const QString converted = withLineEnds(text, target.lineEnd);
        // The editor adds the line end of its mode to what it inserts: switch first.
        ed.setLineEnd(editorLineEnd(target.lineEnd));
        if (converted != text) replaceWholeText(ed, converted);
    } else if (!encodingChanges) {
        return true;
    }
    setFormat(target);
    // The file on disk is in the old form until the next save.
    ed.setModified(true);
    m_wb.history().append(QStringLiteral("Преобразование документа: ") +
                          Codec::label(target.encoding, target.bom) + QStringLiteral(", ") +
                          Codec::lineEndLabel(target.lineEnd));
    return true;
}

bool Documents::reopenAs(Codec::Encoding encoding) {
    if (m_diskPath.isEmpty()) return false;
    if (!checkFileSave()) return false;
    const QString path = m_diskPath;
    const FileStamp stamp = FileStamp::of(path);
    QByteArray bytes;
    QString error;
    if (!TextFile::readBytes(path, &bytes, &error)) {
        showError(error);
        return false;
    }
    LoadedDocument doc;
    doc.format.encoding = encoding;
    QByteArrayView body(bytes);
    if (Codec::isUtf16(encoding)) {
        // A BOM decides the byte order; without one, the order asked for.
        if (body.startsWith("\xFE\xFF")) doc.format.encoding = Codec::Encoding::Utf16BE;
        if (body.startsWith("\xFF\xFE")) doc.format.encoding = Codec::Encoding::Utf16LE;
        doc.format.bom = body.startsWith("\xFE\xFF") || body.startsWith("\xFF\xFE");
        if (doc.format.bom) body = body.sliced(2);
    }
    doc.text = Codec::decodeAs(body, doc.format.encoding);
    // Only a text that saves back to the same bytes is taken, so an unchanged save loses nothing.
    // (UTF-16 with surrogates out of pairs would not survive the editor either.)
    const QByteArray again = Codec::encodeAs(doc.text, doc.format.encoding, doc.format.bom);
    if (again != bytes || (Codec::isUtf16(encoding) && QString::fromUtf8(doc.text.toUtf8()) != doc.text)) {
        showError(QStringLiteral("Файл %1 нельзя прочитать в кодировке %2 без потерь: в нём есть байты, "
                                 "которых в этой кодировке нет.")
                      .arg(QDir::toNativeSeparators(path), Codec::label(encoding)));
        return false;
    }
    doc.hasNul = doc.text.contains(QChar(0));
    doc.format.lineEnd = Codec::firstLineEnd(doc.text);
    if (!applyLoaded(std::move(doc), path)) return false;
    rememberFile(path, stamp);
    m_wb.editor().setModified(false);
    m_wb.editor().setCaret(0, 0);
    m_wb.history().append(QStringLiteral("Файл открыт заново в кодировке ") +
                          Codec::label(m_format.encoding));
    return true;
}

void Documents::restoreText(const QString& name, const QString& file, const FileStamp& fileStamp,
                            const DocumentFormat& format, const QByteArray& utf8) {
    LoadedDocument doc;
    doc.utf8 = utf8;
    doc.format = format;
    doc.hasNul = utf8.contains('\0');
    if (!applyLoaded(std::move(doc), name)) return;
    // The save writes over the file without asking only when nobody changed it since.
    const FileStamp now = file.isEmpty() ? FileStamp() : FileStamp::of(file);
    if (!file.isEmpty() && now.exists && now == fileStamp)
        rememberFile(file, now);
    else
        forgetFile();
    m_wb.setCurrentFileName(name);
    setSaveEnabled(true);
    m_wb.editor().setCaret(0, 0);
    m_wb.editor().setModified(true);
}

void Documents::noteDeclaredCharset(const QString& path) {
    const QByteArrayView text = m_wb.editor().textView();
    const QString label = MetaCharset::declared(text);
    if (label.isEmpty()) return;
    const std::optional<Codec::Encoding> declared = MetaCharset::encodingOf(label);
    if (!declared) return;
    const bool ascii =
        !m_format.bom && std::all_of(text.begin(), text.end(), [](char c) { return uchar(c) < 0x80; });
    if (MetaCharset::agrees(*declared, m_format.encoding, ascii)) return;
    m_wb.errors().report(
        QStringLiteral("Страница %1 объявляет кодировку %2 (META charset), "
                       "но прочитана в кодировке %3.")
            .arg(QFileInfo(path).fileName(), label, Codec::label(m_format.encoding, m_format.bom)));
}
