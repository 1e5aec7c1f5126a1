#include "IPConfig/CModifyIPLogic.h"

#include "IPConfig/CModifyIPUILogic.h"
#include "IPConfig/ModifyIPTaskPost.h"
#include "IPConfig/ModifyIPFamilySteps.h"
#include "Main/device/RecordText.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <new>

namespace {

const char kNetworkBlock[] = "Network";
constexpr WORD kDefaultPort = 37777;
constexpr DWORD kBlockTextSize = 32768;
constexpr DWORD kEncodedSize = 10240;
constexpr int kConfigWaitMs = 3000;
constexpr DWORD kModifyWaitMs = 10000;
// Reported when the block's text buffer cannot be had.
constexpr DWORD kNoBufferError = 100;

const std::string& LogicLabel()
{
    static const std::string label = ModifyIPSourceLabel("ModifyIPLogic");
    return label;
}

}  // namespace

CModifyIPLogic::CModifyIPLogic(const std::shared_ptr<CModifyIPUILogic>& owner) : m_wpOwner(owner) {}

void CModifyIPLogic::SetParams(std::string mask, std::string gateway)
{
    std::lock_guard<std::mutex> lock(m_lock);
    m_strMask = std::move(mask);
    m_strGateway = std::move(gateway);
    m_bDHCP = false;
}

void CModifyIPLogic::SetDHCP()
{
    m_bDHCP = true;
}

void CModifyIPLogic::SetSdk(const KWNETSDK_API* net, const KWCONFIGSDK_API* config)
{
    m_pNet = net;
    m_pConfig = config;
}

void CModifyIPLogic::Params(std::string* mask, std::string* gateway)
{
    std::lock_guard<std::mutex> lock(m_lock);
    *mask = m_strMask;
    *gateway = m_strGateway;
}

int CModifyIPLogic::FindInterfaceIndex(const KW_NETWORK_CFG& record, const std::string& ip)
{
    const int count = std::min(record.nInterfaceNum, KW_NETWORK_INTERFACES);
    for (int i = 0; i < count; ++i)
        if (FieldText(record.stuInterfaces[i].szIP) == ip)
            return i;
    return -1;
}

void CModifyIPLogic::Task_StartModifyIP(DEVICE_NET_INFO_EX record, std::string ip, std::string newIp,
                                        std::string user, std::string password, int port, std::string mac)
{
    const char* caller = "CModifyIPLogic::Task_StartModifyIP";
    if (!ModifyThroughLogin(ip, mac, user, password, port, NetworkChange::Static, newIp, caller)) {
        const KWNETSDK_API& net = m_pNet ? *m_pNet : CDeviceSdk::Net();
        std::string mask, gateway;
        Params(&mask, &gateway);
        // The record already carries the new address and the credentials.
        SetFieldText(record.szGateway, gateway);
        SetFieldText(record.szSubmask, mask);
        record.byDhcpEnable = 0;
        const BOOL changed = net.ModifyDevice(&record, kModifyWaitMs, nullptr, nullptr, nullptr);
        PostModifyRet(ip, mac, changed, net.GetLastError(), caller);
    }
    PostStartConfigRet(ip, mac, caller);
}

void CModifyIPLogic::Task_StartDHCP(DEVICE_NET_INFO_EX /*record*/, std::string ip, std::string user,
                                    std::string password, int port, std::string mac)
{
    const char* caller = "CModifyIPLogic::Task_StartDHCP";
    if (!ModifyThroughLogin(ip, mac, user, password, port, NetworkChange::Dhcp, std::string(), caller)) {
        const KWNETSDK_API& net = m_pNet ? *m_pNet : CDeviceSdk::Net();
        PostModifyRet(ip, mac, 0, net.GetLastError(), caller);
    }
    PostStartConfigRet(ip, mac, caller);
}

void CModifyIPLogic::Task_StartModifyIPEx(DEVICE_NET_INFO_EX record, std::string ip, std::string mac, bool dhcp)
{
    const char* caller = "CModifyIPLogic::Task_StartModifyIPEx";
    const KWNETSDK_API& net = m_pNet ? *m_pNet : CDeviceSdk::Net();
    if (!dhcp) {
        std::string mask, gateway;
        Params(&mask, &gateway);
        SetFieldText(record.szGateway, gateway);
        SetFieldText(record.szSubmask, mask);
    }
    record.byDhcpEnable = dhcp ? 1 : 0;
    const BOOL changed = net.ModifyDevice(&record, kModifyWaitMs, nullptr, nullptr, nullptr);
    const DWORD error = changed ? 0 : net.GetLastError();
    PostModifyRet(ip, mac, changed, error, caller);
    PostStartConfigRet(ip, mac, caller);
}

