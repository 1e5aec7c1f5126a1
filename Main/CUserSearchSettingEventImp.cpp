#include "Main/CUserSearchSettingEventImp.h"

#include "Main/CMainFrameChildren.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/SaveSettings.h"
#include "Main/SearchDialogParts.h"
#include "Main/device/RecordText.h"
#include "Main/SearchRangeRules.h"
#include "Main/StandardDialog.h"
#include "persist/LanguagePack.h"
#include "persist/UIConfig.h"
#include "runtime/MessageBox.h"
#include "runtime/TextHelpers.h"
#include "ui/VXControls.h"
#include "variant/FamilyRecord.h"

#include <QString>

#include <cstring>

namespace {
constexpr UINT kKeyEnter = 13;
constexpr UINT kKeyEscape = 27;

// The password setting (hexadecimal text) as its bytes in a zeroed 16-byte buffer.
void DecodePassword(char (&out)[16])
{
    std::memset(out, 0, sizeof out);
    HexTextToBytes(QString::fromStdWString(g_UIConfig.Password).toStdString(), reinterpret_cast<unsigned char*>(out),
                   15);
    out[15] = 0;
}

// At most 15 bytes of the UTF-8 form of text, cut at a character boundary.
std::string Cut15(const QString& text)
{
    std::string utf8 = text.toUtf8().toStdString();
    if (utf8.size() <= 15)
        return utf8;
    size_t n = 15;
    while (n > 0 && (static_cast<unsigned char>(utf8[n]) & 0xC0) == 0x80)
        --n;
    return utf8.substr(0, n);
}

int CheckState(CVXCheckBox* box)
{
    int state = 0;
    if (box)
        box->GetCheck(&state);
    return state;
}
} // namespace

VX_BEGIN_MSGMAP(CUserSearchSettingEventImp)
    VX_ON_COMMAND(IDC_OK, OnBtnOK)
VX_END_MSGMAP()

std::shared_ptr<CUserSearchSettingEventImp>
CUserSearchSettingEventImp::CreateInstance(std::weak_ptr<CMainFrameEventImp> mainFrame)
{
    auto dialog = std::make_shared<CUserSearchSettingEventImp>(std::move(mainFrame));
    dialog->CreateDialog();
    return dialog;
}

CUserSearchSettingEventImp::CUserSearchSettingEventImp(std::weak_ptr<CMainFrameEventImp> mainFrame)
    : m_wpMainFrame(std::move(mainFrame))
{
    SetFieldText(m_szUser, QString::fromStdWString(g_UIConfig.User).toUtf8().toStdString());
    DecodePassword(m_szPassword);
    if (!Family().search.bAddressRangeSearch) {
        g_UIConfig.SearchByIp = false;
        g_UIConfig.SearchIpS = L"0.0.0.0";
        g_UIConfig.SearchIpE = L"0.0.0.0";
    }
}

CUserSearchSettingEventImp::~CUserSearchSettingEventImp() = default;

void CUserSearchSettingEventImp::CreateDialog()
{
    auto mainFrame = m_wpMainFrame.lock();
    if (!mainFrame || !mainFrame->GetMainWindow())
        return;
    DialogStyle style;
    FillSettingDlgStyle(&style);
    CreateSkinnedDialog(m_dialog, this, mainFrame->GetMainWindow()->GetUIWnd(), style, L"Setting", L"Setting", 600, 330);
}

