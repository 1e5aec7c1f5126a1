#include "Main/CUserSearchSettingEventImp.h"

#include "Main/CMainFrameChildren.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/SaveSettings.h"
#include "Main/SearchDialogParts.h"
#include "Main/device/RecordText.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/MessageBox.h"
#include "runtime/TextHelpers.h"
#include "ui/FillMsgDlgStyle.h"
#include "ui/VXControls.h"
#include "variant/FamilyRecord.h"

#include <QString>

#include <cstring>

namespace {
// The password setting (hexadecimal text) as its bytes in a zeroed 16-byte buffer.
void DecodePassword(char (&out)[16])
{
    std::memset(out, 0, sizeof out);
    HexTextToBytes(QString::fromStdWString(g_UIConfig.Password).toStdString(), reinterpret_cast<unsigned char*>(out),
                   15);
    out[15] = 0;
}
} // namespace

VX_BEGIN_MSGMAP(CUserSearchSettingEventImp)
    VX_ON_COMMAND(IDC_OK, OnBtnOK)
VX_END_MSGMAP()

CUserSearchSettingEventImp::CUserSearchSettingEventImp(std::weak_ptr<CMainFrameEventImp> mainFrame)
    : CMainDialog(std::move(mainFrame))
{
    SetFieldText(m_szUser, QString::fromStdWString(g_UIConfig.User).toUtf8().toStdString());
    DecodePassword(m_szPassword);
    if (!Family().search.bAddressRangeSearch) {
        g_UIConfig.SearchByIp = false;
        g_UIConfig.SearchIpS = L"0.0.0.0";
        g_UIConfig.SearchIpE = L"0.0.0.0";
    }
}

int CUserSearchSettingEventImp::Create()
{
    auto mainFrame = m_wpOwner.lock();
    if (!mainFrame || !mainFrame->GetMainWindow())
        return 0;
    return BuildWindow(mainFrame->GetMainWindow()->GetUIWnd(), {L"Setting", L"Setting", 600, 330, MSGDLG_TITLE_30});
}

void CUserSearchSettingEventImp::Dlg_OnInit(int bCreateControls)
{
    if (!bCreateControls)
        return;
    void* parent = GetUIWnd();
    const bool hasRange = Family().search.bAddressRangeSearch;
    m_pClose = CreateDialogCloseButton(nullptr, parent, 600, IDC_CLOSE);

    auto check = [&](UINT id, RECT rc, bool checked) {
        return CreateSearchCheckBox(this, parent, id, rc, checked, !hasRange);
    };
    auto address = [&](UINT id, RECT rc, const std::wstring& value) {
        CVXIPAddressCtrl* a = CreateSearchAddress(parent, id, rc, value);
        if (a)
            a->EnableWindow(g_UIConfig.SearchByIp ? 1 : 0);
        return a;
    };
    m_pBroadcast = check(IDC_BROADCAST, RECT{120, 80, 136, 96}, g_UIConfig.SearchBoadcast);
    m_pBroadcastLabel = CreateSearchLabel(parent, L"current network search", RECT{146, 80, 346, 100}, 0);
    m_pRange = check(IDC_RANGE, RECT{360, 80, 376, 96}, g_UIConfig.SearchByIp);
    m_pRangeLabel = CreateSearchLabel(parent, L"other network search", RECT{386, 80, 586, 100}, 0);
    m_pStartLabel = CreateSearchLabel(parent, L"Start IP", RECT{46, 160, 106, 180}, 0);
    m_pStartIP = address(IDC_START_IP, RECT{100, 155, 300, 180}, g_UIConfig.SearchIpS);
    m_pEndLabel = CreateSearchLabel(parent, L"End IP", RECT{326, 160, 386, 180}, 0);
    m_pEndIP = address(IDC_END_IP, RECT{380, 155, 580, 180}, g_UIConfig.SearchIpE);
    m_pUserLabel = CreateSearchLabel(parent, L"Username", RECT{21, 210, 81, 230}, 2);
    m_pUser = CreateVXEditCtrl(this);
    if (m_pUser) {
        m_pUser->SetSkin(L"bg_edit.png");
        m_pUser->Create(WS_CHILD | WS_VISIBLE, RECT{100, 205, 300, 230}, parent, IDC_USER, false);
        m_pUser->SetWindowTextW(g_UIConfig.User.c_str());
    }
    m_pPasswordLabel = CreateSearchLabel(parent, L"Password", RECT{301, 210, 361, 230}, 2);
    m_pPassword = CreateVXEditCtrl(this);
    if (m_pPassword) {
        m_pPassword->Create(WS_CHILD | WS_VISIBLE, RECT{380, 205, 580, 230}, parent, IDC_PASSWORD, true);
        m_pPassword->SetWindowTextW(QString::fromUtf8(m_szPassword).toStdWString().c_str());
    }
    m_pOK = CreateDialogOKButton(nullptr, parent, RECT{520, 295, 592, 320}, IDC_OK);
    if (!hasRange) {
        if (m_pRange)
            m_pRange->EnableWindow(0);
        if (m_pRangeLabel)
            m_pRangeLabel->EnableWindow(0);
        EnableRange(false, true);
    }
}

