// Painting of the play-progress time line.
#include "ui/media/VXQtPlayProgressPanel.h"

#include "ui/media/CVXQTPlayProgressPanel.h"
#include "ui/media/PlayProgressMath.h"
#include "ui/VXFramework.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <string>

using playprogress::ToInt;

namespace {

const QColor kTrack(50, 50, 50, 255);
// An alpha of 1 in 255 leaves this fill all but invisible over the track painted before it.
const QColor kSingleBar(171, 173, 178, 1);
const QColor kSingleLabel(171, 173, 178, 50);
const QColor kCursorLabel(255, 165, 59, 76);
const QColor kHighlight(56, 182, 255, 255);

// One zoom step of the scale. nLabelEvery has to stay a multiple of nDotEvery: PaintScale jumps
// from dot to dot, so a label off that grid would be passed over.
struct ScaleLevel {
    double dMinPph;       // level applies when pixels per hour exceed this
    // At 100 pixels per hour level 6 applies with 60 units an hour, so a unit is one minute and
    // about 1.67 pixels wide.
    double dUnitsPerHour; // pixels per unit = pph / this
    int nLabelEvery;
    int nDotEvery; // 0: level 7, no dots
    // Levels 1 to 6 store the last unit inside the day, level 7 the unit at 24:00 itself (24 * 4 =
    // 96), which is why PaintScale compares them differently.
    int nEndOfDay;
};

// Levels 1 to 7 by pixels per hour.
const ScaleLevel kLevels[7] = {
    {3600, 3600, 60, 12, 86399}, {2400, 3600, 120, 60, 86399}, {800, 360, 30, 6, 8639}, {400, 120, 30, 6, 2879},
    {160, 60, 30, 5, 1439},      {60, 60, 60, 10, 1439},        {-1, 4, 4, 0, 96},
};

QString Two(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

} // namespace

// u counts units since midnight and their length depends on the level, so the divisors here must
// change together with dUnitsPerHour in kLevels. Level 3 has 10-second units: u = 390 gives 390 /
// 360 = 1 and 30 / 6 = 5, shown as 01:05:00. Levels 2 to 5 can print fixed zero seconds because
// their labels fall on whole minutes.
QString VXQtPlayProgressPanel::ScaleLabel(int level, int u)
{
    switch (level) {
    case 1:
        return QStringLiteral("%1:%2:%3").arg(Two(u / 3600), Two(u % 3600 / 60), Two(u % 60));
    case 2:
        return QStringLiteral("%1:%2:00").arg(Two(u / 3600), Two(u % 3600 / 60));
    case 3:
        return QStringLiteral("%1:%2:00").arg(Two(u / 360), Two(u % 360 / 6));
    case 4:
        return QStringLiteral("%1:%2:00").arg(Two(u / 120), Two(u % 120 / 2));
    case 5:
        return QStringLiteral("%1:%2:00").arg(Two(u / 60), Two(u % 60));
    case 6:
        return Two(u / 60);
    default:
        return QStringLiteral("%1").arg(u / 4, 2, 10, QLatin1Char(' '));
    }
}

namespace {

// Hours are not wrapped at 24, so 86400 reads 24:00:00, as a cursor at the very end of the day
// needs.
QString Clock(long long secs)
{
    return QStringLiteral("%1:%2:%3").arg(Two(int(secs / 3600)), Two(int(secs % 3600 / 60)), Two(int(secs % 60)));
}

// fill (x1, y1, x2, y2) with inclusive corners.
void Fill(QPainter& painter, int x1, int y1, int x2, int y2, const QColor& colour)
{
    painter.fillRect(QRect(QPoint(x1, y1), QPoint(x2, y2)), colour);
}

// One calendar day: whether a time falls on it and its time of day. A day of exactly 86400
// seconds has no clock change, so both follow from its start without a localtime call per record.
class CalendarDay {
public:
    explicit CalendarDay(const PlayProgressDate& date)
        : m_date(date), m_nStart(PlayProgressModel::DayStart(date)), m_nNext(m_nStart + 86400)
    {
        // Both ends must be midnight and the later one must lie on another date. A 23-hour day
        // fails because start + 86400 is already 01:00, a 25-hour day because it is still 23:00 on
        // the same date. The upper limit keeps the casts to int from overflowing.
        m_bUniform = m_nStart != -1 && m_nNext <= 2147483647LL &&
                     PlayProgressModel::DateOf(static_cast<int>(m_nStart)) == date &&
                     PlayProgressModel::TimeOfDay(static_cast<int>(m_nStart)) == 0 &&
                     PlayProgressModel::TimeOfDay(static_cast<int>(m_nNext)) == 0 &&
                     PlayProgressModel::DateOf(static_cast<int>(m_nNext)) != date;
    }
    bool Contains(int t) const
    {
        // The end is exclusive: midnight of the following day does not belong to this one.
        if (m_bUniform)
            return m_nStart <= t && t < m_nNext;
        return PlayProgressModel::DateOf(t) == m_date;
    }
    // The subtraction yields a time of day only for a t that Contains accepts, so ask Contains
    // first, as PaintRecords does.
    int TimeOfDay(int t) const
    {
        if (m_bUniform)
            return static_cast<int>(t - m_nStart);
        return PlayProgressModel::TimeOfDay(t);
    }

private:
    PlayProgressDate m_date;
    long long m_nStart;
    long long m_nNext;
    bool m_bUniform = false;
};

// The whole value is compared, not single bits, so a combined type such as 12 gets the default
// green. The partial alpha lets the scale drawn earlier show through.
QColor RecordColour(int type)
{
    switch (type) {
    case 4:
        return QColor(213, 17, 17, 176);
    case 8:
        return QColor(196, 175, 0, 176);
    default:
        return QColor(66, 208, 23, 176);
    }
}

} // namespace

int VXQtPlayProgressPanel::ScaleLevel(double pixelsPerHour)
{
    // Written as a negated comparison so that NaN also ends up at level 0.
    if (!(pixelsPerHour > 0))
        return 0;
    // Thresholds fall from level to level and the first one exceeded wins: 100 pixels per hour
    // fails 160 but passes 60, giving level 6, while exactly 60 falls through to level 7.
    for (int i = 0; i < 6; ++i)
        if (pixelsPerHour > kLevels[i].dMinPph)
            return i + 1;
    return 7;
}

void VXQtPlayProgressPanel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        const PlayProgressModel& m = *m_pModel;
        Fill(painter, m.m_rcBar.left(), m.m_rcRows.top(), m.m_rcBar.right(), m.m_rcBar.bottom(), kTrack);
        if (m.m_bSingleMode)
            PaintSingleChannel(painter);
        else
            Paint24Hours(painter);
    }
    // The inner block has already ended the painter; a widget takes one active painter at a time,
    // so the base handler has to wait until here.
    QWidget::paintEvent(event);
}

