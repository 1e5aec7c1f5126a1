// The focus-curve interface.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class CVXVideoInFocus {
public:
    CVXVideoInFocus() = default;
    CVXVideoInFocus(const CVXVideoInFocus&) = default;
    CVXVideoInFocus& operator=(const CVXVideoInFocus&) = default;
    virtual ~CVXVideoInFocus() = default;

    virtual int Create(const wchar_t* /*pszTitle*/, ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 1; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageButtonStyle* /*pStyle*/) { return 1; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual int AddPointY(int /*nY*/) { return 0; }
    virtual void SetMode(int /*nMode*/) {}
    virtual void ClearPointY() {}
    virtual void SetString(const wchar_t* /*pszText*/, int /*nIndex*/) {}
};
