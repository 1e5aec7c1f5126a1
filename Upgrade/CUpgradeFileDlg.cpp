#include "Upgrade/CUpgradeFileDlg.h"

#include "Upgrade/CUpgradeEventImp.h"
#include "Upgrade/UpgradeFamilyRules.h"
#include "persist/LanguagePack.h"
#include "platform/TextConversion.h"
#include "runtime/MessageBox.h"
#include "runtime/TextHelpers.h"
#include "ui/FillPopupDlgStyle.h"
#include "ui/VXFactory.h"
#include "ui/VXSkinStyles.h"

#include <cwchar>
#include <vector>

namespace {

constexpr UINT kKeyReturn = 13;
constexpr UINT kKeyEscape = 27;
constexpr int kChosenPathChars = 4096;

ImageButtonStyle Skin(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed, const wchar_t* disabled)
{
    ImageButtonStyle skin;
    skin.strNormal = normal;
    skin.strHover = hover;
    skin.strPressed = pressed;
    skin.strDisabled = disabled;
    return skin;
}

} // namespace

VX_BEGIN_MSGMAP(CUpgradeFileDlg)
    VX_ON_COMMAND(ID_BTN_CLOSE, OnBtnClose)
    VX_ON_COMMAND(ID_BTN_OK, OnBtnOK)
    VX_ON_COMMAND(ID_BTN_BROWSE, OnBtnBrowse)
VX_END_MSGMAP()

std::shared_ptr<CUpgradeFileDlg> CUpgradeFileDlg::CreateInstance(std::weak_ptr<CUpgradeEventImp> page)
{
    auto dialog = std::make_shared<CUpgradeFileDlg>(std::move(page));
    dialog->Create();
    return dialog;
}

// The dialog window belongs to the page's window, which deletes it.
CUpgradeFileDlg::~CUpgradeFileDlg() = default;

int CUpgradeFileDlg::Create()
{
    auto page = m_wpPage.lock();
    void* parent = page ? page->GetUIWnd() : nullptr;
    auto style = std::make_unique<DialogStyle>();
    FillPopupDlgStyle(style.get());
    m_dialog.Reset(CreateVXDialog(this, parent));
    if (!m_dialog)
        return 0;
    m_dialog->SetSkin(style.get());
    m_dialog->MoveWindow(0, 0, 600, 220);
    m_dialog->Create(L"Batch Upgrade", parent);
    m_dialog->SetWindowTextW(Translate(L"Batch Upgrade"));
    m_dialog->CenterWindow(nullptr);
    m_dialog->SetDrawBackGround(1);
    m_dialog->ShowWindow(0);
    return 1;
}

void CUpgradeFileDlg::Dlg_OnInit(int bCreateControls)
{
    if (!bCreateControls || !m_dialog)
        return;
    void* wnd = GetUIWnd();
    RECT client = {0, 0, 600, 220};
    m_dialog->GetDlgClientRect(&client);
    const int R = client.right;
    const int B = client.bottom;
    const int W = client.right - client.left;

    m_pBtnClose = CreateVXButton(nullptr);
    if (m_pBtnClose) {
        ImageButtonStyle skin = Skin(L"close-normal.png", L"close-hover.png", L"close-pressed.png", L"close-disabled.png");
        m_pBtnClose->SetSkin(&skin);
        m_pBtnClose->Create(L"", WS_VISIBLE, RECT{R - 25, 2, R - 1, 26}, wnd, ID_BTN_CLOSE);
        m_pBtnClose->SetToolTipText(Translate(L"Close"));
    }
    const struct {
        CVXStatic** label;
        const wchar_t* text;
        UINT align;
        bool bold;
        UINT color;
        int size;
        RECT rect;
    } labels[] = {
        {&m_pStaticCountLabel, Translate(L"Selected number of devices:"), 2, false, 0, 0, {20, B - 30, 140, B}},
        {&m_pStaticCount, L"0", 1, true, 0xEF882D, 25, {190, B - 37, 230, B - 7}},
        {&m_pStaticPathLabel, Translate(L"Upgrade File Path:"), 2, false, 0, 0, {60, 100, 160, 125}},
    };
    for (const auto& l : labels) {
        *l.label = CreateVXStatic(nullptr);
        if (!*l.label)
            continue;
        (*l.label)->SetTextAlignFlag(l.align);
        if (l.bold)
            (*l.label)->SetTextBold(1);
        if (l.size) {
            (*l.label)->SetTextColor(l.color);
            (*l.label)->SetTextSize(l.size);
        }
        (*l.label)->Create(l.text, WS_VISIBLE, l.rect, wnd, 0);
    }
    m_pEditPath = CreateVXEditCtrl(this);
    if (m_pEditPath) {
        m_pEditPath->SetSkin(L"bg_edit.png");
        m_pEditPath->Create(WS_VISIBLE, RECT{180, 95, 430, 123}, wnd, 0, false);
    }
    const ImageButtonStyle buttonSkin = Skin(L"btn_nor.png", L"btn_over.png", L"btn_down.png", L"btn_dis.png");
    m_pBtnBrowse = CreateVXButton(nullptr);
    if (m_pBtnBrowse) {
        ImageButtonStyle skin = buttonSkin;
        m_pBtnBrowse->SetSkin(&skin);
        m_pBtnBrowse->Create(Translate(L"Browse"), WS_VISIBLE, RECT{440, 95, 512, 120}, wnd, ID_BTN_BROWSE);
    }
    m_pBtnOK = CreateVXButton(nullptr);
    if (m_pBtnOK) {
        ImageButtonStyle skin = buttonSkin;
        m_pBtnOK->SetSkin(&skin);
        m_pBtnOK->Create(Translate(L"OK"), WS_VISIBLE, RECT{W - 100, B - 35, W - 28, B - 10}, wnd, ID_BTN_OK);
    }
}

