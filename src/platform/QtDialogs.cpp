/*
 * Answers the program's dialog requests with Qt's standard dialogs, modal to parentWindow(). The
 * two open calls and the save call share runFileDialog, which sets up the dialog from a FileSpec
 * and returns the chosen files with the filter's position. Most other methods wrap one Qt call and
 * turn a cancelled dialog into an empty result, so callers can tell it from a choice.
 */
#include "platform/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QRegularExpression>

namespace {

QString titleOr(const QString& title) {
    if (!title.isEmpty()) return title;
    const QString app = QGuiApplication::applicationDisplayName();
    return app.isEmpty() ? QStringLiteral("Pagelor") : app;
}

QMessageBox::Icon boxIcon(Dialogs::Icon icon) {
    switch (icon) {
    case Dialogs::Icon::Information:
        return QMessageBox::Information;
    case Dialogs::Icon::Warning:
        return QMessageBox::Warning;
    case Dialogs::Icon::Error:
        return QMessageBox::Critical;
    case Dialogs::Icon::Question:
        return QMessageBox::Question;
    case Dialogs::Icon::None:
        break;
    }
    return QMessageBox::NoIcon;
}

// "*.*" is every file on a system where names need no dot.
QStringList nameFilters(const QString& filter) {
    QStringList out;
    // Matches "*.*" only as a whole pattern, so "a*.*" is left alone. The character before it is
    // captured and put back by \1; the one after is only looked at, so that it can also start the
    // next match in "*.* *.*".
    static const QRegularExpression anyFile(QStringLiteral("(^|[\\s;(])\\*\\.\\*(?=$|[\\s;)])"));
    // Empty parts are skipped, so a filter index counts only the parts that have text.
    for (QString f : filter.split(QStringLiteral(";;"), Qt::SkipEmptyParts)) {
        // Only the last parenthesis holds the patterns: "All *.* (*.*)" becomes "All *.* (*)" with
        // its description unchanged.
        const qsizetype open = f.lastIndexOf(QLatin1Char('('));
        if (open >= 0) {
            QString patterns = f.mid(open);
            patterns.replace(anyFile, QStringLiteral("\\1*"));
            f = f.left(open) + patterns;
        } else {
            f.replace(anyFile, QStringLiteral("\\1*"));
        }
        out.append(f);
    }
    return out;
}

// An empty files list means the dialog was cancelled. filter is a position in the nameFilters
// list, or -1 when there is none.
struct FileResult {
    QStringList files;
    int filter = -1;
};

FileResult runFileDialog(QWidget* parent, const Dialogs::FileSpec& spec, QFileDialog::AcceptMode mode,
                         QFileDialog::FileMode fileMode) {
    QFileDialog dialog(parent, spec.title);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(fileMode);
    const QStringList filters = nameFilters(spec.filter);
    if (!filters.isEmpty()) {
        dialog.setNameFilters(filters);
        if (spec.filterIndex >= 0 && spec.filterIndex < filters.size())
            dialog.selectNameFilter(filters.at(spec.filterIndex));
    }
    if (!spec.defaultSuffix.isEmpty()) dialog.setDefaultSuffix(spec.defaultSuffix);
    if (!spec.acceptLabel.isEmpty()) dialog.setLabelText(QFileDialog::Accept, spec.acceptLabel);
    // The folder is set before the file, since a bare file name is taken relative to the dialog's
    // folder.
    if (!spec.directory.isEmpty()) dialog.setDirectory(spec.directory);
    if (!spec.fileName.isEmpty()) dialog.selectFile(spec.fileName);
    // Without this option a save dialog asks by itself before it accepts an existing file.
    if (!spec.dialogAsksOverwrite) dialog.setOption(QFileDialog::DontConfirmOverwrite);
    FileResult result;
    if (dialog.exec() != QDialog::Accepted) return result;
    result.files = dialog.selectedFiles();
    // Looked up in the same rewritten list the dialog was given; the texts in spec.filter may
    // differ from it where "*.*" was replaced.
    result.filter = int(filters.indexOf(dialog.selectedNameFilter()));
    return result;
}

} // namespace

void QtDialogs::message(const QString& text, Icon icon, const QString& title) {
    QMessageBox box(boxIcon(icon), titleOr(title), text, QMessageBox::Ok, parentWindow());
    box.exec();
}

