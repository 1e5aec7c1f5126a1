// The time-line progress panel interface and its sink. GUI thread only; the Qt
// panel of the media widgets names and overrides the 30 operations.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"

#include <map>

class IPlayProgressEvent {
public:
    virtual void OnPositionChanged(UINT /*nID*/, int /*nChannel*/, int /*nType*/, int /*nPos*/, VIDEOCUT_TYPE /*cut*/,
                                   bool /*bMoving*/)
    {
    }
    virtual void OnSetHighlight(UINT /*nID*/, int /*nChannel*/) {}
    virtual void OnMouseOverChannel(UINT /*nID*/, int /*nChannel*/, POINT /*point*/, int /*nTime*/) {}
    virtual void PPP_OnMouseLeave(UINT /*nID*/) {}
};

struct PlayProgressChannelInfo;

class CVXPlayProgressPanel {
public:
    explicit CVXPlayProgressPanel(IPlayProgressEvent* pSink) : m_pSink(pSink) {}
    CVXPlayProgressPanel(const CVXPlayProgressPanel&) = default;
    CVXPlayProgressPanel& operator=(const CVXPlayProgressPanel&) = default;
    virtual ~CVXPlayProgressPanel() { m_mapChannels.clear(); }

    virtual void PPP_Op1() {}
    virtual void PPP_Op2() {}
    virtual void PPP_Op3() {}
    virtual int PPP_Op4() { return 0; }
    virtual void PPP_Op5() {}
    virtual void PPP_Op6() {}
    virtual void PPP_Op7() {}
    virtual void PPP_Op8() {}
    virtual void PPP_Op9() {}
    virtual void PPP_Op10() {}
    virtual void PPP_Op11() {}
    virtual void PPP_Op12() {}
    virtual int PPP_Op13() { return 0; }
    virtual void PPP_Op14() {}
    virtual void PPP_Op15() {}
    virtual void PPP_Op16() {}
    virtual void PPP_Op17() {}
    virtual int PPP_Op18() { return 0; }
    virtual void PPP_Op19() {}
    virtual void PPP_Op20() {}
    virtual void PPP_Op21() {}
    virtual void PPP_Op22() {}
    virtual void PPP_Op23() {}
    virtual void PPP_Op24() {}
    virtual void PPP_Op25() {}
    virtual void PPP_Op26() {}
    virtual void PPP_Op27() {}
    virtual void PPP_Op28() {}
    virtual void PPP_Op29() {}
    virtual void PPP_Op30() {}

    IPlayProgressEvent* GetSink() const { return m_pSink; }

protected:
    IPlayProgressEvent* m_pSink;
    // Channel number -> the panel's channel record (defined by the media widgets).
    std::map<int, PlayProgressChannelInfo*> m_mapChannels;
};
