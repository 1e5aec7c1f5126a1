// The older search settings dialog ("Setting"): broadcast and address-range search with the
// start and end address, without credentials, owned by the search view. Nothing opens it.
// Thread affinity: GUI thread (loop 1) only.
#pragma once

#include "Main/CMainDialog.h"
#include "ui/VXButton.h"
#include "ui/VXCheckBox.h"
#include "ui/VXIPAddressCtrl.h"
#include "ui/VXStatic.h"

#include <memory>

class CSearchDevEventImp;

class CSearchSettingEventImp : public CMainDialog<CSearchSettingEventImp, CSearchDevEventImp>,
                               public IVXButtonEvent,
                               public IVXCheckBoxEvent {
    VX_DECLARE_MSGMAP()
public:
    enum { IDC_CLOSE = 2, IDC_OK = 505, IDC_BROADCAST = 1079, IDC_RANGE = 1080, IDC_START_IP = 1081, IDC_END_IP = 1082 };

    using CMainDialog::CMainDialog;

    int Create();
    CVXCheckBox* GetCheckBox(int id) const { return id == IDC_BROADCAST ? m_pBroadcast : m_pRange; }
    CVXIPAddressCtrl* GetAddress(int id) const { return id == IDC_START_IP ? m_pStartIP : m_pEndIP; }

    void OnBtnOK();

    // IVXDialogEvent
    void Dlg_OnInit(int bCreateControls) override;
    void Dlg_OnCancel() override;
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override;
    // IVXCheckBoxEvent
    void Check_OnCheckStateChanged(int nState, int nID, POINT point) override;

private:
    void Reload();

    CVXButton* m_pClose = nullptr;
    CVXCheckBox* m_pBroadcast = nullptr;
    CVXCheckBox* m_pRange = nullptr;
    CVXIPAddressCtrl* m_pStartIP = nullptr;
    CVXIPAddressCtrl* m_pEndIP = nullptr;
    CVXButton* m_pOK = nullptr;
};
