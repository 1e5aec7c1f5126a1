// The crash report. Once installed (start-up, right after the application
// object), a fatal signal or std::terminate on any thread writes a text report
// (signal, fault address, backtrace, loaded modules; no memory contents) to the
// program's path + ".dmp" and ends the process: exit code 1, or 23 when a
// second crash arrives while the first is being reported. The report is named
// for ProgramName(); the signal side is platform/CrashReport.h.
#pragma once

int InstallCrashHandler(bool install);

typedef int (*CrashGuardedFn)(int a, int b);
// While fn runs, a fatal fault is reported and ends the process with code 2;
// other signals go on to the previous handler.
int RunWithVectoredHandler(CrashGuardedFn fn, int a, int b);
int RunWithTopLevelFilter(CrashGuardedFn fn, int a, int b);
int RunWithCrashHandler(CrashGuardedFn fn, int a, int b, bool topLevel);
