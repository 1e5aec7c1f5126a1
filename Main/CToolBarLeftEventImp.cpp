#include "Main/CToolBarLeftEventImp.h"

#include "Main/CMainFrameEventImp.h"
#include "persist/LanguagePack.h"
#include "Main/CToolBarEventImp.h"
#include "runtime/ProgramFamily.h"

namespace {
} // namespace

std::shared_ptr<CToolBarLeftEventImp> CToolBarLeftEventImp::CreateInstance(std::shared_ptr<CMainFrameEventImp> mainFrame)
{
    auto bar = std::make_shared<CToolBarLeftEventImp>(mainFrame);
    bar->Create();
    return bar;
}

CToolBarLeftEventImp::CToolBarLeftEventImp(std::weak_ptr<CMainFrameEventImp> mainFrame)
    : m_wpMainFrame(std::move(mainFrame))
{
}

CToolBarLeftEventImp::~CToolBarLeftEventImp()
{
    DestroyVXNoOp2(m_pView);
}

int CToolBarLeftEventImp::Create()
{
    auto mainFrame = m_wpMainFrame.lock();
    if (!mainFrame || !mainFrame->GetMainWindow())
        return 0;
    m_pView = CreateVXView(this);
    if (!m_pView)
        return 0;
    m_pView->SetBGClr(0x251607);
    const RECT rect = {0, 0, 68, 700};
    return m_pView->Create(L"ToolBarLeft", L"", WS_CHILD | WS_VISIBLE, rect, mainFrame->GetMainWindow()->GetUIWnd(), 104);
}

CVXRadioBox* CToolBarLeftEventImp::CreateTab(int nID, const wchar_t* checkedImage, const wchar_t* uncheckedImage,
                                             ULONG style, const RECT& rect)
{
    CVXRadioBox* radio = CreateVXRadioBox(this);
    if (!radio)
        return nullptr;
    ImageRadioBox skin;
    skin.strCheckedNormal = skin.strCheckedHover = skin.strCheckedPressed = checkedImage;
    skin.strUncheckedNormal = skin.strUncheckedHover = skin.strUncheckedPressed = uncheckedImage;
    skin.strCheckedDisabled = checkedImage;
    skin.strUncheckedDisabled = uncheckedImage;
    radio->SetSkin(&skin);
    radio->Create(Translate(L""), style, rect, GetUIWnd(), static_cast<UINT>(nID));
    return radio;
}

int CToolBarLeftEventImp::OnCreate()
{
    m_pLogo = CreateVXPictureCtrl(nullptr);
    if (m_pLogo) {
        m_pLogo->SetImage((std::wstring(FamilyWordW()) + L"_logo.png").c_str());
        m_pLogo->Create(L"", WS_CHILD | WS_VISIBLE, RECT{0, 2, 68, 70}, GetUIWnd(), static_cast<UINT>(-1));
    }

    m_pRadioHome = CreateVXRadioBox(this);
    if (m_pRadioHome) {
        ImageRadioBox skin;
        skin.strCheckedNormal = L"home_check.png";
        skin.strCheckedHover = L"home_h.png";
        skin.strCheckedPressed = L"home_check.png";
        skin.strUncheckedNormal = L"home_n.png";
        skin.strUncheckedHover = L"home_h.png";
        skin.strUncheckedPressed = L"home_n.png";
        skin.strCheckedDisabled = L"home_n.png";
        skin.strUncheckedDisabled = L"home_n.png";
        m_pRadioHome->SetSkin(&skin);
        m_pRadioHome->Create(Translate(L""), 0, RECT{0, 114, 68, 182}, GetUIWnd(), ID_TAB_HOME);
        m_pRadioHome->SetCheck(1);
        m_pRadioHome->SetEnabled(0);
    }

    m_pRadioModifyIPs = CreateTab(ID_TAB_MODIFY_IPS, L"ModifyIPs_Check.png", L"ModifyIPs_unCheck.png", WS_VISIBLE | WS_TABSTOP,
                                  RECT{0, 114, 68, 182});
    if (m_pRadioModifyIPs) {
        m_pRadioModifyIPs->SetToolTipText(Translate(L"Modify IPs"));
        m_pRadioModifyIPs->SetCheck(1);
    }
    m_pRadioSysConfig = CreateTab(ID_TAB_SYSCONFIG, L"System_Check.png", L"System_unCheck.png", WS_VISIBLE | WS_TABSTOP,
                                  RECT{0, 182, 68, 250});
    if (m_pRadioSysConfig)
        m_pRadioSysConfig->SetToolTipText(Translate(L"System Config"));
    m_pRadioUpgrade = CreateTab(ID_TAB_UPGRADE, L"Upgrade_Check.png", L"Upgrade_unCheck.png", WS_VISIBLE | WS_TABSTOP,
                                RECT{0, 250, 68, 318});
    if (m_pRadioUpgrade)
        m_pRadioUpgrade->SetToolTipText(Translate(L"Upgrade"));
    return 0;
}

CVXRadioBox* CToolBarLeftEventImp::GetTab(int nID) const
{
    switch (nID) {
    case ID_TAB_HOME:
        return m_pRadioHome;
    case ID_TAB_MODIFY_IPS:
        return m_pRadioModifyIPs;
    case ID_TAB_SYSCONFIG:
        return m_pRadioSysConfig;
    case ID_TAB_UPGRADE:
        return m_pRadioUpgrade;
    default:
        return nullptr;
    }
}

void CToolBarLeftEventImp::RADIO_OnClicked(int bChecked, int nID, POINT /*pt*/)
{
    auto mainFrame = m_wpMainFrame.lock();
    if (!mainFrame)
        return;
    CVXRadioBox* clicked = GetTab(nID);
    if (!bChecked) {
        // A click on the current tab keeps it the current tab.
        if (clicked)
            clicked->SetCheck(1);
        return;
    }
    if (auto toolBar = mainFrame->GetToolBarEventImp())
        toolBar->ShowSearchBar(true);
    for (int id : {ID_TAB_HOME, ID_TAB_MODIFY_IPS, ID_TAB_SYSCONFIG, ID_TAB_UPGRADE})
        if (CVXRadioBox* tab = GetTab(id))
            tab->SetCheck(0);
    if (clicked)
        clicked->SetCheck(1);
    switch (nID) {
    case ID_TAB_HOME:
    case ID_TAB_MODIFY_IPS:
        mainFrame->SwitchView(MAINVIEW_SEARCH);
        break;
    case ID_TAB_SYSCONFIG:
        mainFrame->SwitchView(MAINVIEW_SYSCONFIG);
        break;
    case ID_TAB_UPGRADE:
        mainFrame->SwitchView(MAINVIEW_UPGRADE);
        break;
    case 1004:
        mainFrame->SwitchView(5);
        break;
    default:
        break;
    }
}
