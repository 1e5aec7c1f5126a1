// Posting of the upgrade tasks to a message loop with their trace record. Safe from any thread
// (the loops' queues are locked); a task to a loop that does not exist is dropped.
#pragma once

#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"
#include "runtime/ProgramFamily.h"

#include <functional>
#include <memory>
#include <string>

namespace upgrade {

constexpr int kLoopMain = 1;
constexpr int kLoopSdk = 3;

// ".\Upgrade\<family>_<name>", the trace label of a source file of this folder.
inline std::string SourceLabel(const char* name)
{
    return std::string(".\\Upgrade\\") + FamilyWord() + "_" + name;
}

// Posts call, bound to target, to the loop; the task holds target until it has run.
template <class T>
void PostTask(int loopId, const std::shared_ptr<T>& target, const std::string& file, int line, const char* taskName,
              const char* callerName, std::function<void()> call)
{
    if (!target)
        return;
    auto task = std::make_shared<CorvaneBase::CVXConcreteTask<T>>(std::move(call), target);
    CorvaneBase::SetTaskInfo(task, loopId, file, line, taskName, callerName, 1);
    if (auto loop = CorvaneBase::CVXMessageLoopManager::Instance()->GetLoop(loopId))
        loop->PostMessage(task);
}

} // namespace upgrade