// x is relative to the bar. The label sits left of the cursor unless it would stick out past the
// bar's left edge: with a 50-pixel text, x = 120 covers 70 to 119, while x = 30 flips it to 30 to
// 79.
void VXQtPlayProgressPanel::PaintCursorLabel(QPainter& painter, int x, int top, int bottom, int seconds, const QColor& fill)
{
    const int L = m_pModel->m_rcBar.left();
    const QString text = Clock(seconds);
    const int width = QFontMetrics(painter.font()).horizontalAdvance(text);
    QRect label;
    int align = Qt::AlignVCenter;
    if (x < width) {
        label = QRect(QPoint(x + L, top), QPoint(x + L + width - 1, bottom));
        align |= Qt::AlignLeft;
    } else {
        label = QRect(QPoint(x + L - width, top), QPoint(x + L - 1, bottom));
        align |= Qt::AlignRight;
    }
    painter.fillRect(label, fill);
    painter.setPen(Qt::white);
    painter.drawText(label, align, text);
}

// Draws the channel name, a percent scale across the visible width, then the position cursor and
// the cut band. Without channel info or a positive span only the scale remains, since the other
// two divide by span or total.
void VXQtPlayProgressPanel::PaintSingleChannel(QPainter& painter)
{
    const PlayProgressModel& m = *m_pModel;
    const QRect& rows = m.m_rcRows;
    const QRect& bar = m.m_rcBar;
    const int L = bar.left();
    const PlayProgressChannelInfo* info = m.Info(m.m_nSingleChannel);
    const int* pos = m.Position(m.m_nSingleChannel);
    int lo = 0, hi = 0, total = 0;
    bool spanPositive = false;
    if (info) {
        const int nameLeft = m_pPanel ? m_pPanel->GetNameLeft() : 0;
        painter.drawText(QRect(QPoint(nameLeft, rows.top()), QPoint(rows.right(), rows.bottom())), Qt::AlignVCenter,
                         QStringFromWide(info->strName.c_str()));
        total = PlayProgressModel::RecordedTotal(*info);
        spanPositive = PlayProgressModel::PositionSpan(*info, pos, lo, hi) > 0;
    }
    // Clipping starts after the name is drawn, because the name is placed from the panel's name
    // column and need not lie within the bar.
    painter.setClipRect(bar);
    painter.fillRect(bar, kSingleBar);
    const QFont saved = painter.font();
    QFont font = saved;
    font.setPointSize(12);
    // Qt keeps either a point or a pixel size, so this call replaces the one above and the text is
    // 12 pixels on any screen resolution.
    font.setPixelSize(12);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    const double step = m.m_nVisibleWidth / 100.0;
    for (int k = 0; k < 100; ++k) {
        const int X = ToInt(k * step + L);
        if (k % 10 != 0) {
            Fill(painter, X, rows.top(), X, rows.top() + 5, Qt::darkGray);
        } else {
            Fill(painter, X, rows.top(), X, rows.top() + 13, Qt::darkGray);
            // arg() fills the lowest numbered marker, here %2, and the lone percent sign stays: k
            // = 10 gives 10%.
            const QString text = QStringLiteral("%2%").arg(k);
            const int width = metrics.horizontalAdvance(text);
            // Centred on the tick, the 0% label would lose its left half to the clip.
            const int left = k == 0 ? L + 2 : X - width / 2;
            painter.setPen(Qt::darkGray);
            painter.drawText(QRect(left, rows.top() + 14, width, 15), text);
        }
        if (k == 99) {
            const QString text = QStringLiteral("%2%").arg(100);
            const int width = metrics.horizontalAdvance(text);
            // The loop has no tick at 100, so this label hangs on the last one, moved left to stay
            // inside the clip. With a step of 8 and a 28-pixel text it covers 770 to 797 of an
            // 800-pixel bar.
            const int left = ToInt(99 * step + L - width / 2 - 8);
            painter.setPen(Qt::darkGray);
            painter.drawText(QRect(QPoint(left, rows.top() + 14), QPoint(left + width - 1, rows.top() + 28)), text);
        }
    }
    painter.setFont(saved);
    if (!spanPositive)
        return;
    if (pos) {
        // A position before the span counts as its start. With lo = 1000, hi = 5000, a position of
        // 2000 and a step of 8, the cursor is at 25 percent, x = 200.
        const long long secs = std::max<long long>(*pos, lo) - lo;
        const int x = ToInt(step * (double(secs) / (double(hi) - lo) * 100.0));
        Fill(painter, x + L, rows.top(), x + L + 1, bar.bottom() + rows.top() - bar.top(), Qt::darkGray);
        const QString text = Clock(secs);
        const QFontMetrics fm(painter.font());
        const int width = fm.horizontalAdvance(text);
        const int h = fm.height();
        const int top = (rows.top() + rows.bottom()) / 2 - h / 2;
        QRect label;
        int align = Qt::AlignVCenter;
        if (x < width) {
            label = QRect(x + L, top, width, h);
            align |= Qt::AlignLeft;
        } else {
            label = QRect(x + L - width, top, width, h);
            align |= Qt::AlignRight;
        }
        painter.fillRect(label, kSingleLabel);
        painter.setPen(Qt::white);
        painter.drawText(label, align, text);
    }
    if (m.m_bCutMode && total > 0) {
        // The cut ends may come in either order; after the swap xb is the left edge and xa the
        // right. Total width 1600, total 4000, lo 1000, offset 100 and a cut at 2000 give 1600 *
        // 1000 / 4000 - 100 = 300.
        int xa = ToInt(double(m.m_nTotal1) * (double(m.m_nCut[1]) - lo) / total - m.m_nOffset1);
        int xb = ToInt(double(m.m_nTotal1) * (double(m.m_nCut[0]) - lo) / total - m.m_nOffset1);
        if (xb > xa)
            std::swap(xa, xb);
        const QRect band(QPoint(xb + L, rows.top()), QPoint(xa + L - 1, rows.bottom()));
        if (band.intersects(bar)) {
            painter.fillRect(band, kCursorLabel);
            Fill(painter, xb + L, rows.top(), xb + L + 1, rows.bottom(), Qt::darkGray);
            Fill(painter, xa + L - 2, rows.top(), xa + L - 1, rows.bottom(), Qt::darkGray);
        }
    }
}

