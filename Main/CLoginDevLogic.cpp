#include "Main/CLoginDevLogic.h"

#include "Main/device/RecordText.h"
#include "Main/device/DeviceSdk.h"
#include "Main/SearchTaskPost.h"

#include <algorithm>
#include <cstring>

namespace {

const std::string& LogicLabel()
{
    static const std::string label = std::string("Main/") + FamilyWord() + "_LoginDevLogic";
    return label;
}

// The start is posted for the manual-add dialog, under its label.
const std::string& DialogLabel()
{
    static const std::string label = std::string("Main/") + FamilyWord() + "_LoginDev";
    return label;
}

// An address text keeps at most 15 bytes, as the worker's 16-byte address field did.
std::string AttemptAddress(const std::string& address)
{
    return address.substr(0, std::min<size_t>(address.size(), 15));
}

}  // namespace

CLoginDevLogic::CLoginDevLogic(std::weak_ptr<ILoginDevResultSink> owner) : m_wpOwner(std::move(owner)) {}

bool CLoginDevLogic::StartLoginDev(std::string address, int port, std::string user, std::string password)
{
    if (m_bLoggingIn)
        return false;
    m_bLoggingIn = true;
    auto self = shared_from_this();
    CorvaneBase::PostTask(CorvaneBase::ML_SDK, self, DialogLabel(), __LINE__, "&CLoginDevLogic::Task_StartLoginDev",
                          "CLoginDevEventImp::OnBtnOK",
                          std::bind(&CLoginDevLogic::Task_StartLoginDev, self, address, port, user, password));
    return true;
}

void CLoginDevLogic::PostReadsAndLogout(int loginId)
{
    struct Step {
        void (CLoginDevLogic::*task)(int);
        const char* name;
    };
    static const Step steps[] = {
        {&CLoginDevLogic::Task_QueryNetInfo, "&CLoginDevLogic::Task_QueryNetInfo"},
        {&CLoginDevLogic::Task_QueryVesInfo, "&CLoginDevLogic::Task_QueryVesInfo"},
        {&CLoginDevLogic::Task_QuerySysInfo, "&CLoginDevLogic::Task_QuerySysInfo"},
        {&CLoginDevLogic::Task_LogoutDev, "&CLoginDevLogic::Task_LogoutDev"},
    };
    auto self = shared_from_this();
    for (const Step& step : steps)
        CorvaneBase::PostTask(CorvaneBase::ML_SDK, self, DialogLabel(), __LINE__,
                              step.name, "CLoginDevEventImp::Task_LoginDev_Ret",
                              std::bind(step.task, self, loginId));
}

void CLoginDevLogic::Task_StartLoginDev(std::string address, int port, std::string user, std::string password)
{
    KWDEV_LOGIN_DEVICE_INFO info;
    std::memset(&info, 0, sizeof info);
    int error = 0;
    const KW_HANDLE login = CDeviceSdk::Net().Login(address.c_str(), static_cast<WORD>(port & 0xFFFF), user.c_str(),
                                                    password.c_str(), &info, &error);
    const int loginId = login > 0 ? static_cast<int>(login) : 0;
    if (loginId > 0)
        m_mapLoginAddress[loginId] = AttemptAddress(address);
    auto owner = m_wpOwner.lock();
    if (!owner) {
        if (loginId > 0) {
            CDeviceSdk::Net().Logout(loginId);
            m_mapLoginAddress.erase(loginId);
        }
        PostEndLoginDev();
        return;
    }
    CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, LogicLabel(), __LINE__, "&CLoginDevEventImp::Task_LoginDev_Ret",
                          "CLoginDevLogic::Task_StartLoginDev",
                          std::bind(&ILoginDevResultSink::Task_LoginDev_Ret, owner, loginId, error));
    // A failed login ends the attempt; a good one ends with its logout.
    if (loginId <= 0)
        PostEndLoginDev();
}

