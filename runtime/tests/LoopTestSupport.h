// Helpers for tests that run tasks on the real message loops.
#pragma once

#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXThreadEx_Qt.h"

#include <functional>
#include <memory>

// Creates loop 1 on this (the GUI) thread and worker loops 2, 3 and 4, and
// registers them, replacing any earlier ones.
void RegisterStandardLoops();

// Posts a target-less task running fn to the loop of id.
void PostTo(int loopId, std::function<void()> fn);

// Processes Qt events until pred holds or timeoutMs ran out; returns pred().
bool WaitUntil(const std::function<bool()>& pred, int timeoutMs = 5000);

// Processes Qt events, sleeping until one arrives, until pred holds or timeoutMs ran out.
bool WaitFor(const std::function<bool()>& pred, int timeoutMs = 30000);

// Waits until every task posted to loop 3 so far has run and loop 1 has run
// what those tasks posted before it.
bool DrainLoops(int timeoutMs = 30000);
