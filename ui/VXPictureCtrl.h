// The picture interface and its sink.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXPictureCtrlEvent {
public:
    virtual void PICTRL_OnLButtonDown(UINT /*nID*/, UINT /*nFlags*/, POINT /*point*/) {}
    virtual void PICTRL_OnLButtonUp(UINT /*nID*/, UINT /*nFlags*/, POINT /*point*/) {}
    virtual void PICTRL_OnMouseMove(UINT /*nID*/, UINT /*nFlags*/, POINT /*point*/) {}
};

class CVXPictureCtrl {
public:
    explicit CVXPictureCtrl(IVXPictureCtrlEvent* pSink) : m_pSink(pSink) {}
    CVXPictureCtrl(const CVXPictureCtrl&) = default;
    CVXPictureCtrl& operator=(const CVXPictureCtrl&) = default;
    virtual ~CVXPictureCtrl() = default;

    virtual int Create(const wchar_t* /*pszText*/, ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin() { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void SetImage(const wchar_t* /*pszImage*/) {}
    virtual void SetDrawPicture(int /*bDraw*/) {}
    virtual void* GetHWnd() { return nullptr; }
    virtual void SetWindowTextW(const wchar_t* /*pszText*/) {}

    IVXPictureCtrlEvent* GetSink() const { return m_pSink; }

protected:
    IVXPictureCtrlEvent* m_pSink;
};
