// The edit interface and its sink.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXEditCtrlEvent {
public:
    virtual void EDIT_OnTextChange(UINT /*nID*/, wchar_t* /*pszText*/) {}
    virtual void EDIT_OnEnterPressed(UINT /*nID*/, wchar_t* /*pszText*/) {}
};

class CVXEditCtrl {
public:
    explicit CVXEditCtrl(IVXEditCtrlEvent* pSink) : m_pSink(pSink) {}
    CVXEditCtrl(const CVXEditCtrl&) = default;
    CVXEditCtrl& operator=(const CVXEditCtrl&) = default;
    virtual ~CVXEditCtrl() = default;

    virtual int Create(ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/, bool /*bPassword*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(const wchar_t* /*pszImage*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual int GetWindowTextW(wchar_t* /*pszBuffer*/, int /*nSize*/) const { return 0; }
    virtual void SetWindowTextW(const wchar_t* /*pszText*/) {}
    virtual void EnableWindow(int /*bEnable*/) {}
    virtual void SetReadOnly(int /*bReadOnly*/) {}
    virtual void GetEditCtrolPos(RECT& /*rect*/) {}
    virtual void SetRegExp() {}
    virtual void SetObjectName(const wchar_t* /*pszName*/) {}
    virtual void SetTextColor(ULONG /*clr*/) {}
    virtual void SetNumType() {}
    virtual void SetMaxLength(int /*nLength*/) {}

    IVXEditCtrlEvent* GetSink() const { return m_pSink; }

protected:
    IVXEditCtrlEvent* m_pSink;
};
