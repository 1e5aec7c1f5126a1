// The main window's sink. It creates and owns every view, tool bar, dialog and UI-logic
// object, initialises the device SDK, lays the children out, switches the work views,
// shows message boxes posted from other threads and closes the program in two passes.
// Thread affinity: GUI thread, except the two SDK callbacks, which run on SDK threads,
// read the upgrade task list under its lock and only post to the main window and loop 1.
#pragma once

#include "Main/CCloseProtocol.h"
#include "Main/device/IDeviceListHost.h"
#include "ui/VXDialog.h"
#include "ui/VXMenu.h"
#include "ui/VXView.h"

#include <QDialog>
#include <QPointer>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CToolBarEventImp;
class CToolBarLeftEventImp;
class CAboutDlgEventImp;
class CUserConfigSettingEventImp;
class CSearchDevEventImp;
class CLoginDevEventImp;
class CSysConfigEventImp;
class CUpgradeEventImp;
class CDeviceListUILogic;
class CUserSearchSettingEventImp;
class CDetialsResDlgEventImp;
class CUpgradeUILogic;
struct UpgradeLinkTask;

// Payload of UI message 1117: allocated by the poster, freed by the main frame's handler.
struct MSGBOX_INFO {
    int nKind = 0;           // the low byte not 0: show the box
    std::wstring strText;    // translation key
    std::wstring strTitle;   // translation key
    LONG lOfflineLogin = 0;  // not 0: the box closes when the device of this login comes back
};

constexpr int MSG_MAINFRAME_MSGBOX = 1117;

// The work views of SwitchView.
enum MainFrameView {
    MAINVIEW_SEARCH = 0,
    MAINVIEW_SYSCONFIG = 3,
    MAINVIEW_UPGRADE = 4,
};