void CModifyIPLogic::Task_Stop()
{
    if (auto owner = m_wpOwner.lock())
        CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, LogicLabel(), __LINE__, "&CModifyIPUILogic::Task_Stop_Ret",
                              "CModifyIPLogic::Task_Stop", std::bind(&CModifyIPUILogic::Task_Stop_Ret, owner));
}

bool CModifyIPLogic::ModifyThroughLogin(const std::string& ip, const std::string& mac, const std::string& user,
                                        const std::string& password, int port, NetworkChange change,
                                        const std::string& newIp, const char* caller)
{
    const KWNETSDK_API& net = m_pNet ? *m_pNet : CDeviceSdk::Net();
    KWDEV_LOGIN_DEVICE_INFO info;
    std::memset(&info, 0, sizeof info);
    int loginError = 0;
    const WORD loginPort = port == 0 ? kDefaultPort : static_cast<WORD>(port);
    const KW_HANDLE handle = net.Login(ip.c_str(), loginPort, user.c_str(), password.c_str(), &info, &loginError);
    if (handle == 0)
        return false;

    if (auto owner = m_wpOwner.lock())
        CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, LogicLabel(), __LINE__, "&CModifyIPUILogic::Task_Login_Ret",
                              caller, std::bind(&CModifyIPUILogic::Task_Login_Ret, owner, ip, mac, long(handle)));
    DWORD error = 0;
    const int result = ChangeNetworkBlock(handle, ip, change, newIp, &error);
    PostModifyRet(ip, mac, result, error, caller);
    net.Logout(handle);
    return true;
}

int CModifyIPLogic::ChangeNetworkBlock(KW_HANDLE handle, const std::string& ip, NetworkChange change,
                                       const std::string& newIp, DWORD* error)
{
    const KWNETSDK_API& net = m_pNet ? *m_pNet : CDeviceSdk::Net();
    const KWCONFIGSDK_API& config = m_pConfig ? *m_pConfig : CDeviceSdk::Config();

    std::unique_ptr<char[]> text(new (std::nothrow) char[kBlockTextSize]);
    std::unique_ptr<KW_NETWORK_CFG> record(new (std::nothrow) KW_NETWORK_CFG());
    if (!text || !record) {
        *error = kNoBufferError;
        return 0;
    }
    std::memset(text.get(), 0, kBlockTextSize);

    int getError = 0;
    int length = 0;
    if (!net.GetNewDevConfig(handle, kNetworkBlock, 0, text.get(), kBlockTextSize, &getError, kConfigWaitMs) ||
        !config.ParseData(kNetworkBlock, text.get(), record.get(), sizeof(KW_NETWORK_CFG), &length)) {
        *error = net.GetLastError();
        return 0;
    }

    const int index = FindInterfaceIndex(*record, ip);
    if (index < 0) {
        *error = net.GetLastError();
        return 0;
    }
    KW_NETWORK_INTERFACE& entry = record->stuInterfaces[index];
    if (change == NetworkChange::Static) {
        std::string mask, gateway;
        Params(&mask, &gateway);
        SetFieldText(entry.szIP, newIp);
        SetFieldText(entry.szDefGateway, gateway);
        SetFieldText(entry.szSubnetMask, mask);
        entry.bDhcpEnable = 0;
    } else {
        entry.bDhcpEnable = 1;
    }

    std::memset(text.get(), 0, kEncodedSize);
    if (!config.PacketData(kNetworkBlock, record.get(), sizeof(KW_NETWORK_CFG), text.get(), kEncodedSize)) {
        *error = net.GetLastError();
        return 0;
    }
    int setError = 0;
    int restart = 0;
    const BOOL result =
        net.SetNewDevConfig(handle, kNetworkBlock, 0, text.get(), kEncodedSize, &setError, &restart, kConfigWaitMs);
    if (result)
        ModifyIPAfterNetworkSet(net, handle);
    *error = net.GetLastError();
    return result;
}

void CModifyIPLogic::PostModifyRet(const std::string& ip, const std::string& mac, int result, DWORD error,
                                   const char* caller)
{
    if (auto owner = m_wpOwner.lock())
        CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, LogicLabel(), __LINE__, "&CModifyIPUILogic::Task_Modify_Ret",
                              caller,
                              std::bind(&CModifyIPUILogic::Task_Modify_Ret, owner, ip, mac, result,
                                        static_cast<unsigned long>(error)));
}

void CModifyIPLogic::PostStartConfigRet(const std::string& ip, const std::string& mac, const char* caller)
{
    if (auto owner = m_wpOwner.lock())
        CorvaneBase::PostTask(CorvaneBase::ML_MAIN, owner, LogicLabel(), __LINE__,
                              "&CModifyIPUILogic::Task_StartConfig_Ret", caller,
                              std::bind(&CModifyIPUILogic::Task_StartConfig_Ret, owner, ip, mac));
}
