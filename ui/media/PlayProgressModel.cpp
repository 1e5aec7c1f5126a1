/*
 * Keeps the panel's time line consistent: which four channels are visible, which day each channel
 * shows, and how zoom and scroll map times to pixels. Day mode spreads 86400 seconds over
 * m_nTotal0 pixels, while single-channel mode spreads a span of records over m_nTotal1. A total is
 * zoom times visible width, and the offset is the part scrolled off to the left. Offsets are
 * rescaled against the old total, so the zoom and width methods write the totals last. Day
 * stepping relies on m_mapDays being filled beforehand, as BuildDates does for one channel's
 * dates.
 */
#include "ui/media/PlayProgressModel.h"

#include "ui/media/PlayProgressMath.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>

using playprogress::ToInt;

PlayProgressModel::PlayProgressModel(ChannelTable& channels) : m_channels(channels) {}

int PlayProgressModel::TimeOfDay(int t)
{
    // Seconds since local midnight by the wall clock: 13:05:10 gives 10 + 300 + 46800 = 47110. A
    // time that cannot be converted counts as midnight.
    const time_t value = static_cast<time_t>(t);
    struct tm parts {};
    if (!localtime_r(&value, &parts))
        return 0;
    return parts.tm_sec + 60 * parts.tm_min + 3600 * parts.tm_hour;
}

PlayProgressDate PlayProgressModel::DateOf(int t)
{
    const time_t value = static_cast<time_t>(t);
    struct tm parts {};
    if (!localtime_r(&value, &parts))
        return {};
    // struct tm counts years from 1900 and months from 0, so both are shifted here and shifted
    // back in DayStart.
    return {parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday};
}

int PlayProgressModel::DayStart(const PlayProgressDate& date)
{
    struct tm parts {};
    parts.tm_year = date.nYear - 1900;
    parts.tm_mon = date.nMonth - 1;
    parts.tm_mday = date.nDay;
    // Let the C library decide whether daylight saving time is in force at midnight.
    parts.tm_isdst = -1;
    return static_cast<int>(mktime(&parts));
}

std::map<PlayProgressDate, std::vector<const PlayProgressRecord*>>
PlayProgressModel::BuildDates(const PlayProgressChannelInfo& info)
{
    std::map<PlayProgressDate, std::vector<const PlayProgressRecord*>> dates;
    for (const PlayProgressRecord& record : info.vecRecords) {
        const PlayProgressDate first = DateOf(record.nStart);
        const PlayProgressDate last = DateOf(record.nEnd);
        // The index stores pointers into info.vecRecords, so it has to be rebuilt whenever that
        // vector changes. A record running over three days is listed under its first and last day
        // but not under the middle one.
        dates[first].push_back(&record);
        if (last != first)
            dates[last].push_back(&record);
    }
    return dates;
}

// With t == 0 the result is the distance from the earliest start to the latest end; otherwise it
// is the length of the first record strictly around t, so a t equal to a record's start or end
// does not match. If nothing is found, nMin and nMax keep their initial values and the result is
// negative, which callers detect by testing for a span above 0.
int PlayProgressModel::Span(const PlayProgressChannelInfo& info, int& nMin, int& nMax, int t)
{
    nMin = 2147483647;
    nMax = 0;
    if (t != 0) {
        for (const PlayProgressRecord& record : info.vecRecords) {
            if (record.nStart < t && t < record.nEnd) {
                nMin = record.nStart;
                nMax = record.nEnd;
                break;
            }
        }
    } else {
        for (const PlayProgressRecord& record : info.vecRecords) {
            nMin = std::min(nMin, record.nStart);
            nMax = std::max(nMax, record.nEnd);
        }
    }
    return static_cast<int>(static_cast<long long>(nMax) - nMin);
}

