// The process-wide table of message loops by id. Any thread may look a loop
// up; loops are registered during start-up on the GUI thread.
// Loop ids: 1 "ML_MAIN" (GUI thread), 2 "ML_HELPER", 3 "ML_SDK", 4 "ML_LOG".
#pragma once

#include "runtime/CVXMessageLoop.h"
#include "runtime/CVXToolMutex.h"

#include <map>
#include <memory>

namespace CorvaneBase {

enum {
    ML_MAIN = 1,
    ML_HELPER = 2,
    ML_SDK = 3,
    ML_LOG = 4,
};

class CVXMessageLoopManager {
public:
    static std::shared_ptr<CVXMessageLoopManager> Instance();

    void RegisterLoop(const std::shared_ptr<CVXMessageLoop>& loop, int id);
    // An unknown id gives an empty pointer.
    std::shared_ptr<CVXMessageLoop> GetLoop(int id);
    // Every registered loop, in id order.
    std::map<int, std::shared_ptr<CVXMessageLoop>> Loops();

private:
    std::map<int, std::shared_ptr<CVXMessageLoop>> m_mapLoops;
    VX_SOFT_BASE::CVXToolMutex m_lock;
};

// Stops every registered loop, joins the worker threads and drops the tasks
// still waiting; called on the GUI thread after Qt's event loop has returned.
// The loops stay registered; posts made afterwards are dropped.
void ShutdownMessageLoops();

} // namespace CorvaneBase