int CLoginDevLogic::FindInterfaceIndex(const KWDEV_NET_CFG_EX& record, const std::string& address)
{
    const int reported = record.nEtherNetNum;
    const int count = reported < KW_NET_CFG_EX_ETHERNETS ? reported : KW_NET_CFG_EX_ETHERNETS;
    for (int k = 0; k < count; ++k)
        if (FieldText(record.stEtherNet[k].sDevIPAddr) == address)
            return k;
    return -1;
}

void CLoginDevLogic::Task_QueryNetInfo(int loginId)
{
    auto record = std::make_shared<KWDEV_NET_CFG_EX>();
    std::memset(record.get(), 0, sizeof(KWDEV_NET_CFG_EX));
    record->dwSize = sizeof(KWDEV_NET_CFG_EX);
    int length = 0;
    int result = CDeviceSdk::Net().GetDevConfig(loginId, KW_CFG_NET_EX, 0, record.get(), sizeof(KWDEV_NET_CFG_EX),
                                                &length, 500)
                     ? 1
                     : 0;
    auto it = m_mapLoginAddress.find(loginId);
    int index = it == m_mapLoginAddress.end() ? -1 : FindInterfaceIndex(*record, it->second);
    if (index < 0)
        result = 0;
    if (auto owner = m_wpOwner.lock())
        CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, LogicLabel(), __LINE__,
                              "&CLoginDevEventImp::Task_QueryNetInfo_Ret",
                              "CLoginDevLogic::Task_QueryNetInfo",
                              std::bind(&ILoginDevResultSink::Task_QueryNetInfo_Ret, owner, record, result, index));
}

void CLoginDevLogic::Task_QueryVesInfo(int loginId)
{
    auto record = std::make_shared<KWDEV_VERSION_INFO>();
    std::memset(record.get(), 0, sizeof(KWDEV_VERSION_INFO));
    int length = 0;
    int result = CDeviceSdk::Net().QueryDevState(loginId, KW_DEVSTATE_SOFTWARE, reinterpret_cast<char*>(record.get()),
                                                 sizeof(KWDEV_VERSION_INFO), &length, 1000)
                     ? 1
                     : 0;
    if (auto owner = m_wpOwner.lock())
        CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, LogicLabel(), __LINE__,
                              "&CLoginDevEventImp::Task_QueryVesInfo_Ret",
                              "CLoginDevLogic::Task_QueryVesInfo",
                              std::bind(&ILoginDevResultSink::Task_QueryVesInfo_Ret, owner, record, result));
}

void CLoginDevLogic::Task_QuerySysInfo(int loginId)
{
    auto record = std::make_shared<KWDEV_SYSTEM_ATTR_CFG>();
    std::memset(record.get(), 0, sizeof(KWDEV_SYSTEM_ATTR_CFG));
    record->dwSize = sizeof(KWDEV_SYSTEM_ATTR_CFG);
    int length = 0;
    int result = CDeviceSdk::Net().GetDevConfig(loginId, KW_CFG_SYSTEM_ATTR, 0, record.get(),
                                                sizeof(KWDEV_SYSTEM_ATTR_CFG), &length, 500)
                     ? 1
                     : 0;
    if (auto owner = m_wpOwner.lock())
        CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, LogicLabel(), __LINE__,
                              "&CLoginDevEventImp::Task_QuerySysInfo_Ret",
                              "CLoginDevLogic::Task_QuerySysInfo",
                              std::bind(&ILoginDevResultSink::Task_QuerySysInfo_Ret, owner, record, result));
}

void CLoginDevLogic::Task_LogoutDev(int loginId)
{
    CDeviceSdk::Net().Logout(loginId);
    m_mapLoginAddress.erase(loginId);
    PostEndLoginDev();
}

void CLoginDevLogic::Task_EndLoginDev()
{
    m_bLoggingIn = false;
}

void CLoginDevLogic::PostEndLoginDev()
{
    auto self = shared_from_this();
    CorvaneBase::PostTask(CorvaneBase::ML_MAIN, self, LogicLabel(), __LINE__, "&CLoginDevLogic::Task_EndLoginDev",
                          "CLoginDevLogic::Task_LogoutDev", std::bind(&CLoginDevLogic::Task_EndLoginDev, self));
}
