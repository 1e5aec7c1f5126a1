// The navigation bar on the left of the main window: the logo and the work-view tabs.
// GUI thread only.
#pragma once

#include "ui/VXControls.h"
#include "ui/VXView.h"

#include <memory>

class CMainFrameEventImp;

class CToolBarLeftEventImp : public IVXViewEvent, public IVXButtonEvent, public IVXRadioBoxEvent {
public:
    // Tab ids.
    enum { ID_TAB_HOME = 999, ID_TAB_MODIFY_IPS = 1000, ID_TAB_SYSCONFIG = 1002, ID_TAB_UPGRADE = 1003 };

    static std::shared_ptr<CToolBarLeftEventImp> CreateInstance(std::shared_ptr<CMainFrameEventImp> mainFrame);

    explicit CToolBarLeftEventImp(std::weak_ptr<CMainFrameEventImp> mainFrame);
    ~CToolBarLeftEventImp() override;
    CToolBarLeftEventImp(const CToolBarLeftEventImp&) = delete;
    CToolBarLeftEventImp& operator=(const CToolBarLeftEventImp&) = delete;

    CVXView* GetView() const { return m_pView; }
    CVXRadioBox* GetTab(int nID) const;

    const VX_MSGMAP* GetVXMessageMap() const override { return nullptr; }
    int OnCreate() override;
    void RADIO_OnClicked(int bChecked, int nID, POINT pt) override;

private:
    int Create();
    CVXRadioBox* CreateTab(int nID, const wchar_t* checkedImage, const wchar_t* uncheckedImage, ULONG style,
                           const RECT& rect);

    std::weak_ptr<CMainFrameEventImp> m_wpMainFrame;
    CVXView* m_pView = nullptr;
    CVXPictureCtrl* m_pLogo = nullptr;
    CVXRadioBox* m_pRadioHome = nullptr;
    CVXRadioBox* m_pRadioModifyIPs = nullptr;
    CVXRadioBox* m_pRadioUpgrade = nullptr;
    CVXRadioBox* m_pRadioSysConfig = nullptr;
};
