// The list box interface and its sink (the sink's operations are never called).
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXListBoxEvent {
public:
    virtual void LISTBOX_OnReserved0() = 0;
    virtual void LISTBOX_OnReserved1() = 0;
    virtual void LISTBOX_OnReserved2() = 0;
};

class CVXListBox {
public:
    explicit CVXListBox(IVXListBoxEvent* pSink) : m_pSink(pSink) {}
    CVXListBox(const CVXListBox&) = default;
    CVXListBox& operator=(const CVXListBox&) = default;
    virtual ~CVXListBox() = default;

    virtual int Create(ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin() { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual int GetCount() const { return 0; }
    virtual int GetText(int /*nIndex*/, wchar_t* /*pszBuffer*/) const { return 0; }
    virtual int GetCurSel() const { return 0; }
    virtual int SetCurSel(int /*nIndex*/) { return 0; }
    virtual int AddString(const wchar_t* /*pszText*/) { return 0; }
    virtual int DeleteString(UINT /*nIndex*/) { return 0; }
    // GetText into a buffer of nSize characters: at most nSize - 1 of them and a zero.
    virtual int GetText(int /*nIndex*/, wchar_t* /*pszBuffer*/, int /*nSize*/) const { return 0; }

    IVXListBoxEvent* GetSink() const { return m_pSink; }

protected:
    IVXListBoxEvent* m_pSink;
};
