/*
 * Turns mouse and wheel input on the time line into changes of the shared PlayProgressModel and
 * reports them through signals. A press records that a drag has begun and in which row, moves
 * update the cursor or a cut mark, and the release sends the final position and ends the drag.
 * Single-channel mode, day mode and cut mode take separate branches in these handlers. Pixels are
 * converted relative to the left edge of the bar, and in day mode the resulting seconds must be
 * added to a day's start to give a full time.
 */
#include "ui/media/VXQtPlayProgressPanel.h"

#include "ui/media/PlayProgressMath.h"
#include "ui/VXFramework.h"

#include <QMouseEvent>
#include <QWheelEvent>

#include <cstdlib>

using playprogress::ToInt;

VXQtPlayProgressPanel::VXQtPlayProgressPanel(PlayProgressModel* pModel, CVXQTPlayProgressPanel* pPanel, QWidget* parent)
    : QWidget(parent), m_pModel(pModel), m_pPanel(pPanel)
{
    // Without tracking, Qt sends moves only while a button is held, and the hover branch of
    // mouseMoveEvent would not run.
    setMouseTracking(true);
}

void VXQtPlayProgressPanel::LoadPixmaps(const PlayProgressSkin& skin)
{
    QPixmap* targets[6] = {&m_pixUnused1, &m_pixUnused2, &m_pixBackDisabled, &m_pixBackEnabled, &m_pixForwardDisabled,
                           &m_pixForwardEnabled};
    // The order of the targets is tied to the skin's numbering: index 2, for instance, loads item
    // 45 into m_pixBackDisabled.
    for (int i = 0; i < 6; ++i)
        targets[i]->load(VXSkinFile(skin.strItem[43 + i]));
}

// Day mode returns seconds within the day: with total 2000, offset 500 and px 500 it is 1000 *
// 86400 / 2000 = 43200, noon. Single-channel mode returns a full time instead, within the record
// that holds the cursor or else within the whole span. Callers check for the -1 of an unusable
// state before adding a day start.
int VXQtPlayProgressPanel::PixelToTime(int px) const
{
    const PlayProgressModel& m = *m_pModel;
    if (!m.m_bSingleMode)
        return m.m_nTotal0 > 0 ? ToInt((double(px) + m.m_nOffset0) * 86400.0 / m.m_nTotal0) : -1;
    const PlayProgressChannelInfo* info = m.Info(m.m_nSingleChannel);
    if (!info)
        return -1;
    const int* pos = m.Position(m.m_nSingleChannel);
    int lo = 0, hi = 0;
    if (PlayProgressModel::PositionSpan(*info, pos, lo, hi) <= 0)
        return 0;
    if (m.m_nTotal1 <= 0)
        return -1;
    return ToInt((double(px) + m.m_nOffset1) / m.m_nTotal1 * (double(hi) - lo) + lo);
}

double VXQtPlayProgressPanel::PercentAt(int px) const
{
    const PlayProgressModel& m = *m_pModel;
    if (!m.m_bSingleMode)
        return m.m_nTotal0 > 0 ? (double(px) + m.m_nOffset0) / m.m_nTotal0 * 100.0 : 0.0;
    const PlayProgressChannelInfo* info = m.Info(m.m_nSingleChannel);
    if (!info)
        return -1;
    int lo = 0, hi = 0;
    if (PlayProgressModel::Span(*info, lo, hi, 0) <= 0 || m.m_nTotal1 <= 0)
        return 0;
    return (double(px) + m.m_nOffset1) / m.m_nTotal1 * 100.0;
}

int VXQtPlayProgressPanel::RowAt(int y) const
{
    const PlayProgressModel& m = *m_pModel;
    const int h = (m.m_rcBar.bottom() - m.m_rcRows.top() + 1) / 4;
    for (int i = 0; i < 4; ++i) {
        const int top = m.m_rcRows.top() + i * h;
        if (top < y && y < top + h)
            return i;
    }
    return -1;
}

int VXQtPlayProgressPanel::RecordTypeAt(int channel, double percent) const
{
    const PlayProgressModel& m = *m_pModel;
    const PlayProgressChannelInfo* info = m.Info(channel);
    if (!info || info->vecRecords.empty())
        return -1;
    int lo = 0, hi = 0;
    if (PlayProgressModel::Span(*info, lo, hi, 0) <= 0)
        return -1;
    // Here percent is a share of the recorded time with gaps left out: records of 100 seconds each
    // at 0..100 and 300..400 total 200, so 75 percent aims at 150 and finds the second one.
    if (m.m_bSingleMode) {
        const long long target = ToInt(PlayProgressModel::RecordedTotal(*info) * percent / 100.0);
        long long sum = 0;
        for (const PlayProgressRecord& record : info->vecRecords) {
            sum += static_cast<long long>(record.nEnd) - record.nStart;
            if (sum > target)
                return record.nType;
        }
        return -1;
    }
    // In day mode percent is a share of 86400 seconds, counted from the start of the day at
    // m_nDayOffset.
    const long long t = static_cast<long long>(PlayProgressModel::DayStart(m.NthDate(channel, m.m_nDayOffset))) +
                        ToInt(percent * 86400.0 / 100.0);
    for (const PlayProgressRecord& record : info->vecRecords)
        if (record.nStart <= t && t <= record.nEnd)
            return record.nType;
    return -1;
}

