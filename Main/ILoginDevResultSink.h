// What the login worker needs of the manual-add dialog: the result tasks it posts to it.
// Thread affinity: every operation runs on the GUI thread (loop 1), as a posted task.
#pragma once

#include "sdk/include/KwSdkTypes.h"

#include <memory>

class ILoginDevResultSink {
public:
    virtual ~ILoginDevResultSink() = default;
    virtual void Task_LoginDev_Ret(int loginId, int error) = 0;
    virtual void Task_QueryNetInfo_Ret(std::shared_ptr<KWDEV_NET_CFG_EX> record, int result, int interfaceIndex) = 0;
    virtual void Task_QueryVesInfo_Ret(std::shared_ptr<KWDEV_VERSION_INFO> record, int result) = 0;
    virtual void Task_QuerySysInfo_Ret(std::shared_ptr<KWDEV_SYSTEM_ATTR_CFG> record, int result) = 0;
};
