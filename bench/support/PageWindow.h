#pragma once
// A shown main window whose editor holds a page opened by the documents' own open routine, and
// the means to time what the user waits for: a key or a command, then the repaint it causes.
#include "core/BackgroundStyler.h"
#include "core/EditorWidget.h"
#include "documents/Documents.h"
#include "documents/FileTypes.h"
#include "support/BenchWorkbench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <Qsci/qsciscintilla.h>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <vector>

class PageWindow {
public:
    using Clock = std::chrono::steady_clock;

    PageWindow() {
        m_docs = new Documents(m_wb);
        m_wb.setFileNameRefresh([this](const QString& n) { FileTypes::refresh(m_wb, n); });
        m_wb.show();
        m_wb.window()->activateWindow();
        sci()->setFocus();
        QObject::connect(sci(), &QsciScintillaBase::SCN_PAINTED, sci(), [this] {
            m_painted = true;
            m_paintedAt = Clock::now();
        });
        waitForPaint();
    }

    BenchWorkbench& workbench() { return m_wb; }
    EditorSurface& editor() { return m_wb.editor(); }
    Documents& documents() { return *m_docs; }
    QsciScintilla* sci() { return m_wb.editor().widget(); }
    QString file(const QString& name) const { return m_dir.filePath(name); }

    void write(const QString& name, const QByteArray& bytes) {
        QFile f(file(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
    }
    // Opens through the open routine and waits for the window to show the page.
    void open(const QString& name) {
        m_docs->openFile(file(name));
        waitForPaint();
    }

    // Runs events until the editor has painted; false after ten seconds without a paint.
    bool waitForPaint() {
        QElapsedTimer t;
        t.start();
        while (!m_painted && t.elapsed() < 10000)
            QCoreApplication::processEvents(QEventLoop::AllEvents);
        const bool ok = m_painted;
        m_painted = false;
        return ok;
    }
    // Runs events for a while, so background work can go on (styling after an open).
    void idle(int ms) {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < ms)
            QCoreApplication::processEvents(QEventLoop::AllEvents, ms);
    }
    bool styled() { return static_cast<EditorWidget*>(sci())->styler()->isComplete(); }
    // Until the whole text is styled in the background, or ten seconds.
    void waitUntilStyled() {
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 10000 && !styled())
            idle(5);
        m_painted = false;
    }

    // What the window system delivers for one key: the shortcut check, the press, the release.
    void key(int code, const QString& text = QString(), Qt::KeyboardModifiers mods = Qt::NoModifier,
             QWidget* to = nullptr) {
        QWidget* target = to ? to : QApplication::focusWidget() ? QApplication::focusWidget() : sci();
        QKeyEvent over(QEvent::ShortcutOverride, code, mods, text);
        QApplication::sendEvent(target, &over);
        QKeyEvent press(QEvent::KeyPress, code, mods, text);
        QApplication::sendEvent(target, &press);
        QKeyEvent release(QEvent::KeyRelease, code, mods, text);
        QApplication::sendEvent(target, &release);
    }

    // Times action() up to the end of the repaint it causes (manual time); false when no
    // repaint came.
    template <class Action> bool timeToRepaint(benchmark::State& state, Action action) {
        m_painted = false;
        const Clock::time_point start = Clock::now();
        action();
        if (!waitForPaint()) {
            state.SkipWithError("no repaint");
            return false;
        }
        const double seconds = std::chrono::duration<double>(m_paintedAt - start).count();
        state.SetIterationTime(seconds);
        m_samples.push_back(seconds * 1000.0);
        return true;
    }
    // The median and the slowest of the timed iterations, as counters.
    void report(benchmark::State& state) {
        if (m_samples.empty()) return;
        std::sort(m_samples.begin(), m_samples.end());
        state.counters["median_ms"] = m_samples[m_samples.size() / 2];
        state.counters["max_ms"] = m_samples.back();
        m_samples.clear();
    }

private:
    QTemporaryDir m_dir;
    BenchWorkbench m_wb;
    Documents* m_docs = nullptr;
    bool m_painted = false;
    Clock::time_point m_paintedAt;
    std::vector<double> m_samples;
};