void CUserSearchSettingEventImp::EnableRange(bool enable, bool statics)
{
    for (CVXIPAddressCtrl* a : {m_pStartIP, m_pEndIP})
        if (a)
            a->EnableWindow(enable ? 1 : 0);
    if (statics)
        for (CVXStatic* s : {m_pStartLabel, m_pEndLabel})
            if (s)
                s->EnableWindow(enable ? 1 : 0);
}

void CUserSearchSettingEventImp::Check_OnCheckStateChanged(int nState, int nID, POINT /*point*/)
{
    if (nID == IDC_RANGE)
        EnableRange(nState != 0, true);
}

void CUserSearchSettingEventImp::EDIT_OnTextChange(UINT nID, wchar_t* pszText)
{
    CVXEditCtrl* edit = nID == IDC_USER ? m_pUser : nID == IDC_PASSWORD ? m_pPassword : nullptr;
    if (!edit)
        return;
    const QString text = QString::fromWCharArray(pszText ? pszText : L"");
    const QString cut = QString::fromUtf8(CutTo15Bytes(text).c_str());
    if (cut != text)
        edit->SetWindowTextW(cut.toStdWString().c_str());
}

void CUserSearchSettingEventImp::LoadAddresses()
{
    WriteAddress(m_pStartIP, g_UIConfig.SearchIpS);
    WriteAddress(m_pEndIP, g_UIConfig.SearchIpE);
}

void CUserSearchSettingEventImp::Dlg_OnCancel()
{
    LoadAddresses();
    if (m_pBroadcast)
        m_pBroadcast->SetCheck(g_UIConfig.SearchBoadcast ? 1 : 0);
    if (m_pRange)
        m_pRange->SetCheck(g_UIConfig.SearchByIp ? 1 : 0);
    EnableRange(g_UIConfig.SearchByIp, false);
    if (m_pUser)
        m_pUser->SetWindowTextW(g_UIConfig.User.c_str());
    char password[16];
    DecodePassword(password);
    if (m_pPassword)
        m_pPassword->SetWindowTextW(QString::fromUtf8(password).toStdWString().c_str());
}

void CUserSearchSettingEventImp::OnDlgKeyDown(UINT /*nModifier*/, UINT nKey)
{
    if (nKey == KEY_RETURN)
        OnBtnOK();
    else if (nKey == KEY_ESCAPE)
        Dlg_OnCancel();
}

void CUserSearchSettingEventImp::ShowBox(const wchar_t* text, const wchar_t* title) const
{
    const std::wstring t = Translate(text);
    const std::wstring c = Translate(title);
    ShowMessageBox(t.c_str(), c.c_str(), GetUIWnd(), 0, nullptr);
}

void CUserSearchSettingEventImp::OnBtnOK()
{
    const SearchMethodInput input = ReadSearchMethod(m_pBroadcast, m_pRange, m_pStartIP, m_pEndIP);
    if (const wchar_t* error = input.RangeError()) {
        ShowBox(error, L"Error");
        LoadAddresses();
        return;
    }

    wchar_t buffer[17] = {};
    if (m_pUser)
        m_pUser->GetWindowTextW(buffer, 16);
    const QString userText = QString::fromWCharArray(buffer).left(15);
    const std::string user = userText.toUtf8().toStdString();
    if (!IsIdentifierText(user.c_str(), static_cast<int>(user.size()))) {
        ShowBox(L"User Name shall only contain numbers, letters and '_'.", L"Attention");
        return;
    }
    std::memset(buffer, 0, sizeof buffer);
    if (m_pPassword)
        m_pPassword->GetWindowTextW(buffer, 16);
    const QString passwordText = QString::fromWCharArray(buffer).left(15);
    const std::wstring passwordWide = passwordText.toStdWString();
    if (!IsAlnumTextW(passwordWide.c_str(), static_cast<int>(passwordWide.size()))) {
        ShowBox(L"Password shall only contain numbers and letters.", L"Attention");
        return;
    }

    StoreSearchMethod(input);
    const std::string password = passwordText.toLocal8Bit().toStdString();
    char hex[40] = {};
    BytesToHexText(password, hex, sizeof hex);
    g_UIConfig.Password = QString::fromLatin1(hex).toStdWString();
    SetFieldText(m_szPassword, password);
    SetFieldText(m_szUser, user);
    g_UIConfig.User = userText.toStdWString();

    auto mainFrame = m_wpOwner.lock();
    if (auto search = mainFrame ? mainFrame->GetSearchDevEventImp() : nullptr) {
        search->SetSearchParam(input.Type(), input.Count(), input.startText);
        search->StartSearch();
    }
    SaveSettingsOrTell(GetUIWnd());
    Accept();
}
