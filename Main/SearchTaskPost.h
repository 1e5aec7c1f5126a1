// Posting of the search, device-list and login tasks to a message loop, with their trace record.
// Safe from any thread (the loops' queues are locked).
#pragma once

#include "runtime/CVXTask.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/ProgramFamily.h"

#include <functional>
#include <memory>
#include <string>

constexpr int kLoopMain = 1;
constexpr int kLoopSdk = 3;

// ".\Main\<family>_<name>", the trace label of a source file of this folder.
inline std::string MakeSourceLabel(const char* name)
{
    return std::string(".\\Main\\") + FamilyWord() + "_" + name;
}

// Posts call, which is bound to target, to the loop; the task holds target until it has run.
template <class T>
void PostSearchTask(int loopId, const std::shared_ptr<T>& target, const std::string& file, int line,
                    const char* taskName, const char* callerName, std::function<void()> call)
{
    if (!target)
        return;
    auto task = std::make_shared<CorvaneBase::CVXConcreteTask<T>>(std::move(call), target);
    CorvaneBase::SetTaskInfo(task, loopId, file, line, taskName, callerName, 1);
    if (auto loop = CorvaneBase::CVXMessageLoopManager::Instance()->GetLoop(loopId))
        loop->PostMessage(task);
}
