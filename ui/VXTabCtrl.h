// The tab control interface and its sink; it has no implementation.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXTabCtrlEvent {
public:
    virtual void TAB_OnReserved0() = 0;
    virtual void TAB_OnReserved1() = 0;
    virtual void TAB_OnReserved2() = 0;
};

class CVXTabCtrl {
public:
    explicit CVXTabCtrl(IVXTabCtrlEvent* pSink) : m_pSink(pSink) {}
    CVXTabCtrl(const CVXTabCtrl&) = default;
    CVXTabCtrl& operator=(const CVXTabCtrl&) = default;
    virtual ~CVXTabCtrl() = default;

    virtual int Create(ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin() { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual int GetCurSel() const { return 0; }
    virtual ULONG GetExtendedStyle() { return 0; }
    virtual int GetItemCount() const { return 0; }
    virtual int SetCurSel(int /*nItem*/) { return 0; }
    virtual ULONG SetExtendedStyle(ULONG /*dwMask*/, ULONG /*dwStyle*/) { return 0; }
    virtual int DeleteAllItems() { return 0; }
    virtual int DeleteItem(int /*nItem*/) { return 0; }
    virtual LONG InsertItem(int /*nItem*/, const wchar_t* /*pszText*/) { return 0; }

    IVXTabCtrlEvent* GetSink() const { return m_pSink; }

protected:
    IVXTabCtrlEvent* m_pSink;
};
