// The scroll area interface and its sink.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXScrollAreaEvent {
public:
    void* GetUIWnd() const { return m_pUIWnd; }
    void SetUIWnd(void* pWnd) { m_pUIWnd = pWnd; }

private:
    void* m_pUIWnd = nullptr;
};

class CVXScrollArea {
public:
    explicit CVXScrollArea(IVXScrollAreaEvent* pSink) : m_pSink(pSink) {}
    CVXScrollArea(const CVXScrollArea&) = default;
    CVXScrollArea& operator=(const CVXScrollArea&) = default;

    virtual int Create(ULONG /*dwStyle*/, const RECT& /*rect*/, UINT /*nContentWidth*/, UINT /*nContentHeight*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void SetTooltipEnable(int /*bEnable*/) {}
    virtual void SetToolTipText(const wchar_t* /*pszText*/) {}
    virtual int IsWindowVisible() { return 0; }
    virtual int IsWindow() { return 0; }
    virtual void SetEnabled(int /*bEnable*/) {}
    virtual void* GetUIWnd() { return nullptr; }
    virtual void SetSkin(ScrollAreaStyle* /*pStyle*/) {}
    virtual void SetEnableScrollBar(int /*bOn*/) {}
    virtual void ResizeScrollArea(UINT /*nWidth*/, UINT /*nHeight*/) {}

    IVXScrollAreaEvent* GetSink() const { return m_pSink; }

protected:
    // Not deleted through the interface: it has no virtual destructor.
    ~CVXScrollArea() = default;

    IVXScrollAreaEvent* m_pSink;
};
