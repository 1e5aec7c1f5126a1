// The IP-modification worker: one task per device changes its address through the device SDK.
// Thread affinity: SetParams, SetDHCP and SetSdk run on the GUI thread while no batch runs;
// every Task_* runs on loop 3 ("ML_SDK"), one at a time in order of posting. Results are
// posted to the owning UI logic on loop 1; nothing is posted once the owner is gone.
#pragma once

#include "Main/device/DeviceSdk.h"
#include "sdk/include/KwSearchRecord.h"

#include <memory>
#include <mutex>
#include <string>

class CModifyIPUILogic;

class CModifyIPLogic : public std::enable_shared_from_this<CModifyIPLogic> {
public:
    explicit CModifyIPLogic(const std::shared_ptr<CModifyIPUILogic>& owner);

    void SetParams(std::string mask, std::string gateway);
    void SetDHCP();
    bool IsDHCP() const { return m_bDHCP; }
    // The SDK tables the tasks call: the bound SDK unless given others (both non-null).
    void SetSdk(const KWNETSDK_API* net, const KWCONFIGSDK_API* config);

    // Static address through the "Network" block; the login-free change when the login fails.
    void Task_StartModifyIP(DEVICE_NET_INFO_EX record, std::string ip, std::string newIp, std::string user,
                            std::string password, int port, std::string mac);
    // The interface that carries the current address switched to DHCP; no fallback.
    void Task_StartDHCP(DEVICE_NET_INFO_EX record, std::string ip, std::string user, std::string password, int port,
                        std::string mac);
    // The login-free change only (devices whose address conflicts with another's).
    void Task_StartModifyIPEx(DEVICE_NET_INFO_EX record, std::string ip, std::string mac, bool dhcp);
    // Answered after every task queued before it has run.
    void Task_Stop();

    // Index of the first of the record's interfaces whose address is ip, or -1. Only the
    // entries the record has room for are looked at, whatever count the block reports.
    static int FindInterfaceIndex(const KW_NETWORK_CFG& record, const std::string& ip);

private:
    enum class NetworkChange { Static, Dhcp };
    // Reads, changes and writes the "Network" block through an open login; the result of the
    // set (0 on any failure) and the error to report.
    int ChangeNetworkBlock(KW_HANDLE handle, const std::string& ip, NetworkChange change, const std::string& newIp,
                           DWORD* error);
    // Logs in, changes the block and logs out; posts Login_Ret and Modify_Ret. False when the
    // login failed (nothing posted then).
    bool ModifyThroughLogin(const std::string& ip, const std::string& mac, const std::string& user,
                            const std::string& password, int port, NetworkChange change, const std::string& newIp,
                            const char* caller);
    void PostModifyRet(const std::string& ip, const std::string& mac, int result, DWORD error, const char* caller);
    void PostStartConfigRet(const std::string& ip, const std::string& mac, const char* caller);
    void Params(std::string* mask, std::string* gateway);

    std::weak_ptr<CModifyIPUILogic> m_wpOwner;
    std::mutex m_lock;  // guards the two texts
    std::string m_strGateway;
    std::string m_strMask;
    bool m_bDHCP = false;
    const KWNETSDK_API* m_pNet = nullptr;
    const KWCONFIGSDK_API* m_pConfig = nullptr;
};
