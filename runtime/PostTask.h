// Posting a task to a message loop with its trace record: the one way every folder posts.
// Threads: any thread may post (a loop's queue is locked); the task runs on the loop's thread
// and is destroyed there.
// Ownership: the task holds a shared pointer to its target until it is destroyed, so the target
// lives until its call has run; when that was the last reference the target dies on the loop's
// thread. An empty target posts nothing; a task for a loop id that is not registered is dropped
// at once, and with it its reference to the target. After ShutdownMessageLoops posts are dropped.
// Trace: while the trace switch is on the task records the loop id, the source label
// (TaskSourceLabel), the line, the task's and the caller's names and level 1, and the post line
// is written (SetTaskInfo); the loop adds the queue, execute and destroy lines.
#pragma once

#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"
#include "runtime/TaskTrace.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace CorvaneBase {

// ".\<folder>\<family>_<name>", the trace label of a source file.
inline std::string TaskSourceLabel(const std::string& folder, const std::string& family, const std::string& name)
{
    return ".\\" + folder + "\\" + family + "_" + name;
}

// Posts call, which is bound to target, to the loop of loopId.
template <class T>
void PostTask(int loopId, const std::shared_ptr<T>& target, const std::string& label, int line, const char* taskName,
              const char* callerName, std::function<void()> call)
{
    if (!target)
        return;
    auto task = std::make_shared<CVXConcreteTask<T>>(std::move(call), target);
    SetTaskInfo(task, loopId, label, line, taskName, callerName, 1);
    if (auto loop = CVXMessageLoopManager::Instance()->GetLoop(loopId))
        loop->PostMessage(task);
}

// Posts (target.get()->*method)(args...), with copies of args.
template <class T, class Method, class... Args>
void PostMethodTask(int loopId, const std::shared_ptr<T>& target, const std::string& label, int line,
                    const char* taskName, const char* callerName, Method method, Args... args)
{
    if (!target)
        return;
    PostTask(loopId, target, label, line, taskName, callerName, std::bind(method, target, std::move(args)...));
}

} // namespace CorvaneBase
