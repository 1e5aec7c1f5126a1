// Sink of the modal message box: a text, a title and a button set (0 OK, 1 OK and
// Cancel, 5 none). Lives on the stack of ShowMessageBox for one modal run, whose
// result is 1 after OK or Return and 2 after Cancel, the close button, Escape or a
// close from outside. GUI thread only.
#pragma once

#include "ui/VXButton.h"
#include "ui/VXDialog.h"

#include <string>

class CVXStatic;
struct DialogStyle;

class CMsgDlgEventImp : public IVXDialogEvent, public IVXButtonEvent {
    VX_DECLARE_MSGMAP()

public:
    enum { IDC_OK = 1, IDC_CANCEL = 2, IDC_CLOSE = 502 };

    // Null text or title count as empty. data is kept and not used.
    CMsgDlgEventImp(const wchar_t* text, const wchar_t* title, int type, char* data);
    ~CMsgDlgEventImp() override;

    // The window ShowMessageBox created for this sink.
    void SetDialog(CVXDialog* dialog) { m_pDialog = dialog; }
    // The message box skin (27-pixel title strip).
    void FillStyle(DialogStyle* style) const;

    void Dlg_OnInit(int bCreateControls) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void OnDlgSize(UINT, int&, int&) override {}
    void Dlg_Destroy() override;
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override;
    void OnMacMenu(UINT) override {}
    virtual void OnReserved(int) {}

    void BTN_OnLButtonDown(int nID, UINT nFlags, POINT point) override;
    void BTN_OnLButtonUp(int nID, UINT nFlags, POINT point) override;

    void OnBtnClose();

    const std::wstring& GetText() const { return m_strText; }
    const std::wstring& GetTitle() const { return m_strTitle; }
    int GetType() const { return m_nType; }

private:
    void ResetButtonColour(int nID);

    CVXDialog* m_pDialog = nullptr;
    CVXStatic* m_pText = nullptr;
    CVXButton* m_pOK = nullptr;
    CVXButton* m_pCancel = nullptr;
    CVXButton* m_pClose = nullptr;
    std::wstring m_strText;
    std::wstring m_strTitle;
    int m_nType;
    char* m_pData;
};
