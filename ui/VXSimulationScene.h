// The simulation scene interface.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class CVXSimulationScene {
public:
    CVXSimulationScene() = default;
    CVXSimulationScene(const CVXSimulationScene&) = default;
    CVXSimulationScene& operator=(const CVXSimulationScene&) = default;
    virtual ~CVXSimulationScene() = default;

    virtual int Create(const wchar_t* /*pszTitle*/, ULONG /*dwStyle*/, const RECT& /*rect*/, void* /*pParent*/, UINT /*nID*/) { return 1; }
    virtual void SetCursor() {}
    virtual int SetSkin(ImageSimulationlStyle* /*pStyle*/) { return 1; }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void ChangeScale(double /*d1*/, double /*d2*/, double /*d3*/, double /*d4*/) {}
};
