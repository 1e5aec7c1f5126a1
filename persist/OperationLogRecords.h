// Records going into and coming out of the operation-log store.
#pragma once

#include <string>

struct LOG_LOGIN_ENTRY {
    std::wstring strIP;
    std::wstring strMac;
    double dLoginID = 0.0;
    int nLoginType = 0;
    int nStatus = 0;
    std::wstring strRemarks;
};

struct LOG_EVENT_ENTRY {
    std::wstring strRemarks;
    int nStatus = 0;
    int nEventType = 0;
    int nChannel = 0;
    std::wstring strIP;
    std::wstring strMac;
    double dLoginID = 0.0;
};

// One login with its device; texts are zero-terminated UTF-8, cut to fit.
struct TABLE_DEVINFO {
    int nDeviceID;
    int nLoginRowID;
    char szIP[64];
    int nPort;
    char szMac[40];
    char szDevType[32];
    char szSerialNo[48];
    char szLoginTime[20];
    int nLoginType;
    int nStatus;
    char szRemarks[52];
};

// One logged event.
struct TABLE_LOGINFO {
    int nEventRowID;
    int nEventType;
    int nChannel;
    char szTime[20];
    int nStatus;
    char szRemarks[52];
};
