// The main frame and its device-list model as the system-configuration page sees them.
// Thread affinity: GUI thread only.
#pragma once

#include "SysConfig/ISysConfigHost.h"

#include <memory>

class CMainFrameEventImp;

class CMainFrameSysConfigHost : public ISysConfigHost {
public:
    explicit CMainFrameSysConfigHost(std::weak_ptr<CMainFrameEventImp> mainFrame);

    void* GetParentWnd() override;
    DEVICE_LIST* GetDeviceList() override;
    bool FilterDevList(int view) override;
    void ShowDetailsResText(const wchar_t* ip, int configType, int code) override;
    void OnDeviceChanged(const DEVICE_INFO_PTR& dev, const std::string& oldIP) override;

private:
    std::weak_ptr<CMainFrameEventImp> m_wpMainFrame;
};
