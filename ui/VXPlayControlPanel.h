// The play-control panel interface and its sink; it has no implementation.
// GUI thread only. The control stores its sink, never owns it; every operation
// of the interface itself does nothing.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"
#include "ui/VXSkinStyles.h"

class IPlayControlEvent {
public:
    virtual void OnControlCommand(ControlIdentifier /*id*/, ControlStatus /*status*/) {}
    virtual void OnCBVolumeSlip(int /*nValue*/) {}
    virtual void OnCBPlayModeSlip(int /*nValue*/) {}
};

class CVXPlayControlPanel {
public:
    explicit CVXPlayControlPanel(IPlayControlEvent* pSink) : m_pSink(pSink) {}
    CVXPlayControlPanel(const CVXPlayControlPanel&) = default;
    CVXPlayControlPanel& operator=(const CVXPlayControlPanel&) = default;
    virtual ~CVXPlayControlPanel() = default;

    virtual void SetBackground(const char* /*pszImage*/) {}
    virtual void SetAnchor(ControlIdentifier /*id*/, RECT& /*rect*/) {}
    virtual void SetBtnAnchorSkin(ControlIdentifier /*id*/, ControlStatus /*status*/, ImageRadioBox /*style*/) {}
    virtual void SetControlStatus(ControlIdentifier /*id*/, ControlStatus /*status*/) {}
    virtual int Create(void* /*pParent*/) { return 0; }
    virtual void DoPaint() {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void SetThumbPosition(int /*nPos*/, ControlIdentifier /*id*/) {}

    ControlStatus GetControlStatus(ControlIdentifier /*id*/) { return static_cast<ControlStatus>(0); }
    void SetSlipPosition(ControlIdentifier /*id*/, float /*fPos*/) {}

    IPlayControlEvent* GetSink() const { return m_pSink; }

protected:
    IPlayControlEvent* m_pSink;
};
