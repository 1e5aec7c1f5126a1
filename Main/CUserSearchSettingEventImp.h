// The search-method dialog ("Setting"): broadcast search, address-range search with its start
// and end address, and the user name and password given to every searched device. OK stores
// them, hands the parameters to the search view and starts a search.
// Thread affinity: GUI thread (loop 1) only.
#pragma once

#include "Main/CMainDialog.h"
#include "ui/VXButton.h"
#include "ui/VXCheckBox.h"
#include "ui/VXEditCtrl.h"
#include "ui/VXIPAddressCtrl.h"
#include "ui/VXStatic.h"

#include <memory>

class CMainFrameEventImp;

class CUserSearchSettingEventImp : public CMainDialog<CUserSearchSettingEventImp, CMainFrameEventImp>,
                                   public IVXButtonEvent,
                                   public IVXEditCtrlEvent,
                                   public IVXCheckBoxEvent {
    VX_DECLARE_MSGMAP()
public:
    enum {
        IDC_CLOSE = 2,
        IDC_OK = 505,
        IDC_BROADCAST = 1079,
        IDC_RANGE = 1080,
        IDC_START_IP = 1081,
        IDC_END_IP = 1082,
        IDC_USER = 1118,
        IDC_PASSWORD = 1119,
    };

    explicit CUserSearchSettingEventImp(std::weak_ptr<CMainFrameEventImp> mainFrame);

    // Builds the hidden dialog; 1 once it exists, 0 without a main window or a dialog.
    int Create();
    CVXCheckBox* GetCheckBox(int id) const { return id == IDC_BROADCAST ? m_pBroadcast : m_pRange; }
    CVXIPAddressCtrl* GetAddress(int id) const { return id == IDC_START_IP ? m_pStartIP : m_pEndIP; }
    CVXEditCtrl* GetUserEdit() const { return m_pUser; }
    CVXEditCtrl* GetPasswordEdit() const { return m_pPassword; }

    void OnBtnOK();

    // IVXDialogEvent
    void Dlg_OnInit(int bCreateControls) override;
    void Dlg_OnCancel() override;
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override;
    // IVXCheckBoxEvent
    void Check_OnCheckStateChanged(int nState, int nID, POINT point) override;
    // IVXEditCtrlEvent
    void EDIT_OnTextChange(UINT nID, wchar_t* pszText) override;

private:
    void LoadAddresses();
    void EnableRange(bool enable, bool statics);
    void ShowBox(const wchar_t* text, const wchar_t* title) const;

    CVXButton* m_pClose = nullptr;
    CVXCheckBox* m_pBroadcast = nullptr;
    CVXStatic* m_pBroadcastLabel = nullptr;
    CVXCheckBox* m_pRange = nullptr;
    CVXStatic* m_pRangeLabel = nullptr;
    CVXStatic* m_pStartLabel = nullptr;
    CVXIPAddressCtrl* m_pStartIP = nullptr;
    CVXStatic* m_pEndLabel = nullptr;
    CVXIPAddressCtrl* m_pEndIP = nullptr;
    CVXStatic* m_pUserLabel = nullptr;
    CVXEditCtrl* m_pUser = nullptr;
    CVXStatic* m_pPasswordLabel = nullptr;
    CVXEditCtrl* m_pPassword = nullptr;
    CVXButton* m_pOK = nullptr;
    char m_szUser[16] = {};
    char m_szPassword[16] = {};
};
