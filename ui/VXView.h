// The view interface (child panel with its own sink and message map).
// GUI thread only; the view stores the sink, never owns it.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXEventBase.h"
#include "ui/VXTypes.h"

class IVXViewEvent : public CVXEventBase {
public:
    IVXViewEvent() = default;
    IVXViewEvent(const IVXViewEvent&) = default;
    IVXViewEvent& operator=(const IVXViewEvent&) = default;
    ~IVXViewEvent() override = default;

    const VX_MSGMAP* GetVXMessageMap() const override { return nullptr; }
    int* GetThisMessageIDs() override { return nullptr; }
    virtual int OnCreate() { return 0; }
    virtual void OnDestroy() {}
    virtual void OnSize(UINT /*nType*/, int /*cx*/, int /*cy*/) {}
    virtual void OnLButtonDown(UINT /*nFlags*/, POINT /*point*/) {}
    virtual void OnLButtonDblClk(UINT /*nFlags*/, POINT /*point*/) {}

    void* GetUIWnd() const { return m_pUIWnd; }
    void SetUIWnd(void* pWnd) { m_pUIWnd = pWnd; }

private:
    void* m_pUIWnd = nullptr;
};

class CVXView {
public:
    explicit CVXView(IVXViewEvent* pSink);
    CVXView(const CVXView&) = default;
    CVXView& operator=(const CVXView&) = default;
    virtual ~CVXView() = default;

    // Right and bottom of rect inclusive; the style bit WS_VISIBLE shows the view.
    virtual int Create(const wchar_t* /*pszClassName*/, const wchar_t* /*pszTitle*/, ULONG /*dwStyle*/,
                       const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/)
    {
        return 0;
    }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void SetBackground(const wchar_t* /*pszImage*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void GetViewClientRect(RECT* /*lpRect*/) {}
    virtual void GetViewWindowRect(RECT* /*lpRect*/) {}
    virtual void Screen2Client(POINT* /*lpPoint*/) {}
    virtual void Screen2Client(RECT* /*lpRect*/) {}
    virtual int isShow() { return 0; }
    virtual int isWindow() { return 0; }
    virtual int SubclassWindow() { return 0; }
    virtual void* UnsubclassWindow() { return nullptr; }
    virtual void SetRoundCornerRadius(UINT /*nRadius*/) {}
    // 0xTTBBGGRR: bits 24-31 hold 255 minus the alpha.
    virtual void SetBGClr(UINT /*clr*/) {}
    virtual void SetParentWindow(void* /*pParent*/, WINDOW_TYPE /*type*/) {}
    virtual void SetFrameClr(UINT /*clr*/, int /*bShow*/) {}

    void* GetUIWnd() const { return m_pSink ? m_pSink->GetUIWnd() : nullptr; }
    IVXViewEvent* GetSink() const { return m_pSink; }

protected:
    IVXViewEvent* m_pSink;
};
