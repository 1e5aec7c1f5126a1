/*
 * Keeps a process-wide table of message loops by id, guarded by one lock. Lookups hand out shared
 * pointers and Loops a copy of the table, so callers use the loops without holding the lock.
 */
#include "runtime/CVXMessageLoopManager.h"

#include <mutex>

namespace CorvaneBase {

using VX_SOFT_BASE::CVXToolAutoMutexLock;

namespace {
std::shared_ptr<CVXMessageLoopManager>& ManagerSlot()
{
    static std::shared_ptr<CVXMessageLoopManager> s_spManager;
    return s_spManager;
}
std::once_flag g_managerOnce;
} // namespace

std::shared_ptr<CVXMessageLoopManager> CVXMessageLoopManager::Instance()
{
    // call_once makes threads that arrive together wait for the same single manager.
    std::call_once(g_managerOnce, [] { ManagerSlot() = std::make_shared<CVXMessageLoopManager>(); });
    return ManagerSlot();
}

void CVXMessageLoopManager::RegisterLoop(const std::shared_ptr<CVXMessageLoop>& loop, int id)
{
    std::shared_ptr<CVXMessageLoop> previous;
    {
        CVXToolAutoMutexLock lock(&m_lock);
        auto it = m_mapLoops.find(id);
        if (it != m_mapLoops.end()) {
            previous = std::move(it->second);
            m_mapLoops.erase(it);
        }
        // A null loop is stored too, hence the null test during shutdown.
        m_mapLoops[id] = loop;
    }
    // The replaced loop is released outside the lock.
}

std::shared_ptr<CVXMessageLoop> CVXMessageLoopManager::GetLoop(int id)
{
    CVXToolAutoMutexLock lock(&m_lock);
    auto it = m_mapLoops.find(id);
    return it == m_mapLoops.end() ? std::shared_ptr<CVXMessageLoop>() : it->second;
}

std::map<int, std::shared_ptr<CVXMessageLoop>> CVXMessageLoopManager::Loops()
{
    CVXToolAutoMutexLock lock(&m_lock);
    return m_mapLoops;
}

// Shuts loops down one after another in ascending id order. They stay in the table, so GetLoop
// still finds them, but their posts are dropped.
void ShutdownMessageLoops()
{
    // Not under the table's lock: a task still running may look a loop up.
    for (auto& entry : CVXMessageLoopManager::Instance()->Loops())
        if (entry.second)
            entry.second->Shutdown();
}

} // namespace CorvaneBase
