#include "Main/CMessageNotifier.h"

#include "persist/LanguagePack.h"
#include "platform/DebugOutput.h"
#include "runtime/CVXLocalTime.h"
#include "ui/VXFactory.h"
#include "ui/VXListCtrl.h"
#include "ui/VXSkinStyles.h"

#include <cwchar>

using VX_SOFT_BASE::CVXLocalTime;

namespace {

constexpr ULONG kListStyle = WS_VISIBLE | WS_TABSTOP | LVS_REPORT;
constexpr int kQtDialog = 0x3;
constexpr ULONG kQtTool = 0xb;
constexpr ULONG kQtStaysOnTop = 0x40000;
constexpr UINT kKeyEscape = 27;
constexpr UINT kColumnAlign = 0x8824;  // left, vertically centred, single line

const DialogStyleText kWindowSkin[] = {
    {0, L"Frame.png"},        {1, L"bg_monitor.png"},  {2, L"tile"},           {3, L"000000"},
    {4, L"0,0,10,27"},        {5, L"tile"},            {6, L"30,0,1,27"},      {7, L"stretch"},
    {8, L"138,0,10,27"},      {10, L"0,27,1,80"},      {12, L"0,110,1,20"},    {14, L"0,110,1,20"},
    {16, L"0,130,10,10"},     {18, L"10,130,1,10"},    {20, L"138,130,10,10"}, {22, L"147,110,1,20"},
    {24, L"147,110,1,20"},    {26, L"147,27,1,80"},    {37, L"11,41,23,14"},   {38, L"41,41,23,14"},
    {39, L"71,41,23,14"},     {44, L"-28,7,23,14"},    {45, L"Tahoma"},        {46, L"11"},
    {47, L"normal"},          {48, L"333333"},         {49, L"999999"},        {53, L"left"},
    {54, L"10,0,1000,27"},    {55, L"0,0,-1,-1"},
};

const wchar_t* const kListParts[20] = {
    L"0,0,1,27",    L"2,0,2,27",    L"0,34,14,13",  L"14,34,1,13",  L"15,34,1,13",
    L"16,34,1,13",  L"17,34,1,13",  L"18,34,1,13",  L"19,34,1,13",  L"20,34,14,13",
    L"34,0,13,14",  L"34,14,13,1",  L"34,15,13,1",  L"34,16,13,1",  L"34,17,13,1",
    L"34,18,13,1",  L"34,19,13,1",  L"34,20,13,14", L"5,0,13,27",   L"34,34,13,13",
};

ImageButtonStyle PinSkin(const wchar_t* normal, const wchar_t* pressed)
{
    ImageButtonStyle s;
    s.strNormal = normal;
    s.strHover = normal;
    s.strPressed = pressed;
    return s;
}

std::shared_ptr<CMessageNotifier>& Instance()
{
    static std::shared_ptr<CMessageNotifier> s_instance;
    return s_instance;
}

} // namespace

std::wstring NotifierTimeStamp(int year, int month, int day, int hour, int minute, int second)
{
    wchar_t stamp[32];
    std::swprintf(stamp, 32, L"%d/%02d/%02d %02d:%02d:%02d", year, month, day, hour, minute, second);
    return stamp;
}

VX_BEGIN_MSGMAP(CMessageNotifier)
    VX_ON_COMMAND(CMessageNotifier::IDC_CLEAR, OnBtnClear)
VX_END_MSGMAP()

CMessageNotifier::CMessageNotifier() = default;

CMessageNotifier::~CMessageNotifier()
{
    m_dialog.Reset();
}

std::shared_ptr<CMessageNotifier> CMessageNotifier::GetInstance()
{
    std::shared_ptr<CMessageNotifier>& instance = Instance();
    if (!instance) {
        instance = std::make_shared<CMessageNotifier>();
        instance->InitDialogSkin();
    }
    return instance;
}

void CMessageNotifier::InitDialogSkin()
{
    m_spSkin = std::make_shared<DialogStyle>();
    SetDialogStyleTexts(*m_spSkin, kWindowSkin);
    m_spSkin->bFlag = 1;
}

void CMessageNotifier::InitListSkin()
{
    if (!m_pList)
        return;
    ListCtrlStyle style;
    style.strImage = L"ListCtrlnew.png";
    for (int k = 0; k < 20; ++k) {
        style.strPartRect[k] = kListParts[k];
        // Parts 1, 5, 8, 13 and 16 stretch; the others tile.
        const bool stretch = k == 0 || k == 4 || k == 7 || k == 12 || k == 15;
        style.strPartMode[k] = stretch ? L"stretch" : L"tile";
    }
    style.strEvenRowColor = L"bebebe";
    style.strOddRowColor = L"d0d0d0";
    style.strReserved[0] = L"727272";
    style.strReserved[1] = L"FAB400";
    style.strReserved[2] = L"FEFEFE";
    style.nReserved1 = 13;
    style.nReserved2 = 13;
    style.nHeaderHeight = 20;
    style.nRowHeight = 24;
    m_pList->SetSkin(&style);
}

void CMessageNotifier::Create()
{
    if (m_dialog)
        return;
    m_dialog.Reset(CreateVXDialog(this, nullptr, kQtDialog));
    CVXDialog* dialog = m_dialog.Get();
    if (!dialog)
        return;
    if (!m_spSkin)
        InitDialogSkin();
    dialog->SetSkin(m_spSkin.get());
    dialog->SetDrawBackGround(1);
    dialog->Create(Translate(L"Notification"), nullptr);
    dialog->ModifyDlgStyleEx(kQtStaysOnTop, kQtTool, 0);
    dialog->CenterWindow(nullptr);
    dialog->ShowWindow(0);
}

