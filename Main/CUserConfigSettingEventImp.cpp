#include "Main/CUserConfigSettingEventImp.h"

#include "Main/CMainFrameEventImp.h"
#include "Main/SaveSettings.h"
#include "Main/UserConfigValues.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/MessageBox.h"
#include "ui/FillMsgDlgStyle.h"
#include "ui/VXFactory.h"
#include "ui/VXStatic.h"

#include <string>

namespace {

constexpr UINT kAlignRight = 2;
constexpr UINT kAlignLeft = 0;
constexpr int kWidth = 500;
constexpr int kRowStep = 50;
constexpr int kReadChars = 10;

struct RowSpec {
    const wchar_t* label;
    const wchar_t* hint;
};

const RowSpec kRows[CUserConfigSettingEventImp::ROW_COUNT] = {
    {L"Broadcast Alternate Port", L"(0~65535)"},
    {L"Update Timeout(/Min)", L"(5~30)"},
    {L"Network Timeout(/Sec)", L"(5~30)"},
};

RECT Shifted(RECT r, int dy)
{
    r.top += dy;
    r.bottom += dy;
    return r;
}

std::wstring EditText(CVXEditCtrl* edit)
{
    wchar_t buffer[kReadChars + 1] = {};
    if (edit)
        edit->GetWindowTextW(buffer, kReadChars + 1);
    return buffer;
}

} // namespace

VX_BEGIN_MSGMAP(CUserConfigSettingEventImp)
    VX_ON_COMMAND(CUserConfigSettingEventImp::IDC_OK, OnBtnOK)
VX_END_MSGMAP()

int CUserConfigSettingEventImp::Create()
{
    BuildWindow(OwnerWindow(), {L"Setting", L"Setting", kWidth, 270, MSGDLG_TITLE_30});
    return 0;
}

void CUserConfigSettingEventImp::Dlg_OnInit(int bCreateControls)
{
    if (!bCreateControls)
        return;
    void* wnd = GetUIWnd();

    m_pClose = CreateDialogCloseButton(this, wnd, kWidth, IDC_CLOSE);

    for (int row = 0; row < ROW_COUNT; ++row) {
        const int dy = row * kRowStep;
        m_pLabel[row] = CreateVXStatic(nullptr);
        if (m_pLabel[row]) {
            m_pLabel[row]->SetTextAlignFlag(kAlignRight);
            m_pLabel[row]->Create(Translate(kRows[row].label), WS_VISIBLE | WS_TABSTOP, Shifted(RECT{50, 74, 200, 99}, dy),
                                  wnd, 0);
        }
        m_pEdit[row] = CreateVXEditCtrl(this);
        if (m_pEdit[row]) {
            m_pEdit[row]->Create(WS_VISIBLE | WS_TABSTOP, Shifted(RECT{210, 70, 360, 95}, dy), wnd, 0, false);
            m_pEdit[row]->SetSkin(L"bg_edit.png");
            m_pEdit[row]->SetNumType();
            m_pEdit[row]->SetMaxLength(5);
        }
        m_pHint[row] = CreateVXStatic(nullptr);
        if (m_pHint[row]) {
            m_pHint[row]->SetTextAlignFlag(kAlignLeft);
            m_pHint[row]->Create(Translate(kRows[row].hint), WS_VISIBLE | WS_TABSTOP, Shifted(RECT{365, 74, 435, 99}, dy),
                                 wnd, 0);
        }
    }
    FillEdits();

    m_pOK = CreateDialogOKButton(this, wnd, RECT{420, 235, 492, 260}, IDC_OK);
}

void CUserConfigSettingEventImp::FillEdits()
{
    const int values[ROW_COUNT] = {g_UIConfig.BroadcastPort, g_UIConfig.nUpdateTimeout_Minute,
                                   g_UIConfig.nUpdateWaittime_Sec};
    for (int row = 0; row < ROW_COUNT; ++row)
        if (m_pEdit[row])
            m_pEdit[row]->SetWindowTextW(std::to_wstring(values[row]).c_str());
}

void CUserConfigSettingEventImp::Dlg_OnCancel()
{
    FillEdits();
}

void CUserConfigSettingEventImp::OnDlgKeyDown(UINT /*nModifier*/, UINT nKey)
{
    if (nKey == KEY_RETURN)
        OnBtnOK();
    else if (nKey == KEY_ESCAPE)
        Cancel();
}

void CUserConfigSettingEventImp::OnBtnOK()
{
    UserConfigValues values;
    const UserConfigCheck check = CheckUserConfigInput(EditText(m_pEdit[ROW_PORT]), EditText(m_pEdit[ROW_TIMEOUT]),
                                                       EditText(m_pEdit[ROW_WAIT]), &values);
    if (check != UserConfigCheck::Ok) {
        const wchar_t* text =
            check == UserConfigCheck::Empty ? L"Parameter can't be empty." : L"Parameter out of rang.";
        const std::wstring message = Translate(text);
        const std::wstring title = Translate(L"Attention");
        ShowMessageBox(message.c_str(), title.c_str(), GetUIWnd(), 0, nullptr);
        return;
    }
    g_UIConfig.BroadcastPort = static_cast<int>(values.port);
    g_UIConfig.nUpdateTimeout_Minute = static_cast<int>(values.timeoutMin);
    g_UIConfig.nUpdateWaittime_Sec = static_cast<int>(values.waitSec);
    SaveSettingsOrTell(GetUIWnd());
    Accept();
}
