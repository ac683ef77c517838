/*
 * Stands in for the user in front of the program's dialogs. Every call first adds an Asked record
 * to the one shared list, which keeps the order across kinds; the calls that need a reply then
 * take the oldest entry from the queue of their kind. Answers must therefore be queued before the
 * code under test asks. An empty queue is no error: the call falls back to its refusing default,
 * and nothing here waits for input.
 */
#include "support/ScriptedDialogs.h"

#include <QDialog>

namespace {

// Leaves *out untouched when the queue is empty, so the value the caller gave it beforehand is the
// default answer.
template <typename T> bool takeNext(QList<T>& queue, T* out) {
    if (queue.isEmpty()) return false;
    *out = queue.takeFirst();
    return true;
}

} // namespace

QList<ScriptedDialogs::Asked> ScriptedDialogs::asked(const QString& kind) const {
    QList<Asked> out;
    for (const Asked& a : m_asked)
        if (a.kind == kind) out.append(a);
    return out;
}

QStringList ScriptedDialogs::messages() const {
    QStringList out;
    for (const Asked& a : m_asked)
        if (a.kind == QLatin1String("message")) out.append(a.text);
    return out;
}

// Drops the unused answers along with the records, so answers meant for later have to be queued
// again afterwards.
void ScriptedDialogs::clear() {
    m_asked.clear();
    m_ask.clear();
    m_input.clear();
    m_open.clear();
    m_save.clear();
    m_openMany.clear();
    m_folder.clear();
    m_color.clear();
    m_font.clear();
    m_pageSetup.clear();
    m_exec.clear();
}

void ScriptedDialogs::message(const QString& text, Icon icon, const QString& title) {
    Asked a;
    a.kind = QStringLiteral("message");
    a.text = text;
    a.title = title;
    a.icon = icon;
    m_asked.append(a);
}

Dialogs::Answer ScriptedDialogs::ask(const QString& text, Buttons buttons, Icon icon, const QString& title) {
    Asked a;
    a.kind = QStringLiteral("ask");
    a.text = text;
    a.title = title;
    a.icon = icon;
    a.buttons = buttons;
    m_asked.append(a);
    Answer answer = Cancel;
    takeNext(m_ask, &answer);
    return answer;
}

// An empty string and nullopt are different answers: the first is an accepted but empty text, the
// second a cancelled prompt.
std::optional<QString> ScriptedDialogs::input(const QString& caption, const QString& prompt,
                                              const QString& preset) {
    Asked a;
    a.kind = QStringLiteral("input");
    a.text = prompt;
    a.title = caption;
    a.file.fileName = preset; // the preset text, for tests that check it
    m_asked.append(a);
    std::optional<QString> answer;
    takeNext(m_input, &answer);
    return answer;
}

// A file dialog asked: its description is recorded.
void ScriptedDialogs::recordFile(const char* kind, const FileSpec& spec) {
    Asked a;
    a.kind = QString::fromLatin1(kind);
    a.text = spec.title;
    a.title = spec.title;
    a.file = spec;
    m_asked.append(a);
}

// The scripted path, and the filter: the scripted one, else the dialog's own.
QString ScriptedDialogs::answerFile(QList<QPair<QString, int>>& queue, const FileSpec& spec,
                                    int* selectedFilter) {
    QPair<QString, int> answer;
    if (!takeNext(queue, &answer)) return {};
    // An empty path stands for a cancelled dialog and leaves the caller's filter alone. Otherwise
    // a scripted filter of 0 or more is used as it is, and the default of -1 gives
    // spec.filterIndex.
    if (selectedFilter && !answer.first.isEmpty())
        *selectedFilter = answer.second >= 0 ? answer.second : spec.filterIndex;
    return answer.first;
}

QString ScriptedDialogs::openFile(const FileSpec& spec, int* selectedFilter) {
    recordFile("openFile", spec);
    return answerFile(m_open, spec, selectedFilter);
}

// One queue entry is the whole list of paths for one call, not a single path.
QStringList ScriptedDialogs::openFiles(const FileSpec& spec) {
    recordFile("openFiles", spec);
    QStringList answer;
    takeNext(m_openMany, &answer);
    return answer;
}

QString ScriptedDialogs::saveFile(const FileSpec& spec, int* selectedFilter) {
    recordFile("saveFile", spec);
    return answerFile(m_save, spec, selectedFilter);
}

QString ScriptedDialogs::folder(const QString& caption, const QString& start) {
    Asked a;
    a.kind = QStringLiteral("folder");
    a.text = caption;
    a.title = caption;
    a.file.directory = start;
    m_asked.append(a);
    QString answer;
    takeNext(m_folder, &answer);
    return answer;
}

std::optional<QColor> ScriptedDialogs::color(const QColor& initial) {
    Asked a;
    a.kind = QStringLiteral("color");
    // A red start colour is recorded as "#ff0000", an invalid one as an empty text.
    a.text = initial.isValid() ? initial.name(QColor::HexRgb) : QString();
    m_asked.append(a);
    std::optional<QColor> answer;
    takeNext(m_color, &answer);
    return answer;
}

std::optional<QFont> ScriptedDialogs::font(const QFont& initial) {
    Asked a;
    a.kind = QStringLiteral("font");
    a.text = initial.family();
    m_asked.append(a);
    std::optional<QFont> answer;
    takeNext(m_font, &answer);
    return answer;
}

// Answers only accepted or not; the layout keeps the caller's values even when the answer is true.
bool ScriptedDialogs::pageSetup(QPageLayout* layout) {
    Q_UNUSED(layout);
    Asked a;
    a.kind = QStringLiteral("pageSetup");
    m_asked.append(a);
    bool answer = false;
    takeNext(m_pageSetup, &answer);
    return answer;
}

int ScriptedDialogs::exec(QDialog* dialog) {
    Asked a;
    a.kind = QStringLiteral("exec");
    if (dialog) {
        a.text = dialog->objectName();
        a.title = dialog->windowTitle();
    }
    // Recorded before the callback runs, so a dialog opened from inside it comes later in the
    // list.
    m_asked.append(a);
    std::function<int(QDialog*)> answer;
    // The callback has already left the queue when it is called, so a nested exec() takes the next
    // one. An empty function counts as a refusal. The dialog is not shown here; a callback that
    // needs it visible has to show it.
    if (!takeNext(m_exec, &answer) || !answer) return QDialog::Rejected;
    return answer(dialog);
}

void ScriptedDialogs::beep() {
    Asked a;
    a.kind = QStringLiteral("beep");
    m_asked.append(a);
}