void CMessageNotifier::Dlg_OnInit(int /*bCreateControls*/)
{
    void* wnd = GetUIWnd();
    const RECT pinRect{375, 4, 395, 24};

    m_pTop = CreateVXButton(this);
    if (m_pTop) {
        ImageButtonStyle skin = PinSkin(L"btn_settop_normal.png", L"btn_settop_over.png");
        m_pTop->SetSkin(&skin);
        m_pTop->Create(L"", WS_VISIBLE | WS_TABSTOP, pinRect, wnd, IDC_TOP);
        m_pTop->SetToolTipText(Translate(L"Top"));
        m_pTop->ShowWindow(0);
    }
    m_pAutoHide = CreateVXButton(this);
    if (m_pAutoHide) {
        ImageButtonStyle skin = PinSkin(L"btn_setHide_normal.png", L"btn_setHide_down.png");
        m_pAutoHide->SetSkin(&skin);
        m_pAutoHide->Create(L"", WS_VISIBLE | WS_TABSTOP, pinRect, wnd, IDC_AUTOHIDE);
        m_pAutoHide->SetToolTipText(Translate(L"Auto hide"));
    }
    // No sink: its click reaches the notifier through the message map.
    m_pClear = CreateVXButton(nullptr);
    if (m_pClear) {
        ImageButtonStyle skin = PinSkin(L"btn_clear_normal.png", L"btn_clear_over.png");
        m_pClear->SetSkin(&skin);
        m_pClear->Create(L"", WS_VISIBLE | WS_TABSTOP, RECT{400, 4, 420, 24}, wnd, IDC_CLEAR);
        m_pClear->SetToolTipText(Translate(L"Clear"));
    }
    m_pList = CreateVXListCtrl(nullptr);
    if (m_pList) {
        InitListSkin();
        m_pList->Create(kListStyle, RECT{1, 28, 449, 316}, wnd, IDC_LIST, true);
        // The list's Create leaves it hidden; it is part of the window from the start.
        m_pList->ShowWindow(1);
        m_pList->SetColumnTextAlign(0, kColumnAlign);
        m_pList->SetObjectName(L"NotifyDlg");
        m_pList->InsertColumn(0, Translate(L"File Name"), 0, -1, -1);
        m_pList->SetHorizontalHeaderVisible(0);
        m_pList->SetShowGrid(0);
        m_pList->SetColumnWidth(0, 420);
    }
    if (m_dialog)
        m_dialog->MoveWindow(0, 0, 450, 317);
}

CVXButton* CMessageNotifier::GetButton(int nID) const
{
    switch (nID) {
    case IDC_CLEAR:
        return m_pClear;
    case IDC_AUTOHIDE:
        return m_pAutoHide;
    case IDC_TOP:
        return m_pTop;
    default:
        return nullptr;
    }
}

void CMessageNotifier::Notify(const std::wstring& text, int show)
{
    CVXDialog* dialog = m_dialog.Get();
    if (!dialog || !m_pList)
        return;
    CVXLocalTime now;
    now.SetCurrentTime();
    const std::wstring line = NotifierTimeStamp(now.m_nYear, now.m_nMonth, now.m_nDay, now.m_nHour,
                                                now.m_nMinute, now.m_nSecond)
                              + L"  " + text;
    m_pList->InsertItem(m_nLineCount, line.c_str());
    m_pList->SetToolTipText(m_nLineCount, 0, line.c_str());
    ++m_nLineCount;
    m_pList->ScrollToBottom();
    OutputDebugStringA("CMessageNotifier::Notify ---1");
    if (!show)
        return;
    if (!dialog->IsDlgVisible()) {
        OutputDebugStringA("CMessageNotifier::Notify ---2");
        dialog->ShowWindow(1);
    }
    if (!dialog->IsActiveWindow()) {
        OutputDebugStringA("CMessageNotifier::Notify ---3");
        dialog->ActiveWindow();
    }
}

void CMessageNotifier::CloseWindow()
{
    if (m_dialog)
        m_dialog->SendDlgMessage(16, 0, 0);
}

void CMessageNotifier::DestroyWindow()
{
    m_dialog.Reset();
    m_pList = nullptr;
    m_pClear = nullptr;
    m_pAutoHide = nullptr;
    m_pTop = nullptr;
    m_nLineCount = 0;
}

void CMessageNotifier::OnBtnClear()
{
    if (m_pList)
        m_pList->DeleteAllItems();
    m_nLineCount = 0;
}

void CMessageNotifier::BTN_OnClicked(int nID)
{
    CVXDialog* dialog = m_dialog.Get();
    if (!dialog || !m_pAutoHide || !m_pTop)
        return;
    if (nID == IDC_AUTOHIDE) {
        m_pAutoHide->ShowWindow(0);
        m_pTop->ShowWindow(1);
        dialog->ModifyDlgStyleEx(0, kQtStaysOnTop, 0);
        dialog->ActiveWindow();
    } else if (nID == IDC_TOP) {
        m_pAutoHide->ShowWindow(1);
        m_pTop->ShowWindow(0);
        dialog->ModifyDlgStyleEx(kQtStaysOnTop, 0, 0);
        dialog->ActiveWindow();
    }
}

void CMessageNotifier::OnDlgKeyDown(UINT /*nModifier*/, UINT nKey)
{
    if (nKey == kKeyEscape && m_dialog)
        m_dialog->MFCCancel();
}

void CMessageNotifier::OnDlgTimer(UINT nIDEvent)
{
    if (nIDEvent == TIMER_HIDE && m_dialog)
        m_dialog->ShowWindow(0);
}
