#include "SysConfig/CConfigUILogic.h"

#include "SysConfig/CConfigLogic.h"
#include "SysConfig/ConfigTaskPost.h"
#include "SysConfig/ConfigTypes.h"
#include "SysConfig/IConfigResultView.h"
#include "SysConfig/WipeBytes.h"

#include <algorithm>
#include <cstring>

using namespace sysconfig;

namespace {

const std::string& Label()
{
    static const std::string label = SourceLabel("ConfigUILogic");
    return label;
}

}  // namespace

std::shared_ptr<CConfigUILogic> CConfigUILogic::Create(std::weak_ptr<IConfigResultView> page)
{
    std::shared_ptr<CConfigUILogic> logic(new CConfigUILogic(std::move(page)));
    logic->m_wpSelf = logic;
    logic->Init();
    return logic;
}

CConfigUILogic::CConfigUILogic(std::weak_ptr<IConfigResultView> page) : m_wpPage(std::move(page)) {}

int CConfigUILogic::Init()
{
    m_spConfigLogic = std::make_shared<CConfigLogic>(m_wpSelf);
    return 1;
}

void CConfigUILogic::ClearTasks()
{
    m_vecTasks.clear();
}

bool CConfigUILogic::AddConfigTask(int port, const char* ip, std::string user, std::string password, const char* mac,
                                   std::string deviceType, int treeItem)
{
    if (!ip || !mac)
        return false;
    const int same = FindTask(ip, mac);
    if (same >= 0) {
        CONFIG_INFO& t = *m_vecTasks[same];
        if (treeItem != t.treeItem &&
            std::find(t.sameDeviceItems.begin(), t.sameDeviceItems.end(), treeItem) == t.sameDeviceItems.end())
            t.sameDeviceItems.push_back(treeItem);
        return true;
    }
    auto task = std::make_shared<CONFIG_INFO>();
    task->port = port;
    task->ip = ip;
    task->mac = mac;
    task->user = std::move(user);
    task->password = std::move(password);
    task->deviceType = std::move(deviceType);
    task->treeItem = treeItem;
    m_vecTasks.push_back(task);
    return true;
}

void CConfigUILogic::SetConfigType(int type)
{
    m_nConfigType = type;
    m_spConfigLogic->SetConfigType(type);
}

int CConfigUILogic::SetTime(int year, int month, int day, int hour, int minute, int second)
{
    return m_spConfigLogic->SetTime(year, month, day, hour, minute, second);
}

void CConfigUILogic::SetAutoMaintain(int enabled, int day, int hour, int minute)
{
    m_spConfigLogic->SetAutoMaintain(enabled, day, hour, minute);
}

void CConfigUILogic::SetLocales(KW_LOCALES_CFG locales)
{
    m_spConfigLogic->SetLocales(locales);
}

void CConfigUILogic::SetNTPConfig(const KW_NTP_CFG* ntp)
{
    m_spConfigLogic->SetNTPConfig(ntp);
}

void CConfigUILogic::SetPassword(const char* oldPassword, const char* newPassword)
{
    m_spConfigLogic->SetPassword(oldPassword, newPassword);
    WipeBytes(m_szNewPassword);
    if (newPassword)
        std::memcpy(m_szNewPassword, newPassword, strnlen(newPassword, sizeof m_szNewPassword - 1));
}

void CConfigUILogic::PostStartConfig(int index, int timeValid, const char* caller)
{
    const CONFIG_INFO& t = *m_vecTasks[index];
    CorvaneBase::PostTask(CorvaneBase::ML_SDK, m_spConfigLogic, Label(), __LINE__,
                          "&CConfigLogic::Task_StartConfig", caller,
                          std::bind(&CConfigLogic::Task_StartConfig, m_spConfigLogic, t.ip, t.user, t.password, t.port, t.mac,
                                    t.deviceType, timeValid));
}

bool CConfigUILogic::StartConfig(int timeValid)
{
    // An empty batch would never end and would keep every later start refused.
    if (m_nRunning || m_vecTasks.empty())
        return false;
    m_nRunning = 1;
    m_nStop = 0;
    m_nCurrentIndex = -1;
    const int count = static_cast<int>(m_vecTasks.size());
    for (int j = 0; j < count && j < kMaxInFlight; ++j) {
        m_nCurrentIndex = j;
        PostStartConfig(j, timeValid, "CConfigUILogic::StartConfig");
    }
    return true;
}

void CConfigUILogic::ConfigNext(int timeValid)
{
    if (m_nStop == 0 && m_nCurrentIndex + 1 < static_cast<int>(m_vecTasks.size())) {
        ++m_nCurrentIndex;
        PostStartConfig(m_nCurrentIndex, timeValid, "CConfigUILogic::ConfigNext");
        return;
    }
    for (const CONFIG_INFO_PTR& t : m_vecTasks)
        if (!t->finished)
            return;
    EndBatch();
    if (auto page = m_wpPage.lock())
        page->OnConfigFinished();
}

void CConfigUILogic::EndBatch()
{
    m_nRunning = 0;
    // Every device has reported, so no task of the batch reads the passwords any more.
    m_spConfigLogic->ClearPasswords();
    WipeBytes(m_szNewPassword);
}

void CConfigUILogic::Stop()
{
    m_nStop = 1;
    CorvaneBase::PostTask(CorvaneBase::ML_SDK, m_spConfigLogic, Label(), __LINE__,
                          "&CConfigLogic::Task_Stop", "CConfigUILogic::Stop",
                          std::bind(&CConfigLogic::Task_Stop, m_spConfigLogic));
}

