// The month calendar interface and its sink; it has no implementation.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXMonthCalCtrlEvent {
public:
    virtual void MONTHCAL_DateSelected(UINT /*nID*/, _VX_SYSTEMTIME /*time*/) {}
};

class CVXMonthCalCtrl {
public:
    explicit CVXMonthCalCtrl(IVXMonthCalCtrlEvent* pSink) : m_pSink(pSink) {}
    CVXMonthCalCtrl(const CVXMonthCalCtrl&) = default;
    CVXMonthCalCtrl& operator=(const CVXMonthCalCtrl&) = default;
    virtual ~CVXMonthCalCtrl() = default;

    virtual int Create(ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageMonthCalStyle* /*pStyle*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void GetClientRect(RECT* /*lpRect*/) {}
    virtual int GetCurSel(_VX_SYSTEMTIME* /*pTime*/) const { return 0; }
    virtual int GetToday(_VX_SYSTEMTIME* /*pTime*/) const { return 0; }
    virtual int SetCurSel(_VX_SYSTEMTIME* /*pTime*/) { return 0; }
    virtual void SetToday(_VX_SYSTEMTIME* /*pTime*/) {}

    IVXMonthCalCtrlEvent* GetSink() const { return m_pSink; }

protected:
    IVXMonthCalCtrlEvent* m_pSink;
};