// Order matters here: names and day arrows go first, unclipped, then the scale, the records over
// it, and last the shared cursor and cut band on top of everything.
void VXQtPlayProgressPanel::Paint24Hours(QPainter& painter)
{
    const PlayProgressModel& m = *m_pModel;
    const QRect& rows = m.m_rcRows;
    const QRect& bar = m.m_rcBar;
    const int L = bar.left();
    const int nameLeft = m_pPanel ? m_pPanel->GetNameLeft() : 0;
    for (int i = 0; i < 4; ++i) {
        int top = 0, bottom = 0;
        m.RowBand(i, top, bottom);
        Fill(painter, L, top, bar.right(), top, Qt::darkGray);
    }
    for (int i = 0; i < 4; ++i) {
        const PlayProgressChannelInfo* info = m.Info(m.m_nRows[i]);
        if (!info)
            continue;
        int top = 0, bottom = 0;
        m.RowBand(i, top, bottom);
        if (m.m_nRows[i] == m.m_nHighlighted) {
            painter.setPen(QPen(kHighlight, 1));
            painter.drawRect(QRect(QPoint(L + 1, top), QPoint(bar.right() - 1, bottom)));
        }
        // Resets the pen, which may still hold the highlight colour from the frame above.
        painter.setPen(QColor(255, 255, 255, 255));
        painter.drawText(QRect(QPoint(nameLeft, top), QPoint(rows.right(), bottom)), Qt::AlignVCenter,
                         QStringFromWide(info->strName.c_str()));
    }
    // The arrows appear as a pair: if one direction is possible, the other is drawn in its
    // disabled form.
    if (m.m_bCanGoBack || m.m_bCanGoForward) {
        painter.drawPixmap(m.m_rcPrevDay, m.m_bCanGoBack ? m_pixBackEnabled : m_pixBackDisabled);
        painter.drawPixmap(m.m_rcNextDay, m.m_bCanGoForward ? m_pixForwardEnabled : m_pixForwardDisabled);
    }
    painter.setClipRect(bar);
    PaintScale(painter);
    for (int i = 0; i < 4; ++i)
        PaintRecords(painter, i, m.m_nRows[i]);
    const double pph = m.m_nTotal0 / 24.0;
    if (m.m_bGlobalCursor && m.m_nGlobalPos > 0) {
        // The shared cursor and the cut band are both measured from the day shown in the first
        // row. With a total width of 2400 and an offset of 300, 06:00 lies at 21600 * 100 / 3600 -
        // 300 = 300.
        const long long day0 = PlayProgressModel::DayStart(m.CurrentDate(m.m_nRows[0]));
        const long long secs = m.m_nGlobalPos - day0;
        const int x = ToInt(secs * pph / 3600.0 - m.m_nOffset0);
        Fill(painter, x + L, rows.top(), x + L, rows.bottom(), Qt::white);
        const int h = QFontMetrics(painter.font()).height();
        const int top = (rows.top() + rows.bottom()) / 2 - h / 2;
        PaintCursorLabel(painter, x, top, top + h - 1, static_cast<int>(secs), kCursorLabel);
    }
    if (m.m_bCutMode) {
        const long long day0 = PlayProgressModel::DayStart(m.CurrentDate(m.m_nRows[0]));
        int xa = ToInt(double(m.m_nTotal0) * double(m.m_nCut[1] - day0) / 86400.0 - m.m_nOffset0);
        int xb = ToInt(double(m.m_nTotal0) * double(m.m_nCut[0] - day0) / 86400.0 - m.m_nOffset0);
        if (xb > xa)
            std::swap(xa, xb);
        const QRect band(QPoint(xb + L, rows.top()), QPoint(xa + L - 1, rows.bottom()));
        if (band.intersects(bar)) {
            painter.fillRect(band, kCursorLabel);
            Fill(painter, xb + L, rows.top(), xb + L + 1, rows.bottom(), Qt::white);
            Fill(painter, xa + L - 2, rows.top(), xa + L - 1, rows.bottom(), Qt::white);
        }
    }
}

