// The static text interface and its sink.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXStaticEvent {
public:
    virtual void STATIC_OnLButtonDown(UINT /*nID*/, UINT /*nFlags*/, POINT /*point*/) {}
    virtual void STATIC_OnLButtonUp(UINT /*nID*/, UINT /*nFlags*/, POINT /*point*/) {}
    virtual void STATIC_OnMouseMove(UINT /*nID*/, UINT /*nFlags*/, POINT /*point*/) {}
};

class CVXStatic {
public:
    CVXStatic(IVXStaticEvent* pSink = nullptr) : m_pSink(pSink) {}
    CVXStatic(const CVXStatic&) = default;
    CVXStatic& operator=(const CVXStatic&) = default;
    virtual ~CVXStatic() = default;

    virtual int Create(const wchar_t* /*pszText*/, ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin() { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual int GetStaticText(wchar_t* /*pszBuffer*/, int /*nSize*/) const { return 0; }
    virtual void SetStaticText(const wchar_t* /*pszText*/) {}
    virtual void SetTextAlignFlag(UINT /*nFlag*/) {}
    virtual UINT GetTextAlignFlag() { return 0; }
    virtual void SetTextColor(UINT /*clr*/) {}
    virtual void SetTextBold(int /*bBold*/) {}
    virtual void GetTextSize(int& /*cx*/, int& /*cy*/) {}
    virtual void SetBgColor(UINT /*clr*/, int /*bShow*/) {}
    virtual void SetTextSize(int /*nSize*/) {}
    virtual void GetStaticCtrolPos(RECT& /*rect*/) {}
    virtual void SetTextOffset(int /*nOffset*/) {}
    virtual void SetWordWrap(int /*bWrap*/) {}
    virtual int GetWordWrap() { return 0; }
    virtual void SetWrapAnywhere(int /*bWrap*/) {}
    virtual int GetWrapAnywher() { return 0; }
    virtual void SetToolTipText(const wchar_t* /*pszText*/) {}
    virtual void SetTooltipEnable(int /*bEnable*/) {}
    virtual RECT GetGeometry() { return RECT{0, 0, 0, 0}; }
    virtual void EnableWindow(int /*bEnable*/) {}

    IVXStaticEvent* GetSink() const { return m_pSink; }

protected:
    IVXStaticEvent* m_pSink;
};

// The UTF-8 text, when it is at most 64 bytes (longer texts are ignored), as the static's text.
void SetStaticTextUtf8(CVXStatic* pStatic, const char* pszUtf8);
// The value as "%d" as the static's text.
void SetStaticInt(CVXStatic* pStatic, int nValue);

// A count and the caption after it: the count in countRect, grown where its text with a small
// gap on either side does not fit, and the caption in captionRect moved right by as much as the
// count grew. Returns that growth (0 when either is null).
int PlaceCountAndCaption(CVXStatic* pCount, const RECT& countRect, CVXStatic* pCaption, const RECT& captionRect);
