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
