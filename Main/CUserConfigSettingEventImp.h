// The "Setting" dialog of the main menu: the broadcast port, the upgrade time-out and
// the network wait time, checked and saved to the configuration file on OK.
// Created once, hidden, by CreateInstance; the main frame runs it modally.
// GUI thread only.
#pragma once

#include "Main/CMainDialog.h"
#include "ui/VXButton.h"
#include "ui/VXCheckBox.h"
#include "ui/VXEditCtrl.h"

#include <memory>

class CMainFrameEventImp;
class CVXStatic;

class CUserConfigSettingEventImp : public CMainDialog<CUserConfigSettingEventImp, CMainFrameEventImp>,
                                   public IVXButtonEvent,
                                   public IVXEditCtrlEvent,
                                   public IVXCheckBoxEvent {
    VX_DECLARE_MSGMAP()

public:
    enum { IDC_CLOSE = 2, IDC_OK = 505 };
    enum { ROW_PORT = 0, ROW_TIMEOUT = 1, ROW_WAIT = 2, ROW_COUNT = 3 };

    using CMainDialog::CMainDialog;

    int Create();
    CVXEditCtrl* GetEdit(int row) const { return row >= 0 && row < ROW_COUNT ? m_pEdit[row] : nullptr; }

    void Dlg_OnInit(int bCreateControls) override;
    // The close button and Escape: the edits show the stored values again.
    void Dlg_OnCancel() override;
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override;

    void OnBtnOK();

private:
    void FillEdits();

    CVXStatic* m_pLabel[ROW_COUNT] = {};
    CVXEditCtrl* m_pEdit[ROW_COUNT] = {};
    CVXStatic* m_pHint[ROW_COUNT] = {};
    CVXButton* m_pOK = nullptr;
    CVXButton* m_pClose = nullptr;
};
