// The IP address control interface and its sink (the sink's operations are never called).
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXIPAddressCtrlEvent {
public:
    virtual void IPADDR_OnReserved0() = 0;
    virtual void IPADDR_OnReserved1() = 0;
    virtual void IPADDR_OnReserved2() = 0;
};

class CVXIPAddressCtrl {
public:
    explicit CVXIPAddressCtrl(IVXIPAddressCtrlEvent* pSink) : m_pSink(pSink) {}
    CVXIPAddressCtrl(const CVXIPAddressCtrl&) = default;
    CVXIPAddressCtrl& operator=(const CVXIPAddressCtrl&) = default;
    virtual ~CVXIPAddressCtrl() = default;

    virtual int Create(ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin() { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void SetAddress(ULONG /*dwAddress*/) {}
    virtual void SetAddress(uchar /*b0*/, uchar /*b1*/, uchar /*b2*/, uchar /*b3*/) {}
    virtual int GetAddress(ULONG& /*dwAddress*/) { return 0; }
    virtual int GetAddress(uchar& /*b0*/, uchar& /*b1*/, uchar& /*b2*/, uchar& /*b3*/) { return 0; }
    virtual void ClearAddress() {}
    virtual void EnableWindow(int /*bEnable*/) {}

    IVXIPAddressCtrlEvent* GetSink() const { return m_pSink; }

protected:
    IVXIPAddressCtrlEvent* m_pSink;
};
