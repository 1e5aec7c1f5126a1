#include "Main/CMainFrameSysConfigHost.h"

#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameEventImp.h"

CMainFrameSysConfigHost::CMainFrameSysConfigHost(std::weak_ptr<CMainFrameEventImp> mainFrame)
    : m_wpMainFrame(std::move(mainFrame))
{
}

void* CMainFrameSysConfigHost::GetParentWnd()
{
    auto frame = m_wpMainFrame.lock();
    return frame && frame->GetMainWindow() ? frame->GetMainWindow()->GetUIWnd() : nullptr;
}

DEVICE_LIST* CMainFrameSysConfigHost::GetDeviceList()
{
    auto frame = m_wpMainFrame.lock();
    auto model = frame ? frame->GetDeviceListUILogic() : nullptr;
    return model ? model->GetDeviceList() : nullptr;
}

bool CMainFrameSysConfigHost::FilterDevList(int view)
{
    auto frame = m_wpMainFrame.lock();
    auto model = frame ? frame->GetDeviceListUILogic() : nullptr;
    return model && model->FilterDevList(view);
}

void CMainFrameSysConfigHost::ShowDetailsResText(const wchar_t* ip, int configType, int code)
{
    if (auto frame = m_wpMainFrame.lock())
        frame->ShowDetailsResText(ip, configType, code);
}

void CMainFrameSysConfigHost::OnDeviceChanged(const DEVICE_INFO_PTR& dev, const std::string& oldIP)
{
    auto frame = m_wpMainFrame.lock();
    if (auto model = frame ? frame->GetDeviceListUILogic() : nullptr)
        model->OnDeviceChanged(dev, oldIP);
}
