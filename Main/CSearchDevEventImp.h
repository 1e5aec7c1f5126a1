// The search view: the list of found devices with its row buttons, the batch, import, export,
// manual-add and delete buttons below it and the filter bar above it, and the commands behind
// them. The device-list model fills it through ISearchDevListView.
// Thread affinity: GUI thread (loop 1) only.
#pragma once

#include "IPConfig/ModifyIPCommands.h"
#include "Main/RunningJobs.h"
#include "Main/device/IDeviceListHost.h"
#include "ui/VXButton.h"
#include "ui/VXListCtrl.h"
#include "ui/VXPictureCtrl.h"
#include "ui/VXRadioBox.h"
#include "ui/VXStatic.h"
#include "ui/VXView.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class CMainFrameEventImp;
class CDeviceListUILogic;
class CModifyIPUILogic;
class CModifyIPFileDlg;
class CSearchModifyIPView;
class CFilterMainEventImp;
class CDetialsDlgEventImp;

class CSearchDevEventImp : public IVXViewEvent,
                           public IVXListCtrlEvent,
                           public IVXRadioBoxEvent,
                           public IVXStaticEvent,
                           public IVXButtonEvent,
                           public ISearchDevListView,
                           public std::enable_shared_from_this<CSearchDevEventImp> {
    VX_DECLARE_MSGMAP()
public:
    enum {
        IDC_VIEW = 102,
        IDC_MANUAL_ADD = 507,
        IDC_DELETE = 604,
        IDC_TAB_FILTER = 1017,
        IDC_TAB_ALL = 1018,
        IDC_BATCH_MODIFY = 1019,
        IDC_LIST = 1020,
        IDC_IMPORT = 1143,
        IDC_EXPORT = 1145,
        IDC_LIST_CHECK_ALL = 2132,
        IDC_LIST_ROW_CHECK = 2133,
        IDC_ROW_DETAILS = 2134,
        IDC_ROW_WEB_LOGIN = 2135,
        IDC_ROW_MODIFY_IP = 2137,
        IDC_ROW_MODIFY_RESULT = 2138,
    };
    // List columns.
    enum { COL_CHECK = 0, COL_NO, COL_TYPE, COL_MODEL, COL_IP, COL_MAC, COL_VERSION, COL_OPERATE };

    // Asks for a workbook path (UTF-8): save is true for an export. False when cancelled.
    using FileChooser = std::function<bool(bool save, std::string& path)>;

    static std::shared_ptr<CSearchDevEventImp> CreateInstance(std::weak_ptr<CMainFrameEventImp> mainFrame);
    explicit CSearchDevEventImp(std::weak_ptr<CMainFrameEventImp> mainFrame);
    ~CSearchDevEventImp() override;
    CSearchDevEventImp(const CSearchDevEventImp&) = delete;
    CSearchDevEventImp& operator=(const CSearchDevEventImp&) = delete;

    CVXView* GetView() const { return m_pView; }
    CVXListCtrl* GetListCtrl() const { return m_pListCtrl; }
    std::shared_ptr<CMainFrameEventImp> GetMainFrame() const { return m_wpMainFrame.lock(); }
    std::shared_ptr<CModifyIPUILogic> GetModifyIPUILogic() const { return m_spModifyIPUILogic; }
    std::shared_ptr<CFilterMainEventImp> GetFilterMain() const { return m_spFilterMain; }
    void SetHeaderSortEnable(bool enable);
    void EnableButtons(bool enable);
    bool ReloadDeviceList();
    void SetSearchParam(int type, int count, std::string startIP);
    void GetSearchParam(int* type, int* count, std::string* startIP) const;
    int IsModifying() const;
    // The replaceable file dialog of the export and import.
    void SetFileChooser(FileChooser chooser) { m_fileChooser = std::move(chooser); }

    // Commands.
    void StartSearch();
    void ManualAdd(std::string ip);

    // ISearchDevListView
    void ResetList() override;
    bool PassesFilter(const DEVICE_NET_INFO_EX& record) override;
    void AddDeviceRow(const DEVICE_NET_INFO_EX* record, bool highlight) override;
    void MarkRowOfIP(std::string ip) override;
    void ShowDeviceRecord(const std::string& oldIP, const DEVICE_NET_INFO_EX& record) override;
    // A batch changed the device's address: its record and its rows take the new one.
    void OnAddressChanged(const std::string& mac, const std::string& oldIP, const std::string& ip,
                          const std::string& mask, const std::string& gateway);

    // IVXViewEvent
    int OnCreate() override;
    void OnDestroy() override {}
    void OnSize(UINT nType, int cx, int cy) override;
    virtual void OnDeviceRowClick(void* pNotify);
    // IVXRadioBoxEvent: the two tabs.
    void RADIO_OnClicked(int bChecked, int nID, POINT point) override;

    // Index in the model's list of the device that row shows; -1 when it shows none.
    int GetDeviceIndex(int row) const;
    int IsDeviceRowChecked(const char* ip, char* mac, int* row) const;
    bool IsSelectedRowDevice(const char* ip, char* mac) const;
    int GetSelectedRow() const { return m_nSelRow; }
    int GetSelectedDeviceIndex() const { return m_nSelDevIndex; }
    std::string GetSelectedIP() const { return m_szSelIP; }
    int GetSelectedWebPort() const { return m_nSelWebPort; }

    // Message-map handlers (public for the tool bar and the tests).
    void UpdateCheckedCount();
    void OnBtnWebLogin();
    void OnBtnDetails();
    void OnBtnModifyIP();
    void OnBtnModifyResult();
    void OnBtnBatchModifyIP();
    // The modify-IP dialog's OK: the batch of the selected device or of the checked rows.
    void ModifySelectedDevices(std::string startIp, std::string mask, std::string gateway, int sameIp, bool dhcp);
    std::shared_ptr<CModifyIPFileDlg> GetModifyIPDlg() const { return m_spModifyIPDlg; }
    void OnBtnManualAdd();
    void OnBtnDelete();
    void OnBtnImport();
    void OnBtnExport();
    void OnListClick(void* pNotify, LPARAM nID);
    void OnHeaderSort(void* pNotify, LPARAM nID);
    // Orders the copies by their dotted IPv4 address, ascending or descending; equal addresses
    // keep their order.
    static void SortCopiesByIP(std::vector<DEVICE_INFO>& copies, bool ascending);

    CVXButton* GetButton(int id) const;
    CVXStatic* GetCountStatic() const { return m_pCountStatic; }

private:
    void Init();
    void CreateControls();
    void SetListSkin();
    void SetRowButtons(const DEVICE_NET_INFO_EX& record, int row);
    void SetRowIcon(const DEVICE_NET_INFO_EX& record, int row);
    void ShowRecordTexts(int row, const DEVICE_NET_INFO_EX& record, const std::string& shownType);
    // A row's type, model, IP, MAC and version cells as the list shows them.
    using RowTexts = std::array<std::string, 5>;
    RowTexts ShownRowTexts(int row) const;
    // The texts are the record's as AddDeviceRow would show them now.
    static bool TextsShowRecord(const RowTexts& shown, const DEVICE_NET_INFO_EX& record);
    // The list's rows, each with its check box and buttons as AddDeviceRow left them and with the
    // texts given for it, show the devices in this order: texts, icons, numbers, colours and
    // checks as a new listing would.
    void ShowRowsAgain(const std::vector<DEVICE_INFO_PTR>& devices, const std::vector<RowTexts>& shown);
    bool ShowFilterPanel(bool show);
    void SetCountText(int count);
    // The checked count and its caption as the last layout placed them, before the count grows.
    RECT CountRect() const;
    RECT SelectedCaptionRect() const;
    int CheckedRowCount() const;
    std::shared_ptr<CDeviceListUILogic> DeviceList() const;
    // The refusal box of the first job of the order that runs, over parent (a running
    // configuration's over configParent); false when one runs.
    bool RefuseWhileRunning(std::initializer_list<RunningJob> order, void* parent, void* configParent,
                            bool bSearchStart = false) const;
    int ShowBox(const wchar_t* text, const wchar_t* title, void* parent, int type = 0) const;
    void* MainWindowUI() const;
    // The search range, when it is part of the search, within the dialog's limits.
    bool CheckSearchRange() const;
    bool ChooseFile(bool save, std::string& path);
    void DeleteSelectedDevices();
    // The devices of the next modify-IP dialog, taken when its button is pressed.
    void TakeModifyTargets(bool single);
    void ReadBuildDate(const DEVICE_INFO_PTR& dev);

    std::shared_ptr<CModifyIPUILogic> m_spModifyIPUILogic;
    std::shared_ptr<CSearchModifyIPView> m_spModifyIPView;
    std::shared_ptr<CModifyIPFileDlg> m_spModifyIPDlg;
    CVXView* m_pView = nullptr;
    std::weak_ptr<CMainFrameEventImp> m_wpMainFrame;
    std::shared_ptr<CFilterMainEventImp> m_spFilterMain;
    std::shared_ptr<CDetialsDlgEventImp> m_spDetailsDlg;
    CVXPictureCtrl* m_pTitlePic = nullptr;
    CVXRadioBox* m_pFilterTab = nullptr;
    CVXRadioBox* m_pAllTab = nullptr;
    CVXButton* m_pBatchModifyBtn = nullptr;
    CVXStatic* m_pStarStatic = nullptr;
    CVXStatic* m_pCountStatic = nullptr;
    CVXStatic* m_pSelectedStatic = nullptr;
    CVXButton* m_pDeleteBtn = nullptr;
    CVXButton* m_pManualAddBtn = nullptr;
    CVXListCtrl* m_pListCtrl = nullptr;
    CVXView* m_pListBackView = nullptr;
    CVXButton* m_pImportBtn = nullptr;
    CVXButton* m_pExportBtn = nullptr;
    int m_nSearchType = 0;
    int m_nIPCount = 0;
    std::string m_strStartIP;
    char m_szSelIP[64] = {};
    int m_nSelWebPort = 0;
    int m_nSelDevIndex = -1;
    int m_nSelRow = 0;
    int m_nCountBottom = 0;  // the view's height at the last layout
    bool m_bSingleModify = false;
    std::vector<MODIFYIP_IDENTITY> m_vecModifyTargets;
    // One header-sort direction for the whole view.
    bool m_bSortAscending = false;
    std::wstring m_strSkinDir; // the program's skin folder, looked up once for the rows' icons
    std::wstring m_rowTips[3]; // the tips of a row's buttons, translated once
    FileChooser m_fileChooser;
};
