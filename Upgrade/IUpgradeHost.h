// What the Upgrade page needs of the main frame and the device-list model.
// Thread affinity: GUI thread only.
#pragma once

#include <string>

class IUpgradeHost {
public:
    virtual ~IUpgradeHost() = default;
    // The main window, parent of the page and of the import messages; may be null.
    virtual void* GetMainWindowUI() = 0;
    // Job 1 (the upgrade) has stopped.
    virtual void OnJobStopped(int nJob) = 0;
    // The result dialog for one device, shown modal.
    virtual void ShowDetailsResDlg(const char* ip, std::wstring text, std::wstring title) = 0;
    // The device-list model's state and its refill of the page (view 3); false when refused.
    virtual bool IsSearching() = 0;
    virtual bool IsManualAdding() = 0;
    virtual bool FilterDevList(int nView) = 0;
    // Marks the listed devices with this IP and MAC (compared upper-cased) as needing their
    // version read again.
    virtual void MarkVersionStale(const char* ip, const char* mac) = 0;
};
