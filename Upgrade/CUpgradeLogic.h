// The worker of the batch firmware upgrade: the only upgrade code that calls the device SDK.
// Thread affinity: its tasks run on loop 3 (ML_SDK), one at a time in posting order; SetFilePath
// and construction happen on the GUI thread. Every outcome goes to the UI logic as a task posted
// to loop 1; the worker holds the UI logic only weakly, so a closed view ends its reports.
#pragma once

#include "platform/WinTypes.h"

#include <memory>
#include <string>

class CUpgradeUILogic;

class CUpgradeLogic : public std::enable_shared_from_this<CUpgradeLogic> {
public:
    explicit CUpgradeLogic(const std::shared_ptr<CUpgradeUILogic>& owner);
    ~CUpgradeLogic();
    CUpgradeLogic(const CUpgradeLogic&) = delete;
    CUpgradeLogic& operator=(const CUpgradeLogic&) = delete;

    void SetFilePath(std::string path);

    // One device: network parameters, login, upgrade start and file; results to loop 1.
    void Task_StartUpgrade(std::string ip, std::string user, std::string password, int port, std::string mac,
                           std::string path, int index);
    // Stops the device's upgrade and, when asked, its login.
    void Task_StopUpgrade(LONG lLoginID, LONG lUpgradeID, bool bFinished, bool bLogout);
    // Ends a login the UI logic no longer needs.
    void Task_Logout(LONG lLoginID);
    // Answers through loop 3 only, so that its answer follows every result already queued.
    void Task_Stop();

    // The UI logic, when it still exists (for the progress callback).
    std::shared_ptr<CUpgradeUILogic> GetUILogic() const { return m_wpUILogic.lock(); }

private:
    std::weak_ptr<CUpgradeUILogic> m_wpUILogic;
    std::string m_strFilePath;
};

// The SDK's progress callback (SDK thread); pUser is the worker. It only posts the report.
void BatchUpgradeCallBackFunc(LONG lLoginID, LONG lUpgradeID, int nTotalSize, int nSendSize, void* pUser);
