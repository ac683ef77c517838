/*
 * Prints wall-clock marks to standard error when the environment switch is present.
 */
#include "app/StartupTrace.h"

#include <QString>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {
bool enabled() {
    // Read once, at the first mark; an empty value also counts as set.
    static const bool on = std::getenv("PAGELOR_STARTUP_TRACE") != nullptr;
    return on;
}
} // namespace

void StartupTrace::mark(const char* label) {
    if (!enabled()) return;
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    std::fprintf(stderr, "startup-trace %.3f %s\n", ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6, label);
}

void StartupTrace::mark(const QString& label) {
    if (enabled()) mark(label.toUtf8().constData());
}
