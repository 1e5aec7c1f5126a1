#include "Upgrade/CUpgradeFilterEventImp.h"

#include "Upgrade/CUpgradeEventImp.h"
#include "persist/LanguagePack.h"
#include "platform/TextConversion.h"
#include "runtime/MessageBox.h"
#include "ui/VXFactory.h"

#include <cwchar>

namespace {
constexpr ULONG kStyleEdit = WS_VISIBLE | WS_BORDER | WS_TABSTOP;
} // namespace

VX_BEGIN_MSGMAP(CUpgradeFilterEventImp)
    VX_ON_COMMAND(ID_BTN_FILTER, OnFilter)
VX_END_MSGMAP()

std::shared_ptr<CUpgradeFilterEventImp> CUpgradeFilterEventImp::CreateInstance(std::weak_ptr<CUpgradeEventImp> page)
{
    auto bar = std::make_shared<CUpgradeFilterEventImp>(std::move(page));
    bar->Create();
    return bar;
}

CUpgradeFilterEventImp::~CUpgradeFilterEventImp()
{
    DestroyVXNoOp2(m_pView);
}

int CUpgradeFilterEventImp::Create()
{
    auto page = m_wpPage.lock();
    if (!page || !page->GetView())
        return 0;
    m_pView = CreateVXView(this);
    if (!m_pView)
        return 0;
    m_pView->SetBGClr(0xF5EFED);
    m_pView->SetFrameClr(0xF5EFED, 1);
    return m_pView->Create(L"UpgradeFilter", L"", WS_CHILD | WS_VISIBLE, RECT{68, 0, 1000, 76}, page->GetUIWnd(),
                           CUpgradeEventImp::ID_FILTER_BAR);
}

int CUpgradeFilterEventImp::OnCreate()
{
    void* parent = GetUIWnd();
    m_pSeparator = CreateVXPictureCtrl(nullptr);
    if (m_pSeparator) {
        m_pSeparator->SetImage(L"filterSeperater.png");
        m_pSeparator->Create(L"", WS_CHILD | WS_VISIBLE, RECT{550, 18, 551, 60}, parent, static_cast<UINT>(-1));
    }
    m_pEdit = CreateVXEditCtrl(this);
    if (m_pEdit) {
        m_pEdit->SetSkin(L"bg_edit.png");
        m_pEdit->Create(kStyleEdit, RECT{571, 28, 721, 52}, parent, ID_EDIT_FILTER, false);
        m_pEdit->SetWindowTextW(L"");
    }
    m_pBtnFilter = CreateVXButton(nullptr);
    if (m_pBtnFilter) {
        ImageButtonStyle skin;
        skin.strNormal = L"btn_filter_nor.png";
        skin.strHover = L"btn_filter_over.png";
        skin.strPressed = L"btn_filter_nor.png";
        skin.strDisabled = L"btn_filter_nor.png";
        m_pBtnFilter->SetSkin(&skin);
        m_pBtnFilter->Create(L"", WS_VISIBLE | WS_TABSTOP, RECT{731, 28, 755, 52}, parent, ID_BTN_FILTER);
    }
    return 1;
}

std::string CUpgradeFilterEventImp::GetFilterText() const
{
    if (!m_pEdit)
        return std::string();
    wchar_t text[64] = {};
    m_pEdit->GetWindowTextW(text, 64);
    text[63] = L'\0';
    return WideToMultiByteText(text, std::wcslen(text), CP_UTF8);
}

void CUpgradeFilterEventImp::ClearFilterText()
{
    if (m_pEdit)
        m_pEdit->SetWindowTextW(L"");
}

void CUpgradeFilterEventImp::Refresh()
{
    if (auto page = m_wpPage.lock())
        page->ApplyFilter();
}

void CUpgradeFilterEventImp::EDIT_OnEnterPressed(UINT /*nID*/, wchar_t* /*pszText*/)
{
    OnFilter();
}

void CUpgradeFilterEventImp::OnFilter()
{
    auto page = m_wpPage.lock();
    if (!page)
        return;
    if (page->IsUpgrading()) {
        ClearFilterText();
        ShowMessageBox(Translate(L"Now upgrading,please wait..."), Translate(L"Attention"), GetUIWnd(), 0, nullptr);
        return;
    }
    if (!page->ApplyFilter())
        ClearFilterText();
}
