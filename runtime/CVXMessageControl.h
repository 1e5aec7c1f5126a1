// How a message loop waits and is woken. Run and Stop are called on the loop's
// own thread (Stop also from the thread that shuts the loops down); Wake from any thread.
#pragma once

#include <memory>

namespace CorvaneBase {

class CVXMessageControl {
public:
    // What a control drives: the loop's queues.
    class CDelegate {
    public:
        virtual int ProcessQueueA() = 0;
        virtual int ProcessReserved() = 0;
        virtual int ProcessQueueB() = 0;
        virtual int IsIdle() = 0;

    protected:
        ~CDelegate() = default;
    };

    explicit CVXMessageControl(std::weak_ptr<CDelegate> loop) : m_wpLoop(std::move(loop)) {}
    virtual ~CVXMessageControl() = default;

    CVXMessageControl(const CVXMessageControl&) = delete;
    CVXMessageControl& operator=(const CVXMessageControl&) = delete;

    virtual void Run() = 0;
    virtual void Wake() = 0;
    virtual void Stop() = 0;
    virtual void Wake2() {}

protected:
    std::weak_ptr<CDelegate> m_wpLoop;
};

} // namespace CorvaneBase
