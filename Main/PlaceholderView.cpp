#include "Main/PlaceholderView.h"

#include "Main/CMainFrameEventImp.h"
#include "ui/VXControls.h"

CPlaceholderView::~CPlaceholderView()
{
    DestroyVXNoOp2(m_pView);
}

int CPlaceholderView::CreateView(const std::shared_ptr<CMainFrameEventImp>& mainFrame, const wchar_t* name,
                                 bool bVisible)
{
    if (!mainFrame || !mainFrame->GetMainWindow())
        return 0;
    m_pView = CreateVXView(this);
    if (!m_pView)
        return 0;
    m_pView->SetBGClr(0xFFFFFF);
    const RECT rect = {69, 82, 998, 698};
    return m_pView->Create(name, L"", bVisible ? 0x50000000 : 0x40000000, rect,
                           mainFrame->GetMainWindow()->GetUIWnd(), 0);
}
