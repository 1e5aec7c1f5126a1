#include "SysConfig/CModifyPasswordDlg.h"

#include "ui/FillMsgDlgStyle.h"
#include "persist/LanguagePack.h"
#include "runtime/MessageBox.h"
#include "runtime/TextHelpers.h"
#include "ui/VXButton.h"
#include "ui/VXFactory.h"
#include "ui/VXSkinStyles.h"
#include "ui/VXStatic.h"
#include "SysConfig/WipeBytes.h"

#include <cstring>
#include <cwchar>

namespace {
constexpr UINT kKeyEscape = 27;
constexpr UINT kKeyReturn = 13;
}  // namespace

VX_BEGIN_MSGMAP(CModifyPasswordDlg)
    VX_ON_COMMAND(ID_BTN_CLOSE, OnBtnClose)
    VX_ON_COMMAND(ID_BTN_OK, OnBtnOK)
VX_END_MSGMAP()

std::wstring CutToUtf8Bytes(const std::wstring& text, size_t maxBytes)
{
    std::wstring out;
    size_t bytes = 0;
    for (wchar_t c : text) {
        const unsigned u = static_cast<unsigned>(c);
        const size_t n = u < 0x80 ? 1 : u < 0x800 ? 2 : u < 0x10000 ? 3 : 4;
        if (bytes + n > maxBytes)
            break;
        bytes += n;
        out.push_back(c);
    }
    return out;
}

std::shared_ptr<CModifyPasswordDlg> CModifyPasswordDlg::CreateInstance(std::weak_ptr<CSysConfigEventImp> page,
                                                                       void* parent)
{
    auto dlg = std::make_shared<CModifyPasswordDlg>(std::move(page));
    dlg->Create(parent);
    return dlg;
}

CModifyPasswordDlg::CModifyPasswordDlg(std::weak_ptr<CSysConfigEventImp> page) : m_wpPage(std::move(page)) {}

CModifyPasswordDlg::~CModifyPasswordDlg()
{
    WipeBytes(m_szOldPassword);
    WipeBytes(m_szNewPassword);
}

int CModifyPasswordDlg::Create(void* parent)
{
    auto style = std::make_unique<DialogStyle>();
    FillMsgDlgStyle(style.get(), MSGDLG_TITLE_30);
    m_dialog.Reset(CreateVXDialog(this, parent, 0));
    CVXDialog* dialog = m_dialog.Get();
    if (!dialog)
        return 0;
    dialog->SetSkin(style.get());
    dialog->MoveWindow(0, 0, 480, 340);
    dialog->Create(Translate(L"Batch Modify Password"), parent);
    dialog->SetWindowTextW(Translate(L"Batch Modify Password"));
    dialog->CenterWindow(nullptr);
    dialog->SetDrawBackGround(1);
    dialog->ShowWindow(0);
    return 1;
}

void CModifyPasswordDlg::Dlg_OnInit(int bCreateControls)
{
    if (!bCreateControls || !GetDialog())
        return;
    RECT rc = {0, 0, 480, 340};
    GetDialog()->GetDlgClientRect(&rc);
    const int R = rc.right;
    const int B = rc.bottom;
    const int W = rc.right - rc.left;
    void* wnd = GetUIWnd();

    m_pBtnClose = CreateVXButton(nullptr);
    if (m_pBtnClose) {
        ImageButtonStyle skin;
        skin.strNormal = L"close-normal.png";
        skin.strHover = L"close-hover.png";
        skin.strPressed = L"close-pressed.png";
        skin.strDisabled = L"close-disabled.png";
        m_pBtnClose->SetSkin(&skin);
        m_pBtnClose->Create(L"", WS_VISIBLE, RECT{R - 25, 2, R - 1, 26}, wnd, ID_BTN_CLOSE);
        m_pBtnClose->SetToolTipText(Translate(L"Close"));
    }
    auto label = [wnd](const wchar_t* key, const RECT& r) {
        CVXStatic* s = CreateVXStatic(nullptr);
        if (s) {
            s->SetTextAlignFlag(2);
            s->Create(Translate(key), WS_VISIBLE | WS_TABSTOP, r, wnd, 0);
        }
        return s;
    };
    m_pCountLabel = label(L"Selected number of devices:", RECT{20, B - 30, 140, B});
    m_pCount = CreateVXStatic(nullptr);
    if (m_pCount) {
        m_pCount->SetTextAlignFlag(1);
        m_pCount->SetTextBold(1);
        m_pCount->SetTextColor(0xEF882D);
        m_pCount->SetTextSize(25);
        m_pCount->Create(L"0", WS_VISIBLE | WS_TABSTOP, RECT{190, B - 37, 230, B - 7}, wnd, 0);
    }
    auto edit = [this, wnd](UINT id, const RECT& r) {
        CVXEditCtrl* e = CreateVXEditCtrl(this);
        if (e) {
            e->SetSkin(L"bg_edit.png");
            e->Create(WS_VISIBLE, r, wnd, id, true);
        }
        return e;
    };
    m_pOldLabel = label(L"Old Password", RECT{50, 100, 170, 125});
    m_pEditOld = edit(ID_EDIT_OLD, RECT{190, 95, 350, 123});
    m_pNewLabel = label(L"New Password", RECT{50, 150, 170, 175});
    m_pEditNew = edit(ID_EDIT_NEW, RECT{190, 145, 350, 173});
    m_pConfirmLabel = label(L"Confirm Password", RECT{50, 200, 170, 225});
    m_pEditConfirm = edit(ID_EDIT_CONFIRM, RECT{190, 195, 350, 223});

    m_pBtnOK = CreateVXButton(nullptr);
    if (m_pBtnOK) {
        ImageButtonStyle skin;
        skin.strNormal = L"btn_nor.png";
        skin.strHover = L"btn_over.png";
        skin.strPressed = L"btn_down.png";
        skin.strDisabled = L"btn_dis.png";
        m_pBtnOK->SetSkin(&skin);
        m_pBtnOK->Create(Translate(L"OK"), WS_VISIBLE, RECT{W - 100, B - 35, W - 28, B - 10}, wnd, ID_BTN_OK);
    }
}

