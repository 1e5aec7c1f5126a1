#include "Main/CSearchSettingEventImp.h"

#include "Main/CSearchDevEventImp.h"
#include "Main/SaveSettings.h"
#include "Main/SearchDialogParts.h"
#include "Main/SearchRangeRules.h"
#include "Main/StandardDialog.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/MessageBox.h"
#include "ui/VXControls.h"

#include <QString>

namespace {
constexpr UINT kKeyEnter = 13;
constexpr UINT kKeyEscape = 27;

int CheckState(CVXCheckBox* box)
{
    int state = 0;
    if (box)
        box->GetCheck(&state);
    return state;
}
} // namespace

VX_BEGIN_MSGMAP(CSearchSettingEventImp)
    VX_ON_COMMAND(IDC_OK, OnBtnOK)
VX_END_MSGMAP()

std::shared_ptr<CSearchSettingEventImp> CSearchSettingEventImp::CreateInstance(std::weak_ptr<CSearchDevEventImp> searchView)
{
    auto dialog = std::make_shared<CSearchSettingEventImp>(std::move(searchView));
    dialog->CreateDialog();
    return dialog;
}

CSearchSettingEventImp::CSearchSettingEventImp(std::weak_ptr<CSearchDevEventImp> searchView)
    : m_wpSearchView(std::move(searchView))
{
}

CSearchSettingEventImp::~CSearchSettingEventImp() = default;

void CSearchSettingEventImp::CreateDialog()
{
    auto view = m_wpSearchView.lock();
    DialogStyle style;
    FillSettingDlgStyle(&style);
    CreateSkinnedDialog(m_dialog, this, view ? view->GetUIWnd() : nullptr, style, L"Setting", L"Setting", 600, 330);
}

void CSearchSettingEventImp::Dlg_OnInit(int bCreateControls)
{
    if (!bCreateControls)
        return;
    void* parent = GetUIWnd();
    m_pClose = CreateSettingCloseButton(parent);
    auto check = [&](UINT id, RECT rc, bool checked) {
        CVXCheckBox* box = CreateVXCheckBox(this);
        if (!box)
            return box;
        ImageCheckBox skin = SearchCheckSkin(false);
        box->SetSkin(&skin);
        box->Create("", WS_CHILD | WS_VISIBLE, rc, parent, id);
        // The check box does not take its visibility from the style.
        box->ShowWindow(1);
        box->SetCheck(checked ? 1 : 0);
        return box;
    };
    auto label = [&](const wchar_t* text, RECT rc) {
        if (CVXStatic* s = CreateVXStatic(nullptr)) {
            s->Create(Translate(text), WS_CHILD | WS_VISIBLE, rc, parent, 0);
            s->SetTextAlignFlag(0);
        }
    };
    auto address = [&](UINT id, RECT rc, const std::wstring& value) {
        CVXIPAddressCtrl* a = CreateVXIPAddressCtrl(nullptr);
        if (a) {
            a->Create(WS_CHILD | WS_VISIBLE, rc, parent, id);
            WriteAddress(a, value);
        }
        return a;
    };
    m_pBroadcast = check(IDC_BROADCAST, RECT{120, 80, 136, 96}, g_UIConfig.SearchBoadcast);
    label(L"current network search", RECT{146, 80, 346, 100});
    m_pRange = check(IDC_RANGE, RECT{350, 80, 366, 96}, g_UIConfig.SearchByIp);
    label(L"other network search", RECT{386, 80, 586, 100});
    label(L"Start IP", RECT{166, 160, 226, 180});
    m_pStartIP = address(IDC_START_IP, RECT{240, 155, 440, 185}, g_UIConfig.SearchIpS);
    label(L"End IP", RECT{166, 200, 226, 220});
    m_pEndIP = address(IDC_END_IP, RECT{240, 195, 440, 225}, g_UIConfig.SearchIpE);
    m_pOK = CreateVXButton(nullptr);
    if (m_pOK) {
        ImageButtonStyle skin;
        skin.strNormal = L"btn_nor.png";
        skin.strHover = L"btn_over.png";
        skin.strPressed = L"btn_down.png";
        skin.strDisabled = L"btn_dis.png";
        m_pOK->SetSkin(&skin);
        m_pOK->Create(Translate(L"OK"), WS_CHILD | WS_VISIBLE, RECT{520, 295, 592, 320}, parent, IDC_OK);
    }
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
    if (nKey == kKeyEnter) {
        OnBtnOK();
    } else if (nKey == kKeyEscape) {
        Reload();
        if (m_dialog)
            m_dialog->MFCCancel();
    }
}

void CSearchSettingEventImp::OnBtnOK()
{
    std::string startText;
    std::string endText;
    const uint32_t start = ReadAddress(m_pStartIP, &startText);
    const uint32_t end = ReadAddress(m_pEndIP, &endText);
    const bool broadcast = CheckState(m_pBroadcast) != 0;
    const bool range = CheckState(m_pRange) != 0;
    if (range) {
        if (const wchar_t* error = SearchRangeError(start, end)) {
            const std::wstring text = Translate(error);
            const std::wstring title = Translate(L"Error");
            ShowMessageBox(text.c_str(), title.c_str(), GetUIWnd(), 0, nullptr);
            Reload();
            return;
        }
        g_UIConfig.SearchIpS = QString::fromStdString(startText).toStdWString();
        g_UIConfig.SearchIpE = QString::fromStdString(endText).toStdWString();
    }
    const int type = broadcast && range ? 3 : broadcast ? 1 : range ? 2 : 0;
    g_UIConfig.SearchBoadcast = broadcast;
    g_UIConfig.SearchByIp = range;
    if (auto view = m_wpSearchView.lock()) {
        view->SetSearchParam(type, static_cast<int>(end - start + 1), startText);
        view->StartSearch();
    }
    SaveSettingsOrTell(GetUIWnd());
    if (m_dialog)
        m_dialog->MFCOK();
}
