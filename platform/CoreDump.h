// Keeps the process's memory out of core files: the settings hold a password, and the crash
// report is written without memory contents for the same reason.
#pragma once

// Sets the core size limit to 0 and marks the process not dumpable. Called at start-up,
// before the settings are read; false when either call failed.
bool DisableCoreDumps();