void CUpgradeFileDlg::SetDeviceCount(int n)
{
    if (m_pStaticCount)
        m_pStaticCount->SetStaticText(std::to_wstring(n).c_str());
    if (m_pEditPath)
        m_pEditPath->SetWindowTextW(L"");
    if (m_pBtnOK)
        m_pBtnOK->EnableWindow(0);
}

void CUpgradeFileDlg::Message(const wchar_t* key, const wchar_t* titleKey) const
{
    ShowMessageBox(Translate(key), Translate(titleKey), GetUIWnd(), 0, nullptr);
}

void CUpgradeFileDlg::OnBtnBrowse()
{
    std::vector<wchar_t> chosen(kChosenPathChars, L'\0');
    if (!ShowVXFileDialog(nullptr, chosen.data(), static_cast<int>(chosen.size()), 1, 0, L"OpenMode", 0, 0, L"*.bin",
                          GetUIWnd()))
        return;
    const std::wstring path = chosen.data();
    switch (CheckPath(path)) {
    case PATH_OK:
        break;
    case PATH_BAD_SIGNATURE:
        if (m_pBtnOK)
            m_pBtnOK->EnableWindow(0);
        return;
    case PATH_REFUSED:
        return;
    }
    if (m_pEditPath)
        m_pEditPath->SetWindowTextW(path.c_str());
    if (m_pBtnOK)
        m_pBtnOK->EnableWindow(1);
}

CUpgradeFileDlg::PathCheck CUpgradeFileDlg::CheckPath(const std::wstring& path) const
{
    const std::string local = WideToMultiByteText(path.data(), path.size(), CP_ACP);
    if (!FirmwarePathFits(local)) {
        Message(L"The file path is too long.", L"Error");
        return PATH_REFUSED;
    }
    switch (CheckFirmwareFile(local)) {
    case FIRMWARE_OPEN_FAILED:
        Message(L"Failed to open file.", L"Error");
        return PATH_REFUSED;
    case FIRMWARE_TOO_SHORT:
        Message(L"Not BIOS upgrade file.", L"Error");
        return PATH_REFUSED;
    case FIRMWARE_BAD_SIGNATURE:
        Message(L"Not BIOS upgrade file.", L"Error");
        return PATH_BAD_SIGNATURE;
    case FIRMWARE_OK:
        break;
    }
    return PATH_OK;
}

void CUpgradeFileDlg::OnBtnOK()
{
    // Only a checked file starts a batch: OK stays disabled until Browse took one, and the
    // text of the field, which may have been typed over, is checked again.
    if (!m_pBtnOK || !m_pBtnOK->IsEnabled())
        return;
    std::vector<wchar_t> text(kChosenPathChars + 1, L'\0');
    if (m_pEditPath)
        m_pEditPath->GetWindowTextW(text.data(), kChosenPathChars);
    const std::wstring path = text.data();
    if (CheckPath(path) != PATH_OK)
        return;
    const std::string local = WideToMultiByteText(path.data(), path.size(), CP_ACP);
    CopyToFixedBuffer(m_szPath, sizeof m_szPath, local.c_str());
    if (m_dialog)
        m_dialog->ShowWindow(0);
    if (auto page = m_wpPage.lock())
        page->StartBatch(m_szPath);
}

void CUpgradeFileDlg::OnBtnClose()
{
    if (m_dialog)
        m_dialog->MFCCancel();
}

void CUpgradeFileDlg::Dlg_OnCancel()
{
    if (m_pEditPath)
        m_pEditPath->SetWindowTextW(L"");
}

void CUpgradeFileDlg::OnDlgKeyDown(UINT /*nModifier*/, UINT nKey)
{
    if (nKey == kKeyEscape)
        OnBtnClose();
    else if (nKey == kKeyReturn)
        OnBtnOK();
}
