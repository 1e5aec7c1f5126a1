// The two vertical scene interfaces and their sinks.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

// nWhich 1: distance to the near edge of the covered zone; 0: to its far edge (metres).
class IVXVerticalSceneEvent {
public:
    virtual void OnDistanceChanged(int /*nWhich*/, double /*dMetres*/) {}
    virtual void OnCoverageChanged(double /*dAboveGround*/, double /*dNearShare*/, double /*dFarShare*/,
                                   double /*dAboveGround2*/)
    {
    }
    virtual int OnCameraChanged(double /*dTilt*/, double /*dHeight*/) { return 0; }
    virtual void OnViewAngleChanged(double /*dHFov*/) {}
};

class IVXVerticalSceneCEvent {
public:
    virtual void OnDistanceChanged(int /*nWhich*/, double /*dMetres*/) {}
    virtual void OnCoverageChanged(double /*dAboveGround*/, double /*dNearShare*/, double /*dFarShare*/,
                                   double /*dAboveGround2*/)
    {
    }
    virtual int OnCameraChanged(double /*dTilt*/, double /*dHeight*/) { return 0; }
    virtual void OnViewAngleChanged(double /*dHFov*/) {}
};

// Internal sink of the scenes' draggable markers: the marker's type and its clamped
// coordinate in the scene.
class IVXSliderEvent {
public:
    virtual ~IVXSliderEvent() = default;
    virtual void OnSliderMoved(int /*nType*/, double /*dPosition*/) {}
};

class CVXVerticalScene {
public:
    CVXVerticalScene(IVXVerticalSceneEvent* pSink = nullptr) : m_pSink(pSink) {}
    CVXVerticalScene(const CVXVerticalScene&) = default;
    CVXVerticalScene& operator=(const CVXVerticalScene&) = default;
    virtual ~CVXVerticalScene() = default;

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

    IVXVerticalSceneEvent* GetSink() const { return m_pSink; }

protected:
    IVXVerticalSceneEvent* m_pSink;
};

class CVXVerticalSceneC {
public:
    CVXVerticalSceneC(IVXVerticalSceneCEvent* pSink = nullptr) : m_pSink(pSink) {}
    CVXVerticalSceneC(const CVXVerticalSceneC&) = default;
    CVXVerticalSceneC& operator=(const CVXVerticalSceneC&) = default;
    virtual ~CVXVerticalSceneC() = default;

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
    virtual void SetParam(double /*d1*/, double /*d2*/, double /*d3*/) {}

    IVXVerticalSceneCEvent* GetSink() const { return m_pSink; }

protected:
    IVXVerticalSceneCEvent* m_pSink;
};
