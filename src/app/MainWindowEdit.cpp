// Edit commands, the status panels, Timer1 and the find companions.
#include "app/FindDialog.h"
#include "app/MainWindow.h"
#include "core/ComponentIds.h"
#include "core/EditorSurface.h"
#include "core/FindCompanion.h"
#include "core/HistoryLog.h"
#include "platform/Dialogs.h"

#include <QAction>
#include <QMenu>

namespace {
// The editor's completion templates: name, description, text ('|' caret, "/n" line break).
const QStringList& completionTemplates() {
    // Built on the first call and kept from then on. In each entry "==" parts the three fields:
    // "fors" inserts "for  :=  to  do" with the caret right after "for " and a line break at the
    // end.
    static const QStringList t = {
        QStringLiteral("arrayd==array declaration (var)==array[0..|] of ;"),
        QStringLiteral("arrayc==array declaration (const)==array[0..|] of = ();"),
        QStringLiteral("cases==case statement==case | of/n  : ;/n  : ;/nend;/n"),
        QStringLiteral("casee==case statement (with else)==case | of/n  : ;/n  : ;/nelse ;/nend;/n"),
        QStringLiteral("classf==class declaration (all parts)==T| = "
                       "class(T)/nprivate/n/nprotected/n/npublic/n/npublished/n/nend;/n"),
        QStringLiteral("classd==class declaration (no parts)==T| = class(T)/n/nend;/n"),
        QStringLiteral("classc==class declaration (with Create/Destroy overrides)==T| = "
                       "class(T)/nprivate/n/nprotected/n/npublic/n  constructor Create; override;/n  "
                       "destructor Destroy; override;/npublished/n/nend;/n"),
        QStringLiteral("fors==for (no begin/end)==for | :=  to  do/n"),
        QStringLiteral("forb==for statement==for | :=  to  do/nbegin/n/nend;/n"),
    };
    return t;
}

// One edit command: an editor operation, then its history line.
struct EditCommand {
    // The name under which the command is registered; it has to match the handler name the menus
    // use.
    const char* handler;
    // A member function pointer, so the table fits only editor operations without arguments and
    // without a result.
    void (EditorSurface::*operation)();
    // Holds Cyrillic text and is therefore read as UTF-8, unlike the plain ASCII handler name.
    const char* history;
};

// A further command of this kind needs just a row here, as installEditCommands() registers them
// all in one loop.
const EditCommand kEditCommands[] = {
    {"undo1Click", &EditorSurface::undo, "Отмена"},
    {"redo1Click", &EditorSurface::redo, "Восстановление"},
    {"cut1Click", &EditorSurface::cut, "Вырезание текста"},
    {"copy1Click", &EditorSurface::copy, "Копирование текста"},
    {"paste1Click", &EditorSurface::paste, "Вставка текста"},
    {"delete1Click", &EditorSurface::deleteSelection, "Удаление текста"},
    {"SelWord1Click", &EditorSurface::selectWordAtCaret, "Выделение слова"},
    {"selectAll1Click", &EditorSurface::selectAll, "Выделение текста"},
};
} // namespace