int PlayProgressModel::PositionSpan(const PlayProgressChannelInfo& info, const int* pos, int& nMin, int& nMax)
{
    // A missing position is passed as 0 and so asks for the whole span at once. Only a real
    // position that lies in no record needs the second call.
    const int span = Span(info, nMin, nMax, pos ? *pos : 0);
    return span > 0 || !pos ? span : Span(info, nMin, nMax, 0);
}

int PlayProgressModel::RecordedTotal(const PlayProgressChannelInfo& info)
{
    long long total = 0;
    for (const PlayProgressRecord& record : info.vecRecords)
        total += static_cast<long long>(record.nEnd) - record.nStart;
    return static_cast<int>(total);
}

// Counts recorded seconds up to t with the gaps left out: for records 100..200 and 300..400, t =
// 350 gives 100 + 50 = 150. The records are taken in stored order, and a t inside none of them
// gives the sum of all.
int PlayProgressModel::RecordedBefore(const PlayProgressChannelInfo& info, int t)
{
    long long total = 0;
    for (const PlayProgressRecord& record : info.vecRecords) {
        if (record.nStart <= t && t <= record.nEnd)
            return static_cast<int>(total + t - record.nStart);
        total += static_cast<long long>(record.nEnd) - record.nStart;
    }
    return static_cast<int>(total);
}

void PlayProgressModel::RefreshRows()
{
    // Slots without a channel hold -1, so with two channels the last two rows stay at -1.
    std::fill(std::begin(m_nRows), std::end(m_nRows), -1);
    const int n = static_cast<int>(m_channels.size());
    if (n == 0) {
        m_nFirstRow = -1;
        return;
    }
    // The first row is held where four rows can be filled: with 6 channels a value of 5 becomes 2
    // and shows entries 2..5. RowsDown and RowsUp depend on this to undo a step past either end.
    if (n - 4 < 0 || m_nFirstRow < 0)
        m_nFirstRow = 0;
    else if (m_nFirstRow > n - 4)
        m_nFirstRow = n - 4;
    auto it = m_channels.begin();
    std::advance(it, m_nFirstRow);
    for (int i = 0; i < 4 && it != m_channels.end(); ++i, ++it)
        m_nRows[i] = it->first;
}

void PlayProgressModel::RowsDown()
{
    ++m_nFirstRow;
    RefreshRows();
}

void PlayProgressModel::RowsUp()
{
    --m_nFirstRow;
    RefreshRows();
}

int PlayProgressModel::RowOf(int channel) const
{
    if (m_channels.empty())
        return -1;
    int index = 0;
    for (const auto& entry : m_channels) {
        if (entry.first == channel)
            return index;
        ++index;
    }
    // A channel that is not in the table yields the last index; -1 is returned just for an empty
    // table.
    return index - 1;
}

bool PlayProgressModel::IsRowChannel(int channel) const
{
    return std::find(std::begin(m_nRows), std::end(m_nRows), channel) != std::end(m_nRows);
}

void PlayProgressModel::RowBand(int i, int& top, int& bottom) const
{
    // Integer division leaves up to three pixel lines below the last band: a height of 103 gives
    // bands of 25.
    const int h = (m_rcRows.bottom() - m_rcRows.top() + 1) / 4;
    top = m_rcRows.top() + i * h;
    bottom = top + h - 1;
}

const PlayProgressChannelInfo* PlayProgressModel::Info(int channel) const
{
    const auto it = m_channels.find(channel);
    return it == m_channels.end() ? nullptr : &it->second;
}

PlayProgressDate PlayProgressModel::CurrentDate(int channel) const
{
    const auto it = m_mapDays.find(channel);
    return it == m_mapDays.end() ? PlayProgressDate{} : it->second.current;
}

PlayProgressDate PlayProgressModel::PositionDate(int channel) const
{
    const int* pos = Position(channel);
    return pos ? DateOf(*pos) : PlayProgressDate{};
}

