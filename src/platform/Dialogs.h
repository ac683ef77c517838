#pragma once
#include <QColor>
#include <QFont>
#include <QMarginsF>
#include <QPageLayout>
#include <QString>
#include <QStringList>
#include <optional>

class QDialog;
class QWidget;

// Every message box, input box and common dialog goes through this interface: the Qt
// implementation shows real dialogs, the scripted one (tests) answers from a script.
class Dialogs {
public:
    enum class Icon { None, Information, Warning, Error, Question };
    enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
    enum Answer { Ok = 1, Cancel = 2, Yes = 6, No = 7 };

    struct FileSpec {
        QString title;
        QString filter;      // Qt filter text, entries separated by ";;"
        int filterIndex = 0; // 0-based
        QString defaultSuffix;
        QString directory;
        QString fileName;
        QString acceptLabel; // caption of the OK button, empty for the platform's own
        // Save dialogs: the dialog itself asks before an existing file is chosen. Off for a
        // caller that asks in its own words after the dialog (and so can be tested).
        bool dialogAsksOverwrite = true;
    };

    virtual ~Dialogs() = default;

    virtual void message(const QString& text, Icon icon = Icon::None, const QString& title = {}) = 0;
    virtual Answer ask(const QString& text, Buttons buttons, Icon icon = Icon::Question,
                       const QString& title = {}) = 0;
    // std::nullopt on Cancel.
    virtual std::optional<QString> input(const QString& caption, const QString& prompt,
                                         const QString& preset) = 0;
    // Empty on Cancel. selectedFilter receives the chosen filter index when not null.
    virtual QString openFile(const FileSpec& spec, int* selectedFilter = nullptr) = 0;
    virtual QStringList openFiles(const FileSpec& spec) = 0;
    virtual QString saveFile(const FileSpec& spec, int* selectedFilter = nullptr) = 0;
    virtual QString folder(const QString& caption, const QString& start) = 0;
    virtual std::optional<QColor> color(const QColor& initial) = 0;
    virtual std::optional<QFont> font(const QFont& initial) = 0;
    virtual bool pageSetup(QPageLayout* layout) = 0;
    // Runs one of the program's own dialogs modally; returns QDialog::DialogCode.
    virtual int exec(QDialog* dialog) = 0;
    virtual void beep() = 0;

    // The window the dialogs belong to.
    void setParentWindow(QWidget* w) { m_parent = w; }
    QWidget* parentWindow() const { return m_parent; }

private:
    QWidget* m_parent = nullptr;
};

class QtDialogs : public Dialogs {
public:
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
};
