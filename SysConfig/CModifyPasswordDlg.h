// The modal "Batch Modify Password" dialog of the system-configuration page: the old password
// and the new one twice; on OK the entries are checked and kept as 16-byte texts for the page.
// Thread affinity: GUI thread only.
#pragma once

#include "ui/CDialogOwner.h"
#include "ui/VXDialog.h"
#include "ui/VXEditCtrl.h"

#include <memory>
#include <string>

class CSysConfigEventImp;
class CVXButton;
class CVXEditCtrl;
class CVXStatic;

class CModifyPasswordDlg : public IVXDialogEvent, public IVXEditCtrlEvent {
    VX_DECLARE_MSGMAP()
public:
    enum { ID_BTN_CLOSE = 502, ID_BTN_OK = 505, ID_EDIT_OLD = 1150, ID_EDIT_NEW = 1151, ID_EDIT_CONFIRM = 1152 };
    static constexpr int kMaxBytes = 15;

    static std::shared_ptr<CModifyPasswordDlg> CreateInstance(std::weak_ptr<CSysConfigEventImp> page, void* parent);
    explicit CModifyPasswordDlg(std::weak_ptr<CSysConfigEventImp> page);
    ~CModifyPasswordDlg() override;
    CModifyPasswordDlg(const CModifyPasswordDlg&) = delete;
    CModifyPasswordDlg& operator=(const CModifyPasswordDlg&) = delete;

    int Create(void* parent);
    CVXDialog* GetDialog() const { return m_dialog.Get(); }
    void SetDeviceCount(int n);
    // Hands the accepted passwords over into two 16-byte buffers (zero-filled, at most 15
    // bytes); the dialog keeps no copy afterwards.
    void GetPasswords(char* newPassword, char* oldPassword);
    void ResetSingle();
    // True, with the passwords kept, when the entries pass; otherwise shows why.
    bool Validate();

    CVXEditCtrl* Edit(int id) const;
    const std::wstring& DeviceCountText() const { return m_strCount; }

    void OnBtnOK();
    void OnBtnClose();

    // IVXDialogEvent
    void Dlg_OnInit(int bCreateControls) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override;
    void OnMacMenu(UINT) override {}
    // IVXEditCtrlEvent
    void EDIT_OnTextChange(UINT nID, wchar_t* pszText) override;

private:
    void ClearEdits();

    std::weak_ptr<CSysConfigEventImp> m_wpPage;
    CDialogOwner m_dialog;
    CVXButton* m_pBtnClose = nullptr;
    CVXButton* m_pBtnOK = nullptr;
    CVXStatic* m_pCountLabel = nullptr;
    CVXStatic* m_pCount = nullptr;
    CVXStatic* m_pOldLabel = nullptr;
    CVXEditCtrl* m_pEditOld = nullptr;
    CVXStatic* m_pNewLabel = nullptr;
    CVXEditCtrl* m_pEditNew = nullptr;
    CVXStatic* m_pConfirmLabel = nullptr;
    CVXEditCtrl* m_pEditConfirm = nullptr;
    char m_szOldPassword[16] = {};
    char m_szNewPassword[16] = {};
    std::wstring m_strCount;
    bool m_bCutting = false;
};

// The first 15 bytes of the UTF-8 form of text, cut at a character boundary, back as wide text.
std::wstring CutToUtf8Bytes(const std::wstring& text, size_t maxBytes);
