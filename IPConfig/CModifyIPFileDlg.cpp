#include "IPConfig/CModifyIPFileDlg.h"

#include "ui/FillPopupDlgStyle.h"
#include "IPConfig/IModifyIPView.h"
#include "IPConfig/ModifyIPChecks.h"
#include "variant/FamilyRecord.h"
#include "persist/LanguagePack.h"
#include "runtime/MessageBox.h"
#include "ui/VXButton.h"
#include "ui/VXFactory.h"
#include "ui/VXIPAddressCtrl.h"
#include "ui/VXStatic.h"

#include <algorithm>
#include <cstdio>
#include <string>

namespace {

constexpr int kDialogWidth = 600;
constexpr int kDialogHeight = 320;
constexpr UINT kKeyReturn = 13;
constexpr UINT kKeyEscape = 27;
constexpr UINT kAlignLeft = 0;
constexpr UINT kAlignCentre = 1;
constexpr UINT kAlignRight = 2;
constexpr UINT kCountColour = 0xEF882D;
constexpr int kCountTextSize = 25;
constexpr int kCountGap = 8;

ImageButtonStyle ButtonSkin(const wchar_t* normal, const wchar_t* hover, const wchar_t* pressed,
                            const wchar_t* disabled)
{
    ImageButtonStyle s;
    s.strNormal = normal;
    s.strHover = hover;
    s.strPressed = pressed;
    s.strDisabled = disabled;
    return s;
}

ImageRadioBox RadioSkin(const wchar_t* checked, const wchar_t* unchecked, const wchar_t* checkedDisabled,
                        const wchar_t* uncheckedDisabled)
{
    ImageRadioBox s;
    s.strCheckedNormal = s.strCheckedHover = s.strCheckedPressed = checked;
    s.strUncheckedNormal = s.strUncheckedHover = s.strUncheckedPressed = unchecked;
    s.strCheckedDisabled = checkedDisabled;
    s.strUncheckedDisabled = uncheckedDisabled;
    return s;
}

CVXStatic* MakeStatic(const wchar_t* text, const RECT& rect, void* parent, UINT align)
{
    CVXStatic* label = CreateVXStatic(nullptr);
    if (label) {
        label->Create(text, WS_VISIBLE, rect, parent, 0);
        label->SetTextAlignFlag(align);
    }
    return label;
}

}  // namespace

VX_BEGIN_MSGMAP(CModifyIPFileDlg)
    VX_ON_COMMAND(CModifyIPFileDlg::IDC_BTN_CLOSE, OnBtnClose)
    VX_ON_COMMAND(CModifyIPFileDlg::IDC_BTN_OK, OnBtnOK)
VX_END_MSGMAP()

std::shared_ptr<CModifyIPFileDlg> CModifyIPFileDlg::CreateInstance(std::weak_ptr<IModifyIPView> view)
{
    auto dialog = std::make_shared<CModifyIPFileDlg>(std::move(view));
    dialog->Create();
    return dialog;
}

CModifyIPFileDlg::CModifyIPFileDlg(std::weak_ptr<IModifyIPView> view) : m_wpView(std::move(view)) {}

CModifyIPFileDlg::~CModifyIPFileDlg() = default;

int CModifyIPFileDlg::Create()
{
    auto view = m_wpView.lock();
    void* parent = view ? view->GetViewWindow() : nullptr;
    std::unique_ptr<DialogStyle> style(new DialogStyle());
    FillPopupDlgStyle(style.get());
    m_dialog.Reset(CreateVXDialog(this, parent, 0));
    if (!m_dialog)
        return 0;
    m_dialog->SetSkin(style.get());
    m_dialog->MoveWindow(0, 0, kDialogWidth, kDialogHeight);
    m_dialog->Create(L"IP Address Modify", parent);
    m_dialog->SetWindowTextW(Translate(L"IP Address Modify"));
    m_dialog->CenterWindow(nullptr);
    m_dialog->SetDrawBackGround(1);
    m_dialog->ShowWindow(0);
    return 1;
}

void CModifyIPFileDlg::Dlg_OnInit(int bCreateControls)
{
    if (bCreateControls)
        CreateControls();
}

