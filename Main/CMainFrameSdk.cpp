#include "Main/CMainFrameSdk.h"

#include "Main/device/DeviceSdk.h"

#include <QDebug>

bool CMainFrameSdk::Init(fKwDisConnect onDisconnect, void* dwUser, std::string* error)
{
    std::string reason;
    if (!CDeviceSdk::IsLoaded() && !CDeviceSdk::Load(&reason)) {
        qWarning("device SDK not available: %s", reason.c_str());
        if (error)
            *error = reason;
        return false;
    }
    CDeviceSdk::Net().Init(onDisconnect, dwUser);
    return true;
}

void CMainFrameSdk::SetReconnectCallback(fKwHaveReConnect onReconnect, void* dwUser)
{
    if (CDeviceSdk::IsLoaded())
        CDeviceSdk::Net().SetAutoReconnect(onReconnect, dwUser);
}

void CMainFrameSdk::Cleanup()
{
    if (CDeviceSdk::IsLoaded())
        CDeviceSdk::Net().Cleanup();
}
