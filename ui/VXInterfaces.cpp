// Bodies of the interfaces that do more than nothing; includes every interface
// header so that each is compiled on its own terms.
#include "ui/VXControls.h"

#include <algorithm>
#include <cstring>
#include <string>

CVXDialog::CVXDialog(IVXDialogEvent* pSink) : m_pSink(pSink)
{
    if (m_pSink)
        m_pSink->ResetThisMessageIDs();
}

int* CVXDialog::GetThisMessageIDs()
{
    return m_pSink ? m_pSink->GetThisMessageIDs() : nullptr;
}

CVXView::CVXView(IVXViewEvent* pSink) : m_pSink(pSink)
{
    if (m_pSink)
        m_pSink->ResetThisMessageIDs();
}

void SetListItemText(CVXListCtrl* pList, int nRow, int nCol, const wchar_t* pszText)
{
    if (pList)
        pList->SetItemText(nRow, nCol, pszText);
}

void SetListItemTextUtf8(CVXListCtrl* pList, int nRow, int nCol, const char* pszUtf8)
{
    if (!pList)
        return;
    const std::wstring wide = QStringFromUtf8(pszUtf8).toStdWString();
    pList->SetItemText(nRow, nCol, wide.c_str());
}

void SetStaticTextUtf8(CVXStatic* pStatic, const char* pszUtf8)
{
    if (!pStatic || !pszUtf8 || std::strlen(pszUtf8) > 64)
        return;
    const std::wstring wide = QStringFromUtf8(pszUtf8).toStdWString();
    pStatic->SetStaticText(wide.c_str());
}

void SetStaticInt(CVXStatic* pStatic, int nValue)
{
    if (!pStatic)
        return;
    const std::wstring text = std::to_wstring(nValue);
    pStatic->SetStaticText(text.c_str());
}

int PlaceCountAndCaption(CVXStatic* pCount, const RECT& countRect, CVXStatic* pCaption, const RECT& captionRect)
{
    if (!pCount || !pCaption)
        return 0;
    // The count's text keeps this much room in its label, so it never touches the caption.
    constexpr int kGap = 10;
    RECT count = countRect;
    if (count.right - count.left > kGap)
        count.right -= kGap;
    pCount->MoveWindow(&count);  // grows to its text
    const int needed = static_cast<int>(pCount->GetGeometry().right) + 1 + (countRect.right - count.right);
    count.right = std::max(static_cast<int>(countRect.right), needed);
    pCount->MoveWindow(&count);
    const int growth = count.right - countRect.right;
    RECT caption = {captionRect.left + growth, captionRect.top, captionRect.right + growth, captionRect.bottom};
    pCaption->MoveWindow(&caption);
    return growth;
}

void SetListItemInt(CVXListCtrl* pList, int nRow, int nCol, int nValue)
{
    if (!pList)
        return;
    const std::wstring text = std::to_wstring(nValue);
    pList->SetItemText(nRow, nCol, text.c_str());
}
