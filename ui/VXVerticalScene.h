// The two vertical scene interfaces and their sinks.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "ui/VXTypes.h"
#include "ui/VXVerticalSceneBase.h"
#include "ui/VXVerticalSceneSink.h"

class IVXVerticalSceneEvent : public IVXVerticalSceneSink<0> {};

class IVXVerticalSceneCEvent : public IVXVerticalSceneSink<1> {};

// Internal sink of the scenes' draggable markers: the marker's type and its clamped
// coordinate in the scene.
class IVXSliderEvent {
public:
    virtual ~IVXSliderEvent() = default;
    virtual void OnSliderMoved(int /*nType*/, double /*dPosition*/) {}
};

class CVXVerticalScene : public CVXVerticalSceneBase<IVXVerticalSceneEvent> {
public:
    CVXVerticalScene(IVXVerticalSceneEvent* pSink = nullptr) : CVXVerticalSceneBase(pSink) {}
};

// The variant with a given view angle: SetParam after the shared operations.
class CVXVerticalSceneC : public CVXVerticalSceneBase<IVXVerticalSceneCEvent> {
public:
    CVXVerticalSceneC(IVXVerticalSceneCEvent* pSink = nullptr) : CVXVerticalSceneBase(pSink) {}

    virtual void SetParam(double /*d1*/, double /*d2*/, double /*d3*/) {}
};
