#include "Main/CMsgDlgEventImp.h"

#include "ui/FillMsgDlgStyle.h"
#include "Main/MsgDlgLayout.h"
#include "persist/LanguagePack.h"
#include "ui/VXFactory.h"
#include "ui/VXSkinStyles.h"
#include "ui/VXStatic.h"

namespace {

constexpr ULONG kHidden = 0x10000;
// Centred, vertically centred, word-wrapped.
constexpr UINT kTextAlign = 0x2015;
constexpr UINT kKeyReturn = 13;
constexpr UINT kKeyEscape = 27;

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

} // namespace

VX_BEGIN_MSGMAP(CMsgDlgEventImp)
    VX_ON_COMMAND(CMsgDlgEventImp::IDC_CLOSE, OnBtnClose)
VX_END_MSGMAP()

CMsgDlgEventImp::CMsgDlgEventImp(const wchar_t* text, const wchar_t* title, int type, char* data)
    : m_strText(text ? text : L""), m_strTitle(title ? title : L""), m_nType(type), m_pData(data)
{
}

CMsgDlgEventImp::~CMsgDlgEventImp() = default;

void CMsgDlgEventImp::FillStyle(DialogStyle* style) const
{
    FillMsgDlgStyle(style, MSGDLG_TITLE_27);
}

void CMsgDlgEventImp::Dlg_OnInit(int bCreateControls)
{
    if (!bCreateControls)
        return;
    void* wnd = GetUIWnd();

    // The label fits the text into the 280-pixel area; its size decides the layout.
    m_pText = CreateVXStatic(nullptr);
    int textWidth = 280;
    int textHeight = 18;
    if (m_pText) {
        m_pText->SetTextAlignFlag(kTextAlign);
        m_pText->Create(m_strText.c_str(), WS_VISIBLE | WS_TABSTOP, RECT{20, 37, 300, 55}, wnd, 0);
        m_pText->GetTextSize(textWidth, textHeight);
    }
    const MsgDlgLayout layout = LayoutMsgDlg(m_nType, textWidth, textHeight);
    if (m_pText)
        m_pText->MoveWindow(layout.text.left, layout.text.top, layout.text.right - layout.text.left,
                            layout.text.bottom - layout.text.top);

    ImageButtonStyle skin = ButtonSkin(L"btn_nor.png", L"btn_over.png", L"btn_down.png", L"btn_dis.png");
    const RECT buttonRect{0, 0, 72, 25};
    m_pOK = CreateVXButton(this);
    if (m_pOK) {
        m_pOK->SetSkin(&skin);
        m_pOK->Create(Translate(L"OK"), kHidden, buttonRect, wnd, IDC_OK);
        m_pOK->SetToolTipText(Translate(L"OK"));
        m_pOK->ShowWindow(0);
    }
    m_pCancel = CreateVXButton(this);
    if (m_pCancel) {
        m_pCancel->SetSkin(&skin);
        m_pCancel->Create(Translate(L"Cancel"), kHidden, buttonRect, wnd, IDC_CANCEL);
        m_pCancel->SetToolTipText(Translate(L"Cancel"));
        m_pCancel->ShowWindow(0);
    }
    m_pClose = CreateVXButton(nullptr);
    if (m_pClose) {
        ImageButtonStyle closeSkin =
            ButtonSkin(L"close-normal.png", L"close-hover.png", L"close-pressed.png", L"close-disabled.png");
        m_pClose->Create(L"", WS_VISIBLE, RECT{kMsgDlgWidth - 25, 2, kMsgDlgWidth - 1, 26}, wnd, IDC_CLOSE);
        m_pClose->SetSkin(&closeSkin);
        m_pClose->SetToolTipText(Translate(L"Close"));
        m_pClose->ShowWindow(layout.showClose ? 1 : 0);
    }

    auto place = [](CVXButton* button, const RECT& r, bool show) {
        if (!button)
            return;
        button->MoveWindow(r.left, r.top, r.right - r.left, r.bottom - r.top);
        button->ShowWindow(show ? 1 : 0);
    };
    place(m_pOK, layout.ok, layout.showOk);
    place(m_pCancel, layout.cancel, layout.showCancel);

    if (m_pDialog) {
        m_pDialog->SetWindowTextW(m_strTitle.c_str());
        m_pDialog->MoveWindow(0, 0, layout.width, layout.height);
        m_pDialog->CenterWindow(nullptr);
    }
}

void CMsgDlgEventImp::Dlg_Destroy()
{
    DestroyVXControl(m_pOK);
    DestroyVXControl(m_pCancel);
    DestroyVXControl(m_pClose);
    DestroyVXNoOp(m_pText);
    m_pOK = m_pCancel = m_pClose = nullptr;
    m_pText = nullptr;
}

void CMsgDlgEventImp::OnDlgKeyDown(UINT /*nModifier*/, UINT nKey)
{
    if (!m_pDialog)
        return;
    if (nKey == kKeyEscape)
        m_pDialog->MFCCancel();
    else if (nKey == kKeyReturn)
        m_pDialog->MFCOK();
}

void CMsgDlgEventImp::ResetButtonColour(int nID)
{
    if (nID == IDC_OK && m_pOK)
        m_pOK->SetTextColor(0);
    else if (nID == IDC_CANCEL && m_pCancel)
        m_pCancel->SetTextColor(0);
}

void CMsgDlgEventImp::BTN_OnLButtonDown(int nID, UINT, POINT)
{
    ResetButtonColour(nID);
}

void CMsgDlgEventImp::BTN_OnLButtonUp(int nID, UINT, POINT)
{
    ResetButtonColour(nID);
}

void CMsgDlgEventImp::OnBtnClose()
{
    if (m_pDialog)
        m_pDialog->MFCCancel();
}
