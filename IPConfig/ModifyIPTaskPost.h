// Posting of the IP-modification tasks with their trace record. Safe from any thread.
#pragma once

#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"
#include "runtime/TaskTrace.h"

#include <functional>
#include <memory>
#include <string>

constexpr int kModifyIPLoopMain = 1;
constexpr int kModifyIPLoopSdk = 3;

// ".\IPConfig\<family>_<name>", the trace label of a source file of this folder.
std::string ModifyIPSourceLabel(const char* name);

// Posts call, bound to target, to the loop; the task holds target until it has run.
template <class T>
void PostModifyIPTask(int loopId, const std::shared_ptr<T>& target, const std::string& file, int line,
                      const char* taskName, const char* callerName, std::function<void()> call)
{
    if (!target)
        return;
    auto task = std::make_shared<CorvaneBase::CVXConcreteTask<T>>(std::move(call), target);
    CorvaneBase::SetTaskInfo(task, loopId, file, line, taskName, callerName, 1);
    if (auto loop = CorvaneBase::CVXMessageLoopManager::Instance()->GetLoop(loopId))
        loop->PostMessage(task);
}
