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
    // Room the count's text keeps on either side in its label, so it never touches what stands
    // before it (an asterisk) or the caption after it.
    constexpr int kGap = 8;
    RECT count = countRect;
    count.right = count.left + 1;
    pCount->MoveWindow(&count);  // grows to its text
    const RECT text = pCount->GetGeometry();
    const int width = std::max(static_cast<int>(countRect.right - countRect.left),
                               static_cast<int>(text.right - text.left + 1) + 2 * kGap);
    count.right = count.left + width;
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
