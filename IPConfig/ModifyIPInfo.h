// One device of an IP-modification batch. Held by shared pointer in the UI logic's job list;
// GUI thread only (the worker gets copies of its values).
#pragma once

#include "sdk/include/KwSearchRecord.h"

#include <memory>
#include <string>
#include <vector>

struct MODIFYIP_INFO {
    DEVICE_NET_INFO_EX stRecord{};  // the device's record; the new address at +4 for static addressing
    int nPort = 0;
    std::string strIP;              // the device's current address
    std::string strMac;
    std::string strUser;
    std::string strPassword;
    std::string strNewIP;           // empty for DHCP
    int nLoginHandle = 0;
    int nFinished = 0;              // 1 once the device's task has ended
    int nResult = 0;                // 1 = address changed
    int nRow = -1;                  // the device's row when the batch was built
    int nIPConflict = 0;            // changed with the login-free change only
    int nByBroadcast = 0;
};

using MODIFYIP_INFO_PTR = std::shared_ptr<MODIFYIP_INFO>;
using MODIFYIP_JOBS = std::vector<MODIFYIP_INFO_PTR>;
