#pragma once
#include "platform/Registry.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QList>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

// The test program started again as a child ("--child" and its arguments) in the harness's
// program folder and registry, to be killed or left running while the test goes on. Children
// still running are killed when this goes.
class ChildProcesses {
public:
    ChildProcesses() = default;
    ChildProcesses(const ChildProcesses&) = delete;
    ChildProcesses& operator=(const ChildProcesses&) = delete;
    ~ChildProcesses() { killAll(); }

    QProcess* start(const QString& appDir, const QStringList& arguments) {
        auto* p = new QProcess;
        m_children << p;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PAGELOR_CHILD_APPDIR"), appDir);
        env.insert(QStringLiteral("PAGELOR_CHILD_REGISTRY"), Registry::root());
        p->setProcessEnvironment(env);
        p->setWorkingDirectory(appDir);
        p->start(QCoreApplication::applicationFilePath(), QStringList{QStringLiteral("--child")} + arguments);
        return p;
    }

    // True once the child has printed word (within a minute), false when it ended first.
    static bool waitFor(QProcess* p, const QByteArray& word) {
        QByteArray out;
        QElapsedTimer t;
        t.start();
        while (!out.contains(word) && t.elapsed() < 60000) {
            p->waitForReadyRead(200);
            out += p->readAllStandardOutput();
            if (p->state() == QProcess::NotRunning) {
                out += p->readAllStandardOutput();
                break;
            }
        }
        return out.contains(word);
    }

    // Waits for the child's "ready", then kills it (SIGKILL); true when it died of that.
    static bool killWhenReady(QProcess* p) {
        if (!waitFor(p, "ready")) return false;
        p->kill();
        return p->waitForFinished(10000) && p->exitStatus() == QProcess::CrashExit;
    }

    void killAll() {
        for (QProcess* p : std::as_const(m_children)) {
            p->kill();
            p->waitForFinished();
            delete p;
        }
        m_children.clear();
    }

private:
    QList<QProcess*> m_children;
};
