// Lets a worker loop finish the tasks already posted to it, then stops it for good,
// so that what those tasks use (the device SDK on loop 3) can be torn down safely.
// Called on the GUI thread; blocks it at most for the given time while the loop drains.
#pragma once

class CLoopDrain {
public:
    // Waits until every task posted to loop nLoopId before this call has run, then shuts
    // the loop down (later posts are dropped). True when the loop is drained and stopped,
    // or when no such loop is registered; false when the tasks did not finish in time
    // (the loop is then left running).
    static bool DrainAndShutdown(int nLoopId, int nTimeoutMs);
};