// n is held within the channel's dates: zero or less gives the first date, and a value past the
// end gives the last. A channel without dates gives the default date, 1970-1-1.
PlayProgressDate PlayProgressModel::NthDate(int channel, int n) const
{
    const auto it = m_mapDays.find(channel);
    if (it == m_mapDays.end() || it->second.mapDates.empty())
        return {};
    const auto& dates = it->second.mapDates;
    if (n >= static_cast<int>(dates.size()))
        return dates.rbegin()->first;
    auto date = dates.begin();
    if (n > 0)
        std::advance(date, n);
    return date->first;
}

int* PlayProgressModel::Position(int channel)
{
    const auto it = m_mapPositions.find(channel);
    // The pointer refers to the map's own entry, so writing through it moves the cursor; it is
    // valid until that entry is erased.
    return it == m_mapPositions.end() ? nullptr : &it->second;
}

const int* PlayProgressModel::Position(int channel) const
{
    const auto it = m_mapPositions.find(channel);
    return it == m_mapPositions.end() ? nullptr : &it->second;
}

void PlayProgressModel::SetSingleChannelMode(int channel, bool on)
{
    m_bSingleMode = on;
    m_nSingleChannel = channel;
    if (Info(channel)) {
        m_nZoom1 = 1;
        m_nMaxZoom1 = 1;
        m_nOffset1 = 0;
    }
    // A change of 0 leaves the rectangles in place but derives both totals anew, so it has to
    // follow the zoom reset above.
    ApplyWidthChange(0);
}

void PlayProgressModel::CenterOnTime(int t)
{
    if (m_bSingleMode) {
        const PlayProgressChannelInfo* info = Info(m_nSingleChannel);
        int lo = 0, hi = 0;
        const int span = info ? Span(*info, lo, hi, 0) : 0;
        if (span > 0) {
            const int offset = ToInt(double(m_nTotal1) * TimeOfDay(t) / span - m_nVisibleWidth / 2);
            m_nOffset1 = playprogress::Clamp(offset, 0, m_nTotal1 - m_nVisibleWidth);
        }
        return;
    }
    const int offset = ToInt(double(TimeOfDay(t)) * m_nTotal0 / 86400.0);
    // The largest offset still fills the visible width; at zoom 1 it is 0 and nothing scrolls.
    m_nOffset0 = playprogress::Clamp(offset, 0, m_nTotal0 - m_nVisibleWidth);
}

// The pixel is measured from the start of the whole time line, with the scroll offset not
// subtracted: in day mode noon on a total of 4000 gives 2000. In single-channel mode -1 means an
// unknown channel or one without a span.
int PlayProgressModel::TimeToPixel(int t) const
{
    if (!m_bSingleMode)
        return ToInt(double(m_nTotal0) * TimeOfDay(t) / 86400.0);
    const PlayProgressChannelInfo* info = Info(m_nSingleChannel);
    if (!info)
        return -1;
    int lo = 0, hi = 0;
    const int span = Span(*info, lo, hi, 0);
    if (span <= 0)
        return -1;
    return ToInt((double(t) - lo) * m_nTotal1 / span);
}

void PlayProgressModel::SetZoom(int value, int anchor)
{
    if (m_bSingleMode) {
        m_nZoom1 = m_nMaxZoom1 < 1 ? m_nMaxZoom1 : 1;
        if (m_nTotal1 > 0) {
            const int offset = ToInt((double(anchor) + m_nOffset1) * m_nZoom1 * m_nVisibleWidth / m_nTotal1 - anchor);
            m_nOffset1 = playprogress::Clamp(offset, 0, (m_nZoom1 - 1) * m_nVisibleWidth);
        } else {
            m_nOffset1 = 0;
        }
    } else {
        m_nZoom0 = std::clamp(value, 1, 100);
        if (m_nTotal0 > 0) {
            // Keeps the time under the anchor pixel in place. With a visible width of 1000, going
            // from zoom 1 to 2 at anchor 300 and offset 0 gives 300 * 2 - 300 = 300, and (300 +
            // 300) / 2000 is the same 0.3 of the day as before.
            const int offset = ToInt((double(anchor) + m_nOffset0) * m_nZoom0 * m_nVisibleWidth / m_nTotal0 - anchor);
            m_nOffset0 = playprogress::Clamp(offset, 0, (m_nZoom0 - 1) * m_nVisibleWidth);
        } else {
            m_nOffset0 = 0;
        }
    }
    // Both offsets above divide by the old totals, so these lines must stay last.
    m_nTotal0 = m_nZoom0 * m_nVisibleWidth;
    m_nTotal1 = m_nZoom1 * m_nVisibleWidth;
}

