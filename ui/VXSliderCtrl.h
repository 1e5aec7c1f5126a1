// The slider interface and its sink.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXSliderCtrlEvent {
public:
    virtual void VX_OnSliderPos(int /*nID*/, int /*nPos*/) {}
};

class CVXSliderCtrl {
public:
    explicit CVXSliderCtrl(IVXSliderCtrlEvent* pSink) : m_pSink(pSink) {}
    CVXSliderCtrl(const CVXSliderCtrl&) = default;
    CVXSliderCtrl& operator=(const CVXSliderCtrl&) = default;
    virtual ~CVXSliderCtrl() = default;

    virtual int Create(ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/, SLIDER_RESPONSE_MODE /*mode*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageSliderStyle* /*pStyle*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual int GetPos() const { return 0; }
    virtual void GetRange(int& /*nMin*/, int& /*nMax*/) const {}
    virtual void SetPos(int /*nPos*/) {}
    virtual void SetRange(int /*nMin*/, int /*nMax*/, int /*bRedraw*/) {}
    virtual void SetTooltipEnable(int /*bEnable*/, int /*nReserved*/) {}
    virtual void EnableWindow(int /*bEnable*/) {}

    IVXSliderCtrlEvent* GetSink() const { return m_pSink; }

protected:
    IVXSliderCtrlEvent* m_pSink;
};
