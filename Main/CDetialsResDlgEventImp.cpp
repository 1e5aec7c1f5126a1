#include "Main/CDetialsResDlgEventImp.h"

#include "Main/CMainFrameEventImp.h"
#include "Main/ConfigResultTexts.h"
#include "persist/LanguagePack.h"
#include "runtime/CVXStreamConvert.h"
#include "ui/FillMsgDlgStyle.h"
#include "ui/VXButton.h"
#include "ui/VXFactory.h"
#include "ui/VXStatic.h"

#include <algorithm>

using VX_SOFT_BASE::CVXStreamConvert;

namespace {

// Left and vertically centred, so a label sits on the line of its value.
constexpr UINT kLabelAlign = 0x24;
// The same, wrapped at word breaks: a value takes as many lines as its text needs.
constexpr UINT kValueAlign = 0x14;

constexpr int kWidth = 550;
constexpr int kHeight = 250;
constexpr int kFirstTop = 80;
constexpr int kRowHeight = 20;
constexpr int kRowGap = 20;
constexpr int kLabelLeft = 100;
constexpr int kLabelWidth = 150;
constexpr int kValueLeft = 300;
constexpr int kValueWidth = 200;
// Room kept right of the widest value and below the last row.
constexpr int kRightMargin = 50;
constexpr int kBottomMargin = 50;
constexpr int kCloseSize = 24;

const wchar_t* const kLabels[CDetialsResDlgEventImp::ROW_COUNT] = {L"IP", L"Config Type", L"Config Result"};

} // namespace

int CDetialsResDlgEventImp::Create()
{
    BuildWindow(OwnerWindow(), {L"Details", L"Details", kWidth, kHeight, MSGDLG_TITLE_30});
    return 0;
}

void CDetialsResDlgEventImp::Dlg_OnInit(int bCreateControls)
{
    if (!bCreateControls)
        return;
    void* wnd = GetUIWnd();
    for (int k = 0; k < ROW_COUNT; ++k) {
        const int top = kFirstTop + (kRowHeight + kRowGap) * k;
        m_pLabel[k] = CreateVXStatic(nullptr);
        if (m_pLabel[k]) {
            m_pLabel[k]->Create(Translate(kLabels[k]), WS_VISIBLE | WS_TABSTOP,
                                RECT{kLabelLeft, top, kLabelLeft + kLabelWidth, top + kRowHeight}, wnd, 0);
            m_pLabel[k]->SetTextAlignFlag(kLabelAlign);
        }
        m_pValue[k] = CreateVXStatic(nullptr);
        if (m_pValue[k]) {
            m_pValue[k]->Create(L"", WS_VISIBLE | WS_TABSTOP,
                                RECT{kValueLeft, top, kValueLeft + kValueWidth, top + kRowHeight}, wnd, 0);
            m_pValue[k]->SetTextAlignFlag(kValueAlign);
        }
    }
    m_pClose = CreateDialogCloseButton(nullptr, wnd, kWidth, IDC_CLOSE);
}

void CDetialsResDlgEventImp::SetValues(const std::wstring& address, const std::wstring& type,
                                       const std::wstring& result)
{
    const std::wstring* texts[ROW_COUNT] = {&address, &type, &result};
    for (int k = 0; k < ROW_COUNT; ++k)
        if (m_pValue[k])
            m_pValue[k]->SetStaticText(texts[k]->c_str());
    LayOutRows();
}

// Each value wraps in its column; a row that needs more lines pushes the rows below it
// down, and the dialog grows to hold them (and any word wider than the column).
void CDetialsResDlgEventImp::LayOutRows()
{
    int top = kFirstTop;
    int right = kWidth - kRightMargin;
    int bottom = top;
    for (int k = 0; k < ROW_COUNT; ++k) {
        if (m_pLabel[k])
            m_pLabel[k]->MoveWindow(kLabelLeft, top, kLabelWidth, kRowHeight);
        int rowBottom = top + kRowHeight;
        if (m_pValue[k]) {
            m_pValue[k]->MoveWindow(kValueLeft, top, kValueWidth, kRowHeight);
            const RECT r = m_pValue[k]->GetGeometry();
            rowBottom = std::max(rowBottom, static_cast<int>(r.bottom) + 1);
            right = std::max(right, static_cast<int>(r.right) + 1);
        }
        bottom = rowBottom;
        top = rowBottom + kRowGap;
    }
    const int width = right + kRightMargin;
    const int height = std::max(kHeight, bottom + kBottomMargin);
    if (m_dialog) {
        RECT now{};
        m_dialog->GetDlgWindowRect(&now);
        m_dialog->MoveWindow(now.left, now.top, width, height);
    }
    if (m_pClose)
        m_pClose->MoveWindow(width - 1 - kCloseSize, 2, kCloseSize, kCloseSize);
}

void CDetialsResDlgEventImp::SetResultText(const char* address, std::wstring typeText, std::wstring resultText)
{
    CVXStreamConvert convert(address ? address : "", CP_UTF8);
    const wchar_t* wide = convert.GetWideChar();
    SetValues(wide ? wide : L"", typeText, resultText);
}

void CDetialsResDlgEventImp::SetConfigResult(const wchar_t* address, int type, int result)
{
    // Each text is copied before the next Translate.
    const PackLookup lookup = [](const wchar_t* key) { return std::wstring(Translate(key)); };
    const std::wstring typeText = ConfigTypeText(type, lookup);
    const std::wstring resultText = ConfigResultText(result, lookup);
    SetValues(address ? address : L"", typeText, resultText);
}

void CDetialsResDlgEventImp::OnDlgKeyDown(UINT /*nModifier*/, UINT nKey)
{
    CancelOnKey(nKey);
}
