#pragma once

class QLibrary;

// The libraries loaded on first need (the web engine, sound, network): in Data/ beside the
// program; tests and benchmarks, which run elsewhere, find the one the build made (builtAt).
namespace DataLibrary {
// One QLibrary per file for the whole run, not loaded until asked to resolve a symbol.
QLibrary& library(const char* fileName, const char* builtAt);
} // namespace DataLibrary
