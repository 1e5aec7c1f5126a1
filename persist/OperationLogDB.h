// The local operation-log database: devices, logins and per-login events.
// One instance per program, used on the GUI thread only; failures are thrown
// as CppSQLite3Exception.
#pragma once

#include "Main/device/DeviceInfo.h"
#include "persist/CppSQLite3DB.h"
#include "persist/IOperationLogSink.h"
#include "persist/OperationLogRecords.h"

#include <string>
#include <vector>

class COperationLogDB : public CppSQLite3DB {
public:
    static COperationLogDB* GetInstance();
    static void ReleaseInstance();

    COperationLogDB();
    ~COperationLogDB() override;

    void SetSink(IOperationLogSink* sink) { m_pSink = sink; }

    void OpenAndCreate(const wchar_t* path);
    void Reset(const std::wstring& path, const std::vector<std::shared_ptr<DEVICE_INFO>>& devices);
    void AddDeviceByAddress(const std::wstring& ip, int port);
    void AddDevice(const DEVICE_NET_INFO_EX& record);
    void AddLogin(const LOG_LOGIN_ENTRY& entry);
    void AddEvent(const LOG_EVENT_ENTRY& entry);
    void LoadLogins();
    void LoadEvents(int deviceId, int loginRowId);

private:
    // The DeviceInfo row ID for MAC and IP; false when there is none.
    bool FindDevice(const std::wstring& mac, const std::wstring& ip, int& deviceId);
    bool FindLogin(int deviceId, double loginId, int& loginRowId);

    IOperationLogSink* m_pSink = nullptr;
};