void PlayProgressModel::WheelZoomIn(int anchor)
{
    if (m_bSingleMode) {
        m_nOffset1 = m_nTotal1 > 0 ? ToInt((double(anchor) + m_nOffset1) * m_nVisibleWidth / m_nTotal1 - anchor) : 0;
    } else {
        ++m_nZoom0;
        // Above 50 the wheel moves two steps at a time: 50 goes to 52, and WheelZoomOut takes 52
        // back to 50.
        if (m_nZoom0 > 50)
            ++m_nZoom0;
        m_nZoom0 = std::min(m_nZoom0, 100);
        // No clamp is needed while zooming in: with the anchor inside the bar and the old offset
        // in range, a growing total keeps the new offset in range too.
        m_nOffset0 = m_nTotal0 > 0
                         ? ToInt((double(anchor) + m_nOffset0) * m_nZoom0 * m_nVisibleWidth / m_nTotal0 - anchor)
                         : 0;
    }
    m_nTotal0 = m_nZoom0 * m_nVisibleWidth;
    m_nTotal1 = m_nZoom1 * m_nVisibleWidth;
}

void PlayProgressModel::WheelZoomOut(int anchor)
{
    if (m_bSingleMode) {
        const int offset = m_nTotal1 > 0 ? ToInt((double(anchor) + m_nOffset1) * m_nVisibleWidth / m_nTotal1 - anchor) : 0;
        m_nOffset1 = playprogress::Clamp(offset, 0, (m_nZoom1 - 1) * m_nVisibleWidth);
    } else {
        --m_nZoom0;
        if (m_nZoom0 > 50)
            --m_nZoom0;
        m_nZoom0 = std::max(m_nZoom0, 1);
        const int offset = m_nTotal0 > 0
                               ? ToInt((double(anchor) + m_nOffset0) * m_nZoom0 * m_nVisibleWidth / m_nTotal0 - anchor)
                               : 0;
        m_nOffset0 = playprogress::Clamp(offset, 0, (m_nZoom0 - 1) * m_nVisibleWidth);
    }
    m_nTotal0 = m_nZoom0 * m_nVisibleWidth;
    m_nTotal1 = m_nZoom1 * m_nVisibleWidth;
}

bool PlayProgressModel::HasLaterDay(int channel) const
{
    const auto it = m_mapDays.find(channel);
    if (it == m_mapDays.end() || it->second.mapDates.size() < 2)
        return false;
    return it->second.mapDates.rbegin()->first > it->second.current;
}

bool PlayProgressModel::HasEarlierDay(int channel) const
{
    const auto it = m_mapDays.find(channel);
    if (it == m_mapDays.end() || it->second.mapDates.size() < 2)
        return false;
    return it->second.mapDates.begin()->first < it->second.current;
}

bool PlayProgressModel::AnyHasLaterDay() const
{
    for (const auto& entry : m_channels)
        if (HasLaterDay(entry.first))
            return true;
    return false;
}

bool PlayProgressModel::AnyHasEarlierDay() const
{
    for (const auto& entry : m_channels)
        if (HasEarlierDay(entry.first))
            return true;
    return false;
}

bool PlayProgressModel::StepToLaterDay(int channel)
{
    const auto it = m_mapDays.find(channel);
    if (it == m_mapDays.end() || it->second.mapDates.size() < 2)
        return false;
    PlayProgressDayIndex& day = it->second;
    // The current date need not be a key of the map: upper_bound finds the next later date either
    // way, and lower_bound with one step back does the same for earlier ones.
    const auto later = day.mapDates.upper_bound(day.current);
    if (later == day.mapDates.end())
        return false;
    day.current = later->first;
    return true;
}

