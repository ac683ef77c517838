#pragma once

class QString;

// With PAGELOR_STARTUP_TRACE set, each start-up mark goes to standard error as
// "startup-trace <wall-clock ms> <label>"; the start-up benchmark's --trace reads them.
namespace StartupTrace {
void mark(const char* label);
void mark(const QString& label);
} // namespace StartupTrace
