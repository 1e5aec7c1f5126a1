// The dialog interface (dialogs and the main window) and its sink.
// GUI thread only. The window stores the sink, never owns it; the factory sets
// the sink's UI window, which the sink passes as parent of its controls.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXEventBase.h"
#include "ui/VXSkinStyles.h"

class IVXDialogEvent : public CVXEventBase {
public:
    IVXDialogEvent() = default;
    IVXDialogEvent(const IVXDialogEvent&) = default;
    IVXDialogEvent& operator=(const IVXDialogEvent&) = default;
    ~IVXDialogEvent() override = default;

    const VX_MSGMAP* GetVXMessageMap() const override { return nullptr; }
    int* GetThisMessageIDs() override { return nullptr; }
    // 1 from Create (build the controls here), 0 from DoModalDlg.
    virtual void Dlg_OnInit(int bCreateControls) = 0;
    virtual void Dlg_OnOK() {}
    virtual void Dlg_OnCancel() {}
    virtual void OnDlgSize(UINT /*nType*/, int& /*cx*/, int& /*cy*/) {}
    // 1 keeps the window open.
    virtual int Dlg_Close() { return 0; }
    virtual void Dlg_Destroy() {}
    virtual void OnDlgNcActivate(int /*bActive*/) {}
    virtual void OnDlgFileDrop(const wchar_t* /*pszPath*/) {}
    virtual void OnDlgMouseLeave() {}
    virtual void OnDlgMouseHover() {}
    virtual void OnDlgShowWindow(int /*bShow*/, UINT /*nStatus*/) {}
    virtual void OnDlgTimer(UINT /*nIDEvent*/) {}
    // Modifier code (16 Shift, 17 Control, 18 Alt, 19 Control+Alt) and key code.
    virtual void OnDlgKeyDown(UINT /*nModifier*/, UINT /*nKey*/) {}
    virtual void OnDlgKeyUp(UINT /*nModifier*/, UINT /*nKey*/) {}
    virtual void OnMsgScreenLock(int /*bLocked*/) {}
    virtual void OnMacMenu(UINT /*nActionID*/) {}

    void* GetUIWnd() const { return m_pUIWnd; }
    void SetUIWnd(void* pWnd) { m_pUIWnd = pWnd; }

private:
    void* m_pUIWnd = nullptr;
};

class CVXDialog {
public:
    CVXDialog(IVXDialogEvent* pSink = nullptr);
    CVXDialog(const CVXDialog&) = default;
    CVXDialog& operator=(const CVXDialog&) = default;
    virtual ~CVXDialog() = default;

    // The sink's list, null without a sink.
    virtual int* GetThisMessageIDs();
    virtual int CreateDlg(void* /*pParam*/) { return 0; }
    // 1 OK, 2 Cancel or close; -1 without an implementation.
    virtual int DoModalDlg() { return -1; }
    virtual int Create(const wchar_t* /*pszTitle*/, void* /*pParent*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    // Right and bottom inclusive.
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void MFCOK() {}
    virtual void MFCCancel() {}
    virtual void CenterWindow(void** /*pAlternateOwner*/) {}
    virtual void SetSkin(DialogStyle* /*pStyle*/) {}
    virtual void Screen2Client(POINT* /*lpPoint*/) {}
    virtual void Screen2Client(RECT* /*lpRect*/) {}
    virtual void GetDlgClientRect(RECT* /*lpRect*/) {}
    virtual void GetDlgWindowRect(RECT* /*lpRect*/) {}
    virtual void SendDlgMessage(UINT /*message*/, UINT /*wParam*/, LONG /*lParam*/) {}
    virtual int IsDlgZoomed() { return 0; }
    virtual void SetDrawBackGround(int /*bDraw*/) {}
    virtual int DlgIsWindow() { return 0; }
    virtual int SetDlgWindowPos(void* /*pInsertAfter*/, int /*x*/, int /*y*/, int /*cx*/, int /*cy*/, UINT /*nFlags*/)
    {
        return 0;
    }
    virtual int ModifyDlgStyleEx(ULONG /*dwRemove*/, ULONG /*dwAdd*/, UINT /*nFlags*/) { return 0; }
    virtual void SetWindowTextW(const wchar_t* /*pszText*/) {}
    virtual void SetDlgIcon(UINT /*nIconID*/) {}
    virtual void SetDlgIcon(const wchar_t* /*pszPath*/) {}
    virtual int IsDlgVisible() { return 0; }
    virtual void EnableNcLBtnDown(int /*bEnable*/) {}
    virtual UINT SetDlgTimer(UINT /*nIDEvent*/, UINT /*nElapse*/) { return 0; }
    virtual int KillDlgTimer(UINT /*nIDEvent*/) { return 0; }
    virtual void SetSizeRoundCorner(const wchar_t* /*pszRadii*/) {}
    virtual void MacShowFullScreen(bool /*bFull*/) {}
    virtual void MacShowMinimize(bool /*bMin*/) {}
    virtual void MacShowMaximize(bool /*bMax*/) {}
    virtual int HasFocus() { return 0; }
    virtual void SetFocus() {}
    virtual int IsActiveWindow() { return 0; }
    virtual void ActiveWindow() {}
    virtual void AddMenuMac(const wchar_t* /*pszText*/, int /*nMenuID*/) {}
    virtual void AddMenuAction(const wchar_t* /*pszText*/, int /*nActionID*/, int /*nMenuID*/) {}

    // The UI window stored in the sink, null without a sink.
    void* GetUIWnd() const { return m_pSink ? m_pSink->GetUIWnd() : nullptr; }
    IVXDialogEvent* GetSink() const { return m_pSink; }

protected:
    IVXDialogEvent* m_pSink;
};