bool PlayProgressModel::StepToEarlierDay(int channel)
{
    const auto it = m_mapDays.find(channel);
    if (it == m_mapDays.end() || it->second.mapDates.size() < 2)
        return false;
    PlayProgressDayIndex& day = it->second;
    auto earlier = day.mapDates.lower_bound(day.current);
    if (earlier == day.mapDates.begin())
        return false;
    --earlier;
    day.current = earlier->first;
    return true;
}

// Moves every channel by as many days as it takes to bring the given channel from day m_nDayOffset
// to the day of its position, then scrolls to that position. It does nothing in single-channel
// mode or without a position.
void PlayProgressModel::SyncDaysTo(int channel)
{
    if (m_bSingleMode)
        return;
    const int* pos = Position(channel);
    if (!pos)
        return;
    const PlayProgressDate d = DateOf(*pos);
    const auto day = m_mapDays.find(channel);
    if (day != m_mapDays.end()) {
        int count = 0;
        for (const auto& entry : day->second.mapDates) {
            if (entry.first == d)
                break;
            ++count;
        }
        // Negative means the position lies on a later day: with m_nDayOffset 0 and the date at
        // index 2, g is -2 and two steps forward follow. At 0 the loop is skipped.
        const int g = m_nDayOffset - count;
        for (int step = 0; step < std::abs(g); ++step) {
            if (g <= 0) {
                for (const auto& entry : m_channels)
                    if (StepToLaterDay(entry.first))
                        m_mapDayShift[entry.first] += 1;
                m_bCanGoForward = AnyHasLaterDay();
                m_bCanGoBack = true;
            } else {
                for (const auto& entry : m_channels)
                    if (StepToEarlierDay(entry.first))
                        m_mapDayShift[entry.first] -= 1;
                m_bCanGoBack = AnyHasEarlierDay();
                m_bCanGoForward = true;
            }
        }
        m_nDayOffset = count;
    }
    // This needs the current date as it stands after the steps above. Noon on a total of 4000 with
    // 1000 visible gives 2000 - 500 = 1500, which puts the position in the middle.
    const double s = double(*pos) - DayStart(CurrentDate(channel));
    const int offset = ToInt(m_nTotal0 * s / 86400.0 - m_nVisibleWidth / 2);
    m_nOffset0 = playprogress::Clamp(offset, 0, m_nTotal0 - m_nVisibleWidth);
}

void PlayProgressModel::ApplyWidthChange(int dx)
{
    m_rcBar.setRight(m_rcBar.right() + dx);
    m_rcNextDay.setLeft(m_rcNextDay.left() + dx);
    m_rcNextDay.setRight(m_rcNextDay.right() + dx);
    // QRect's right edge is inclusive, hence the + 1.
    m_nVisibleWidth = m_rcBar.right() + 1 - m_rcBar.left();
    if (m_nTotal0 > 0)
        m_nOffset0 = static_cast<int>(static_cast<long long>(m_nZoom0) * m_nOffset0 * m_nVisibleWidth / m_nTotal0);
    m_nTotal0 = m_nZoom0 * m_nVisibleWidth;
    m_nTotal1 = m_nZoom1 * m_nVisibleWidth;
}

void PlayProgressModel::ResetDayOffset()
{
    int b = 0;
    for (const auto& entry : m_mapDayShift) {
        if (b < m_nDayOffset && entry.second < b)
            b = entry.second;
    }
    m_nDayOffset = b;
}

void PlayProgressModel::RecomputeTotals()
{
    if (m_bSingleMode)
        m_nTotal1 = m_nZoom1 * m_nVisibleWidth;
    else
        m_nTotal0 = m_nZoom0 * m_nVisibleWidth;
}
