// Posting of the configuration tasks to a message loop with their trace record. Safe from any
// thread (the loops' queues are locked).
#pragma once

#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"
#include "runtime/ProgramFamily.h"

#include <functional>
#include <memory>
#include <string>

namespace sysconfig {

constexpr int kLoopMain = 1;
constexpr int kLoopSdk = 3;

// ".\SysConfig\<family>_<name>".
inline std::string SourceLabel(const char* name)
{
    return std::string(".\\SysConfig\\") + FamilyWord() + "_" + name;
}

// Posts call, bound to target, to the loop; the task holds target until it has run.
template <class T>
void PostTask(int loopId, const std::shared_ptr<T>& target, const std::string& label, int line, const char* taskName,
              const char* callerName, std::function<void()> call)
{
    if (!target)
        return;
    auto task = std::make_shared<CorvaneBase::CVXConcreteTask<T>>(std::move(call), target);
    CorvaneBase::SetTaskInfo(task, loopId, label, line, taskName, callerName, 1);
    if (auto loop = CorvaneBase::CVXMessageLoopManager::Instance()->GetLoop(loopId))
        loop->PostMessage(task);
}

}  // namespace sysconfig
