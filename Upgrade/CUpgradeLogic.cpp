#include "Upgrade/CUpgradeLogic.h"

#include "Main/device/DeviceSdk.h"
#include "Upgrade/CUpgradeUILogic.h"
#include "Upgrade/UpgradeTaskPost.h"
#include "persist/UIConfig.h"
#include "platform/DebugOutput.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <set>

namespace {

const std::string& Label()
{
    static const std::string label = upgrade::SourceLabel("UpgradeLogic");
    return label;
}

// Workers that exist. The SDK keeps the raw user value of a running upgrade; a report that
// arrives after its worker is gone must not touch it.
std::mutex& LiveLock()
{
    static std::mutex lock;
    return lock;
}

std::set<const CUpgradeLogic*>& LiveWorkers()
{
    static std::set<const CUpgradeLogic*> workers;
    return workers;
}

KWDEV_NET_PARAM UpgradeNetParam()
{
    KWDEV_NET_PARAM param{};
    param.nWaittime = g_UIConfig.nUpdateWaittime_Sec * 1000;
    param.nGetDevInfoTime = 7000;
    return param;
}

template <class... Args>
void PostToUI(const std::shared_ptr<CUpgradeUILogic>& ui, int line, const char* taskName, const char* caller,
              void (CUpgradeUILogic::*method)(Args...), std::decay_t<Args>... args)
{
    CUpgradeUILogic* raw = ui.get();
    CorvaneBase::PostTask(CorvaneBase::ML_MAIN, ui, Label(), line, taskName, caller,
                          [raw, method, args...]() mutable { (raw->*method)(std::move(args)...); });
}

void DebugLine(const char* format, ...) __attribute__((format(printf, 1, 2)));
void DebugLine(const char* format, ...)
{
    char line[512];
    va_list ap;
    va_start(ap, format);
    const int n = std::vsnprintf(line, sizeof line - 1, format, ap);
    va_end(ap);
    if (n >= 0) {
        const size_t end = std::min(static_cast<size_t>(n), sizeof line - 2);
        line[end] = '\n';
        line[end + 1] = '\0';
    }
    OutputDebugStringA(line);
}

} // namespace

CUpgradeLogic::CUpgradeLogic(const std::shared_ptr<CUpgradeUILogic>& owner) : m_wpUILogic(owner)
{
    std::lock_guard<std::mutex> guard(LiveLock());
    LiveWorkers().insert(this);
}

CUpgradeLogic::~CUpgradeLogic()
{
    std::lock_guard<std::mutex> guard(LiveLock());
    LiveWorkers().erase(this);
}

void CUpgradeLogic::SetFilePath(std::string path)
{
    m_strFilePath = std::move(path);
}

void CUpgradeLogic::Task_StartUpgrade(std::string ip, std::string user, std::string password, int port,
                                      std::string mac, std::string path, int index)
{
    const KWNETSDK_API& sdk = CDeviceSdk::Net();
    const KWDEV_NET_PARAM param = UpgradeNetParam();
    sdk.SetNetworkParam(&param);

    std::shared_ptr<CUpgradeUILogic> ui = m_wpUILogic.lock();
    int error = 0;
    const WORD wPort = static_cast<WORD>(port == 0 ? 37777 : port);
    const LONG lLoginID = sdk.Login(ip.c_str(), wPort, user.c_str(), password.c_str(), nullptr, &error);
    if (lLoginID == 0) {
        sdk.GetLastError();
        PostToUI(ui, __LINE__, "&CUpgradeUILogic::Task_Login_Ret", "CUpgradeLogic::Task_StartUpgrade",
                 &CUpgradeUILogic::Task_Login_Ret, ip, mac, LONG(0), index, error);
    } else {
        PostToUI(ui, __LINE__, "&CUpgradeUILogic::Task_Login_Ret", "CUpgradeLogic::Task_StartUpgrade",
                 &CUpgradeUILogic::Task_Login_Ret, ip, mac, lLoginID, index, error);
        const LONG lUpgradeID = sdk.StartUpgrade(lLoginID, 1, path.c_str(), &BatchUpgradeCallBackFunc, this);
        if (lUpgradeID == 0) {
            PostToUI(ui, __LINE__, "&CUpgradeUILogic::Task_StartUpgrade_Ret", "CUpgradeLogic::Task_StartUpgrade",
                     &CUpgradeUILogic::Task_StartUpgrade_Ret, ip, mac, LONG(0), index);
            DebugLine("Failed to start upgrading:%s,error:%x", ip.c_str(), sdk.GetLastError());
            sdk.Logout(lLoginID);
        } else {
            PostToUI(ui, __LINE__, "&CUpgradeUILogic::Task_StartUpgrade_Ret", "CUpgradeLogic::Task_StartUpgrade",
                     &CUpgradeUILogic::Task_StartUpgrade_Ret, ip, mac, lUpgradeID, index);
            if (!sdk.SendUpgrade(lUpgradeID)) {
                PostToUI(ui, __LINE__, "&CUpgradeUILogic::Task_SendFile_Ret", "CUpgradeLogic::Task_StartUpgrade",
                         &CUpgradeUILogic::Task_SendFile_Ret, ip, mac, 0, index);
                sdk.StopUpgrade(lUpgradeID);
            } else {
                PostToUI(ui, __LINE__, "&CUpgradeUILogic::Task_SendFile_Ret", "CUpgradeLogic::Task_StartUpgrade",
                         &CUpgradeUILogic::Task_SendFile_Ret, ip, mac, 1, index);
            }
        }
    }
    sdk.SetNetworkParam(&param);
}

void CUpgradeLogic::Task_StopUpgrade(LONG lLoginID, LONG lUpgradeID, bool bFinished, bool bLogout)
{
    const KWNETSDK_API& sdk = CDeviceSdk::Net();
    const int nStopResult = sdk.StopUpgrade(lUpgradeID);
    if (bLogout)
        sdk.Logout(lLoginID);
    PostToUI(m_wpUILogic.lock(), __LINE__, "&CUpgradeUILogic::Task_StopUpgrade_Ret",
             "CUpgradeLogic::Task_StopUpgrade", &CUpgradeUILogic::Task_StopUpgrade_Ret, lUpgradeID, nStopResult,
             bFinished);
    DebugLine("Task_StopUpgrade End =%ld-%ld", static_cast<long>(lLoginID), static_cast<long>(lUpgradeID));
}

void CUpgradeLogic::Task_Logout(LONG lLoginID)
{
    if (lLoginID != 0)
        CDeviceSdk::Net().Logout(lLoginID);
}

void CUpgradeLogic::Task_Stop()
{
    PostToUI(m_wpUILogic.lock(), __LINE__, "&CUpgradeUILogic::Task_Stop_Ret", "CUpgradeLogic::Task_Stop",
             &CUpgradeUILogic::Task_Stop_Ret);
}

void BatchUpgradeCallBackFunc(LONG lLoginID, LONG lUpgradeID, int nTotalSize, int nSendSize, void* pUser)
{
    std::shared_ptr<CUpgradeUILogic> ui;
    {
        std::lock_guard<std::mutex> guard(LiveLock());
        const auto* worker = static_cast<const CUpgradeLogic*>(pUser);
        if (!worker || !LiveWorkers().count(worker))
            return;
        ui = worker->GetUILogic();
    }
    if (!ui)
        return;
    PostToUI(ui, __LINE__, "&CUpgradeUILogic::Task_UpgradeCallBack_Ret", "BatchUpgradeCallBackFunc",
             &CUpgradeUILogic::Task_UpgradeCallBack_Ret, lLoginID, lUpgradeID, nTotalSize, nSendSize);
}
