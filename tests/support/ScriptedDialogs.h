#pragma once
#include "platform/Dialogs.h"
#include <QList>
#include <QVariant>
#include <functional>

// Dialogs for tests: each call takes the next scripted answer of its kind and records what was
// asked. A call with no answer scripted records itself and returns Cancel / empty / nullopt.
class ScriptedDialogs : public Dialogs {
public:
    struct Asked {
        QString kind;  // "message", "ask", "input", "openFile", "openFiles", "saveFile", "folder",
                       // "color", "font", "pageSetup", "exec", "beep"
        QString text;  // message / prompt text, dialog title, or the dialog's objectName
        QString title; // caption or title
        Icon icon = Icon::None;
        Buttons buttons = Buttons::Ok;
        FileSpec file; // for file dialogs
    };

    // Answers, consumed in order per kind.
    void answerAsk(Answer a) { m_ask.append(a); }
    void answerInput(std::optional<QString> a) { m_input.append(a); }
    void answerOpenFile(const QString& path, int filter = -1) { m_open.append({path, filter}); }
    void answerOpenFiles(const QStringList& paths) { m_openMany.append(paths); }
    void answerSaveFile(const QString& path, int filter = -1) { m_save.append({path, filter}); }
    void answerFolder(const QString& path) { m_folder.append(path); }
    void answerColor(std::optional<QColor> c) { m_color.append(c); }
    void answerFont(std::optional<QFont> f) { m_font.append(f); }
    void answerPageSetup(bool ok) { m_pageSetup.append(ok); }
    // The callback fills the dialog's fields (or presses its buttons) and returns the result.
    void answerExec(std::function<int(QDialog*)> f) { m_exec.append(std::move(f)); }

    const QList<Asked>& asked() const { return m_asked; }
    QList<Asked> asked(const QString& kind) const;
    QStringList messages() const; // texts of "message" calls in order
    void clear();

    void message(const QString& text, Icon icon, const QString& title) override;
    Answer ask(const QString& text, Buttons buttons, Icon icon, const QString& title) override;
    std::optional<QString> input(const QString& caption, const QString& prompt,
                                 const QString& preset) override;
    QString openFile(const FileSpec& spec, int* selectedFilter) override;
    QStringList openFiles(const FileSpec& spec) override;
    QString saveFile(const FileSpec& spec, int* selectedFilter) override;
    QString folder(const QString& caption, const QString& start) override;
    std::optional<QColor> color(const QColor& initial) override;
    std::optional<QFont> font(const QFont& initial) override;
    bool pageSetup(QPageLayout* layout) override;
    int exec(QDialog* dialog) override;
    void beep() override;

private:
    void recordFile(const char* kind, const FileSpec& spec);
    QString answerFile(QList<QPair<QString, int>>& queue, const FileSpec& spec, int* selectedFilter);
    QList<Asked> m_asked;
    QList<Answer> m_ask;
    QList<std::optional<QString>> m_input;
    QList<QPair<QString, int>> m_open, m_save;
    QList<QStringList> m_openMany;
    QList<QString> m_folder;
    QList<std::optional<QColor>> m_color;
    QList<std::optional<QFont>> m_font;
    QList<bool> m_pageSetup;
    QList<std::function<int(QDialog*)>> m_exec;
};
