// The image panel interface and its sink.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXImagePanelEvent {
public:
    virtual void IMGPNL_OnPlayImage(const wchar_t* /*pszPath*/) {}
};

class CVXImagePanel {
public:
    CVXImagePanel(IVXImagePanelEvent* pSink = nullptr) : m_pSink(pSink) {}
    CVXImagePanel(const CVXImagePanel&) = default;
    CVXImagePanel& operator=(const CVXImagePanel&) = default;
    virtual ~CVXImagePanel() = default;

    virtual int Create(const wchar_t* /*pszTitle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin(UIImagePanelStyle* /*pStyle*/) { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual int GetCount() const { return 0; }
    virtual int AddItem(const wchar_t* /*pszName*/, const wchar_t* /*pszPath*/, const wchar_t* /*pszText1*/, const wchar_t* /*pszText2*/, const wchar_t* /*pszText3*/) { return 0; }
    virtual void ClearItems() {}
    virtual void DelByItemName(const wchar_t* /*pszName*/) {}
    virtual void SetScrollType(DISPLAY_TYPE /*type*/) {}
    virtual const wchar_t* GetHotImagePath() { return nullptr; }

    IVXImagePanelEvent* GetSink() const { return m_pSink; }

protected:
    IVXImagePanelEvent* m_pSink;
};
