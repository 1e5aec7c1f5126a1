// The "Upgrade" page of the main window: the devices of the device list that pass its filter,
// a firmware file per row or one for all checked rows, per-row progress, notes and result
// buttons, the batch start and stop, and the Excel export and import of its devices.
// Thread affinity: GUI thread only. The UI logic and the main frame's SDK callbacks reach it
// directly on the GUI thread or through tasks posted to loop 1 that hold it by shared pointer.
#pragma once

#include "Main/device/DeviceInfo.h"
#include "Main/device/IDeviceListHost.h"
#include "Upgrade/IUpgradeHost.h"
#include "Upgrade/IUpgradeUIView.h"
#include "Upgrade/UpgradeListRules.h"
#include "runtime/CSlicedRelease.h"
#include "ui/VXControls.h"
#include "ui/VXView.h"

#include <memory>
#include <string>
#include <vector>

class CUpgradeFilterEventImp;
class CUpgradeFileDlg;
class CUpgradeUILogic;

class CUpgradeEventImp : public IVXViewEvent,
                         public IVXListCtrlEvent,
                         public IVXRadioBoxEvent,
                         public IVXStaticEvent,
                         public IVXButtonEvent,
                         public IUpgradeDevListView,
                         public IUpgradeUIView,
                         public std::enable_shared_from_this<CUpgradeEventImp> {
    VX_DECLARE_MSGMAP()
public:
    // Control ids.
    enum {
        ID_VIEW = 107,
        ID_FILTER_BAR = 116,
        ID_RADIO_FILTER = 1017,
        ID_RADIO_ALL = 1018,
        ID_BTN_BATCH = 1019,
        ID_LIST = 1020,
        ID_ROW_BROWSE = 1102,
        ID_ROW_UPGRADE = 1103,
        ID_ROW_PROGRESS = 1113,
        ID_BTN_IMPORT = 1143,
        ID_BTN_EXPORT = 1145,
        ID_ROW_RESULT = 1156,
    };
    // List columns.
    enum {
        COL_CHECK = 0,
        COL_NO = 1,
        COL_TYPE = 2,
        COL_IP = 3,
        COL_VERSION = 4,
        COL_PATH = 5,
        COL_BROWSE = 6,
        COL_OPERATE = 7,
        COL_NOTE = 8,
        COL_MAC = 9,
    };

    static std::shared_ptr<CUpgradeEventImp> CreateInstance(std::shared_ptr<IUpgradeHost> host);

    explicit CUpgradeEventImp(std::shared_ptr<IUpgradeHost> host);
    ~CUpgradeEventImp() override;
    CUpgradeEventImp(const CUpgradeEventImp&) = delete;
    CUpgradeEventImp& operator=(const CUpgradeEventImp&) = delete;

    CVXView* GetView() const { return m_pView; }
    CVXListCtrl* GetListCtrl() override { return m_pList; }
    std::shared_ptr<CUpgradeUILogic> GetUpgradeUILogic() const { return m_spUILogic; }
    std::shared_ptr<CUpgradeFileDlg> GetFileDlg() const { return m_spFileDlg; }
    std::shared_ptr<CUpgradeFilterEventImp> GetFilterBar() const { return m_spFilter; }
    CVXButton* GetBatchButton() const { return m_pBtnBatch; }
    CVXStatic* GetSelectedCountStatic() const { return m_pStaticCount; }
    const UpgradeRecords& GetDeviceCopy() const { return m_vecDevices; }

    // IUpgradeDevListView (the device-list model)
    void ResetView() override;
    void AddDevice(const DEVICE_INFO& dev) override;
    bool PassesFilter(const DEVICE_NET_INFO_EX& record) override;
    void AddRow(const DEVICE_NET_INFO_EX& record, bool highlight, int flags) override;
    void RefillList() override;
    void UpdateDevice(const std::string& oldIP, const DEVICE_INFO& dev) override;

    // IUpgradeUIView (the UI logic)
    void SetBtnState(int nRow, bool bEnable) override;
    void SetProgress(int nRow, int nValue) override;
    void ResetUpgradeResult(int nRow) override;
    void ResetBatchCaption() override;
    void SetBatchEnabled(bool bEnable) override;
    void SetHeaderSortEnable(bool bEnable) override;
    void MarkUpgradedDevice(const char* ip, const char* mac) override;

    // Posted by the main frame's SDK callbacks.
    void SetStartState(bool bOn);
    void DisConnect(int nTaskIndex);

    // The filter bar and the batch file dialog.
    bool ApplyFilter();
    bool IsUpgrading() const;
    void StartBatch(std::string localPath);
    // The tool bar's close button asks while this is true.
    bool IsTransferring() const;
    bool IsTransferRunning() const { return IsTransferring(); }

    // The record of a row in the device copy: the first with the row's IP and MAC (compared
    // lower-cased; an empty MAC matches on the IP alone); -1 for a negative row, 0 when none
    // matches.
    int FindDeviceIndex(int nRow) const;
    int CheckedCount() const;

    // IVXViewEvent
    int OnCreate() override;
    void OnSize(UINT nType, int cx, int cy) override;
    virtual void OnListClick(void* pData, LPARAM nID);
    // IVXListCtrlEvent
    void OnButton(int nButtonID, int nRow) override;
    // IVXRadioBoxEvent
    void RADIO_OnClicked(int bChecked, int nID, POINT point) override;

private:
    int Create();
    CVXButton* CreateButton(int nID, const wchar_t* textKey, const wchar_t* normal, const wchar_t* hover,
                            const wchar_t* pressed, const wchar_t* disabled);
    CVXStatic* CreateStatic(const wchar_t* text, UINT align, UINT color, bool bold, int size);
    void InsertColumns();
    std::wstring CellText(int nRow, int nCol, int nMax = 64) const;
    std::string RowIP(int nRow) const;
    std::string RowMac(int nRow) const;
    int FindRecord(const std::string& ip, const std::string& mac) const;
    // Removes the result, disables the row, shows its progress and hands its device to the
    // UI logic; false when the row's record is not in the device copy.
    bool QueueRow(int nRow, const std::string& localPath);
    void BrowseRow(int nRow);
    void UpgradeRow(int nRow);
    void ShowRowResult(int nRow);
    void ShowFilterBar(bool bShow);
    void ClearChecks();
    void Message(const wchar_t* key, const wchar_t* titleKey, void* parent = nullptr) const;

    void UpdateCheckedCount();
    void ShowCheckedCount(int count);
    void PlaceCount();
    void OnBtnBatchUpgrade();
    void OnBtnImport();
    void OnBtnExport();
    void OnHeaderSort(void* pData, LPARAM nID);

    std::shared_ptr<IUpgradeHost> m_spHost;
    std::shared_ptr<CUpgradeFilterEventImp> m_spFilter;
    std::shared_ptr<CUpgradeFileDlg> m_spFileDlg;
    CVXView* m_pView = nullptr;
    CVXPictureCtrl* m_pTitle = nullptr;
    CVXRadioBox* m_pRadioAll = nullptr;
    CVXRadioBox* m_pRadioFilter = nullptr;
    CVXButton* m_pBtnBatch = nullptr;
    CVXListCtrl* m_pList = nullptr;
    CVXView* m_pListBg = nullptr;
    IVXViewEvent m_listBgSink;
    CVXStatic* m_pStaticMark = nullptr;
    CVXStatic* m_pStaticCount = nullptr;
    CVXStatic* m_pStaticCountLabel = nullptr;
    int m_nCountBottom = 0;  // the page's height at the last layout
    CVXButton* m_pBtnImport = nullptr;
    CVXButton* m_pBtnExport = nullptr;
    struct ClickedRow {
        int nRow = -1;
        int nIndex = -1;
        std::string ip;
        std::string mac;
        int nPort = 0;
    } m_clicked;
    UpgradeRecords m_vecDevices;
    CSlicedRelease m_release; // the copies of an emptied page
    std::shared_ptr<CUpgradeUILogic> m_spUILogic;
};
