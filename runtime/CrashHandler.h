// The crash report. Once installed (start-up, right after the application
// object), a fatal signal or std::terminate on any thread writes a text report
// (signal, fault address, backtrace, loaded modules; no memory contents) to the
// program's path + ".dmp" and ends the process: exit code 1, or 23 when a
// second crash arrives while the first is being reported.
#pragma once

#include <csignal>

int InstallCrashHandler(bool install);

// The fatal-signal entry of the installed handler; never returns.
void TopLevelCrashFilter(int signal, siginfo_t* info, void* context);
// The entry used while RunWithVectoredHandler runs: a fatal fault is reported
// and ends the process with code 2; other signals go on to the previous handler.
void VectoredCrashHandler(int signal, siginfo_t* info, void* context);
// Writes the report for signal (0 for std::terminate); async-signal-safe.
void WriteCrashDump(int signal, const siginfo_t* info);

typedef int (*CrashGuardedFn)(int a, int b);
int RunWithVectoredHandler(CrashGuardedFn fn, int a, int b);
int RunWithTopLevelFilter(CrashGuardedFn fn, int a, int b);
int RunWithCrashHandler(CrashGuardedFn fn, int a, int b, bool topLevel);
