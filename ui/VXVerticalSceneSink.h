// The sink of a vertical scene: the operations both scenes report through. Variant only keeps
// the two scenes' sinks apart as types. GUI thread only; every operation does nothing here.
#pragma once

// nWhich 1: distance to the near edge of the covered zone; 0: to its far edge (metres).
template <int Variant>
class IVXVerticalSceneSink {
public:
    virtual void OnDistanceChanged(int /*nWhich*/, double /*dMetres*/) {}
    virtual void OnCoverageChanged(double /*dAboveGround*/, double /*dNearShare*/, double /*dFarShare*/,
                                   double /*dAboveGround2*/)
    {
    }
    virtual int OnCameraChanged(double /*dTilt*/, double /*dHeight*/) { return 0; }
    virtual void OnViewAngleChanged(double /*dHFov*/) {}
};
