#include "ui/VXQTWindows.h"

#include "ui/VXFramework.h"

#include <QPalette>
#include <QPixmap>

namespace {

// A RECT whose right and bottom are exclusive as a QRect.
QRect ExclusiveRect(const RECT& rect)
{
    return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1));
}

}  // namespace

CVXQTScrollArea::CVXQTScrollArea(IVXScrollAreaEvent* pSink)
    : QScrollArea(nullptr), CVXScrollArea(pSink), m_pContent(new QWidget(nullptr))
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
}

CVXQTScrollArea::~CVXQTScrollArea()
{
    // The content widget belongs to the scroll area once set; before that, to us.
    if (widget() != m_pContent)
        delete m_pContent;
}

int CVXQTScrollArea::Create(ULONG dwStyle, const RECT& rect, UINT nContentWidth, UINT nContentHeight, void* pParent,
                            UINT nID)
{
    setGeometry(ExclusiveRect(rect));
    ResizeScrollArea(nContentWidth, nContentHeight);
    setWidget(m_pContent);
    m_nID = static_cast<int>(nID);
    setParent(static_cast<QWidget*>(pParent));
    if (dwStyle & WS_VISIBLE)
        show();
    else
        hide();
    return 1;
}

void CVXQTScrollArea::ShowWindow(int bShow)
{
    if (bShow)
        show();
    else
        hide();
}

void CVXQTScrollArea::MoveWindow(RECT* lpRect)
{
    if (lpRect)
        MoveWindow(lpRect->left, lpRect->top, lpRect->right - lpRect->left + 1, lpRect->bottom - lpRect->top + 1);
}

void CVXQTScrollArea::MoveWindow(int x, int y, int nWidth, int nHeight)
{
    setGeometry(x, y, nWidth, nHeight);
}

void CVXQTScrollArea::SetTooltipEnable(int) {}

void CVXQTScrollArea::SetToolTipText(const wchar_t* pszText)
{
    setToolTip(QStringFromWide(pszText));
}

int CVXQTScrollArea::IsWindowVisible()
{
    return isVisible() ? 1 : 0;
}

int CVXQTScrollArea::IsWindow()
{
    return 1;
}

void CVXQTScrollArea::SetEnabled(int bEnable)
{
    setEnabled(bEnable != 0);
}

void* CVXQTScrollArea::GetUIWnd()
{
    return m_pContent;
}

void CVXQTScrollArea::SetSkin(ScrollAreaStyle* pStyle)
{
    if (!pStyle)
        return;
    m_strSkinPath = VXSkinFile(pStyle->strBgImage);
    if (pStyle->strBgImage.empty())
        return;
    QPalette palette = this->palette();
    palette.setBrush(QPalette::All, backgroundRole(), QBrush(QPixmap(m_strSkinPath)));
    m_pContent->setPalette(palette);
}

void CVXQTScrollArea::SetEnableScrollBar(int bOn)
{
    setVerticalScrollBarPolicy(bOn ? Qt::ScrollBarAlwaysOn : Qt::ScrollBarAlwaysOff);
}

void CVXQTScrollArea::ResizeScrollArea(UINT nWidth, UINT nHeight)
{
    m_pContent->setGeometry(0, 0, static_cast<int>(nWidth), static_cast<int>(nHeight));
    m_pContent->setMinimumSize(static_cast<int>(nWidth), static_cast<int>(nHeight));
}

CVXQTFrame::CVXQTFrame() : QFrame(nullptr), CVXFrameWnd(nullptr) {}

CVXQTFrame::CVXQTFrame(IVXFrameEvent* pSink) : QFrame(nullptr), CVXFrameWnd(pSink)
{
    if (m_pSink)
        m_pSink->SetUIWnd(static_cast<CVXFrameWnd*>(this));
}

int CVXQTFrame::Create(const wchar_t*, const wchar_t* pszTitle, ULONG, const RECT& rect, void* pParent,
                       const wchar_t*, ULONG, void*)
{
    setWindowTitle(QStringFromWide(pszTitle));
    setGeometry(ExclusiveRect(rect));
    setParent(static_cast<QWidget*>(pParent));
    return 1;
}

CVXChildWnd* CVXQTFrame::CreateChildWnd()
{
    return nullptr;
}

void CVXQTFrame::ShowWindow(int bShow)
{
    if (bShow)
        show();
    else
        hide();
}

void CVXQTFrame::DockControlBar(void*, UINT, const RECT*) {}

void CVXQTFrame::UIEnableDocking(ULONG) {}

void CVXQTFrame::SetSkin(DialogStyle*) {}

CVXQTChildWnd::CVXQTChildWnd() : QWidget(nullptr), CVXChildWnd(nullptr) {}

CVXQTChildWnd::CVXQTChildWnd(IVXChildWndEvent* pSink) : QWidget(nullptr), CVXChildWnd(pSink)
{
    if (m_pSink)
        m_pSink->SetUIWnd(static_cast<CVXChildWnd*>(this));
}

int CVXQTChildWnd::Create(UINT, const char* pszTitle, int bShow)
{
    setWindowTitle(QStringFromUtf8(pszTitle));
    setVisible(bShow != 0);
    return 1;
}

void CVXQTChildWnd::ShowWindow(int bShow)
{
    if (bShow)
        show();
    else
        hide();
}
