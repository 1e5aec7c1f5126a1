// The signal side of the crash report: handlers for the fatal signals (SIGSEGV, SIGBUS, SIGILL,
// SIGFPE, SIGABRT) on an alternate stack that write a text report (signal, fault address,
// backtrace, loaded modules; no memory contents) to the program's path + ".dmp" and end the
// process. Everything they need is prepared beforehand; from the crash on they are
// async-signal-safe. Set up and restored on one thread at a time; the handlers run on any.
#pragma once

enum class CrashSignalMode {
    // Any fatal signal is reported: exit code 1, or 23 when a second crash arrives while the
    // first is being reported.
    TopLevel,
    // A fault (SIGSEGV, SIGBUS, SIGILL, division by zero) is reported: exit code 2; other
    // signals go on to the handlers before.
    Vectored,
};

// Prepares the report's path, the alternate stack and the unwinder. The report's heading
// names what programName() gives at the crash.
void PrepareCrashReport(const char* (*programName)());
// The handlers the signals had before the first install are kept for RestoreCrashSignals.
void InstallCrashSignals(CrashSignalMode mode);
void RestoreCrashSignals();
// Reports a crash that came with no signal (std::terminate) and ends the process as TopLevel does.
[[noreturn]] void ReportCrashWithoutSignal();
