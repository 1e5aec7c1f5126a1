// The IP-modification batch: one job per device, at most five jobs in flight on the worker,
// a result button in each device's row, the next job started as each one ends.
// Thread affinity: GUI thread (loop 1) only. The worker's results arrive as tasks on loop 1;
// SetModifyParam, ClearDeviceList and AddDevice are called only while no batch runs.
#pragma once

#include "IPConfig/ModifyIPInfo.h"

#include <memory>
#include <string>

class CModifyIPLogic;
class IModifyIPView;

class CModifyIPUILogic : public std::enable_shared_from_this<CModifyIPUILogic> {
public:
    // Jobs queued or running on the worker at most.
    static constexpr int kMaxInFlight = 5;
    // The result button: list column, control id and size.
    static constexpr int kResultColumn = 4;
    static constexpr int kResultButtonId = 2138;

    static std::shared_ptr<CModifyIPUILogic> CreateInstance(std::weak_ptr<IModifyIPView> view);
    explicit CModifyIPUILogic(std::weak_ptr<IModifyIPView> view);
    int Init();

    int IsModifying() const { return m_nRunning; }
    void SetModifyParam(std::string startIp, std::string mask, std::string gateway, int sameIp, bool dhcp);
    void ClearDeviceList();
    // record is the device entry's own search record: the credentials are written into it.
    void AddDevice(DEVICE_NET_INFO_EX* record, int port, const char* ip, std::string user, std::string password,
                   const char* mac, bool ipConflict, bool byBroadcast, int row);
    void StartModifyIP();
    // Asks the worker to stop; its answer reports job 3 stopped to the main frame.
    void Stop();

    // Results of the worker.
    void Task_Login_Ret(std::string ip, std::string mac, long loginHandle);
    void Task_Modify_Ret(std::string ip, std::string mac, int result, unsigned long error);
    void Task_StartConfig_Ret(std::string ip, std::string mac);
    void Task_Stop_Ret();

    const MODIFYIP_JOBS& GetJobs() const { return m_vecJobs; }
    // Jobs posted to the worker whose task has not ended yet.
    int InFlightCount() const { return m_nInFlight; }
    std::shared_ptr<CModifyIPLogic> GetLogic() const { return m_spLogic; }

private:
    int FindJob(const std::string& ip, const std::string& mac) const;
    void ConfigNext();
    void PostJob(int index, const char* caller);
    void EndBatch();
    // The row that shows the job's device now, -1 when none.
    int CurrentRow(const MODIFYIP_INFO& job) const;

    std::weak_ptr<IModifyIPView> m_wpView;
    std::shared_ptr<CModifyIPLogic> m_spLogic;
    int m_nRunning = 0;
    int m_nStopRequested = 0;
    int m_nLastPosted = -1;
    int m_nBatchCounter = 0;
    int m_nInFlight = 0;
    MODIFYIP_JOBS m_vecJobs;
    std::string m_strStartIP;
    std::string m_strGateway;
    std::string m_strMask;
    int m_nSameIP = 0;
    int m_nDHCP = 0;
};
