// The manual-add login worker: logs in to one device, reads its network, version and system
// records and logs out again, posting each result to the manual-add dialog.
// Thread affinity: StartLoginDev, IsLoggingIn, PostReadsAndLogout and Task_EndLoginDev run on the GUI thread
// (loop 1); every other task runs on loop 3 ("ML_SDK"). One attempt runs at a time: a second
// StartLoginDev is refused until the first attempt's last result has reached the dialog.
#pragma once

#include "Main/ILoginDevResultSink.h"

#include <map>
#include <memory>
#include <string>

class CLoginDevLogic : public std::enable_shared_from_this<CLoginDevLogic> {
public:
    explicit CLoginDevLogic(std::weak_ptr<ILoginDevResultSink> owner);

    // Posts Task_StartLoginDev; false, and nothing posted, while an earlier attempt runs.
    bool StartLoginDev(std::string address, int port, std::string user, std::string password);
    bool IsLoggingIn() const { return m_bLoggingIn; }
    // For the dialog's login result: posts the three reads and then the logout, in this order.
    void PostReadsAndLogout(int loginId);

    void Task_StartLoginDev(std::string address, int port, std::string user, std::string password);
    void Task_QueryNetInfo(int loginId);
    void Task_QueryVesInfo(int loginId);
    void Task_QuerySysInfo(int loginId);
    void Task_LogoutDev(int loginId);
    // Loop 1: the attempt has ended; every result it posted has run before this.
    void Task_EndLoginDev();

    // Index of the first interface entry whose address text is address, or -1. Only the
    // entries the record has room for are looked at, whatever count it reports.
    static int FindInterfaceIndex(const KWDEV_NET_CFG_EX& record, const std::string& address);

private:
    void PostEndLoginDev();

    std::weak_ptr<ILoginDevResultSink> m_wpOwner;
    // Loop 3: the address of each open login, so that every attempt reads with its own address.
    std::map<int, std::string> m_mapLoginAddress;
    bool m_bLoggingIn = false;  // GUI thread
};
