#include "Main/CUpgradeMainFrameHost.h"

#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/device/RecordText.h"
#include "runtime/TextHelpers.h"

#include <string>

void* CUpgradeMainFrameHost::GetMainWindowUI()
{
    auto mainFrame = m_wpMainFrame.lock();
    return mainFrame && mainFrame->GetMainWindow() ? mainFrame->GetMainWindow()->GetUIWnd() : nullptr;
}

void CUpgradeMainFrameHost::OnJobStopped(int nJob)
{
    if (auto mainFrame = m_wpMainFrame.lock())
        mainFrame->OnJobStopped(nJob);
}

void CUpgradeMainFrameHost::ShowDetailsResDlg(const char* ip, std::wstring text, std::wstring title)
{
    if (auto mainFrame = m_wpMainFrame.lock())
        mainFrame->ShowDetailsResDlg(ip, std::move(text), std::move(title));
}

bool CUpgradeMainFrameHost::IsSearching()
{
    auto mainFrame = m_wpMainFrame.lock();
    auto model = mainFrame ? mainFrame->GetDeviceListUILogic() : nullptr;
    return model && model->IsSearching();
}

bool CUpgradeMainFrameHost::IsManualAdding()
{
    auto mainFrame = m_wpMainFrame.lock();
    auto model = mainFrame ? mainFrame->GetDeviceListUILogic() : nullptr;
    return model && model->IsManualAdding() != 0;
}

bool CUpgradeMainFrameHost::FilterDevList(int nView)
{
    auto mainFrame = m_wpMainFrame.lock();
    auto model = mainFrame ? mainFrame->GetDeviceListUILogic() : nullptr;
    return model && model->FilterDevList(nView);
}

void CUpgradeMainFrameHost::MarkVersionStale(const char* ip, const char* mac)
{
    auto mainFrame = m_wpMainFrame.lock();
    auto model = mainFrame ? mainFrame->GetDeviceListUILogic() : nullptr;
    if (!model || !model->GetDeviceList())
        return;
    // An empty MAC matches on the IP alone, as the page's own lookup does.
    const std::string wantedMac = UpperAscii(mac ? mac : "");
    for (const DEVICE_INFO_PTR& dev : *model->GetDeviceList()) {
        if (dev && FieldText(dev->stSearchInfo.szIP) == (ip ? ip : "") &&
            (wantedMac.empty() || UpperAscii(FieldText(dev->stSearchInfo.szMac)) == wantedMac))
            dev->bVersionStale = true;
    }
}