void CUserSearchSettingEventImp::Dlg_OnInit(int bCreateControls)
{
    if (!bCreateControls)
        return;
    void* parent = GetUIWnd();
    const bool hasRange = Family().search.bAddressRangeSearch;
    m_pClose = CreateSettingCloseButton(parent);

    auto check = [&](UINT id, RECT rc, bool checked) {
        CVXCheckBox* box = CreateVXCheckBox(this);
        if (!box)
            return box;
        ImageCheckBox skin = SearchCheckSkin(!hasRange);
        box->SetSkin(&skin);
        box->Create("", WS_CHILD | WS_VISIBLE, rc, parent, id);
        // The check box does not take its visibility from the style.
        box->ShowWindow(1);
        box->SetCheck(checked ? 1 : 0);
        return box;
    };
    auto label = [&](const wchar_t* text, RECT rc, UINT align) {
        CVXStatic* s = CreateVXStatic(nullptr);
        if (s) {
            s->Create(Translate(text), WS_CHILD | WS_VISIBLE, rc, parent, 0);
            s->SetTextAlignFlag(align);
        }
        return s;
    };
    auto address = [&](UINT id, RECT rc, const std::wstring& value) {
        CVXIPAddressCtrl* a = CreateVXIPAddressCtrl(nullptr);
        if (!a)
            return a;
        a->Create(WS_CHILD | WS_VISIBLE, rc, parent, id);
        WriteAddress(a, value);
        a->EnableWindow(g_UIConfig.SearchByIp ? 1 : 0);
        return a;
    };
    m_pBroadcast = check(IDC_BROADCAST, RECT{120, 80, 136, 96}, g_UIConfig.SearchBoadcast);
    m_pBroadcastLabel = label(L"current network search", RECT{146, 80, 346, 100}, 0);
    m_pRange = check(IDC_RANGE, RECT{360, 80, 376, 96}, g_UIConfig.SearchByIp);
    m_pRangeLabel = label(L"other network search", RECT{386, 80, 586, 100}, 0);
    m_pStartLabel = label(L"Start IP", RECT{46, 160, 106, 180}, 0);
    m_pStartIP = address(IDC_START_IP, RECT{100, 155, 300, 180}, g_UIConfig.SearchIpS);
    m_pEndLabel = label(L"End IP", RECT{326, 160, 386, 180}, 0);
    m_pEndIP = address(IDC_END_IP, RECT{380, 155, 580, 180}, g_UIConfig.SearchIpE);
    m_pUserLabel = label(L"Username", RECT{21, 210, 81, 230}, 2);
    m_pUser = CreateVXEditCtrl(this);
    if (m_pUser) {
        m_pUser->SetSkin(L"bg_edit.png");
        m_pUser->Create(WS_CHILD | WS_VISIBLE, RECT{100, 205, 300, 230}, parent, IDC_USER, false);
        m_pUser->SetWindowTextW(g_UIConfig.User.c_str());
    }
    m_pPasswordLabel = label(L"Password", RECT{301, 210, 361, 230}, 2);
    m_pPassword = CreateVXEditCtrl(this);
    if (m_pPassword) {
        m_pPassword->Create(WS_CHILD | WS_VISIBLE, RECT{380, 205, 580, 230}, parent, IDC_PASSWORD, true);
        m_pPassword->SetWindowTextW(QString::fromUtf8(m_szPassword).toStdWString().c_str());
    }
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
    const QString cut = QString::fromUtf8(Cut15(text).c_str());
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
    if (nKey == kKeyEnter)
        OnBtnOK();
    else if (nKey == kKeyEscape)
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
    std::string startText;
    std::string endText;
    const uint32_t start = ReadAddress(m_pStartIP, &startText);
    const uint32_t end = ReadAddress(m_pEndIP, &endText);
    const bool broadcast = CheckState(m_pBroadcast) != 0;
    const bool range = CheckState(m_pRange) != 0;
    if (range) {
        if (const wchar_t* error = SearchRangeError(start, end)) {
            ShowBox(error, L"Error");
            LoadAddresses();
            return;
        }
    }
    const int type = broadcast && range ? 3 : broadcast ? 1 : range ? 2 : 0;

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

    if (range) {
        g_UIConfig.SearchIpS = QString::fromStdString(startText).toStdWString();
        g_UIConfig.SearchIpE = QString::fromStdString(endText).toStdWString();
    }
    g_UIConfig.SearchBoadcast = broadcast;
    g_UIConfig.SearchByIp = range;
    const std::string password = passwordText.toLocal8Bit().toStdString();
    char hex[40] = {};
    BytesToHexText(password, hex, sizeof hex);
    g_UIConfig.Password = QString::fromLatin1(hex).toStdWString();
    SetFieldText(m_szPassword, password);
    SetFieldText(m_szUser, user);
    g_UIConfig.User = userText.toStdWString();

    auto mainFrame = m_wpMainFrame.lock();
    if (auto search = mainFrame ? mainFrame->GetSearchDevEventImp() : nullptr) {
        search->SetSearchParam(type, static_cast<int>(end - start + 1), startText);
        search->StartSearch();
    }
    SaveSettingsOrTell(GetUIWnd());
    if (m_dialog)
        m_dialog->MFCOK();
}