// Walks over the units from the left edge of the view. With width 2400 and offset 250, level 6
// starts at u = 150 (x = 0), puts dots at 150, 160 and 170 and the label 03 at u = 180, x = 50.
void VXQtPlayProgressPanel::PaintScale(QPainter& painter)
{
    const PlayProgressModel& m = *m_pModel;
    const double pph = m.m_nTotal0 / 24.0;
    const int level = ScaleLevel(pph);
    if (level == 0)
        return; // no width: nothing to scale
    // The global qualifier is needed because inside this class the plain name finds the static
    // method.
    const ::ScaleLevel& lvl = kLevels[level - 1];
    const double pu = pph / lvl.dUnitsPerHour;
    const int L = m.m_rcBar.left();
    const int T = m.m_rcBar.top();
    const QFont saved = painter.font();
    QFont font = saved;
    font.setPointSize(9);
    font.setPixelSize(9);
    painter.setFont(font);
    const QFontMetrics metrics(font);
    int u = ToInt(m.m_nOffset0 / pu);
    double x = pu * u - m.m_nOffset0;
    // Runs one unit past the visible width so that a mark at the right edge is not lost.
    while (x < pu + m.m_nVisibleWidth) {
        const int X = ToInt(x + L);
        const bool labelled = u % lvl.nLabelEvery == 0;
        if (labelled) {
            Fill(painter, X, T + 8, X, T + (m.m_rcRows.bottom() - m.m_rcRows.top()) + 10, Qt::darkGray);
            const QString text = ScaleLabel(level, u);
            const int width = metrics.horizontalAdvance(text);
            int left = ToInt(x + L - width / 2);
            // The labels at 0:00 and 24:00 are nudged 5 pixels inwards, as the clip would cut them
            // most.
            if (u < 1)
                left += 5;
            else if (level == 7 ? u == lvl.nEndOfDay : u > lvl.nEndOfDay)
                left -= 5;
            painter.setPen(Qt::white);
            painter.drawText(QRect(QPoint(left, T - 1), QPoint(left + width - 1, T + 18)), text);
        }
        if (lvl.nDotEvery == 0) {
            // Single steps lead to the first full hour; from there each step is a whole hour.
            const int units = labelled ? 4 : 1;
            u += units;
            x += units * pu;
        } else if (u % lvl.nDotEvery != 0) {
            // Until u reaches a multiple of nDotEvery it moves singly; afterwards the branch below
            // takes whole dot intervals.
            u += 1;
            x += pu;
        } else {
            Fill(painter, X, T + 9, X, T + 9, Qt::black);
            u += lvl.nDotEvery;
            x += lvl.nDotEvery * pu;
        }
    }
    painter.setFont(saved);
}

