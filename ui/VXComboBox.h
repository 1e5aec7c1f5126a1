// The combo box interface and its sink.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXComboBoxEvent {
public:
    virtual void SelectChanged(int /*nID*/, int /*nIndex*/) {}
};

class CVXComboBox {
public:
    explicit CVXComboBox(IVXComboBoxEvent* pSink) : m_pSink(pSink) {}
    CVXComboBox(const CVXComboBox&) = default;
    CVXComboBox& operator=(const CVXComboBox&) = default;
    virtual ~CVXComboBox() = default;

    virtual int Create(ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageComboBoxStyle* /*pStyle*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual int AddString(const wchar_t* /*pszText*/) { return 0; }
    virtual int DeleteString(UINT /*nIndex*/) { return 0; }
    virtual int GetLBText(int /*nIndex*/, wchar_t* /*pszBuffer*/) const { return 0; }
    virtual int GetCurSel() const { return -1; }
    virtual int SetCurSel(int /*nIndex*/) { return 0; }
    virtual int GetCount() const { return 0; }
    virtual void EnableWindow(int /*bEnable*/) {}
    virtual void SetOriginStyle(int /*bOrigin*/) {}
    virtual void Clear() {}
    virtual void ResetContent() {}
    // GetLBText into a buffer of nSize characters: at most nSize - 1 of them and a zero.
    virtual int GetLBText(int /*nIndex*/, wchar_t* /*pszBuffer*/, int /*nSize*/) const { return 0; }

    IVXComboBoxEvent* GetSink() const { return m_pSink; }

protected:
    IVXComboBoxEvent* m_pSink;
};
