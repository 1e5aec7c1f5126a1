// One device of the device list. Always held by shared pointer and created zero-filled
// (std::make_shared<DEVICE_INFO>() value-initialises every field).
#pragma once

#include "sdk/include/KwSearchRecord.h"

#include <memory>
#include <vector>

struct DEVICE_INFO {
    int nTag;                      // -1 once the record is in the list
    bool bIPConflict;              // another listed device has the same IP text
    char szUserName[16];           // login user, zero-terminated
    char szPassword[16];           // login password, zero-terminated
    int bManualAdd;                // added through the manual-add dialog
    bool bVersionStale;            // the version text must be read again
    int nBuildDate;                // year << 16 | month << 8 | day; 0 until read
    int bBroadcast;                // found by the broadcast search
    DEVICE_NET_INFO_EX stSearchInfo;
};

using DEVICE_INFO_PTR = std::shared_ptr<DEVICE_INFO>;
using DEVICE_LIST = std::vector<DEVICE_INFO_PTR>;
