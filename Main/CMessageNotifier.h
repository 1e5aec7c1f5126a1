// The notification window: a tool window with a list of time-stamped lines, a Clear
// button and a pin toggle ("Auto hide" while it is an ordinary tool window, "Top"
// while it stays on top). One per program, reached through GetInstance and created
// hidden by the main frame. GUI thread only: worker threads post a task to the GUI
// loop that calls Notify.
#pragma once

#include "ui/CDialogOwner.h"
#include "ui/VXButton.h"
#include "ui/VXDialog.h"

#include <memory>
#include <string>

class CVXListCtrl;
struct DialogStyle;

class CMessageNotifier : public IVXDialogEvent, public IVXButtonEvent {
    VX_DECLARE_MSGMAP()

public:
    enum { IDC_CLEAR = 1131, IDC_AUTOHIDE = 1132, IDC_TOP = 1133, IDC_LIST = 1134 };
    enum { TIMER_HIDE = 2 };

    CMessageNotifier();
    ~CMessageNotifier() override;

    // The one notifier, made on first use.
    static std::shared_ptr<CMessageNotifier> GetInstance();

    // Builds the hidden window; once.
    void Create();
    // Appends "<local date and time>  <text>"; with show non-zero brings the window up.
    void Notify(const std::wstring& text, int show);
    // Hides the window through its reject path.
    void CloseWindow();
    // Deletes the window and its lines; the main frame that built it does so when it goes,
    // while the application still exists.
    void DestroyWindow();

    void InitDialogSkin();
    void InitListSkin();
    void OnBtnClear();

    CVXDialog* GetDialog() const { return m_dialog.Get(); }
    CVXListCtrl* GetList() const { return m_pList; }
    CVXButton* GetButton(int nID) const;
    int GetLineCount() const { return m_nLineCount; }

    void Dlg_OnInit(int bCreateControls) override;
    void Dlg_Destroy() override {}
    void OnDlgTimer(UINT nIDEvent) override;
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override;
    void OnMacMenu(UINT) override {}

    void BTN_OnClicked(int nID) override;

private:
    CVXListCtrl* m_pList = nullptr;
    CVXButton* m_pClear = nullptr;
    CVXButton* m_pAutoHide = nullptr;
    CVXButton* m_pTop = nullptr;
    std::shared_ptr<DialogStyle> m_spSkin;
    int m_nLineCount = 0;
    CDialogOwner m_dialog;
};

// "%d/%02d/%02d %02d:%02d:%02d" of the given local date and time.
std::wstring NotifierTimeStamp(int year, int month, int day, int hour, int minute, int second);
