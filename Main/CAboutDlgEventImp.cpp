#include "Main/CAboutDlgEventImp.h"

#include "Main/CDesktopLauncher.h"
#include "Main/CMainFrameEventImp.h"
#include "ui/FillMsgDlgStyle.h"
#include "Main/StandardDialog.h"
#include "persist/LanguagePack.h"
#include "ui/VXFactory.h"
#include "ui/VXPictureCtrl.h"
#include "ui/VXSkinStyles.h"
#include "ui/VXStatic.h"

#include <cwchar>
#include <cwctype>

namespace {

constexpr UINT kKeyReturn = 13;
constexpr UINT kKeyEscape = 27;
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

CAboutDlgEventImp::CAboutDlgEventImp(std::weak_ptr<CMainFrameEventImp> mainFrame)
    : m_wpMainFrame(std::move(mainFrame))
{
}

CAboutDlgEventImp::~CAboutDlgEventImp()
{
    m_dialog.Reset();
}

std::shared_ptr<CAboutDlgEventImp> CAboutDlgEventImp::CreateInstance(std::weak_ptr<CMainFrameEventImp> mainFrame)
{
    auto sp = std::make_shared<CAboutDlgEventImp>(std::move(mainFrame));
    sp->Create();
    return sp;
}

int CAboutDlgEventImp::Create()
{
    std::shared_ptr<CMainFrameEventImp> frame = m_wpMainFrame.lock();
    CreateStandardDialog(m_dialog, this, frame ? frame->GetUIWnd() : nullptr, MSGDLG_TITLE_27, L"AboutDlg", L"About", 358, 250);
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

    m_pClose = CreateVXButton(this);
    if (m_pClose) {
        ImageButtonStyle skin;
        skin.strNormal = L"close-normal.png";
        skin.strHover = L"close-hover.png";
        skin.strPressed = L"close-pressed.png";
        skin.strDisabled = L"close-disabled.png";
        m_pClose->SetSkin(&skin);
        m_pClose->Create(L"", WS_VISIBLE, RECT{333, 2, 357, 26}, wnd, IDC_CLOSE);
        m_pClose->SetToolTipText(Translate(L"Close"));
    }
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
    if ((nKey == kKeyEscape || nKey == kKeyReturn) && m_dialog)
        m_dialog->MFCCancel();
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
