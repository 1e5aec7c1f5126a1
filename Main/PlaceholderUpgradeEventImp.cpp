#include "Main/PlaceholderUpgradeEventImp.h"

#include "Main/CMainFrameEventImp.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"

void CUpgradeUILogic::Stop()
{
    auto mainFrame = m_wpMainFrame.lock();
    if (!mainFrame)
        return;
    auto task = CorvaneBase::MakeTask(mainFrame, &CMainFrameEventImp::OnJobStopped, 1);
    if (auto loop = CorvaneBase::CVXMessageLoopManager::Instance()->GetLoop(CorvaneBase::ML_MAIN))
        loop->PostMessage(task);
}

void CUpgradeUILogic::VisitTasks(const std::function<bool(int, const CUpgradeTaskInfo&)>& visit)
{
    std::lock_guard<std::mutex> guard(m_lock);
    for (size_t i = 0; i < m_vecTasks.size(); ++i)
        if (!visit(static_cast<int>(i), *m_vecTasks[i]))
            break;
}

std::shared_ptr<CUpgradeEventImp> CUpgradeEventImp::CreateInstance(std::weak_ptr<CMainFrameEventImp> mainFrame)
{
    auto view = std::make_shared<CUpgradeEventImp>(mainFrame);
    view->CreateView(mainFrame.lock(), L"Upgrade", false);
    return view;
}
