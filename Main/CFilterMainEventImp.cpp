#include "Main/CFilterMainEventImp.h"

#include "Main/CSearchDevEventImp.h"
#include "persist/LanguagePack.h"
#include "runtime/MessageBox.h"
#include "ui/VXControls.h"

#include <QString>

VX_BEGIN_MSGMAP(CFilterMainEventImp)
    VX_ON_COMMAND(IDC_FILTER_BTN, OnBtnFilter)
VX_END_MSGMAP()

std::shared_ptr<CFilterMainEventImp> CFilterMainEventImp::CreateInstance(std::weak_ptr<CSearchDevEventImp> searchView)
{
    auto filter = std::make_shared<CFilterMainEventImp>(std::move(searchView));
    filter->Create();
    return filter;
}

CFilterMainEventImp::CFilterMainEventImp(std::weak_ptr<CSearchDevEventImp> searchView)
    : m_wpSearchView(std::move(searchView))
{
}

void CFilterMainEventImp::Create()
{
    auto view = m_wpSearchView.lock();
    void* parent = view ? view->GetUIWnd() : nullptr;
    if (!parent)
        return;
    m_pView = CreateVXView(this);
    if (!m_pView)
        return;
    m_pView->SetBGClr(0xF5EEED);
    m_pView->SetFrameClr(0xF5EEED, 1);
    m_pView->Create(nullptr, L"Filter", WS_CHILD | WS_VISIBLE, RECT{68, 0, 1000, 76}, parent, IDC_VIEW);
}

int CFilterMainEventImp::OnCreate()
{
    void* parent = GetUIWnd();
    m_pSeparator = CreateVXPictureCtrl(nullptr);
    if (m_pSeparator) {
        m_pSeparator->Create(L"", WS_CHILD | WS_VISIBLE, RECT{550, 18, 551, 60}, parent, static_cast<UINT>(-1));
        m_pSeparator->SetImage(L"filterSeperater.png");
    }
    m_pIpTypeCombo = CreateVXComboBox(this);
    if (m_pIpTypeCombo) {
        ImageComboBoxStyle skin;
        skin.strImage = L"ComboBox_small.png";
        skin.strRect[0] = L"0,0,88,21";
        skin.strRect[1] = L"0,0,88,21";
        skin.strRect[2] = L"0,66,88,22";
        skin.strRect[3] = L"0,44,88,22";
        skin.strRect[4] = L"0,22,88,22";
        m_pIpTypeCombo->SetSkin(&skin);
        m_pIpTypeCombo->Create(0x50010000, RECT{571, 28, 659, 50}, parent, IDC_IP_TYPE);
        m_pIpTypeCombo->AddString(Translate(L"IPV4"));
        m_pIpTypeCombo->AddString(Translate(L"IPV6"));
        m_pIpTypeCombo->SetCurSel(0);
    }
    m_pFilterEdit = CreateVXEditCtrl(this);
    if (m_pFilterEdit) {
        m_pFilterEdit->SetSkin(L"bg_edit.png");
        m_pFilterEdit->Create(WS_VISIBLE | WS_BORDER | WS_TABSTOP, RECT{679, 27, 829, 51}, parent, IDC_FILTER_TEXT, false);
        m_pFilterEdit->SetWindowTextW(L"");
    }
    m_pFilterBtn = CreateVXButton(nullptr);
    if (m_pFilterBtn) {
        ImageButtonStyle skin;
        skin.strNormal = skin.strPressed = skin.strDisabled = L"btn_filter_nor.png";
        skin.strHover = L"btn_filter_over.png";
        m_pFilterBtn->SetSkin(&skin);
        m_pFilterBtn->Create(L"", WS_VISIBLE | WS_TABSTOP, RECT{839, 27, 863, 51}, parent, IDC_FILTER_BTN);
    }
    return 1;
}

int CFilterMainEventImp::GetIpTypeFilter() const
{
    switch (m_pIpTypeCombo ? m_pIpTypeCombo->GetCurSel() : 0) {
    case 0:
        return 4;
    case 1:
        return 6;
    default:
        return 10;
    }
}

std::string CFilterMainEventImp::GetFilterText() const
{
    if (!m_pFilterEdit)
        return std::string();
    wchar_t text[63] = {};
    m_pFilterEdit->GetWindowTextW(text, 63);
    text[62] = 0;
    return QString::fromWCharArray(text).toUtf8().toStdString();
}

void CFilterMainEventImp::ClearFilterText()
{
    if (m_pFilterEdit)
        m_pFilterEdit->SetWindowTextW(L"");
}

void CFilterMainEventImp::ApplyFilter()
{
    if (auto view = m_wpSearchView.lock())
        view->ReloadDeviceList();
}

void CFilterMainEventImp::OnBtnFilter()
{
    auto view = m_wpSearchView.lock();
    if (view && !view->ReloadDeviceList())
        ClearFilterText();
}

void CFilterMainEventImp::EDIT_OnEnterPressed(UINT nID, wchar_t* /*pszText*/)
{
    if (nID == IDC_FILTER_TEXT)
        OnBtnFilter();
}

void CFilterMainEventImp::SelectChanged(int /*nID*/, int /*nIndex*/)
{
    auto view = m_wpSearchView.lock();
    if (!view)
        return;
    if (!view->ReloadDeviceList()) {
        if (m_pIpTypeCombo)
            m_pIpTypeCombo->SetCurSel(m_nLastSel);
        const std::wstring text = Translate(L"Searching,please wait...");
        const std::wstring title = Translate(L"Attention");
        ShowMessageBox(text.c_str(), title.c_str(), GetUIWnd(), 0, nullptr);
        return;
    }
    m_nLastSel = m_pIpTypeCombo ? m_pIpTypeCombo->GetCurSel() : 0;
    view->EnableButtons(m_nLastSel == 0);
}
