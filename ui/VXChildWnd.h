// The child window interface and its sink. GUI thread only; nothing in the
// programs creates a child window.
#pragma once

#include "platform/WinTypes.h"

class IVXChildWndEvent {
public:
    virtual void Dlg_OnCommand(UINT /*nID*/) {}
    virtual int OnCreate() { return 0; }
    virtual void OnDestroy() {}

    void* GetUIWnd() const { return m_pUIWnd; }
    void SetUIWnd(void* pWnd) { m_pUIWnd = pWnd; }

private:
    void* m_pUIWnd = nullptr;
};

class CVXChildWnd {
public:
    explicit CVXChildWnd(IVXChildWndEvent* pSink) : m_pSink(pSink) {}
    CVXChildWnd(const CVXChildWnd&) = default;
    CVXChildWnd& operator=(const CVXChildWnd&) = default;
    virtual ~CVXChildWnd() = default;

    // pszTitle is UTF-8.
    virtual int Create(UINT /*nID*/, const char* /*pszTitle*/, int /*bShow*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}

    void* GetUIWnd() const { return m_pSink ? m_pSink->GetUIWnd() : nullptr; }
    IVXChildWndEvent* GetSink() const { return m_pSink; }

protected:
    IVXChildWndEvent* m_pSink;
};
