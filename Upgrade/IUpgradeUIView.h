// What the upgrade UI logic needs of the upgrade view. Thread affinity: GUI thread only.
#pragma once

class CVXListCtrl;

class IUpgradeUIView {
public:
    virtual ~IUpgradeUIView() = default;
    // The page's device list (result buttons, item data, status texts); may be null.
    virtual CVXListCtrl* GetListCtrl() = 0;
    // Enables the row's buttons and hides its progress (true), or the reverse.
    virtual void SetBtnState(int nRow, bool bEnable) = 0;
    virtual void SetProgress(int nRow, int nValue) = 0;
    // Removes the row's result button.
    virtual void ResetUpgradeResult(int nRow) = 0;
    virtual void ResetBatchCaption() = 0;
    // Enabling also reports the upgrade job as stopped to the main frame.
    virtual void SetBatchEnabled(bool bEnable) = 0;
    virtual void SetHeaderSortEnable(bool bEnable) = 0;
    // Marks the upgraded device's version as stale in the device list.
    virtual void MarkUpgradedDevice(const char* ip, const char* mac) = 0;
};
