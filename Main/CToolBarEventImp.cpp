#include "Main/CToolBarEventImp.h"

#include "Main/CMainFrameChildren.h"
#include "Main/CMainFrameEventImp.h"
#include "persist/LanguagePack.h"
#include "runtime/MessageBox.h"
#include "ui/controls/CVXTimer.h"

#include <cstdio>
#include <cwchar>

namespace {
constexpr UINT kMsgClose = 16;
constexpr int kAnswerCancel = 2;
constexpr UINT kNoID = static_cast<UINT>(-1);
// The search bar: the found count, its caption, Refresh (and its busy picture) and the
// search-method button, laid out for a count of up to three digits.
constexpr RECT kRectCount = {45, 15, 105, 52};
constexpr RECT kRectCaption = {107, 30, 307, 50};
constexpr RECT kRectRefresh = {339, 10, 398, 69};
constexpr RECT kRectSearchMethod = {403, 25, 519, 57};
} // namespace

VX_BEGIN_MSGMAP(CToolBarEventImp)
    VX_ON_COMMAND(ID_BTN_MIN, OnBtnMin)
    VX_ON_COMMAND(ID_BTN_CLOSE, OnBtnClose)
    VX_ON_COMMAND(ID_BTN_ABOUT, OnBtnAbout)
    VX_ON_COMMAND(ID_BTN_REFRESH, OnBtnRefresh)
    VX_ON_COMMAND(ID_BTN_LOGIN_DEVICE, OnBtnLoginDevice)
    VX_ON_COMMAND(ID_BTN_SEARCH_METHOD, OnBtnSearchMethod)
VX_END_MSGMAP()

std::shared_ptr<CToolBarEventImp> CToolBarEventImp::CreateInstance(std::shared_ptr<CMainFrameEventImp> mainFrame)
{
    auto bar = std::make_shared<CToolBarEventImp>(mainFrame);
    bar->Create();
    return bar;
}

CToolBarEventImp::CToolBarEventImp(std::weak_ptr<CMainFrameEventImp> mainFrame)
    : m_wpMainFrame(std::move(mainFrame))
{
}

CToolBarEventImp::~CToolBarEventImp()
{
    DestroyVXNoOp2(m_pView);
}

int CToolBarEventImp::Create()
{
    auto mainFrame = m_wpMainFrame.lock();
    if (!mainFrame || !mainFrame->GetMainWindow())
        return 0;
    m_pView = CreateVXView(this);
    if (!m_pView)
        return 0;
    m_pView->SetBGClr(0xFFFFFF);
    const RECT rect = {68, 0, 1000, 80};
    return m_pView->Create(L"ToolBar", L"", WS_CHILD | WS_VISIBLE, rect, mainFrame->GetMainWindow()->GetUIWnd(), 101);
}

CVXButton* CToolBarEventImp::CreateImageButton(int nID, const wchar_t* normal, const wchar_t* hover,
                                               const wchar_t* pressed, const wchar_t* disabled, ULONG style,
                                               const RECT& rect, const wchar_t* tooltipKey)
{
    CVXButton* button = CreateVXButton(this);
    if (!button)
        return nullptr;
    ImageButtonStyle skin;
    skin.strNormal = normal;
    skin.strHover = hover;
    skin.strPressed = pressed;
    skin.strDisabled = disabled;
    button->SetSkin(&skin);
    button->Create(L"", style, rect, GetUIWnd(), static_cast<UINT>(nID));
    button->SetToolTipText(Translate(tooltipKey));
    return button;
}

