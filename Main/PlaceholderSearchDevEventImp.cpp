#include "Main/PlaceholderSearchDevEventImp.h"

#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameEventImp.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"

void CModifyIPUILogic::Stop()
{
    auto mainFrame = m_wpMainFrame.lock();
    if (!mainFrame)
        return;
    auto task = CorvaneBase::MakeTask(mainFrame, &CMainFrameEventImp::OnJobStopped, 3);
    if (auto loop = CorvaneBase::CVXMessageLoopManager::Instance()->GetLoop(CorvaneBase::ML_MAIN))
        loop->PostMessage(task);
}

std::shared_ptr<CSearchDevEventImp> CSearchDevEventImp::CreateInstance(std::weak_ptr<CMainFrameEventImp> mainFrame)
{
    auto view = std::make_shared<CSearchDevEventImp>(mainFrame);
    view->CreateView(mainFrame.lock(), L"SearchDev", true);
    return view;
}

CSearchDevEventImp::CSearchDevEventImp(std::weak_ptr<CMainFrameEventImp> mainFrame)
    : m_wpMainFrame(mainFrame), m_spModifyIP(std::make_shared<CModifyIPUILogic>(mainFrame))
{
}

void CSearchDevEventImp::StartSearch()
{
    auto mainFrame = m_wpMainFrame.lock();
    auto deviceList = mainFrame ? mainFrame->GetDeviceListUILogic() : nullptr;
    if (deviceList && !deviceList->IsSearching())
        deviceList->StartSearch();
}
