// The bar along the top of the main window: found-device count, Refresh, the
// search-method button, the busy animation and the window buttons.
// GUI thread only.
#pragma once

#include "Main/device/IDeviceListHost.h"
#include "ui/VXControls.h"
#include "ui/VXView.h"

#include <chrono>
#include <memory>

class CMainFrameEventImp;
class CVXTimer;

class CToolBarEventImp : public IVXViewEvent,
                         public IVXButtonEvent,
                         public IVXRadioBoxEvent,
                         public IDeviceListToolBar,
                         public std::enable_shared_from_this<CToolBarEventImp> {
    VX_DECLARE_MSGMAP()
public:
    // Control ids.
    enum {
        ID_BTN_ABOUT = 501,
        ID_BTN_CLOSE = 502,
        ID_BTN_MIN = 503,
        ID_BTN_LOGIN_DEVICE = 507,
        ID_BTN_REFRESH = 1077,
        ID_BTN_SEARCH_METHOD = 1078,
    };

    static std::shared_ptr<CToolBarEventImp> CreateInstance(std::shared_ptr<CMainFrameEventImp> mainFrame);

    explicit CToolBarEventImp(std::weak_ptr<CMainFrameEventImp> mainFrame);
    ~CToolBarEventImp() override;
    CToolBarEventImp(const CToolBarEventImp&) = delete;
    CToolBarEventImp& operator=(const CToolBarEventImp&) = delete;

    CVXView* GetView() const { return m_pView; }

    // IDeviceListToolBar. A changing count is shown at most every kCountIntervalMs, its last
    // value when that time comes; zero, the end of a search and a read of the count show it at once.
    static constexpr int kCountIntervalMs = 100;
    void SetFoundCount(int n) override;
    void SetSearching(bool bSearching) override;
    void ShowSearchBar(bool bShow);

    // Controls, for the window that hosts the bar and for tests.
    CVXStatic* GetCountStatic();
    CVXStatic* GetCountCaption() const { return m_pStaticCaption; }
    CVXButton* GetRefreshButton() const { return m_pBtnRefresh; }
    CVXButton* GetSearchMethodButton() const { return m_pBtnSearchMethod; }
    CVXPictureEx* GetBusyPicture() const { return m_pBusy; }
    CVXPictureCtrl* GetPackagePicture() const { return m_pPackage; }

    int OnCreate() override;
    void OnSize(UINT nType, int cx, int cy) override;

private:
    int Create();
    void ShowPendingCount();
    static int OnCountTimer(int timerId, intptr_t user);
    CVXButton* CreateImageButton(int nID, const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed,
                                 const wchar_t* disabled, ULONG style, const RECT& rect, const wchar_t* tooltipKey);

    void OnBtnMin();
    void OnBtnClose();
    void OnBtnAbout();
    void OnBtnRefresh();
    void OnBtnLoginDevice();
    void OnBtnSearchMethod();

    std::weak_ptr<CMainFrameEventImp> m_wpMainFrame;
    CVXView* m_pView = nullptr;
    CVXPictureCtrl* m_pPackage = nullptr;
    CVXView* m_pAccentView = nullptr;
    IVXViewEvent m_accentSink;
    CVXButton* m_pBtnClose = nullptr;
    CVXButton* m_pBtnMin = nullptr;
    CVXButton* m_pBtnAbout = nullptr;
    CVXStatic* m_pStaticCount = nullptr;
    CVXStatic* m_pStaticCaption = nullptr;
    CVXButton* m_pBtnRefresh = nullptr;
    CVXButton* m_pBtnSearchMethod = nullptr;
    CVXButton* m_pBtnLoginDevice = nullptr;
    CVXPictureEx* m_pBusy = nullptr;
    int m_nShownCount = -1;   // -1: the label was never set by a count
    int m_nPendingCount = -1; // -1: nothing waits to be shown
    std::chrono::steady_clock::time_point m_countShownAt;
    std::unique_ptr<CVXTimer> m_spCountTimer;
};