int CToolBarEventImp::OnCreate()
{
    void* parent = GetUIWnd();

    m_pStaticCount = CreateVXStatic(nullptr);
    if (m_pStaticCount) {
        m_pStaticCount->SetTextColor(0xFFB270);
        m_pStaticCount->SetTextSize(40);
        m_pStaticCount->SetTextAlignFlag(0x25);
        m_pStaticCount->Create(L"0", WS_VISIBLE | WS_TABSTOP, kRectCount, parent, kNoID);
    }
    m_pStaticCaption = CreateVXStatic(nullptr);
    if (m_pStaticCaption) {
        m_pStaticCaption->SetTextSize(20);
        m_pStaticCaption->SetTextAlignFlag(0x20);
        m_pStaticCaption->Create(Translate(L"Devices ware found"), WS_VISIBLE | WS_TABSTOP, kRectCaption, parent, kNoID);
    }
    m_pPackage = CreateVXPictureCtrl(nullptr);
    if (m_pPackage) {
        m_pPackage->SetImage(g_nLanguage == 1 ? L"package_center_chn.png" : L"package_center.png");
        m_pPackage->Create(L"", WS_CHILD | WS_VISIBLE, RECT{15, 20, 233, 62}, parent, kNoID);
        m_pPackage->ShowWindow(0);
    }

    const RECT rcRefresh = kRectRefresh;
    m_pBtnRefresh = CreateImageButton(ID_BTN_REFRESH, L"update_n.png", L"update_h.png", L"update_p.png",
                                      L"update_d.png", WS_VISIBLE, rcRefresh,
                                      L"Refresh to restart search devices.");
    m_pBusy = CreateVXPictureEx(nullptr);
    if (m_pBusy) {
        m_pBusy->Create(L"", WS_VISIBLE, rcRefresh, parent, 0);
        m_pBusy->Load(L"update_p.gif", 1);
        m_pBusy->ShowWindow(0);
    }

    const RECT rcMethod = kRectSearchMethod;
    if (g_nLanguage != 0)
        m_pBtnSearchMethod = CreateImageButton(ID_BTN_SEARCH_METHOD, L"search_setting_n.png", L"search_setting_h.png",
                                               L"search_setting_p.png", L"search_setting_d.png", WS_VISIBLE,
                                               rcMethod, L"Setting search method.");
    else
        m_pBtnSearchMethod = CreateImageButton(ID_BTN_SEARCH_METHOD, L"ip_other_n.png", L"ip_other_h.png",
                                               L"ip_other_p.png", L"ip_other_d.png", WS_VISIBLE, rcMethod,
                                               L"Setting search method.");

    // Created hidden and never shown.
    m_pBtnLoginDevice = CreateImageButton(ID_BTN_LOGIN_DEVICE, L"login_dev_nor.png", L"login_dev_over.png",
                                          L"login_dev_down.png", L"login_dev_nor.png", 0, RECT{484, 12, 606, 50},
                                          L"Login Device");

    m_pAccentView = CreateVXView(&m_accentSink);
    if (m_pAccentView) {
        m_pAccentView->SetBGClr(0xE19350);
        m_pAccentView->Create(L"", L"", WS_VISIBLE, RECT{835, 0, 932, 80}, parent, 0);
    }

    const RECT rcWindowButton = {0, 0, 24, 24};
    m_pBtnAbout = CreateImageButton(ID_BTN_ABOUT, L"about-normal.png", L"about-hover.png", L"about-pressed.png",
                                    L"about-disabled.png", WS_VISIBLE, rcWindowButton, L"About");
    m_pBtnMin = CreateImageButton(ID_BTN_MIN, L"min-normal.png", L"min-hover.png", L"min-pressed.png",
                                  L"min-disabled.png", WS_VISIBLE, rcWindowButton, L"Min");
    if (m_pBtnMin)
        m_pBtnMin->SetTooltipEnable(1);
    m_pBtnClose = CreateImageButton(ID_BTN_CLOSE, L"close-normal.png", L"close-hover.png", L"close-pressed.png",
                                    L"close-disabled.png", WS_VISIBLE, rcWindowButton, L"Close");
    return 0;
}

void CToolBarEventImp::OnSize(UINT /*nType*/, int cx, int /*cy*/)
{
    RECT rcClose = {cx - 36, 6, cx - 12, 30};
    RECT rcMin = {rcClose.left - 30, 6, rcClose.right - 30, 30};
    RECT rcAbout = {rcMin.left - 30, 6, rcMin.right - 30, 30};
    RECT rcAccent = {cx - 97, 0, cx, 80};
    if (m_pBtnClose)
        m_pBtnClose->MoveWindow(&rcClose);
    if (m_pBtnMin)
        m_pBtnMin->MoveWindow(&rcMin);
    if (m_pBtnAbout)
        m_pBtnAbout->MoveWindow(&rcAbout);
    if (m_pAccentView)
        m_pAccentView->MoveWindow(&rcAccent);
}

void CToolBarEventImp::SetFoundCount(int n)
{
    if (!m_pStaticCount)
        return;
    m_nPendingCount = n;
    const auto now = std::chrono::steady_clock::now();
    if (n == 0 || m_nShownCount < 0 || now - m_countShownAt >= std::chrono::milliseconds(kCountIntervalMs)) {
        ShowPendingCount();
        return;
    }
    if (!m_spCountTimer)
        m_spCountTimer = std::make_unique<CVXTimer>();
    if (m_spCountTimer->TimerId() == 0)
        m_spCountTimer->SetTimer(kCountIntervalMs, &CToolBarEventImp::OnCountTimer, reinterpret_cast<intptr_t>(this));
}

int CToolBarEventImp::OnCountTimer(int, intptr_t user)
{
    reinterpret_cast<CToolBarEventImp*>(user)->ShowPendingCount();
    return 0;
}

CVXStatic* CToolBarEventImp::GetCountStatic()
{
    ShowPendingCount();
    return m_pStaticCount;
}

