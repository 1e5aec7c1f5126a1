#include "Main/CSearchSettingEventImp.h"

#include "Main/CSearchDevEventImp.h"
#include "Main/SaveSettings.h"
#include "Main/SearchDialogParts.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/MessageBox.h"
#include "ui/FillMsgDlgStyle.h"
#include "ui/VXControls.h"

VX_BEGIN_MSGMAP(CSearchSettingEventImp)
    VX_ON_COMMAND(IDC_OK, OnBtnOK)
VX_END_MSGMAP()

int CSearchSettingEventImp::Create()
{
    return BuildWindow(OwnerWindow(), {L"Setting", L"Setting", 600, 330, MSGDLG_TITLE_30});
}

void CSearchSettingEventImp::Dlg_OnInit(int bCreateControls)
{
    if (!bCreateControls)
        return;
    void* parent = GetUIWnd();
    m_pClose = CreateDialogCloseButton(nullptr, parent, 600, IDC_CLOSE);
    m_pBroadcast = CreateSearchCheckBox(this, parent, IDC_BROADCAST, RECT{120, 80, 136, 96}, g_UIConfig.SearchBoadcast, false);
    CreateSearchLabel(parent, L"current network search", RECT{146, 80, 346, 100}, 0);
    m_pRange = CreateSearchCheckBox(this, parent, IDC_RANGE, RECT{350, 80, 366, 96}, g_UIConfig.SearchByIp, false);
    CreateSearchLabel(parent, L"other network search", RECT{386, 80, 586, 100}, 0);
    CreateSearchLabel(parent, L"Start IP", RECT{166, 160, 226, 180}, 0);
    m_pStartIP = CreateSearchAddress(parent, IDC_START_IP, RECT{240, 155, 440, 185}, g_UIConfig.SearchIpS);
    CreateSearchLabel(parent, L"End IP", RECT{166, 200, 226, 220}, 0);
    m_pEndIP = CreateSearchAddress(parent, IDC_END_IP, RECT{240, 195, 440, 225}, g_UIConfig.SearchIpE);
    m_pOK = CreateDialogOKButton(nullptr, parent, RECT{520, 295, 592, 320}, IDC_OK);
}

void CSearchSettingEventImp::Check_OnCheckStateChanged(int nState, int nID, POINT /*point*/)
{
    if (nID != IDC_RANGE)
        return;
    for (CVXIPAddressCtrl* a : {m_pStartIP, m_pEndIP})
        if (a)
            a->EnableWindow(nState ? 1 : 0);
}

void CSearchSettingEventImp::Reload()
{
    WriteAddress(m_pStartIP, g_UIConfig.SearchIpS);
    WriteAddress(m_pEndIP, g_UIConfig.SearchIpE);
    if (m_pBroadcast)
        m_pBroadcast->SetCheck(g_UIConfig.SearchBoadcast ? 1 : 0);
    if (m_pRange)
        m_pRange->SetCheck(g_UIConfig.SearchByIp ? 1 : 0);
}

void CSearchSettingEventImp::Dlg_OnCancel()
{
    Reload();
}

void CSearchSettingEventImp::OnDlgKeyDown(UINT /*nModifier*/, UINT nKey)
{
    if (nKey == KEY_RETURN) {
        OnBtnOK();
    } else if (nKey == KEY_ESCAPE) {
        Reload();
        Cancel();
    }
}

void CSearchSettingEventImp::OnBtnOK()
{
    const SearchMethodInput input = ReadSearchMethod(m_pBroadcast, m_pRange, m_pStartIP, m_pEndIP);
    if (const wchar_t* error = input.RangeError()) {
        const std::wstring text = Translate(error);
        const std::wstring title = Translate(L"Error");
        ShowMessageBox(text.c_str(), title.c_str(), GetUIWnd(), 0, nullptr);
        Reload();
        return;
    }
    StoreSearchMethod(input);
    if (auto view = m_wpOwner.lock()) {
        view->SetSearchParam(input.Type(), input.Count(), input.startText);
        view->StartSearch();
    }
    SaveSettingsOrTell(GetUIWnd());
    Accept();
}
