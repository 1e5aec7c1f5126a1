// The debugger output stream. Lines go to stderr unless a sink is installed;
// tests install one to capture what is written. Safe from any thread.
#pragma once

#include <functional>

using DebugOutputSink = std::function<void(const char* text)>;

void OutputDebugStringA(const char* text);
// Installs a sink (an empty one restores stderr) and returns the previous one.
DebugOutputSink SetDebugOutputSink(DebugOutputSink sink);