Dialogs::Answer QtDialogs::ask(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    QMessageBox::StandardButtons standard;
    // The button that Esc or closing the window stands for: the one that declines where there is a
    // choice, and Ok in a box that only informs.
    QMessageBox::StandardButton escape = QMessageBox::NoButton;
    switch (buttons) {
    case Buttons::Ok:
        standard = QMessageBox::Ok;
        escape = QMessageBox::Ok;
        break;
    case Buttons::OkCancel:
        standard = QMessageBox::Ok | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    case Buttons::YesNo:
        standard = QMessageBox::Yes | QMessageBox::No;
        escape = QMessageBox::No;
        break;
    case Buttons::YesNoCancel:
        standard = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        escape = QMessageBox::Cancel;
        break;
    }
    QMessageBox box(boxIcon(icon), titleOr(title), text, standard, parentWindow());
    box.setEscapeButton(escape);
    // A confirmation box speaks the platform's own words, whatever the translation.
    static const std::pair<QMessageBox::StandardButton, const char*> labels[] = {
        {QMessageBox::Yes, "Yes"}, {QMessageBox::No, "No"}, {QMessageBox::Cancel, "Cancel"}};
    // button() gives null for a button this box does not have, so one table serves all four sets.
    for (const auto& [b, label] : labels)
        if (QAbstractButton* w = box.button(b)) w->setText(QString::fromLatin1(label));
    switch (box.exec()) {
    case QMessageBox::Ok:
        return Ok;
    case QMessageBox::Yes:
        return Yes;
    case QMessageBox::No:
        return No;
    default:
        // A Yes/No caller does not expect Cancel, so any other result counts as No there.
        return buttons == Buttons::YesNo ? No : Cancel;
    }
}

std::optional<QString> QtDialogs::input(const QString& caption, const QString& prompt,
                                        const QString& preset) {
    bool ok = false;
    const QString text =
        QInputDialog::getText(parentWindow(), titleOr(caption), prompt, QLineEdit::Normal, preset, &ok);
    // The flag tells a cancelled dialog from an empty text confirmed with OK, which is returned as
    // an empty string.
    if (!ok) return std::nullopt;
    return text;
}

QString QtDialogs::openFile(const FileSpec& spec, int* selectedFilter) {
    const FileResult r =
        runFileDialog(parentWindow(), spec, QFileDialog::AcceptOpen, QFileDialog::ExistingFile);
    // On cancel *selectedFilter keeps the caller's value, and value(0) gives an empty string for
    // the empty list.
    if (selectedFilter && !r.files.isEmpty()) *selectedFilter = r.filter;
    return r.files.value(0);
}

QStringList QtDialogs::openFiles(const FileSpec& spec) {
    return runFileDialog(parentWindow(), spec, QFileDialog::AcceptOpen, QFileDialog::ExistingFiles).files;
}

QString QtDialogs::saveFile(const FileSpec& spec, int* selectedFilter) {
    // AnyFile lets the user type the name of a file that does not exist yet.
    const FileResult r = runFileDialog(parentWindow(), spec, QFileDialog::AcceptSave, QFileDialog::AnyFile);
    if (selectedFilter && !r.files.isEmpty()) *selectedFilter = r.filter;
    return r.files.value(0);
}

QString QtDialogs::folder(const QString& caption, const QString& start) {
    return QFileDialog::getExistingDirectory(parentWindow(), caption, start);
}

std::optional<QColor> QtDialogs::color(const QColor& initial) {
    const QColor c = QColorDialog::getColor(initial, parentWindow());
    // QColorDialog reports a cancel as an invalid colour.
    if (!c.isValid()) return std::nullopt;
    return c;
}

std::optional<QFont> QtDialogs::font(const QFont& initial) {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, initial, parentWindow());
    // On cancel getFont still returns a font, the initial one, so only the flag shows that nothing
    // was chosen.
    if (!ok) return std::nullopt;
    return f;
}

bool QtDialogs::pageSetup(QPageLayout* layout) {
    // The printer serves only to carry the page layout into the dialog and back; nothing is
    // printed. *layout changes only when the dialog is accepted.
    QPrinter printer;
    if (layout) printer.setPageLayout(*layout);
    QPageSetupDialog dialog(&printer, parentWindow());
    if (dialog.exec() != QDialog::Accepted) return false;
    if (layout) *layout = printer.pageLayout();
    return true;
}

int QtDialogs::exec(QDialog* dialog) {
    // A null dialog counts as one the user rejected.
    return dialog ? dialog->exec() : QDialog::Rejected;
}

void QtDialogs::beep() {
    QApplication::beep();
}