int VXQtPlayProgressPanel::RowChannel(int row) const
{
    if (row < 0 || row > 3)
        return -1;
    const int channel = m_pModel->m_nRows[row];
    // A slot may be empty or name a channel that has left the table; both become -1, so callers
    // need to test just for >= 0.
    return m_pModel->Info(channel) ? channel : -1;
}

int VXQtPlayProgressPanel::ClampToBar(int x) const
{
    return playprogress::Clamp(x, m_pModel->m_rcBar.left(), m_pModel->m_rcBar.right());
}

void VXQtPlayProgressPanel::CutDrag(int x, int y, bool moving)
{
    Q_UNUSED(y);
    PlayProgressModel& m = *m_pModel;
    const int px = x - m.m_rcBar.left();
    long long t = PixelToTime(px);
    // Day mode takes the date from the channel in the first row, whichever row the pointer is on.
    if (!m.m_bSingleMode)
        t += PlayProgressModel::DayStart(m.CurrentDate(m.m_nRows[0]));
    const int time = static_cast<int>(t);
    // The mark nearer to the pointer moves, and a tie goes to the second: with marks at 100 and
    // 200, a time of 140 moves the first and 150 the second. The differences are taken in long
    // long because two int times can be too far apart for int.
    const bool first = std::llabs(static_cast<long long>(m.m_nCut[0]) - t) < std::llabs(static_cast<long long>(m.m_nCut[1]) - t);
    // The mark is stored before the channel checks, so it moves even when no signal follows.
    m.m_nCut[first ? 0 : 1] = time;
    const int channel = m.m_bSingleMode ? m.m_nSingleChannel : m.m_nRows[0];
    if (!m.m_bSingleMode && !m.Info(channel))
        return;
    if (channel < 0)
        return;
    emit PositionChanged(channel, RecordTypeAt(channel, PercentAt(px)), time, first, moving);
}

void VXQtPlayProgressPanel::wheelEvent(QWheelEvent* event)
{
    PlayProgressModel& m = *m_pModel;
    const QPoint p = event->position().toPoint();
    if (m.m_rcBar.contains(p)) {
        if (event->angleDelta().y() <= 0)
            m.WheelZoomOut(p.x() - m.m_rcBar.left());
        else
            m.WheelZoomIn(p.x() - m.m_rcBar.left());
        update();
        emit PropertyChanged();
    }
    // QWidget's own handler ignores the event, so the parent widget gets it as well, also after a
    // zoom.
    QWidget::wheelEvent(event);
}

void VXQtPlayProgressPanel::mousePressEvent(QMouseEvent* event)
{
    PlayProgressModel& m = *m_pModel;
    const QPoint p = event->position().toPoint();
    const int px = p.x() - m.m_rcBar.left();
    m_bDragging = true;
    // The drag flag is set wherever the press lands. The row stays at -1 unless a row of the bar
    // is hit in day mode, which keeps later moves there from changing any channel's cursor.
    m_nDragRow = -1;
    if (m.m_rcBar.contains(p)) {
        if (m.m_bSingleMode) {
            if (m.m_bCutMode) {
                CutDrag(p.x(), p.y(), false);
            } else if (m.Info(m.m_nSingleChannel)) {
                const int t = PixelToTime(px);
                if (t >= 0)
                    m.m_mapPositions[m.m_nSingleChannel] = t;
            }
            emit MousePress(-1);
        } else if (m.m_bCutMode) {
            CutDrag(p.x(), p.y(), false);
            const int channel = RowChannel(RowAt(p.y()));
            if (channel >= 0)
                emit MousePress(channel);
        } else {
            m_nDragRow = RowAt(p.y());
            const int channel = RowChannel(m_nDragRow);
            const int s = channel >= 0 ? PixelToTime(px) : -1;
            if (channel >= 0 && s >= 0) {
                const int t = s + PlayProgressModel::DayStart(m.NthDate(channel, m.m_nDayOffset));
                m.m_mapPositions[channel] = t;
                m.m_nHighlighted = channel;
                // The cursor, the highlight and the global position are all set before the first
                // signal, so a receiver reading the model finds them in agreement.
                m.m_nGlobalPos = t;
                emit PropertyChanged();
                emit HighlightChannelChanged(channel);
                emit MousePress(channel);
            }
        }
    }
    update();
    QWidget::mousePressEvent(event);
}

