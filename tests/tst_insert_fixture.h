// Shared by the markup-insertion tests: marked editor texts and the running application.
#pragma once
#include "support/AppHarness.h"

#include "app/MainWindow.h"
#include "core/EditorSurface.h"
#include "core/SettingsView.h"
#include "insert/HexColor.h"
#include "insert/SpecialCommands.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QTest>
#include <QToolButton>
#include <Qsci/qsciscintilla.h>

namespace InsertMarks {

// ‹ and › around the selection, ¦ at the caret, in a text with CR LF line breaks.
struct Pos {
    int line = 0, col = 0;
};

inline Pos at(const QString& text, int offset) {
    Pos p;
    const QString head = text.left(offset);
    p.line = int(head.count(QStringLiteral("\r\n")));
    const qsizetype lastBreak = head.lastIndexOf(QStringLiteral("\r\n"));
    p.col = int(lastBreak < 0 ? offset : offset - lastBreak - 2);
    return p;
}

inline void apply(EditorSurface& ed, const QString& marked) {
    QString text;
    int open = -1, close = -1, caret = -1;
    for (QChar c : marked) {
        if (c == QChar(0x2039))
            open = int(text.size());
        else if (c == QChar(0x203A))
            close = int(text.size());
        else if (c == QChar(0x00A6))
            caret = int(text.size());
        else
            text.append(c);
    }
    ed.setText(text);
    const Pos c = at(text, caret < 0 ? 0 : caret);
    if (open < 0) {
        ed.setCaret(c.line, c.col);
        return;
    }
    const Pos a = at(text, caret == open ? close : open);
    ed.select(a.line, a.col, c.line, c.col);
}

inline QString render(EditorSurface& ed) {
    const QString text = ed.text();
    const bool sel = ed.hasSelection();
    const int s = sel ? ed.selectionStart() : -1;
    const int e = sel ? s + int(ed.selectedText().size()) : -1;
    const int cl = ed.caretLine(), cc = ed.caretColumn();
    int caret = 0;
    for (int l = 0; l < cl; ++l)
        caret = int(text.indexOf(QStringLiteral("\r\n"), caret)) + 2;
    caret += cc;
    QString out;
    for (int i = 0; i <= text.size(); ++i) {
        if (i == e) out += QChar(0x203A);
        if (i == caret) out += QChar(0x00A6);
        if (i == s) out += QChar(0x2039);
        if (i < text.size()) out += text.at(i);
    }
    return out;
}

} // namespace InsertMarks

namespace InsertTest {

// Stands in for the settings dialog until it exists.
class WizardSettings : public SettingsView {
public:
    bool wizard = true;
    QString name = QStringLiteral("Безымянный");
    bool wizardMode() const override { return wizard; }
    QString userName() const override { return name; }
};

// One running application per test program, WizardMode off unless a test turns it on.
struct InsertFixture {
    AppHarness* h = nullptr;
    WizardSettings fallback;
    int historyBefore = 0;

    void start() {
        h = new AppHarness;
        h->start();
    }
    void stop() {
        h->stop();
        delete h;
        h = nullptr;
    }
    // The settings dialog's WizardMode box, or a stand-in while the dialog does not exist.
    void setWizardMode(bool on) {
        if (auto* box = h->find<QCheckBox>(QStringLiteral("CheckBox4")))
            box->setChecked(on);
        else {
            fallback.wizard = on;
            h->form().setSettings(&fallback);
        }
    }
    void prepare(const QString& marked) {
        h->dialogs().clear();
        InsertMarks::apply(h->editor(), marked);
        historyBefore = int(h->history().size());
    }
    // The line appended by the command, "" when it appended none.
    QString appended() const {
        const QStringList all = h->history();
        if (all.size() == historyBefore) return {};
        if (all.size() != historyBefore + 1) return QStringLiteral("<several lines>");
        return all.last();
    }
};

} // namespace InsertTest
