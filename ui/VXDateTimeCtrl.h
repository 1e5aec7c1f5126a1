// The date-time picker interface and its sink.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXDateTimeCtrlEvent {
public:
    virtual void DTN_DropDownMonthCal(UINT /*nID*/) {}
    virtual void DTN_DateTimeChange(UINT /*nID*/, _VX_SYSTEMTIME /*time*/) {}
};

class CVXDateTimeCtrl {
public:
    explicit CVXDateTimeCtrl(IVXDateTimeCtrlEvent* pSink) : m_pSink(pSink) {}
    CVXDateTimeCtrl(const CVXDateTimeCtrl&) = default;
    CVXDateTimeCtrl& operator=(const CVXDateTimeCtrl&) = default;
    virtual ~CVXDateTimeCtrl() = default;

    virtual int Create(ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageDateTimeStyle* /*pStyle*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void EnableWindow(int /*bEnable*/) {}
    virtual void GetWindowRect(RECT* /*lpRect*/) {}
    virtual int GetTime(_VX_SYSTEMTIME* /*pTime*/) const { return 0; }
    virtual int GetDate(_VX_SYSTEMTIME* /*pTime*/) const { return 0; }
    virtual int SetTime(_VX_SYSTEMTIME* /*pTime*/) { return 0; }
    virtual int SetDate(_VX_SYSTEMTIME* /*pTime*/) { return 0; }
    virtual void SetOriginStyle(int /*bOrigin*/) {}
    virtual void SetDateRange(_VX_SYSTEMTIME* const& /*pMin*/, _VX_SYSTEMTIME* const& /*pMax*/) {}

    IVXDateTimeCtrlEvent* GetSink() const { return m_pSink; }

protected:
    IVXDateTimeCtrlEvent* m_pSink;
};