void CToolBarEventImp::ShowPendingCount()
{
    if (m_spCountTimer)
        m_spCountTimer->KillTimer();
    const int n = m_nPendingCount;
    if (n < 0 || !m_pStaticCount)
        return;
    m_nPendingCount = -1;
    m_countShownAt = std::chrono::steady_clock::now();
    if (n == m_nShownCount)
        return;
    m_nShownCount = n;
    wchar_t text[64];
    std::swprintf(text, 64, L"%d", n);
    m_pStaticCount->SetStaticText(text);
    // A long count pushes its caption, and the search buttons after it, to the right.
    const int growth = PlaceCountAndCaption(m_pStaticCount, kRectCount, m_pStaticCaption, kRectCaption);
    RECT refresh = kRectRefresh;
    refresh.left += growth;
    refresh.right += growth;
    if (m_pBtnRefresh)
        m_pBtnRefresh->MoveWindow(&refresh);
    if (m_pBusy)
        m_pBusy->MoveWindow(&refresh);
    RECT method = kRectSearchMethod;
    method.left += growth;
    method.right += growth;
    if (m_pBtnSearchMethod)
        m_pBtnSearchMethod->MoveWindow(&method);
}

void CToolBarEventImp::SetSearching(bool bSearching)
{
    if (!bSearching)
        ShowPendingCount();
    if (!m_pBtnRefresh || !m_pBtnRefresh->IsEnabled())
        return;
    if (m_pBusy)
        m_pBusy->ShowWindow(bSearching ? 1 : 0);
    m_pBtnRefresh->ShowWindow(bSearching ? 0 : 1);
}

void CToolBarEventImp::ShowSearchBar(bool bShow)
{
    const int show = bShow ? 1 : 0;
    if (m_pStaticCount)
        m_pStaticCount->ShowWindow(show);
    if (m_pStaticCaption)
        m_pStaticCaption->ShowWindow(show);
    if (m_pBtnRefresh) {
        m_pBtnRefresh->ShowWindow(show);
        m_pBtnRefresh->EnableWindow(show);
    }
    if (m_pBtnSearchMethod)
        m_pBtnSearchMethod->ShowWindow(show);
    bool searching = false;
    if (auto mainFrame = m_wpMainFrame.lock())
        if (auto deviceList = mainFrame->GetDeviceListUILogic())
            searching = deviceList->IsSearching();
    SetSearching(searching);
    if (m_pPackage)
        m_pPackage->ShowWindow(bShow ? 0 : 1);
}

void CToolBarEventImp::OnBtnMin()
{
    auto mainFrame = m_wpMainFrame.lock();
    if (mainFrame && mainFrame->GetMainWindow())
        mainFrame->GetMainWindow()->MacShowMinimize(true);
}

void CToolBarEventImp::OnBtnClose()
{
    auto mainFrame = m_wpMainFrame.lock();
    if (!mainFrame || !mainFrame->GetMainWindow())
        return;
    auto upgrade = mainFrame->GetUpgradeEventImp();
    if (upgrade && upgrade->IsTransferRunning()) {
        const std::wstring text = Translate(L"Program is sending file, Are you sure to close software ?");
        const std::wstring title = Translate(L"Attention");
        const int answer = ShowMessageBox(text.c_str(), title.c_str(), mainFrame->GetMainWindow()->GetUIWnd(), 1, nullptr);
        if (answer == kAnswerCancel)
            return;
    }
    mainFrame->GetMainWindow()->ShowWindow(0);
    mainFrame->GetMainWindow()->SendDlgMessage(kMsgClose, 0, 0);
}

void CToolBarEventImp::OnBtnAbout()
{
    auto mainFrame = m_wpMainFrame.lock();
    if (!mainFrame || !m_pBtnAbout)
        return;
    RECT rc = {0, 0, 0, 0};
    m_pBtnAbout->GetBTNWindowRect(&rc);
    mainFrame->PopupMenu(rc.left, rc.bottom);
}

void CToolBarEventImp::OnBtnRefresh()
{
    auto mainFrame = m_wpMainFrame.lock();
    if (!mainFrame)
        return;
    if (auto search = mainFrame->GetSearchDevEventImp())
        search->StartSearch();
}

void CToolBarEventImp::OnBtnLoginDevice()
{
    auto mainFrame = m_wpMainFrame.lock();
    if (!mainFrame)
        return;
    auto deviceList = mainFrame->GetDeviceListUILogic();
    if (deviceList && deviceList->IsSearching()) {
        const std::wstring text = Translate(L"Searching,please wait...");
        const std::wstring title = Translate(L"Attention");
        void* parent = mainFrame->GetMainWindow() ? mainFrame->GetMainWindow()->GetUIWnd() : nullptr;
        ShowMessageBox(text.c_str(), title.c_str(), parent, 0, nullptr);
        return;
    }
    mainFrame->ShowLoginDevDlg();
}

void CToolBarEventImp::OnBtnSearchMethod()
{
    if (auto mainFrame = m_wpMainFrame.lock())
        mainFrame->ShowUserSearchSettingDlg();
}
