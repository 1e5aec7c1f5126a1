// The group box interface and its sink (the sink's operations are never called).
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXGroupBoxEvent {
public:
    virtual void GROUPBOX_OnReserved0() = 0;
    virtual void GROUPBOX_OnReserved1() = 0;
    virtual void GROUPBOX_OnReserved2() = 0;
};

class CVXGroupBox {
public:
    explicit CVXGroupBox(IVXGroupBoxEvent* pSink) : m_pSink(pSink) {}
    CVXGroupBox(const CVXGroupBox&) = default;
    CVXGroupBox& operator=(const CVXGroupBox&) = default;
    virtual ~CVXGroupBox() = default;

    virtual int Create(const wchar_t* /*pszText*/, ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin() { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void SetWindowTextW(const wchar_t* /*pszText*/) {}
    virtual int GetWindowTextW(wchar_t* /*pszBuffer*/, int /*nSize*/) const { return 0; }

    IVXGroupBoxEvent* GetSink() const { return m_pSink; }

protected:
    IVXGroupBoxEvent* m_pSink;
};