void VXQtPlayProgressPanel::PaintRecords(QPainter& painter, int row, int channel)
{
    const PlayProgressModel& m = *m_pModel;
    if (!m.Info(channel))
        return;
    const auto shift = m.m_mapDayShift.find(channel);
    // A channel without an entry counts as shift 0. Below the day offset the row stays blank,
    // cursor included.
    if ((shift == m.m_mapDayShift.end() ? 0 : shift->second) < m.m_nDayOffset)
        return;
    const QRect& bar = m.m_rcBar;
    const int L = bar.left();
    int top = 0, bottom = 0;
    m.RowBand(row, top, bottom);
    const double pph = m.m_nTotal0 / 24.0;
    const auto day = m.m_mapDays.find(channel);
    if (day != m.m_mapDays.end()) {
        const PlayProgressDate current = day->second.current;
        const auto listed = day->second.mapDates.find(current);
        if (listed != day->second.mapDates.end()) {
            const CalendarDay today(current);
            for (const PlayProgressRecord* record : listed->second) {
                // Bit 0 of the mask admits every type. Otherwise all type bits of a record must be
                // in the mask: mask 4 shows type 4 but skips type 12.
                if ((m.m_nTypeMask & 1) == 0 && (record->nType & ~m.m_nTypeMask) != 0)
                    continue;
                // Ends outside the day are cut to its limits. A record from 23:00 the day before
                // to 01:30 becomes 0 to 5400, which is 0 to 150 pixels at width 2400 without
                // offset.
                const int s = today.Contains(record->nStart) ? today.TimeOfDay(record->nStart) : 0;
                const int e = today.Contains(record->nEnd) ? today.TimeOfDay(record->nEnd) : 86400;
                const int x1 = ToInt(double(m.m_nTotal0) * s / 86400.0 - m.m_nOffset0) + L;
                const int x2 = ToInt(double(m.m_nTotal0) * e / 86400.0 - m.m_nOffset0) + L;
                const QRect rect(QPoint(x1, top), QPoint(x2, bottom));
                // Starting at top + 1 spares the row's separator line. Corners are inclusive, so
                // even a record with x1 == x2 keeps one pixel.
                if (rect.intersects(bar))
                    Fill(painter, x1, top + 1, x2, bottom, RecordColour(record->nType));
            }
        }
    }
    // With the shared cursor on, Paint24Hours draws one line across the rows in place of these.
    if (m.m_bGlobalCursor)
        return;
    const int* pos = m.Position(channel);
    if (!pos)
        return;
    const long long day0 = PlayProgressModel::DayStart(m.CurrentDate(channel));
    const long long d = *pos - day0;
    // Exactly 86400 is let through and is drawn at the right end as 24:00:00.
    if (*pos < day0 || d > 86400)
        return;
    const int x = ToInt(d * pph / 3600.0 - m.m_nOffset0);
    Fill(painter, x + L, top, x + L, bottom, Qt::white);
    PaintCursorLabel(painter, x, top, bottom, static_cast<int>(d), kCursorLabel);
}