// Registers the edit commands and creates the find companions with their dialogs. It needs
// m_editor and m_history, so buildLayout() must have run.
void MainWindow::installEditCommands() {
    CommandRegistry& c = m_commands;
    for (const EditCommand& cmd : kEditCommands) {
        // The lambda gets its own copies of the operation and the converted line, so nothing in it
        // refers to the loop variable.
        const auto op = cmd.operation;
        const QString line = QString::fromUtf8(cmd.history);
        c.add(QString::fromLatin1(cmd.handler), this, [this, op, line] {
            (m_editor->*op)();
            // The line is added after the operation has returned, whether or not the text changed.
            m_history->append(line);
        });
    }

    // Find companions: none searches downward except the links window's.
    auto* fr1 = new FindCompanion(QStringLiteral("JvFindReplace1"), {false, false, false, true}, this);
    auto* fr2 = new FindCompanion(QStringLiteral("JvFindReplace2"), {false, true, true, true}, this);
    auto* fr3 = new FindCompanion(QStringLiteral("JvFindReplace3"), {true, false, false, false}, this);
    auto* fr4 = new FindCompanion(QStringLiteral("JvFindReplace4"), {false, false, false, false}, this);
    // The companions search in the one editor, so they all have to be given it before a command
    // can use them.
    for (FindCompanion* f : {fr1, fr2, fr3, fr4})
        f->setEditor(m_editor);
    // The dialogs are created once, belong to the window and are shown again for each use.
    // findDlg2 and replaceDlg share fr2, so a text searched for in one appears in the other when
    // it is next opened.
    auto* findDlg = new FindDialog(fr1, false, this);
    auto* findDlg2 = new FindDialog(fr2, false, this);
    auto* replaceDlg = new FindDialog(fr2, true, this);
    connect(fr1, &FindCompanion::notFound, this, [this, fr1] {
        dialogs().message(QStringLiteral("Текст ") + fr1->findText() + QStringLiteral(" не найден"));
    });
    // Quoting fr1 is correct for fr4 too, since findnext1Click copies the text of fr1 into fr4
    // before it searches.
    connect(fr4, &FindCompanion::notFound, this, [this, fr1] { // JvFindReplace1NotFound serves both
        dialogs().message(QStringLiteral("Текст ") + fr1->findText() + QStringLiteral(" не найден"));
    });
    connect(fr2, &FindCompanion::notFound, this, [this, fr2] {
        dialogs().message(QStringLiteral("Текст ") + fr2->findText() + QStringLiteral(" не найден"));
    });
    connect(fr3, &FindCompanion::notFound, this, [this, fr3] {
        dialogs().message(QStringLiteral("Ссылка ") + fr3->findText() +
                          QStringLiteral(" в тексте не найдена"));
    });
    c.add(QStringLiteral("find1Click"), this, [this, findDlg] {
        findDlg->showFor();
        m_history->append(QStringLiteral("Поиск текста"));
    });
    // Repeats the search through fr4 with the last text of fr1, so the find dialog does not have
    // to be open.
    c.add(QStringLiteral("findnext1Click"), this, [this, fr1, fr4] {
        fr4->setFindText(fr1->findText());
        fr4->findNext();
        m_history->append(QStringLiteral("Продолжение поиска"));
    });
    c.add(QStringLiteral("replace1Click"), this, [this, replaceDlg] {
        replaceDlg->showFor();
        m_history->append(QStringLiteral("Замена текста"));
    });
    // Opens the find dialog of the second companion and, unlike find1Click, writes no history
    // line.
    c.add(QStringLiteral("ToolButton13Click"), this, [findDlg2] { findDlg2->showFor(); });

    c.add(QStringLiteral("N93Click"), this, [this] {
        const auto answer = dialogs().input(QStringLiteral("Переход на строку"),
                                            QStringLiteral("Номер строки:"), QStringLiteral("5"));
        // No answer means the input was cancelled, and the command ends without a message.
        if (!answer) return;
        bool ok = false;
        // Spaces around the number are accepted. Text such as "5a", an empty answer or a number
        // too large for int clears ok and leads to the error message.
        const int n = answer->trimmed().toInt(&ok);
        if (!ok) {
            dialogs().message(QStringLiteral("\"") + *answer + QStringLiteral("\" не является целым числом"),
                              Dialogs::Icon::Error);
            return;
        }
        // An old selection is dropped first, so that only the caret marks the target.
        m_editor->deselect();
        // The user counts lines from 1 and the editor from 0: 5 becomes 4, while 0 and negative
        // numbers go to the first line.
        m_editor->setCaret(qMax(0, n - 1), 0);
        m_editor->ensureCaretVisible();
        m_history->append(QStringLiteral("Переход на строку"));
    });
    c.add(QStringLiteral("Delline1Click"), this, [this] {
        // An empty document has no line to delete, and no history line is written for it.
        if (m_editor->lineCount() == 0) return;
        m_editor->asUserCommand([this] { m_editor->deleteLine(m_editor->caretLine()); });
        m_history->append(QStringLiteral("Удаление строки"));
    });
    c.add(QStringLiteral("clear1Click"), this, [this] {
        m_editor->asUserCommand([this] { m_editor->clearLines(); });
        m_history->append(QStringLiteral("Очистка текста"));
    });
    c.add(QStringLiteral("EndText1Click"), this, [this] {
        m_editor->setCaretLine(m_editor->lineCount());
        m_editor->ensureCaretVisible();
        m_history->append(QStringLiteral("Переход в конец текста"));
    });
    // The check mark of the menu item decides, so the handler must run after the mark has changed.
    // If there is no such item the editor is made writable.
    c.add(QStringLiteral("Readonly1Click"), this, [this] {
        QAction* a = action(Ids::Readonly1);
        m_editor->setReadOnly(a && a->isChecked());
    });
    // This is only the starting menu. While the StandPM item is checked, refreshStatusTick()
    // chooses between the menus with and without a selection.
    c.add(QStringLiteral("StandPMClick"), this,
          [this] { m_editor->setContextMenu(menu(Ids::JvPopupMenuSel)); });
    // The editor keeps no menu of the program only as long as StandPM is unchecked; otherwise the
    // next timer tick sets one again.
    c.add(QStringLiteral("SysPMClick"), this, [this] { m_editor->setContextMenu(nullptr); });

    m_editor->setCompletionTemplates(completionTemplates());
}

// Refills panels 3 to 5 whenever the editor reports a status change, and once at the end of the
// constructor.
void MainWindow::updateEditorStatus() {
    setStatusText(3, QString::number(m_editor->caretLine() + 1) + QLatin1Char(':') +
                         QString::number(m_editor->caretColumn() + 1));
    const bool modified = m_editor->isModified();
    setStatusText(4, modified ? QStringLiteral("Изменен") : QString());
    // The first state that applies wins: read-only hides macro recording, and recording hides the
    // insert or overwrite mode.
    QString mode;
    if (m_editor->isReadOnly())
        mode = QStringLiteral("Только чтение");
    else if (m_editor->macroRecording())
        mode = QStringLiteral("Запись");
    else
        mode = m_editor->insertMode() ? QStringLiteral("Вставка") : QStringLiteral("Перезапись");
    setStatusText(5, mode);
    // Saving is offered only for a changed text. The item may be absent, hence the check for null.
    if (QAction* save = action(Ids::save1)) save->setEnabled(modified);
}

// Polled by Timer1 every 100 ms, so these items and the context menu follow the document name and
// the selection without any signal for them.
void MainWindow::refreshStatusTick() {
    const bool named = !isUntitled();
    // Enabled for a named document, and only while implemented (the commands' rule).
    if (QAction* a = action(Ids::Print1)) a->setEnabled(named);
    if (QAction* a = action(Ids::properties1)) a->setEnabled(named);
    // An unchecked item leaves the editor's menu as it is, which keeps the choice made by
    // SysPMClick.
    QAction* std = action(Ids::StandPM);
    if (std && std->isChecked())
        m_editor->setContextMenu(
            menu(m_editor->hasSelection() ? Ids::JvPopupMenuSel : Ids::JvPopupMenuUnsel));
}
