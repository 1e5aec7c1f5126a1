// The animated picture interface and its sink (no operations).
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IVXPictureExEvent {
public:
};

class CVXPictureEx {
public:
    CVXPictureEx(IVXPictureExEvent* pSink = nullptr) : m_pSink(pSink) {}
    CVXPictureEx(const CVXPictureEx&) = default;
    CVXPictureEx& operator=(const CVXPictureEx&) = default;
    virtual ~CVXPictureEx() = default;

    virtual int Create(const wchar_t* /*pszImage*/, ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 0; }
    virtual void SetCursor() {}
    virtual int SetSkin() { return 0; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual int Draw() { return 0; }
    virtual int Load(const wchar_t* /*pszImage*/, int /*nType*/) { return 0; }
    virtual int SetAnimation(int /*bAnimate*/) { return 0; }

    IVXPictureExEvent* GetSink() const { return m_pSink; }

protected:
    IVXPictureExEvent* m_pSink;
};