void CModifyIPFileDlg::CreateControls()
{
    void* wnd = GetUIWnd();
    const int W = kDialogWidth;
    const int H = kDialogHeight;
    const bool offersDHCP = Family().modifyIP.bOffersDHCP;

    m_pCloseBtn = CreateVXButton(nullptr);
    if (m_pCloseBtn) {
        ImageButtonStyle skin =
            ButtonSkin(L"close-normal.png", L"close-hover.png", L"close-pressed.png", L"close-disabled.png");
        m_pCloseBtn->Create(L"", WS_VISIBLE, RECT{W - 25, 2, W - 1, 26}, wnd, IDC_BTN_CLOSE);
        m_pCloseBtn->SetSkin(&skin);
        m_pCloseBtn->SetToolTipText(Translate(L"Close"));
    }

    m_pCountCaption = MakeStatic(Translate(L"Selected number of devices:"), RECT{20, H - 30, 140, H}, wnd,
                                 kAlignRight);
    m_pCountLabel = MakeStatic(L"0", RECT{190, H - 37, 230, H - 7}, wnd, kAlignCentre);
    if (m_pCountLabel) {
        m_pCountLabel->SetTextBold(1);
        m_pCountLabel->SetTextColor(kCountColour);
        m_pCountLabel->SetTextSize(kCountTextSize);
    }
    m_pModeLabel = MakeStatic(Translate(L"Mode"), RECT{60, 70, 160, 95}, wnd, kAlignRight);

    ImageRadioBox radioSkin = RadioSkin(L"radio_check.png", L"radio_uncheck.png", L"radio_check.png",
                                        L"radio_uncheck.png");
    m_pStaticRadio = CreateVXRadioBox(this);
    if (m_pStaticRadio) {
        m_pStaticRadio->Create(offersDHCP ? Translate(L"Static") : Translate(L""), WS_VISIBLE | WS_TABSTOP,
                               RECT{180, 60, 280, 96}, wnd, IDC_RADIO_STATIC);
        m_pStaticRadio->SetSkin(&radioSkin);
        m_pStaticRadio->SetCheck(1);
        if (!offersDHCP)
            m_pStaticRadio->SetEnabled(0);
    }
    m_pDHCPRadio = CreateVXRadioBox(this);
    if (m_pDHCPRadio) {
        m_pDHCPRadio->Create(offersDHCP ? Translate(L"DHCP") : Translate(L""), WS_VISIBLE | WS_TABSTOP,
                             RECT{300, 60, 400, 96}, wnd, IDC_RADIO_DHCP);
        m_pDHCPRadio->SetSkin(&radioSkin);
        if (!offersDHCP) {
            m_pDHCPRadio->SetEnabled(0);
            m_pDHCPRadio->ShowWindow(0);
        }
    }
    if (!offersDHCP)
        m_pStaticCaption = MakeStatic(Translate(L"Static"), RECT{135, 70, 235, 106}, wnd, kAlignRight);

    m_pStartIPLabel = MakeStatic(Translate(L"Start IP"), RECT{60, 120, 160, 145}, wnd, kAlignRight);
    m_pStartIP = CreateVXIPAddressCtrl(nullptr);
    if (m_pStartIP)
        m_pStartIP->Create(WS_VISIBLE, RECT{180, 115, 380, 140}, wnd, 0);

    ImageRadioBox checkSkin = RadioSkin(L"Select_Check.png", L"Select_unCheck.png", L"Select_UnableCheck.png",
                                        L"Select_UnableUnCheck.png");
    m_pSameIPBox = CreateVXRadioBox(this);
    if (m_pSameIPBox) {
        m_pSameIPBox->Create(Translate(L"Same IP"), WS_VISIBLE | WS_TABSTOP, RECT{400, 118, 500, 138}, wnd, 0);
        m_pSameIPBox->SetSkin(&checkSkin);
        m_pSameIPBox->SetCheck(0);
    }
    m_pSameIPLabel = MakeStatic(Translate(L"Same IP"), RECT{510, 102, 610, 122}, wnd, kAlignLeft);
    if (m_pSameIPLabel)
        m_pSameIPLabel->ShowWindow(0);

    m_pMaskLabel = MakeStatic(Translate(L"Subnet Mask"), RECT{60, 170, 160, 195}, wnd, kAlignRight);
    m_pMask = CreateVXIPAddressCtrl(nullptr);
    if (m_pMask)
        m_pMask->Create(WS_VISIBLE, RECT{180, 165, 380, 190}, wnd, 0);
    m_pGatewayLabel = MakeStatic(Translate(L"Gateway"), RECT{60, 220, 160, 245}, wnd, kAlignRight);
    m_pGateway = CreateVXIPAddressCtrl(nullptr);
    if (m_pGateway)
        m_pGateway->Create(WS_VISIBLE, RECT{180, 215, 380, 240}, wnd, 0);

    m_pOKBtn = CreateVXButton(nullptr);
    if (m_pOKBtn) {
        ImageButtonStyle skin = ButtonSkin(L"btn_nor.png", L"btn_over.png", L"btn_down.png", L"btn_dis.png");
        m_pOKBtn->Create(Translate(L"OK"), WS_VISIBLE, RECT{W - 100, H - 35, W - 28, H - 10}, wnd, IDC_BTN_OK);
        m_pOKBtn->SetSkin(&skin);
    }
}

