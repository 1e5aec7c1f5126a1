#include "Main/PlaceholderModifyIPUILogic.h"

#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"

std::shared_ptr<CModifyIPUILogic> CModifyIPUILogic::CreateInstance(std::weak_ptr<CSearchDevEventImp> searchView)
{
    return std::make_shared<CModifyIPUILogic>(std::move(searchView));
}

void CModifyIPUILogic::Stop()
{
    auto view = m_wpSearchView.lock();
    auto mainFrame = view ? view->GetMainFrame() : nullptr;
    if (!mainFrame)
        return;
    auto task = CorvaneBase::MakeTask(mainFrame, &CMainFrameEventImp::OnJobStopped, 3);
    if (auto loop = CorvaneBase::CVXMessageLoopManager::Instance()->GetLoop(CorvaneBase::ML_MAIN))
        loop->PostMessage(task);
}
