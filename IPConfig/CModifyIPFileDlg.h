// The modal "IP Address Modify" dialog: static addressing (start or target address, mask,
// gateway, "Same IP") or DHCP for the chosen devices. Its OK checks the input and hands it to
// the search view's ModifySelectedDevices. Created once, hidden, by the search view.
// Thread affinity: GUI thread only.
#pragma once

#include "ui/CDialogOwner.h"
#include "ui/VXDialog.h"
#include "ui/VXEditCtrl.h"
#include "ui/VXRadioBox.h"

#include <QWidget>

#include <memory>

class CVXButton;
class CVXIPAddressCtrl;
class CVXStatic;
class IModifyIPView;

class CModifyIPFileDlg : public IVXDialogEvent, public IVXEditCtrlEvent, public IVXRadioBoxEvent {
    VX_DECLARE_MSGMAP()
public:
    enum { IDC_BTN_CLOSE = 502, IDC_BTN_OK = 505, IDC_RADIO_STATIC = 1129, IDC_RADIO_DHCP = 1130 };

    static std::shared_ptr<CModifyIPFileDlg> CreateInstance(std::weak_ptr<IModifyIPView> view);
    explicit CModifyIPFileDlg(std::weak_ptr<IModifyIPView> view);
    ~CModifyIPFileDlg() override;
    CModifyIPFileDlg(const CModifyIPFileDlg&) = delete;
    CModifyIPFileDlg& operator=(const CModifyIPFileDlg&) = delete;

    int Create();
    CVXDialog* GetDialog() const { return m_dialog.Get(); }
    void SetDeviceCount(int n);
    // single: the address reads "Target IP" and "Same IP" is hidden.
    void SetSameIPMode(bool single);
    void EnableStaticControls(bool enable);

    // IVXDialogEvent
    void Dlg_OnInit(int bCreateControls) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override;
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override;
    void OnMacMenu(UINT) override {}
    virtual void OnReserved() {}
    // IVXRadioBoxEvent
    void RADIO_OnClicked(int bChecked, int nID, POINT point) override;

    void OnBtnOK();
    void OnBtnClose();

    // The controls, for the view's tests and screenshots.
    CVXIPAddressCtrl* GetStartIPCtrl() const { return m_pStartIP; }
    CVXIPAddressCtrl* GetMaskCtrl() const { return m_pMask; }
    CVXIPAddressCtrl* GetGatewayCtrl() const { return m_pGateway; }
    CVXRadioBox* GetStaticRadio() const { return m_pStaticRadio; }
    CVXRadioBox* GetDHCPRadio() const { return m_pDHCPRadio; }
    CVXRadioBox* GetSameIPBox() const { return m_pSameIPBox; }
    CVXStatic* GetStartIPLabel() const { return m_pStartIPLabel; }
    int GetDeviceCount() const { return m_nDeviceCount; }

private:
    void CreateControls();
    void ShowError(const std::wstring& text);
    // Reads the control's four fields as "%d.%d.%d.%d"; false when one is empty.
    static bool ReadAddress(CVXIPAddressCtrl* ctrl, char (&text)[64]);

    CDialogOwner m_dialog;
    std::weak_ptr<IModifyIPView> m_wpView;
    CVXStatic* m_pModeLabel = nullptr;
    CVXRadioBox* m_pStaticRadio = nullptr;
    CVXRadioBox* m_pDHCPRadio = nullptr;
    CVXStatic* m_pStaticCaption = nullptr;  // only when DHCP is not offered
    CVXButton* m_pCloseBtn = nullptr;
    CVXButton* m_pOKBtn = nullptr;
    CVXStatic* m_pCountCaption = nullptr;
    CVXStatic* m_pCountLabel = nullptr;
    CVXStatic* m_pStartIPLabel = nullptr;
    CVXIPAddressCtrl* m_pStartIP = nullptr;
    CVXStatic* m_pMaskLabel = nullptr;
    CVXIPAddressCtrl* m_pMask = nullptr;
    CVXStatic* m_pGatewayLabel = nullptr;
    CVXIPAddressCtrl* m_pGateway = nullptr;
    CVXRadioBox* m_pSameIPBox = nullptr;
    CVXStatic* m_pSameIPLabel = nullptr;
    char m_szStartIP[64] = {};
    char m_szMask[64] = {};
    char m_szGateway[64] = {};
    int m_nSameIP = 0;
    int m_nDeviceCount = 0;
};
