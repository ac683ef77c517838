#pragma once
#include <QString>

// The splash window's progress, reported by every step of the start-up sequence.
class StartupProgress {
public:
    virtual ~StartupProgress() = default;
    virtual void step(int bar, const QString& text) = 0;
    virtual void setText(const QString& text) = 0; // the bar stays
};

class NoProgress : public StartupProgress {
public:
    void step(int, const QString&) override {}
    void setText(const QString&) override {}
};
