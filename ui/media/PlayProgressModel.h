// State of the play-progress panel shared by its time line and its painting: the rows, the
// per-channel days and cursors, zoom and scroll, and the conversions between time and pixels.
// GUI thread only; a plain class without a widget.
#pragma once

#include "ui/VXPlayProgressPanel.h"

#include <QRect>

#include <map>
#include <vector>

struct PlayProgressDate {
    int nYear = 1970;
    int nMonth = 1;
    int nDay = 1;

    bool operator==(const PlayProgressDate& o) const { return nYear == o.nYear && nMonth == o.nMonth && nDay == o.nDay; }
    bool operator!=(const PlayProgressDate& o) const { return !(*this == o); }
    bool operator<(const PlayProgressDate& o) const
    {
        if (nYear != o.nYear)
            return nYear < o.nYear;
        if (nMonth != o.nMonth)
            return nMonth < o.nMonth;
        return nDay < o.nDay;
    }
    bool operator>(const PlayProgressDate& o) const { return o < *this; }
};

// A channel's current date and, for every date a record starts or ends on, those records.
struct PlayProgressDayIndex {
    PlayProgressDate current;
    std::map<PlayProgressDate, std::vector<const PlayProgressRecord*>> mapDates;
};

class PlayProgressModel {
public:
    using ChannelTable = std::map<int, PlayProgressChannelInfo>;

    explicit PlayProgressModel(ChannelTable& channels);

    // Local-time conversions of seconds since 1970 (UTC).
    static int TimeOfDay(int t);
    static PlayProgressDate DateOf(int t);
    static int DayStart(const PlayProgressDate& date);
    // Each record under its start date and, when it differs, under its end date.
    static std::map<PlayProgressDate, std::vector<const PlayProgressRecord*>> BuildDates(const PlayProgressChannelInfo& info);

    static int Span(const PlayProgressChannelInfo& info, int& nMin, int& nMax, int t);
    // Single-channel mode's span: the record holding the position, or the whole span when no
    // record holds it or the channel has no position.
    static int PositionSpan(const PlayProgressChannelInfo& info, const int* pos, int& nMin, int& nMax);
    static int RecordedTotal(const PlayProgressChannelInfo& info);
    static int RecordedBefore(const PlayProgressChannelInfo& info, int t);

    void RefreshRows();
    void RowsDown();
    void RowsUp();
    int RowOf(int channel) const;
    bool IsRowChannel(int channel) const;
    // Inclusive top and bottom of visible row i within the rows rectangle.
    void RowBand(int i, int& top, int& bottom) const;

    const PlayProgressChannelInfo* Info(int channel) const;
    PlayProgressDate CurrentDate(int channel) const;
    PlayProgressDate PositionDate(int channel) const;
    PlayProgressDate NthDate(int channel, int n) const;
    int* Position(int channel);
    const int* Position(int channel) const;

    void SetSingleChannelMode(int channel, bool on);
    void CenterOnTime(int t);
    int TimeToPixel(int t) const;
    void SetZoom(int value, int anchor);
    void WheelZoomIn(int anchor);
    void WheelZoomOut(int anchor);

    bool HasLaterDay(int channel) const;
    bool HasEarlierDay(int channel) const;
    bool AnyHasLaterDay() const;
    bool AnyHasEarlierDay() const;
    bool StepToLaterDay(int channel);
    bool StepToEarlierDay(int channel);
    void SyncDaysTo(int channel);
    void ApplyWidthChange(int dx);
    void ResetDayOffset();
    void RecomputeTotals();

    ChannelTable& m_channels;
    int m_nFirstRow = -1;
    std::map<int, int> m_mapPositions;
    std::map<int, PlayProgressDayIndex> m_mapDays;
    std::map<int, int> m_mapDayShift;
    int m_nDayOffset = 0;
    int m_nRows[4] = {0, 0, 0, 0};
    int m_nHighlighted = -1;
    bool m_bGlobalCursor = false;
    int m_nTypeMask = 0;
    bool m_bCutMode = false;
    int m_nCut[2] = {0, 0};
    int m_nGlobalPos = 0;
    bool m_bSingleMode = false;
    int m_nSingleChannel = -1;
    int m_nZoom1 = 1;
    int m_nMaxZoom1 = 1;
    int m_nOffset1 = 0;
    int m_nTotal1 = 0;
    int m_nZoom0 = 1;
    int m_nOffset0 = 0;
    int m_nTotal0 = 0;
    int m_nVisibleWidth = 0;
    bool m_bCanGoBack = false;
    bool m_bCanGoForward = false;
    QRect m_rcRows;
    QRect m_rcBar;
    QRect m_rcPrevDay;
    QRect m_rcNextDay;
};
