// The check box interface and its sink.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXCheckBoxEvent {
public:
    virtual void BTN_OnLButtonDown() {}
    virtual void BTN_OnLButtonUp() {}
    virtual void BTN_OnMouseMove() {}
    virtual void Check_OnCheckStateChanged(int /*nState*/, int /*nID*/, POINT /*point*/) {}
};

class CVXCheckBox {
public:
    explicit CVXCheckBox(IVXCheckBoxEvent* pSink) : m_pSink(pSink) {}
    CVXCheckBox(const CVXCheckBox&) = default;
    CVXCheckBox& operator=(const CVXCheckBox&) = default;
    virtual ~CVXCheckBox() = default;

    virtual int Create(const char* /*pszText*/, ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void SetCheck(int /*nCheck*/) {}
    virtual int GetCheck(int* /*pCheck*/) const { return 0; }
    virtual int GetWindowTextW(wchar_t* /*pszBuffer*/, int /*nSize*/) const { return 0; }
    virtual void SetWindowTextW(const wchar_t* /*pszText*/) {}
    virtual int SetSkin(ImageCheckBox* /*pStyle*/) { return 0; }
    virtual void EnableWindow(int /*bEnable*/) {}

    IVXCheckBoxEvent* GetSink() const { return m_pSink; }

protected:
    IVXCheckBoxEvent* m_pSink;
};
