// What the system-configuration page needs of the main frame and the device-list model.
// GUI thread only; every operation copes with a main frame or model that is gone.
#pragma once

#include "Main/device/DeviceInfo.h"

#include <string>

class ISysConfigHost {
public:
    virtual ~ISysConfigHost() = default;
    // The main window, parent of the page; null when it is gone.
    virtual void* GetParentWnd() = 0;
    // The model's device list, read within one GUI-loop step; null when the model is gone.
    virtual DEVICE_LIST* GetDeviceList() = 0;
    // Asks the model to refill the page's tree (view 2); false when it refuses (a search runs).
    virtual bool FilterDevList(int view) = 0;
    // The configuration result dialog for one device.
    virtual void ShowDetailsResText(const wchar_t* ip, int configType, int code) = 0;
    // A record of the device list changed here (a new password): the other views' copies follow.
    virtual void OnDeviceChanged(const DEVICE_INFO_PTR& dev, const std::string& oldIP) = 0;
};
