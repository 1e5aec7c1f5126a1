// The frame window interface and its sink. GUI thread only; nothing in the
// programs creates a frame.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXSkinStyles.h"

class CVXChildWnd;

class IVXFrameEvent {
public:
    // Never called by the framework.
    virtual void Frame_OnReserved() = 0;
    virtual void OnDistroy() {}

    void* GetUIWnd() const { return m_pUIWnd; }
    void SetUIWnd(void* pWnd) { m_pUIWnd = pWnd; }

private:
    void* m_pUIWnd = nullptr;
};

class CVXFrameWnd {
public:
    explicit CVXFrameWnd(IVXFrameEvent* pSink) : m_pSink(pSink) {}
    CVXFrameWnd(const CVXFrameWnd&) = default;
    CVXFrameWnd& operator=(const CVXFrameWnd&) = default;
    virtual ~CVXFrameWnd() = default;

    virtual int Create(const wchar_t* /*pszClassName*/, const wchar_t* /*pszTitle*/, ULONG /*dwStyle*/,
                       const RECT& /*rect*/, void* /*pParent*/, const wchar_t* /*pszMenuName*/, ULONG /*dwExStyle*/,
                       void* /*pContext*/)
    {
        return 0;
    }
    virtual CVXChildWnd* CreateChildWnd() { return nullptr; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void DockControlBar(void* /*pBar*/, UINT /*nDockBarID*/, const RECT* /*lpRect*/) {}
    virtual void UIEnableDocking(ULONG /*dwDockStyle*/) {}
    virtual void SetSkin(DialogStyle* /*pStyle*/) {}

    void* GetUIWnd() const { return m_pSink ? m_pSink->GetUIWnd() : nullptr; }
    IVXFrameEvent* GetSink() const { return m_pSink; }

protected:
    IVXFrameEvent* m_pSink;
};
