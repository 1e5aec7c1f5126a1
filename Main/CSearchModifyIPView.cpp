#include "Main/CSearchModifyIPView.h"

#include "IPConfig/ModifyIPCommands.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"

CVXListCtrl* CSearchModifyIPView::GetListCtrl()
{
    auto view = m_wpView.lock();
    return view ? view->GetListCtrl() : nullptr;
}

void CSearchModifyIPView::SetHeaderSortEnable(bool enable)
{
    if (auto view = m_wpView.lock())
        view->SetHeaderSortEnable(enable);
}

int CSearchModifyIPView::FindRowOfDevice(const std::string& mac)
{
    auto view = m_wpView.lock();
    return view ? FindListRowOfText(view->GetListCtrl(), CSearchDevEventImp::COL_MAC, mac) : -1;
}

void CSearchModifyIPView::OnAddressChanged(const std::string& mac, const std::string& oldIP, const std::string& ip,
                                           const std::string& mask, const std::string& gateway)
{
    if (auto view = m_wpView.lock())
        view->OnAddressChanged(mac, oldIP, ip, mask, gateway);
}

void CSearchModifyIPView::OnJobStopped(int job)
{
    auto view = m_wpView.lock();
    if (auto mainFrame = view ? view->GetMainFrame() : nullptr)
        mainFrame->OnJobStopped(job);
}

void CSearchModifyIPView::ModifySelectedDevices(std::string startIp, std::string mask, std::string gateway,
                                                int sameIp, bool dhcp)
{
    if (auto view = m_wpView.lock())
        view->ModifySelectedDevices(std::move(startIp), std::move(mask), std::move(gateway), sameIp, dhcp);
}

void* CSearchModifyIPView::GetViewWindow()
{
    auto view = m_wpView.lock();
    return view ? view->GetUIWnd() : nullptr;
}