CVXEditCtrl* CModifyPasswordDlg::Edit(int id) const
{
    switch (id) {
    case ID_EDIT_OLD: return m_pEditOld;
    case ID_EDIT_NEW: return m_pEditNew;
    case ID_EDIT_CONFIRM: return m_pEditConfirm;
    default: return nullptr;
    }
}

void CModifyPasswordDlg::ClearEdits()
{
    for (CVXEditCtrl* e : {m_pEditOld, m_pEditNew, m_pEditConfirm})
        if (e)
            e->SetWindowTextW(L"");
}

void CModifyPasswordDlg::SetDeviceCount(int n)
{
    ClearEdits();
    m_strCount = std::to_wstring(n);
    if (m_pCount)
        m_pCount->SetStaticText(m_strCount.c_str());
}

void CModifyPasswordDlg::GetPasswords(char* newPassword, char* oldPassword)
{
    if (newPassword) {
        std::memset(newPassword, 0, 16);
        std::memcpy(newPassword, m_szNewPassword, strnlen(m_szNewPassword, kMaxBytes));
    }
    if (oldPassword) {
        std::memset(oldPassword, 0, 16);
        std::memcpy(oldPassword, m_szOldPassword, strnlen(m_szOldPassword, kMaxBytes));
    }
    WipeBytes(m_szOldPassword);
    WipeBytes(m_szNewPassword);
}

void CModifyPasswordDlg::ResetSingle()
{
    ClearEdits();
    if (GetDialog())
        GetDialog()->SetWindowTextW(Translate(L"Modify Password"));
    if (m_pCountLabel)
        m_pCountLabel->ShowWindow(0);
    if (m_pCount)
        m_pCount->ShowWindow(0);
}

void CModifyPasswordDlg::EDIT_OnTextChange(UINT nID, wchar_t* pszText)
{
    if (m_bCutting || !pszText)
        return;
    CVXEditCtrl* e = Edit(static_cast<int>(nID));
    if (!e)
        return;
    const std::wstring text(pszText);
    const std::wstring cut = CutToUtf8Bytes(text, kMaxBytes);
    if (cut == text)
        return;
    m_bCutting = true;
    e->SetWindowTextW(cut.c_str());
    m_bCutting = false;
}

bool CModifyPasswordDlg::Validate()
{
    // Room for all 15 characters and the terminator.
    wchar_t oldText[kMaxBytes + 1] = {};
    wchar_t newText[kMaxBytes + 1] = {};
    wchar_t confirmText[kMaxBytes + 1] = {};
    if (m_pEditOld)
        m_pEditOld->GetWindowTextW(oldText, kMaxBytes + 1);
    if (m_pEditNew)
        m_pEditNew->GetWindowTextW(newText, kMaxBytes + 1);
    if (m_pEditConfirm)
        m_pEditConfirm->GetWindowTextW(confirmText, kMaxBytes + 1);
    auto wipe = [&] {
        WipeBytes(oldText);
        WipeBytes(newText);
        WipeBytes(confirmText);
    };
    void* wnd = GetUIWnd();
    if (std::wcscmp(newText, confirmText) != 0) {
        wipe();
        ShowMessageBox(Translate(L"New passwords do not match."), Translate(L"Error"), wnd, 0, nullptr);
        return false;
    }
    if (oldText[0] == L'\0' || newText[0] == L'\0') {
        wipe();
        ShowMessageBox(Translate(L"Password can't be empty."), Translate(L"Attention"), wnd, 0, nullptr);
        return false;
    }
    if (!IsAlnumTextW(oldText, static_cast<int>(std::wcslen(oldText))) ||
        !IsAlnumTextW(newText, static_cast<int>(std::wcslen(newText)))) {
        wipe();
        ShowMessageBox(Translate(L"Password shall only contain numbers and letters."), Translate(L"Attention"), wnd,
                       0, nullptr);
        return false;
    }
    // Letters and digits only, so each character is one byte in any local code page.
    WipeBytes(m_szOldPassword);
    WipeBytes(m_szNewPassword);
    for (int i = 0; i < kMaxBytes && oldText[i]; ++i)
        m_szOldPassword[i] = static_cast<char>(oldText[i]);
    for (int i = 0; i < kMaxBytes && newText[i]; ++i)
        m_szNewPassword[i] = static_cast<char>(newText[i]);
    wipe();
    return true;
}

void CModifyPasswordDlg::OnBtnOK()
{
    if (!Validate() || !GetDialog())
        return;
    ClearEdits();
    GetDialog()->MFCOK();
}

void CModifyPasswordDlg::OnBtnClose()
{
    ClearEdits();
    if (GetDialog())
        GetDialog()->MFCCancel();
}

void CModifyPasswordDlg::OnDlgKeyDown(UINT, UINT nKey)
{
    if (nKey == kKeyEscape)
        OnBtnClose();
    else if (nKey == kKeyReturn)
        OnBtnOK();
}
