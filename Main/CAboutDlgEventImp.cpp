#include "Main/CAboutDlgEventImp.h"

#include "Main/CDesktopLauncher.h"
#include "Main/CMainFrameEventImp.h"
#include "persist/LanguagePack.h"
#include "ui/FillMsgDlgStyle.h"
#include "ui/VXFactory.h"
#include "ui/VXPictureCtrl.h"
#include "ui/VXSkinStyles.h"
#include "ui/VXStatic.h"

#include <cwchar>
#include <cwctype>

namespace {

constexpr int kWidth = 358;
constexpr ULONG kWhite = 0xFFFFFF;
constexpr ULONG kBlue = 0xFF0000;  // Windows colour value: blue in the high byte
constexpr ULONG kBlack = 0;

} // namespace

std::wstring WebAddressToOpen(const wchar_t* caption)
{
    if (!caption)
        return std::wstring();
    std::wstring url = caption;
    size_t host = 0;
    if (url.compare(0, 7, L"http://") == 0)
        host = 7;
    else if (url.compare(0, 8, L"https://") == 0)
        host = 8;
    else if (url.compare(0, 4, L"www.") == 0)
        url = L"http://" + url, host = 7;
    else
        return std::wstring();
    if (url.size() == host)
        return std::wstring();
    for (size_t i = host; i < url.size(); ++i) {
        const wchar_t c = url[i];
        const bool allowed = std::iswalnum(static_cast<wint_t>(c)) || std::wcschr(L".-_~/:?=&%#+", c);
        if (!allowed || c == 0)
            return std::wstring();
    }
    return url;
}

VX_BEGIN_MSGMAP(CAboutDlgEventImp)
    VX_ON_COMMAND(CAboutDlgEventImp::IDC_WEBSITE, OnWebSite)
VX_END_MSGMAP()

int CAboutDlgEventImp::Create()
{
    BuildWindow(OwnerWindow(), {L"AboutDlg", L"About", kWidth, 250, MSGDLG_TITLE_27});
    return 0;
}

void CAboutDlgEventImp::Dlg_OnInit(int bCreateControls)
{
    if (!bCreateControls)
        return;
    void* wnd = GetUIWnd();

    m_pPicture = CreateVXPictureCtrl(nullptr);
    if (m_pPicture) {
        m_pPicture->SetImage(L"AboutPic.png");
        m_pPicture->Create(L"", WS_CHILD | WS_VISIBLE, RECT{1, 27, 357, 85}, wnd, 0);
    }
    m_pVersion = CreateVXStatic(nullptr);
    if (m_pVersion) {
        m_pVersion->SetTextAlignFlag(0);
        m_pVersion->Create(Translate(L"ProductVer"), WS_VISIBLE | WS_TABSTOP, RECT{20, 105, 350, 125}, wnd, 0);
    }
    m_pCopyright = CreateVXStatic(nullptr);
    if (m_pCopyright)
        m_pCopyright->Create(Translate(L"CopyrightString"), WS_VISIBLE | WS_TABSTOP, RECT{20, 135, 350, 155}, wnd, 0);

    m_pClose = CreateDialogCloseButton(this, wnd, kWidth, IDC_CLOSE);
    // Created hidden and never shown: the programs have no web site of their own.
    m_pWebSite = CreateVXButton(this);
    if (m_pWebSite) {
        ImageButtonStyle skin;
        skin.strNormal = skin.strHover = skin.strPressed = L"bg_monitor.png";
        m_pWebSite->SetSkin(&skin);
        m_pWebSite->SetTextAlign(36);
        m_pWebSite->Create(Translate(L"WebSite"), WS_TABSTOP, RECT{20, 165, 350, 185}, wnd, IDC_WEBSITE);
        m_pWebSite->SetTextColor(kBlack);
    }
}

void CAboutDlgEventImp::OnDlgKeyDown(UINT /*nModifier*/, UINT nKey)
{
    CancelOnKey(nKey);
}

void CAboutDlgEventImp::SetWebSiteColour(int nID, ULONG colour)
{
    if (nID == IDC_WEBSITE && m_pWebSite)
        m_pWebSite->SetTextColor(colour);
}

void CAboutDlgEventImp::BTN_OnLButtonDown(int nID, UINT, POINT)
{
    SetWebSiteColour(nID, kWhite);
}

void CAboutDlgEventImp::BTN_OnLButtonUp(int nID, UINT, POINT)
{
    SetWebSiteColour(nID, kBlack);
}

void CAboutDlgEventImp::BTN_OnMouseMove(int nID, UINT, POINT)
{
    SetWebSiteColour(nID, kBlue);
}

void CAboutDlgEventImp::BTN_OnMouseLeave(int nID, UINT, LONG)
{
    SetWebSiteColour(nID, kBlack);
}

void CAboutDlgEventImp::OnWebSite()
{
    if (!m_pWebSite)
        return;
    wchar_t caption[128] = {};
    m_pWebSite->GetWindowTextW(caption, 127);
    const std::wstring url = WebAddressToOpen(caption);
    if (url.empty())
        return;
    CDesktopLauncher::OpenWebAddress(QString::fromStdWString(url));
}