int CConfigUILogic::GetItemResult(int treeItem) const
{
    for (const CONFIG_INFO_PTR& t : m_vecTasks) {
        if (!t->finished)
            continue;
        if (t->treeItem == treeItem ||
            std::find(t->sameDeviceItems.begin(), t->sameDeviceItems.end(), treeItem) != t->sameDeviceItems.end())
            return t->result;
    }
    return 0;
}

int CConfigUILogic::FindTask(const char* ip, const char* mac) const
{
    if (!ip || !mac)
        return -1;
    for (size_t i = 0; i < m_vecTasks.size(); ++i)
        if (m_vecTasks[i]->mac == mac && m_vecTasks[i]->ip == ip)
            return static_cast<int>(i);
    return -1;
}

int CConfigUILogic::FindTaskByTransferHandle(long handle) const
{
    for (size_t i = 0; i < m_vecTasks.size(); ++i)
        if (m_vecTasks[i]->transferHandle == handle && !m_vecTasks[i]->finished)
            return static_cast<int>(i);
    return -1;
}

void CConfigUILogic::ShowResult(const CONFIG_INFO& task)
{
    auto page = m_wpPage.lock();
    if (!page)
        return;
    page->SetItemResult(task.treeItem, task.result);
    for (int item : task.sameDeviceItems)
        page->SetItemResult(item, task.result);
}

void CConfigUILogic::Task_Login_Ret(std::string ip, std::string mac, long loginHandle, int error)
{
    const int i = FindTask(ip.c_str(), mac.c_str());
    if (i < 0)
        return;
    CONFIG_INFO& t = *m_vecTasks[i];
    t.loginHandle = static_cast<int>(loginHandle);
    if (loginHandle > 0)
        return;
    t.finished = 1;
    t.result = LoginErrorResultCode(error);
    ShowResult(t);
}

void CConfigUILogic::Task_Config_Ret(std::string ip, std::string mac, int result)
{
    const int i = FindTask(ip.c_str(), mac.c_str());
    if (i < 0)
        return;
    CONFIG_INFO& t = *m_vecTasks[i];
    t.result = ConfigResultCode(m_nConfigType, result > 0 ? 1 : 0);
    if (m_nConfigType == CONFIG_PASSWORD && t.result == CONFIG_RESULT_SUCCESS)
        if (auto page = m_wpPage.lock())
            page->OnPasswordChanged(t.ip, t.mac, t.user, m_szNewPassword);
    ShowResult(t);
}

void CConfigUILogic::Task_StartConfig_Ret(std::string ip, std::string mac, int timeValid)
{
    const int i = FindTask(ip.c_str(), mac.c_str());
    if (i < 0)
        return;
    m_vecTasks[i]->finished = 1;
    ConfigNext(timeValid);
}

void CConfigUILogic::Task_Stop_Ret()
{
    m_nCurrentIndex = static_cast<int>(m_vecTasks.size()) - 1;
    EndBatch();
}

void CConfigUILogic::Task_DownLoadPosCallBack_Ret(long handle, int total, int done)
{
    if (total != done)
        return;
    const int i = FindTaskByTransferHandle(handle);
    if (i < 0)
        return;
    CONFIG_INFO& t = *m_vecTasks[i];
    t.finished = 1;
    CorvaneBase::PostTask(CorvaneBase::ML_SDK, m_spConfigLogic, Label(), __LINE__, "&CConfigLogic::Task_Logout",
                          "CConfigUILogic::Task_DownLoadPosCallBack_Ret",
                          std::bind(&CConfigLogic::Task_Logout, m_spConfigLogic, static_cast<long>(t.loginHandle), handle));
}

void CConfigUILogic::Task_SetTimeFormat_Ret(std::string ip, std::string mac, int)
{
    FindTask(ip.c_str(), mac.c_str());
}

void CConfigUILogic::Task_SetDST_Ret(std::string ip, std::string mac, int)
{
    FindTask(ip.c_str(), mac.c_str());
}

void CConfigUILogic::Task_SetNTP_Ret(std::string ip, std::string mac, int)
{
    FindTask(ip.c_str(), mac.c_str());
}

void CConfigUILogic::Task_IntervalConfig_Ret(std::string ip, std::string mac, int, int)
{
    FindTask(ip.c_str(), mac.c_str());
}

void CConfigUILogic::Task_CodeConfig_Ret(std::string ip, std::string mac, int, int)
{
    FindTask(ip.c_str(), mac.c_str());
}

void CConfigUILogic::Task_SetColorPar_Ret(std::string ip, std::string mac, int, int)
{
    FindTask(ip.c_str(), mac.c_str());
}

void CConfigUILogic::Task_SetBLCModePar_Ret(std::string ip, std::string mac, int, int)
{
    FindTask(ip.c_str(), mac.c_str());
}

void CConfigUILogic::Task_SetDayNightModePar_Ret(std::string ip, std::string mac, int, int)
{
    FindTask(ip.c_str(), mac.c_str());
}

void CConfigUILogic::ClearTransferOnZero(std::string ip, std::string mac, int value)
{
    const int i = FindTask(ip.c_str(), mac.c_str());
    if (i >= 0 && value == 0)
        m_vecTasks[i]->transferHandle = 0;
}

void CConfigUILogic::SetSpareFlag(std::string ip, std::string mac, int value)
{
    const int i = FindTask(ip.c_str(), mac.c_str());
    if (i >= 0)
        m_vecTasks[i]->spare = value > 0 ? 1 : 0;
}
