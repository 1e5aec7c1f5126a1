// The time-line progress panel interface, its records and its sink. GUI thread only;
// the Qt panel of the media widgets overrides every operation.
#pragma once

#include "platform/WinTypes.h"
#include "ui/VXTypes.h"

#include <array>
#include <map>
#include <string>
#include <vector>

// One recording segment; times are seconds since 1970-01-01 00:00 UTC.
struct PlayProgressRecord {
    int nType = 0; // type bits: 2, 4 and 8 are drawn in their own colours
    int nStart = 0;
    int nEnd = 0;
    int nReserved = 0; // copied with the record, never read
};

// What a caller hands in for one channel.
struct PlayProgressChannelInfo {
    int nChannel = 0;
    std::wstring strName;
    std::vector<PlayProgressRecord> vecRecords; // in the caller's order
    std::vector<std::array<int, 3>> vecExtra;   // copied with the info, never read
};

// Layout items: rectangles as "x,y,w,h" (0 bar, 1 rows, 2 and 3 day arrows, 4 time line,
// 5 picture, 13 zoomer, 26-29 the four buttons) and the zoomer's images (6-12).
struct PlayProgressLayout {
    int nReserved1 = 0;
    int nReserved2 = 0;
    std::wstring strItem[30];
};

// Skin items: image names under the skin folder (24-37 buttons, 43-48 time line, 49 picture).
struct PlayProgressSkin {
    std::wstring strItem[50];
};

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

class CVXPlayProgressPanel {
public:
    explicit CVXPlayProgressPanel(IPlayProgressEvent* pSink) : m_pSink(pSink) {}
    CVXPlayProgressPanel(const CVXPlayProgressPanel&) = default;
    CVXPlayProgressPanel& operator=(const CVXPlayProgressPanel&) = default;
    virtual ~CVXPlayProgressPanel() { m_mapChannels.clear(); }

    virtual void SetChannelInfo(const PlayProgressChannelInfo& /*info*/) {}
    virtual void RemoveAllChannels() {}
    virtual void RemoveChannel(int /*nChannel*/) {}
    virtual const PlayProgressChannelInfo* GetChannelInfo(int /*nChannel*/) { return nullptr; }
    virtual void SetBkImage(const wchar_t* /*pszName*/) {}
    // Six operations that the panel does not support; named by what they take.
    virtual void UnsupportedFiveArgs(int, int, int, int, int) {}
    virtual void UnsupportedFiveArgs2(int, int, int, int, int) {}
    virtual void UnsupportedNoArgs() {}
    virtual void SetZoom(int /*nValue*/) {}
    virtual void UnsupportedTwoArgs(int, int) {}
    virtual void UnsupportedOneArg(int) {}
    virtual void SetRecordTypeFilter(int /*nMask*/) {}
    virtual int Create(ULONG /*dwExStyle*/, ULONG /*dwStyle*/, ULONG /*dwReserved*/, const RECT& /*rect*/,
                       void* /*pParent*/, UINT /*nID*/)
    {
        return 0;
    }
    virtual void ShowWindow(int /*bShow*/) {}
    virtual void MoveWindow(RECT* /*lpRect*/) {}
    virtual void MoveWindow(int /*x*/, int /*y*/, int /*nWidth*/, int /*nHeight*/) {}
    virtual void SetPosition(int /*nChannel*/, int /*nTime*/) {}
    virtual int GetPosition(int /*nChannel*/) { return 0; }
    virtual void SetPositionOffset(int /*nChannel*/, int /*nOffset*/) {}
    virtual void SetHighlightChannel(int /*nChannel*/) {}
    virtual void SetSingleChannelMode(int /*nChannel*/, bool /*bOn*/) {}
    virtual void ScrollDown() {}
    virtual void ScrollUp() {}
    virtual void SetLayout(const PlayProgressLayout& /*layout*/, int /*nReserved*/) {}
    virtual void SetSkin(const PlayProgressSkin& /*skin*/) {}
    virtual void SetGlobalCursor(bool /*bOn*/) {}
    virtual void SetCutMode(bool /*bOn*/) {}
    virtual void CenterOnTime(int /*nTime*/) {}
    virtual void SetCutPosition(unsigned /*nIndex*/, double /*dTime*/) {}
    virtual void UnsupportedOneArg2(int) {}

    IPlayProgressEvent* GetSink() const { return m_pSink; }

protected:
    IPlayProgressEvent* m_pSink;
    // Channel number -> the channel's record, ascending by channel.
    std::map<int, PlayProgressChannelInfo> m_mapChannels;
};