void VXQtPlayProgressPanel::ReleaseOnDayArrow(bool later)
{
    PlayProgressModel& m = *m_pModel;
    if (later ? !m.m_bCanGoForward : !m.m_bCanGoBack)
        return;
    for (const auto& entry : m.m_channels) {
        const int channel = entry.first;
        // The model's channels are all stepped, not just the four visible ones; only a channel
        // that really moved has its shift counted.
        if (later ? m.StepToLaterDay(channel) : m.StepToEarlierDay(channel)) {
            m.m_mapDayShift[channel] += later ? 1 : -1;
            // Going later shows the start of the new day and going earlier its end, so the view
            // carries on across midnight.
            m.m_nOffset0 = later ? 0 : m.m_nTotal0 - m.m_nVisibleWidth;
        }
    }
    if (later) {
        m.m_bCanGoForward = m.AnyHasLaterDay();
        m.m_nDayOffset += 1;
        m.m_bCanGoBack = true;
    } else {
        m.m_bCanGoBack = m.AnyHasEarlierDay();
        m.m_nDayOffset -= 1;
        m.m_bCanGoForward = true;
    }
    emit PropertyChanged();
    update();
}

void VXQtPlayProgressPanel::mouseReleaseEvent(QMouseEvent* event)
{
    PlayProgressModel& m = *m_pModel;
    const QPoint p = event->position().toPoint();
    // The day arrows are tested before the drag, so a drag that is let go over an arrow steps the
    // day and sends no position.
    if (m.m_rcPrevDay.contains(p)) {
        ReleaseOnDayArrow(false);
    } else if (m.m_rcNextDay.contains(p)) {
        ReleaseOnDayArrow(true);
    } else if (!m.m_bSingleMode && m.m_rcRows.contains(p)) {
        for (int i = 0; i < 4; ++i) {
            int top = 0, bottom = 0;
            m.RowBand(i, top, bottom);
            const int channel = RowChannel(i);
            if (top <= p.y() && p.y() <= bottom && channel >= 0) {
                m.m_nHighlighted = channel;
                // Brings the other channels along to the day of this row's position and scrolls
                // there, before the signals let receivers read the model.
                m.SyncDaysTo(channel);
                emit PropertyChanged();
                emit HighlightChannelChanged(channel);
                break;
            }
        }
    } else if (m_bDragging) {
        // The pointer may have left the bar during the drag; clamping makes it count as the
        // nearest end of the bar.
        const int x = ClampToBar(p.x());
        const int px = x - m.m_rcBar.left();
        if (m.m_bSingleMode) {
            if (m.m_bCutMode) {
                CutDrag(x, p.y(), false);
            } else if (m.Info(m.m_nSingleChannel)) {
                m.m_mapPositions[m.m_nSingleChannel] = PixelToTime(px);
                const double percent = PercentAt(px);
                // The third argument here is the percentage cut to an integer, such as 37 for
                // 37.9, while day mode and CutDrag send a time.
                emit PositionChanged(m.m_nSingleChannel, RecordTypeAt(m.m_nSingleChannel, percent), ToInt(percent), false,
                                     false);
                emit PropertyChanged();
            }
            emit MouseRelease(-1);
        } else if (m.m_bCutMode) {
            CutDrag(p.x(), p.y(), false);
            emit MouseRelease(RowChannel(RowAt(p.y())));
        } else {
            // The row comes from the press, so the cursor stays with the channel where the drag
            // began even if the pointer is now over another row.
            const int channel = RowChannel(m_nDragRow);
            const int s = channel >= 0 ? PixelToTime(px) : -1;
            if (channel >= 0 && s > 0) {
                const int t = s + PlayProgressModel::DayStart(m.CurrentDate(channel));
                m.m_mapPositions[channel] = t;
                emit PositionChanged(channel, -1, t, false, false);
                emit PropertyChanged();
                emit MouseRelease(channel);
            }
        }
    }
    // Reached from each branch above, so a release ends the drag wherever it happens.
    m_bDragging = false;
    update();
    QWidget::mouseReleaseEvent(event);
}

void VXQtPlayProgressPanel::mouseMoveEvent(QMouseEvent* event)
{
    PlayProgressModel& m = *m_pModel;
    const QPoint p = event->position().toPoint();
    if (m_bDragging) {
        const int x = ClampToBar(p.x());
        const int px = x - m.m_rcBar.left();
        if (m.m_bSingleMode) {
            if (m.m_bCutMode) {
                CutDrag(x, p.y(), true);
            } else if (m.Info(m.m_nSingleChannel)) {
                m.m_mapPositions[m.m_nSingleChannel] = PixelToTime(px);
                emit PropertyChanged();
            }
        } else if (m.m_bCutMode) {
            CutDrag(x, p.y(), true);
        } else {
            const int channel = RowChannel(m_nDragRow);
            const int s = channel >= 0 ? PixelToTime(px) : -1;
            if (channel >= 0 && s > 0) {
                const int t = s + PlayProgressModel::DayStart(m.NthDate(channel, m.m_nDayOffset));
                m.m_mapPositions[channel] = t;
                m.m_nGlobalPos = t;
                emit PropertyChanged();
            }
        }
    } else {
        const int channel = RowChannel(RowAt(p.y()));
        if (channel >= 0)
            emit MouseOver(channel, event->globalPosition().toPoint(), PixelToTime(p.x() - m.m_rcBar.left()));
    }
    update();
    // Unlike the press, release and wheel handlers this one keeps the event, so moves do not
    // travel on to the parent.
    event->accept();
}
