// The "About" dialog: a picture, the product version line, the copyright line and the
// maker's web address. Created once, hidden, by the main frame through CreateInstance
// and run modally from its menu; Return, Escape and the close button answer 2.
// GUI thread only.
#pragma once

#include "ui/CDialogOwner.h"
#include "ui/VXButton.h"
#include "ui/VXDialog.h"

#include <memory>
#include <string>

class CMainFrameEventImp;
class CVXPictureCtrl;
class CVXStatic;

class CAboutDlgEventImp : public IVXDialogEvent, public IVXButtonEvent {
    VX_DECLARE_MSGMAP()

public:
    enum { IDC_CLOSE = 2, IDC_WEBSITE = 600 };

    explicit CAboutDlgEventImp(std::weak_ptr<CMainFrameEventImp> mainFrame);
    ~CAboutDlgEventImp() override;

    static std::shared_ptr<CAboutDlgEventImp> CreateInstance(std::weak_ptr<CMainFrameEventImp> mainFrame);
    int Create();
    CVXDialog* GetDialog() const { return m_dialog.Get(); }
    CVXButton* GetWebSiteButton() const { return m_pWebSite; }

    void Dlg_OnInit(int bCreateControls) override;
    void Dlg_OnOK() override {}
    void Dlg_OnCancel() override {}
    void Dlg_Destroy() override {}
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override;
    void OnMacMenu(UINT) override {}
    virtual void OnReserved(int) {}

    // Text colour of the web-site button: white pressed, blue hovered, black otherwise.
    void BTN_OnLButtonDown(int nID, UINT nFlags, POINT point) override;
    void BTN_OnLButtonUp(int nID, UINT nFlags, POINT point) override;
    void BTN_OnMouseMove(int nID, UINT nFlags, POINT point) override;
    void BTN_OnMouseLeave(int nID, UINT nFlags, LONG lParam) override;

    // Opens the web-site button's caption in the browser when it is a web address.
    void OnWebSite();

private:
    void SetWebSiteColour(int nID, ULONG colour);

    std::weak_ptr<CMainFrameEventImp> m_wpMainFrame;
    CVXPictureCtrl* m_pPicture = nullptr;
    CVXStatic* m_pVersion = nullptr;
    CVXStatic* m_pCopyright = nullptr;
    CVXButton* m_pWebSite = nullptr;
    CVXButton* m_pClose = nullptr;
    CDialogOwner m_dialog;
};

// The address the About dialog hands to the browser for a caption: "http://" or
// "https://" addresses as they stand, "www." ones with "http://" in front; empty for
// anything else (other schemes, paths, blanks or quotes).
std::wstring WebAddressToOpen(const wchar_t* caption);
