// The modeless "Batch Upgrade" dialog: the number of checked devices, one firmware file chosen
// and checked, and OK, which hands the path to the Upgrade page to start the batch.
// GUI thread only.
#pragma once

#include "ui/CDialogOwner.h"
#include "ui/VXControls.h"
#include "ui/VXDialog.h"

#include <memory>
#include <string>

class CUpgradeEventImp;

class CUpgradeFileDlg : public IVXDialogEvent, public IVXEditCtrlEvent, public IVXRadioBoxEvent {
    VX_DECLARE_MSGMAP()
public:
    enum { ID_BTN_CLOSE = 502, ID_BTN_OK = 505, ID_BTN_BROWSE = 1104 };

    static std::shared_ptr<CUpgradeFileDlg> CreateInstance(std::weak_ptr<CUpgradeEventImp> page);
    explicit CUpgradeFileDlg(std::weak_ptr<CUpgradeEventImp> page) : m_wpPage(std::move(page)) {}
    ~CUpgradeFileDlg() override;
    CUpgradeFileDlg(const CUpgradeFileDlg&) = delete;
    CUpgradeFileDlg& operator=(const CUpgradeFileDlg&) = delete;

    int Create();
    CVXDialog* GetDialog() const { return m_dialog.Get(); }
    // Shows n, empties the path and disables OK.
    void SetDeviceCount(int n);
    CVXButton* GetOKButton() const { return m_pBtnOK; }
    CVXEditCtrl* GetPathEdit() const { return m_pEditPath; }
    CVXStatic* GetCountStatic() const { return m_pStaticCount; }

    // IVXDialogEvent
    void Dlg_OnInit(int bCreateControls) override;
    void Dlg_OnCancel() override;
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override;
    // IVXRadioBoxEvent
    void RADIO_OnClicked(int /*bChecked*/, int /*nID*/, POINT /*point*/) override {}

    void OnBtnBrowse();
    void OnBtnOK();

private:
    enum PathCheck { PATH_OK, PATH_BAD_SIGNATURE, PATH_REFUSED };
    // The firmware check of a path with its message; the path's length is checked first.
    PathCheck CheckPath(const std::wstring& path) const;
    void OnBtnClose();
    void Message(const wchar_t* key, const wchar_t* titleKey) const;

    std::weak_ptr<CUpgradeEventImp> m_wpPage;
    CDialogOwner m_dialog;
    CVXButton* m_pBtnOK = nullptr;
    CVXButton* m_pBtnBrowse = nullptr;
    CVXButton* m_pBtnClose = nullptr;
    CVXStatic* m_pStaticCountLabel = nullptr;
    CVXStatic* m_pStaticCount = nullptr;
    CVXStatic* m_pStaticPathLabel = nullptr;
    CVXEditCtrl* m_pEditPath = nullptr;
    char m_szPath[260] = {};
};
