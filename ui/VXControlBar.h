// The control bar and window tab bar interfaces and their sinks. Neither has an
// implementation or a factory: they keep these bodies.
#pragma once

#include "platform/WinTypes.h"

class IVXControlBarEvent {
public:
    // Never called by the framework.
    virtual void Bar_OnReserved() = 0;

    void* GetUIWnd() const { return m_pUIWnd; }
    void SetUIWnd(void* pWnd) { m_pUIWnd = pWnd; }

private:
    void* m_pUIWnd = nullptr;
};

class CVXControlBar {
public:
    explicit CVXControlBar(IVXControlBarEvent* pSink) : m_pSink(pSink) {}
    CVXControlBar(const CVXControlBar&) = default;
    CVXControlBar& operator=(const CVXControlBar&) = default;
    virtual ~CVXControlBar() = default;

    virtual int Create(void* /*pParent*/, UINT /*nID*/, ULONG /*dwStyle*/, const wchar_t* /*pszTitle*/) { return 0; }

    void* GetUIWnd() const { return m_pSink ? m_pSink->GetUIWnd() : nullptr; }

protected:
    IVXControlBarEvent* m_pSink;
};

class IVXWndTabBarEvent {
public:
    void* GetUIWnd() const { return m_pUIWnd; }
    void SetUIWnd(void* pWnd) { m_pUIWnd = pWnd; }

private:
    void* m_pUIWnd = nullptr;
};

class CVXWndTabBar {
public:
    explicit CVXWndTabBar(IVXWndTabBarEvent* pSink) : m_pSink(pSink) {}
    CVXWndTabBar(const CVXWndTabBar&) = default;
    CVXWndTabBar& operator=(const CVXWndTabBar&) = default;
    virtual ~CVXWndTabBar() = default;

    virtual int Create(void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void Add(void* /*pWnd*/) {}
    virtual void Remove(void* /*pWnd*/) {}

    void* GetUIWnd() const { return m_pSink ? m_pSink->GetUIWnd() : nullptr; }

protected:
    IVXWndTabBarEvent* m_pSink;
};
