// The operations both vertical scene interfaces have, over the type of their sink.
// GUI thread only. The control stores its sink, never owns it; every operation does nothing
// here, Create and SetSkin return 1.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXSkinStyles.h"

template <class SinkType>
class CVXVerticalSceneBase {
public:
    using Sink = SinkType;

    CVXVerticalSceneBase(Sink* pSink = nullptr) : m_pSink(pSink) {}
    CVXVerticalSceneBase(const CVXVerticalSceneBase&) = default;
    CVXVerticalSceneBase& operator=(const CVXVerticalSceneBase&) = default;
    virtual ~CVXVerticalSceneBase() = default;

    virtual int Create(const wchar_t* /*pszTitle*/, ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 1; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageVericalStyle* /*pStyle*/) { return 1; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void SetObjectDW(int /*nDistance*/, int /*nWidth*/) {}
    virtual void SetRealXY(int /*x*/, int /*y*/) {}
    virtual void SetVirtualHeight(double /*dHeight*/) {}
    virtual void SetRes(int /*nWidth*/, int /*nHeight*/) {}

    Sink* GetSink() const { return m_pSink; }

protected:
    Sink* m_pSink;
};
