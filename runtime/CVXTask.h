// A posted task: one bound call plus its trace record. Built on the posting
// thread, run once and destroyed on the loop's thread. The concrete task holds
// a shared pointer to its target, so the target lives until the task is gone;
// when that was the last reference the target is destroyed on the loop's thread.
#pragma once

#include "runtime/CTaskBase.h"
#include "runtime/TaskTrace.h"

#include <functional>
#include <memory>
#include <utility>

namespace CorvaneBase {

class CVXTask : public CTaskBase {
public:
    ~CVXTask() override;
    virtual int Execute() = 0;
};

template <class T>
class CVXConcreteTask : public CVXTask {
public:
    CVXConcreteTask(std::function<void()> call, std::shared_ptr<T> target)
        : m_fnCall(std::move(call)), m_spTarget(std::move(target))
    {
    }
    explicit CVXConcreteTask(std::function<void()> call) : m_fnCall(std::move(call)) {}

    ~CVXConcreteTask() override
    {
        m_spTarget.reset();
        m_fnCall = nullptr;
    }

    int Execute() override
    {
        const LONGLONG t1 = GetPerfCounter();
        m_fnCall();
        if (g_bTaskTrace && GetLevel() <= g_nTaskTraceLevel)
            TraceExecute(t1);
        return 1;
    }

private:
    std::function<void()> m_fnCall;
    std::shared_ptr<T> m_spTarget;
};

// A task that calls (target.get()->*method)(args...) with copies of args.
template <class T, class Method, class... Args>
std::shared_ptr<CVXTask> MakeTask(const std::shared_ptr<T>& target, Method method, Args&&... args)
{
    return std::make_shared<CVXConcreteTask<T>>(std::bind(method, target, std::forward<Args>(args)...), target);
}

// A task without a target: the call itself keeps whatever it needs.
inline std::shared_ptr<CVXTask> MakeTask(std::function<void()> call)
{
    return std::make_shared<CVXConcreteTask<int>>(std::move(call));
}

} // namespace CorvaneBase
