#pragma once
#include "platform/Shell.h"

#include <QList>

// A shell for tests: records every start and open, starts nothing, and answers the scripted
// result codes in order (Started when none is left).
class RecordingShell : public Shell {
public:
    struct Call {
        QString kind; // "start", "document", "browser", "mail"
        QString program;
        QStringList arguments;
        QString folder;
    };

    void answer(int code) { m_codes.append(code); }
    const QList<Call>& calls() const { return m_calls; }
    void clear() {
        m_calls.clear();
        m_codes.clear();
    }

    int start(const QString& program, const QStringList& arguments, const QString& folder) override {
        return record({QStringLiteral("start"), program, arguments, folder});
    }
    int openDocument(const QString& path) override {
        return record({QStringLiteral("document"), path, {}, {}});
    }
    int openInBrowser(const QString& url) override {
        return record({QStringLiteral("browser"), url, {}, {}});
    }
    int openMail(const QString& url) override { return record({QStringLiteral("mail"), url, {}, {}}); }

private:
    int record(const Call& call) {
        m_calls.append(call);
        return m_codes.isEmpty() ? Started : m_codes.takeFirst();
    }
    QList<Call> m_calls;
    QList<int> m_codes;
};
