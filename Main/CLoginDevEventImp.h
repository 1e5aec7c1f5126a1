// The "Manual Add" dialog: the address, user name, password and port of one device that the
// search did not find. OK posts the login to CLoginDevLogic; the results come back as tasks and
// the last one builds the device and puts it at the head of the device list.
// Thread affinity: GUI thread (loop 1) only; the result tasks run there.
#pragma once

#include "Main/CMainDialog.h"
#include "Main/ILoginDevResultSink.h"
#include "ui/VXButton.h"
#include "ui/VXEditCtrl.h"
#include "ui/VXIPAddressCtrl.h"
#include "ui/VXStatic.h"

#include <memory>
#include <string>

class CMainFrameEventImp;
class CLoginDevLogic;

class CLoginDevEventImp : public CMainDialog<CLoginDevEventImp, CMainFrameEventImp>,
                          public IVXEditCtrlEvent,
                          public ILoginDevResultSink,
                          public std::enable_shared_from_this<CLoginDevEventImp> {
    VX_DECLARE_MSGMAP()
public:
    enum { IDC_CLOSE = 502, IDC_OK = 505, IDC_USER = 1118, IDC_PASSWORD = 1119, IDC_PORT = 1147 };

    using CMainDialog::CMainDialog;

    // Builds the hidden dialog; 1 once it exists, 0 without a main window or a dialog.
    int Create();
    // The user name and password last confirmed with OK (UTF-8).
    void GetUserPassword(std::string& user, std::string& password) const;
    // True while an attempt runs (from an accepted OK to its last result).
    bool IsLoggingIn() const;

    CVXIPAddressCtrl* GetAddressField() const { return m_pAddress; }
    CVXEditCtrl* GetUserField() const { return m_pUser; }
    CVXEditCtrl* GetPasswordField() const { return m_pPassword; }
    CVXEditCtrl* GetPortField() const { return m_pPort; }

    void OnBtnOK();
    void OnBtnClose();

    // IVXDialogEvent
    void Dlg_OnInit(int bCreateControls) override;
    void OnMacMenu(UINT) override {}
    // IVXEditCtrlEvent
    void EDIT_OnTextChange(UINT nID, wchar_t* pszText) override;

    // ILoginDevResultSink
    void Task_LoginDev_Ret(int loginId, int error) override;
    void Task_QueryNetInfo_Ret(std::shared_ptr<KWDEV_NET_CFG_EX> record, int result, int interfaceIndex) override;
    void Task_QueryVesInfo_Ret(std::shared_ptr<KWDEV_VERSION_INFO> record, int result) override;
    void Task_QuerySysInfo_Ret(std::shared_ptr<KWDEV_SYSTEM_ATTR_CFG> record, int result) override;
    void FinishManualAdd(int interfaceIndex);

private:
    void CollectResult();
    void ShowBox(const std::wstring& text, const std::wstring& title) const;
    void HandToSearch() const;

    std::shared_ptr<CLoginDevLogic> m_spLogic;
    CVXStatic* m_pAddressLabel = nullptr;
    CVXIPAddressCtrl* m_pAddress = nullptr;
    CVXStatic* m_pUserLabel = nullptr;
    CVXEditCtrl* m_pUser = nullptr;
    CVXStatic* m_pPasswordLabel = nullptr;
    CVXEditCtrl* m_pPassword = nullptr;
    CVXStatic* m_pPortLabel = nullptr;
    CVXEditCtrl* m_pPort = nullptr;
    CVXButton* m_pClose = nullptr;
    CVXButton* m_pOK = nullptr;
    int m_bNetArrived = 0;
    int m_bSysArrived = 0;
    int m_bVerArrived = 0;
    int m_nLoginId = 0;
    int m_nNetResult = 0;
    int m_nSysResult = 0;
    int m_nVerResult = 0;
    std::shared_ptr<KWDEV_NET_CFG_EX> m_spNetInfo;
    std::shared_ptr<KWDEV_VERSION_INFO> m_spVerInfo;
    std::shared_ptr<KWDEV_SYSTEM_ATTR_CFG> m_spSysInfo;
    // The running attempt's values, set only when its login was posted.
    std::string m_strPassword;
    std::string m_strUser;
    int m_nInterfaceIndex = -1;
    std::string m_strAddress;
};
