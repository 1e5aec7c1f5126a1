// The debugger output stream: diagnostic lines and the task trace. Off by default: lines are
// dropped unless a sink is installed or the environment variable KW_DEBUG_OUTPUT is 1 at the
// first line, which sends them to stderr. Tests install a sink to capture what is written.
// Safe from any thread.
#pragma once

#include <functional>

using DebugOutputSink = std::function<void(const char* text)>;

void OutputDebugStringA(const char* text);
// A printf-style line (a newline is added) on the same stream; at most 1023 characters.
void DebugOutputLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
// Installs a sink (an empty one restores the default) and returns the previous one.
DebugOutputSink SetDebugOutputSink(DebugOutputSink sink);
