#include "Main/CLoopDrain.h"

#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {
struct Marker {
    std::mutex lock;
    std::condition_variable cv;
    bool bReached = false;
};
} // namespace

bool CLoopDrain::DrainAndShutdown(int nLoopId, int nTimeoutMs)
{
    using namespace CorvaneBase;
    std::shared_ptr<CVXMessageLoop> loop = CVXMessageLoopManager::Instance()->GetLoop(nLoopId);
    if (!loop)
        return true;

    // The queue runs in posting order: once the marker has run, so has every earlier task.
    auto marker = std::make_shared<Marker>();
    loop->PostMessage(MakeTask([marker] {
        std::lock_guard<std::mutex> guard(marker->lock);
        marker->bReached = true;
        marker->cv.notify_all();
    }));
    {
        std::unique_lock<std::mutex> guard(marker->lock);
        if (!marker->cv.wait_for(guard, std::chrono::milliseconds(nTimeoutMs), [&] { return marker->bReached; }))
            return false;
    }
    loop->Shutdown();
    return true;
}