void CModifyIPFileDlg::SetDeviceCount(int n)
{
    m_nDeviceCount = n;
    if (!m_pCountLabel)
        return;
    m_pCountLabel->SetStaticText(std::to_wstring(n).c_str());
    // The count starts after its caption however wide the caption is drawn, and takes the
    // width its digits need.
    int left = 190;
    if (m_pCountCaption)
        left = std::max(left, static_cast<int>(m_pCountCaption->GetGeometry().right) + 1 + kCountGap);
    RECT rect = {left, kDialogHeight - 37, left + 40, kDialogHeight - 7};
    m_pCountLabel->MoveWindow(&rect);
}

void CModifyIPFileDlg::SetSameIPMode(bool single)
{
    if (m_pStartIPLabel)
        m_pStartIPLabel->SetStaticText(single ? Translate(L"Target IP") : Translate(L"Start IP"));
    if (m_pSameIPBox)
        m_pSameIPBox->ShowWindow(single ? 0 : 1);
}

void CModifyIPFileDlg::EnableStaticControls(bool enable)
{
    const int on = enable ? 1 : 0;
    for (CVXIPAddressCtrl* ctrl : {m_pStartIP, m_pMask, m_pGateway})
        if (ctrl)
            ctrl->EnableWindow(on);
    if (m_pSameIPBox)
        m_pSameIPBox->SetEnabled(on);
    for (CVXStatic* label : {m_pStartIPLabel, m_pMaskLabel, m_pGatewayLabel, m_pSameIPLabel})
        if (label)
            label->EnableWindow(on);
}

void CModifyIPFileDlg::RADIO_OnClicked(int bChecked, int nID, POINT /*point*/)
{
    if (nID == IDC_RADIO_DHCP) {
        EnableStaticControls(!bChecked);
        if (m_pStaticRadio)
            m_pStaticRadio->SetCheck(!bChecked);
    } else if (nID == IDC_RADIO_STATIC) {
        EnableStaticControls(bChecked != 0);
        if (m_pDHCPRadio)
            m_pDHCPRadio->SetCheck(!bChecked);
    }
}

bool CModifyIPFileDlg::ReadAddress(CVXIPAddressCtrl* ctrl, char (&text)[64])
{
    uchar b[4] = {0, 0, 0, 0};
    if (!ctrl || ctrl->GetAddress(b[0], b[1], b[2], b[3]) != 0)
        return false;
    std::snprintf(text, sizeof text, "%d.%d.%d.%d", b[0], b[1], b[2], b[3]);
    return true;
}

void CModifyIPFileDlg::ShowError(const std::wstring& text)
{
    ShowMessageBox(text.c_str(), Translate(L"Error"), GetUIWnd(), 0, nullptr);
}

void CModifyIPFileDlg::OnBtnOK()
{
    auto view = m_wpView.lock();
    if (!m_pStaticRadio || !m_pStaticRadio->GetCheck()) {
        if (m_dialog)
            m_dialog->MFCOK();
        if (view)
            view->ModifySelectedDevices("", "", "", m_nSameIP, true);
        return;
    }
    if (!ReadAddress(m_pStartIP, m_szStartIP) || !ReadAddress(m_pMask, m_szMask) ||
        !ReadAddress(m_pGateway, m_szGateway)) {
        ShowError(Translate(L"The IP address, the gateway or the mask is not valid!"));
        return;
    }
    m_nSameIP = m_pSameIPBox ? m_pSameIPBox->GetCheck() : 0;
    const ModifyIPCheckResult check = CheckModifyIPInput(m_szStartIP, m_szMask, m_szGateway, m_nSameIP, m_nDeviceCount);
    if (check.code != ModifyIPCheck::Ok) {
        ShowError(ModifyIPCheckMessage(check));
        return;
    }
    if (m_dialog)
        m_dialog->MFCOK();
    if (view)
        view->ModifySelectedDevices(m_szStartIP, m_szMask, m_szGateway, m_nSameIP, false);
}

void CModifyIPFileDlg::OnBtnClose()
{
    if (m_dialog)
        m_dialog->MFCCancel();
}

void CModifyIPFileDlg::Dlg_OnCancel()
{
    for (CVXIPAddressCtrl* ctrl : {m_pStartIP, m_pMask, m_pGateway})
        if (ctrl)
            ctrl->ClearAddress();
}

void CModifyIPFileDlg::OnDlgKeyDown(UINT /*nModifier*/, UINT nKey)
{
    if (nKey == kKeyEscape) {
        if (m_dialog)
            m_dialog->MFCCancel();
    } else if (nKey == kKeyReturn) {
        OnBtnOK();
    }
}
