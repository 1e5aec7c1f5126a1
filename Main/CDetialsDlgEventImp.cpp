#include "Main/CDetialsDlgEventImp.h"

#include "Main/CMainFrameChildren.h"
#include "Main/DetailsTexts.h"
#include "persist/LanguagePack.h"
#include "runtime/CVXStreamConvert.h"
#include "ui/FillMsgDlgStyle.h"
#include "ui/VXEditCtrl.h"
#include "ui/VXFactory.h"
#include "ui/VXStatic.h"
#include "runtime/DeviceType.h"
#include "runtime/TextHelpers.h"
#include "variant/FamilyRecord.h"

#include <cstdio>
#include <cstring>
#include <string>

using VX_SOFT_BASE::CVXStreamConvert;

namespace {

constexpr int kWidth = 600;
// Left and vertically centred, so a label sits on the line of its value.
constexpr UINT kLabelAlign = 0x24;

// Row labels; the model field carries the id 22, the others 0.
const wchar_t* const kLabels[CDetialsDlgEventImp::ROW_COUNT] = {
    L"Type", L"Model", L"Port", L"MAC", L"Subnet", L"Gateway", L"Serial No.", L"Version", L"Build Date",
};

template <size_t N>
std::string Field(const char (&field)[N])
{
    return FixedFieldText(field, N);
}

void SetUtf8(CVXEditCtrl* edit, const std::string& text)
{
    if (!edit)
        return;
    CVXStreamConvert convert(text.c_str(), CP_UTF8);
    const wchar_t* wide = convert.GetWideChar();
    edit->SetWindowTextW(wide ? wide : L"");
}

} // namespace

int CDetialsDlgEventImp::Create()
{
    BuildWindow(OwnerWindow(), {L"Details", L"Details", kWidth, 450, MSGDLG_TITLE_30});
    return 0;
}

void CDetialsDlgEventImp::Dlg_OnInit(int bCreateControls)
{
    if (!bCreateControls)
        return;
    void* wnd = GetUIWnd();
    for (int k = 0; k < ROW_COUNT; ++k) {
        const int top = 80 + 40 * k;
        m_pLabel[k] = CreateVXStatic(nullptr);
        if (m_pLabel[k]) {
            m_pLabel[k]->Create(Translate(kLabels[k]), WS_VISIBLE | WS_TABSTOP, RECT{100, top, 200, top + 20}, wnd, 0);
            m_pLabel[k]->SetTextAlignFlag(kLabelAlign);
        }
        m_pValue[k] = CreateVXEditCtrl(nullptr);
        if (m_pValue[k]) {
            m_pValue[k]->Create(WS_VISIBLE | WS_TABSTOP, RECT{250, top, 550, top + 20}, wnd, k == ROW_MODEL ? 22 : 0, false);
            m_pValue[k]->SetReadOnly(1);
            m_pValue[k]->SetObjectName(L"Detail");
        }
    }
    m_pClose = CreateDialogCloseButton(nullptr, wnd, kWidth, IDC_CLOSE);
}

void CDetialsDlgEventImp::SetDetails(DEVICE_NET_INFO_EX record, uint32_t buildDate)
{
    const std::string model = Field(record.szDetailType);
    char port[16];
    std::snprintf(port, sizeof port, "%d", static_cast<int>(record.nPort));
    const std::string values[ROW_COUNT] = {
        GetDisplayDeviceType(Field(record.szDeviceType), model),
        model,
        port,
        Field(record.szMac),
        Field(record.szSubmask),
        Field(record.szGateway),
        Field(record.szSerialNo),
        DetailsVersionText(Field(record.szSoftwareVersion), Family().details.bVersionKeepsLeadingV),
        DetailsBuildDateText(buildDate),
    };
    for (int k = 0; k < ROW_COUNT; ++k)
        SetUtf8(m_pValue[k], ShownDeviceText(values[k]));
}

void CDetialsDlgEventImp::OnDlgKeyDown(UINT /*nModifier*/, UINT nKey)
{
    CancelOnKey(nKey);
}