class CMainFrameEventImp : public IVXDialogEvent,
                           public IVXMenuEvent,
                           public IDeviceListHost,
                           public std::enable_shared_from_this<CMainFrameEventImp> {
    VX_DECLARE_MSGMAP()
public:
    // Menu action ids.
    enum { ID_MENU_ABOUT = 1092, ID_MENU_HELP = 1093, ID_MENU_SETTING = 1112 };

    // Makes the main frame and creates its window; the window is shown.
    static std::shared_ptr<CMainFrameEventImp> CreateInstance();

    CMainFrameEventImp();
    ~CMainFrameEventImp() override;
    CMainFrameEventImp(const CMainFrameEventImp&) = delete;
    CMainFrameEventImp& operator=(const CMainFrameEventImp&) = delete;

    int Create();

    // Each returns a copy; empty when the object does not exist (yet).
    std::shared_ptr<CToolBarEventImp> GetToolBarEventImp() const { return m_spToolBar; }
    std::shared_ptr<CToolBarLeftEventImp> GetToolBarLeftEventImp() const { return m_spToolBarLeft; }
    std::shared_ptr<CDeviceListUILogic> GetDeviceListUILogic() const { return m_spDeviceList; }
    std::shared_ptr<CSearchDevEventImp> GetSearchDevEventImp() const { return m_spSearchDev; }
    std::shared_ptr<CLoginDevEventImp> GetLoginDevEventImp() const { return m_spLoginDev; }
    std::shared_ptr<CSysConfigEventImp> GetSysConfigEventImp() const { return m_spSysConfig; }
    std::shared_ptr<CUpgradeEventImp> GetUpgradeEventImp() const { return m_spUpgrade; }
    std::shared_ptr<CDetialsResDlgEventImp> GetDetailsResDlg() const { return m_spDetailsResDlg; }
    CVXDialog* GetMainWindow() const { return m_pMainWnd; }
    int GetCurrentView() const { return m_nCurView; }
    RECT GetViewsRect() const { return m_rcViews; }
    // The device work running now: RunningJob bits (Main/RunningJobs.h).
    unsigned RunningJobs() const;

    // Shows view 0 (search), 3 (system configuration) or 4 (upgrade); any other value
    // hides the current view. Returns 1.
    int SwitchView(int nView);
    void ShowLoginDevDlg();
    void ShowUserSearchSettingDlg();
    void PopupMenu(int x, int y);
    void ShowDetailsResDlg(const char* ip, std::wstring text, std::wstring title);
    void ShowDetailsResText(const wchar_t* text, int nConfigType, int nCode);
    void OpenManual();

    // First close request: hides the window and asks the jobs to stop.
    void BeginClose();
    // Job 0 (search), 1 (upgrade) or 3 (IP modification) has stopped; on loop 1.
    void OnJobStopped(int nJob) override;
    CCloseProtocol& GetCloseProtocol() { return m_closeProtocol; }
    // True once the final close has cleaned up and let the window go.
    bool IsClosed() const { return m_bClosed; }
    // How long the close waits for the jobs before it goes on without them.
    void SetCloseTimeout(int nMs) { m_nCloseTimeoutMs = nMs; }

    // IVXDialogEvent
    void Dlg_OnInit(int bCreateControls) override;
    void OnDlgSize(UINT nType, int& cx, int& cy) override;
    int Dlg_Close() override;
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override;
    void OnMacMenu(UINT nActionID) override;
    // IVXMenuEvent
    void Menu_OnAction(int nActionID) override;

    // IDeviceListHost
    std::shared_ptr<ISearchDevListView> GetSearchDevListView() override;
    std::shared_ptr<IUpgradeDevListView> GetUpgradeDevListView() override;
    std::shared_ptr<ISysConfigDevListView> GetSysConfigDevListView() override;
    std::shared_ptr<IDeviceListToolBar> GetDeviceListToolBar() override;
    void ShowDeviceListMessage(const std::wstring& text, const std::wstring& title) override;
    void PostDeviceListMessage(int kind, const std::wstring& text, const std::wstring& title) override;

    // Posts a message box (message 1117) to the main window; safe from any thread.
    void PostMsgBox(int nKind, const std::wstring& text, const std::wstring& title, LONG lOfflineLogin = 0);
    // Closes the "Device is offline:" box of that login, if it is up (loop 1).
    void CloseOfflineMessage(LONG lLoginID);

    // The SDK's link callbacks (any thread; user data is the main frame) hand the drop or return
    // to loop 1, where the upgrade tasks are.
    static void DeviceDisconnectCallback(LONG lLoginID, const char* pchDVRIP, LONG nDVRPort, void* dwUser);
    static void DeviceReconnectCallback(LONG lLoginID, const char* pchDVRIP, LONG nDVRPort, void* dwUser);

private:
    void OnMsgBox(void* pData, LPARAM nID);
    // Parent of the message boxes; null once the window has gone.
    void* MainWindowUI() const;
    // The upgrade task list, copied under its lock.
    static std::vector<UpgradeLinkTask> CopyUpgradeTasks(const std::shared_ptr<CUpgradeUILogic>& logic);
    void OnDeviceDisconnect(LONG lLoginID, std::string dvrIP);
    void OnDeviceReconnect(LONG lLoginID);
    void OnAllJobsStopped();
    void CreateMenu();
    void CreateChildren();
    void RegisterJobs();
    void ShowViewWindow(int nView, int bShow);

    CVXDialog* m_pMainWnd = nullptr;
    RECT m_rcViews = {0, 0, 0, 0};
    CCloseProtocol m_closeProtocol;
    int m_nCloseTimeoutMs = CCloseProtocol::kDefaultTimeoutMs;
    CVXMenu* m_pMenu = nullptr;
    std::shared_ptr<CToolBarEventImp> m_spToolBar;
    std::shared_ptr<CToolBarLeftEventImp> m_spToolBarLeft;
    std::shared_ptr<CAboutDlgEventImp> m_spAboutDlg;
    std::shared_ptr<CUserConfigSettingEventImp> m_spUserConfigDlg;
    std::shared_ptr<CSearchDevEventImp> m_spSearchDev;
    std::shared_ptr<CLoginDevEventImp> m_spLoginDev;
    std::shared_ptr<CSysConfigEventImp> m_spSysConfig;
    std::shared_ptr<CUpgradeEventImp> m_spUpgrade;
    std::shared_ptr<CDeviceListUILogic> m_spDeviceList;
    std::shared_ptr<CUserSearchSettingEventImp> m_spUserSearchSettingDlg;
    std::shared_ptr<CDetialsResDlgEventImp> m_spDetailsResDlg;
    // Read by the SDK callbacks on their own threads.
    std::atomic<int> m_nCurView{MAINVIEW_SEARCH};
    // The main window's Qt object, receiver of message 1117; cleared at the final close.
    std::atomic<void*> m_pMsgReceiver{nullptr};
    // Offline boxes that are up, by login handle (GUI thread).
    std::map<LONG, QPointer<QDialog>> m_offlineBoxes;
    bool m_bSdkInitialised = false;
    bool m_bClosed = false;
};
