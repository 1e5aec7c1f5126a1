// The "About" dialog: a picture, the product version line, the copyright line and the
// maker's web address. Created once, hidden, by the main frame through CreateInstance
// and run modally from its menu; Return, Escape and the close button answer 2.
// GUI thread only.
#pragma once

#include "Main/CMainDialog.h"
#include "ui/VXButton.h"

#include <memory>
#include <string>

class CMainFrameEventImp;
class CVXPictureCtrl;
class CVXStatic;

class CAboutDlgEventImp : public CMainDialog<CAboutDlgEventImp, CMainFrameEventImp>, public IVXButtonEvent {
    VX_DECLARE_MSGMAP()

public:
    enum { IDC_CLOSE = 2, IDC_WEBSITE = 600 };

    using CMainDialog::CMainDialog;

    int Create();
    CVXButton* GetWebSiteButton() const { return m_pWebSite; }

    void Dlg_OnInit(int bCreateControls) override;
    void OnDlgKeyDown(UINT nModifier, UINT nKey) override;

    // Text colour of the web-site button: white pressed, blue hovered, black otherwise.
    void BTN_OnLButtonDown(int nID, UINT nFlags, POINT point) override;
    void BTN_OnLButtonUp(int nID, UINT nFlags, POINT point) override;
    void BTN_OnMouseMove(int nID, UINT nFlags, POINT point) override;
    void BTN_OnMouseLeave(int nID, UINT nFlags, LONG lParam) override;

    // Opens the web-site button's caption in the browser when it is a web address.
    void OnWebSite();

private:
    void SetWebSiteColour(int nID, ULONG colour);

    CVXPictureCtrl* m_pPicture = nullptr;
    CVXStatic* m_pVersion = nullptr;
    CVXStatic* m_pCopyright = nullptr;
    CVXButton* m_pWebSite = nullptr;
    CVXButton* m_pClose = nullptr;
};

// The address the About dialog hands to the browser for a caption: "http://" or
// "https://" addresses as they stand, "www." ones with "http://" in front; empty for
// anything else (other schemes, paths, blanks or quotes).
std::wstring WebAddressToOpen(const wchar_t* caption);
