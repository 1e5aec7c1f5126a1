/*
 * Combines a time line, row and zoom buttons, a zoom slider and a scroll bar around one shared
 * model. Public setters change the model and then have the time line repaint; signals from the
 * time line go on to the sink. User changes of the slider or scroll bar are written to the model,
 * and OnPropertyChanged carries the model's zoom and offset back to those two controls. While the
 * mouse is pressed on the time line, outside position updates are held off so that they do not
 * fight the drag.
 */
#include "ui/media/CVXQTPlayProgressPanel.h"

#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTSliderCtrl.h"
#include "ui/media/PlayProgressMath.h"
#include "ui/media/VXQtPlayProgressPanel.h"
#include "ui/VXFramework.h"
#include "ui/VXSkinText.h"

#include <QDebug>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QTimer>

CVXQTPlayProgressPanel::CVXQTPlayProgressPanel(IPlayProgressEvent* pSink)
    : QWidget(nullptr),
      CVXPlayProgressPanel(pSink),
      m_pRowDownButton(new CVXQTButton(nullptr)),
      m_pRowUpButton(new CVXQTButton(nullptr)),
      m_pScrollBar(new QScrollBar(Qt::Horizontal, this)),
      m_pZoomer(new CVXQTSliderCtrl(nullptr)),
      m_pZoomInButton(new CVXQTButton(nullptr)),
      m_pZoomOutButton(new CVXQTButton(nullptr)),
      m_pTimer(new QTimer(this)),
      m_model(m_mapChannels),
      m_pTimeLine(new VXQtPlayProgressPanel(&m_model, this, this))
{
    connect(m_pRowDownButton, &QPushButton::clicked, this, &CVXQTPlayProgressPanel::OnSBDown);
    connect(m_pRowUpButton, &QPushButton::clicked, this, &CVXQTPlayProgressPanel::OnSBUp);
    connect(m_pZoomInButton, &QPushButton::clicked, this, &CVXQTPlayProgressPanel::OnBtnZoomIn);
    connect(m_pZoomOutButton, &QPushButton::clicked, this, &CVXQTPlayProgressPanel::OnBtnZoomOut);
    connect(m_pTimeLine, &VXQtPlayProgressPanel::PropertyChanged, this, &CVXQTPlayProgressPanel::OnPropertyChanged);
    connect(m_pTimeLine, &VXQtPlayProgressPanel::HighlightChannelChanged, this,
            &CVXQTPlayProgressPanel::OnHighlightChannelChanged);
    connect(m_pTimeLine, &VXQtPlayProgressPanel::MousePress, this, &CVXQTPlayProgressPanel::OnMousePress);
    connect(m_pTimeLine, &VXQtPlayProgressPanel::MouseRelease, this, &CVXQTPlayProgressPanel::OnMouseRelease);
    connect(m_pTimeLine, &VXQtPlayProgressPanel::MouseOver, this, &CVXQTPlayProgressPanel::OnMouseOver);
    connect(m_pTimeLine, &VXQtPlayProgressPanel::PositionChanged, this, &CVXQTPlayProgressPanel::OnPositionChanged);
    ConnectValueSignals(true);
    m_pZoomer->SetTooltipEnable(0, 0);
    // These widgets were created without a parent. Taking them over lets Qt delete them with the
    // panel; setParent hides a widget, so show has to follow.
    for (QWidget* child : {static_cast<QWidget*>(m_pRowDownButton), static_cast<QWidget*>(m_pRowUpButton),
                           static_cast<QWidget*>(m_pZoomInButton), static_cast<QWidget*>(m_pZoomOutButton),
                           static_cast<QWidget*>(m_pZoomer)}) {
        child->setParent(this);
        child->show();
    }
}

CVXQTPlayProgressPanel::~CVXQTPlayProgressPanel()
{
    // The time line reads the model and the channel table, which go before the widget base.
    delete m_pTimeLine;
}

// Calls must alternate between on and off. A second connect would add a second connection, and
// each change would then run the slots twice.
void CVXQTPlayProgressPanel::ConnectValueSignals(bool on)
{
    if (on) {
        connect(m_pScrollBar, &QScrollBar::valueChanged, this, &CVXQTPlayProgressPanel::OnHorizontalBarValueChanged);
        connect(m_pZoomer, &QSlider::valueChanged, this, &CVXQTPlayProgressPanel::OnZoomerValueChanged);
    } else {
        disconnect(m_pScrollBar, &QScrollBar::valueChanged, this, &CVXQTPlayProgressPanel::OnHorizontalBarValueChanged);
        disconnect(m_pZoomer, &QSlider::valueChanged, this, &CVXQTPlayProgressPanel::OnZoomerValueChanged);
    }
}

// Reads the first and last time of a channel's records, or returns false for an unknown channel
// and leaves the outputs alone. The results are long long so that sums such as lo + nOffset in the
// callers cannot overflow an int.
bool CVXQTPlayProgressPanel::WholeSpan(int nChannel, long long& nMin, long long& nMax) const
{
    const PlayProgressChannelInfo* info = m_model.Info(nChannel);
    if (!info)
        return false;
    int lo = 0, hi = 0;
    PlayProgressModel::Span(*info, lo, hi, 0);
    nMin = lo;
    nMax = hi;
    return true;
}

// Adds a channel or replaces its data, then rebuilds what the model derives from it: the date
// index, the day flags, the start position and the rows.
void CVXQTPlayProgressPanel::SetChannelInfo(const PlayProgressChannelInfo& info)
{
    const int channel = info.nChannel;
    PlayProgressChannelInfo& copy = m_mapChannels[channel];
    copy = info;
    int lo = 0, hi = 0;
    const int span = PlayProgressModel::Span(copy, lo, hi, 0);
    PlayProgressDayIndex& day = m_model.m_mapDays[channel];
    day.mapDates = PlayProgressModel::BuildDates(copy);
    day.current = PlayProgressModel::DateOf(lo);
    // The flags cover all channels together, so one more channel can raise them but not lower
    // them; RemoveChannel computes them afresh.
    if (!m_model.m_bCanGoBack)
        m_model.m_bCanGoBack = m_model.HasEarlierDay(channel);
    if (!m_model.m_bCanGoForward)
        m_model.m_bCanGoForward = m_model.HasLaterDay(channel);
    // A channel with an empty span gets no new position.
    if (span > 0)
        m_model.m_mapPositions[channel] = lo;
    m_model.m_mapDayShift[channel] = 0;
    // With nothing highlighted, the new channel takes the highlight and the days follow it.
    if (m_model.m_nHighlighted == -1) {
        m_model.m_nHighlighted = channel;
        m_model.SyncDaysTo(channel);
    }
    m_model.RefreshRows();
    m_pTimeLine->update();
}

void CVXQTPlayProgressPanel::RemoveAllChannels()
{
    // The ids are collected first, because RemoveChannel erases from the map and would invalidate
    // an iterator over it.
    std::vector<int> channels;
    for (const auto& entry : m_mapChannels)
        channels.push_back(entry.first);
    for (int channel : channels)
        RemoveChannel(channel);
}

// Drops the channel from all four tables together, so that no day, shift or position outlives its
// channel. An unknown channel erases nothing, but the shared state is still refreshed.
void CVXQTPlayProgressPanel::RemoveChannel(int nChannel)
{
    m_mapChannels.erase(nChannel);
    m_model.m_mapDays.erase(nChannel);
    m_model.m_mapDayShift.erase(nChannel);
    m_model.m_mapPositions.erase(nChannel);
    if (m_mapChannels.empty())
        m_model.m_nGlobalPos = 0;
    // The removed channel may have been the last one with an earlier or later day.
    m_model.m_bCanGoBack = m_model.AnyHasEarlierDay();
    m_model.m_bCanGoForward = m_model.AnyHasLaterDay();
    // No other channel is chosen here; the next SetChannelInfo call highlights its own.
    if (m_model.m_nHighlighted == nChannel)
        m_model.m_nHighlighted = -1;
    m_model.ResetDayOffset();
    m_model.RefreshRows();
    m_pTimeLine->update();
}

const PlayProgressChannelInfo* CVXQTPlayProgressPanel::GetChannelInfo(int nChannel)
{
    return m_model.Info(nChannel);
}

void CVXQTPlayProgressPanel::SetBkImage(const wchar_t* pszName)
{
    m_pixBackground.load(VXSkinFile(QStringFromWide(pszName)));
    update();
}

void CVXQTPlayProgressPanel::SetZoom(int nValue)
{
    // Runs the slot directly, so the zoom is applied even when the slider already shows this
    // value; OnPropertyChanged then updates the slider.
    OnZoomerValueChanged(nValue);
}

void CVXQTPlayProgressPanel::SetRecordTypeFilter(int nMask)
{
    m_model.m_nTypeMask = nMask;
    m_pTimeLine->update();
}

int CVXQTPlayProgressPanel::Create(ULONG, ULONG, ULONG, const RECT& rect, void* pParent, UINT nID)
{
    setParent(static_cast<QWidget*>(pParent));
    // Right and bottom lie outside: 0 to 800 gives a width of 800.
    setGeometry(QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1)));
    m_nID = nID;
    return 1;
}

void CVXQTPlayProgressPanel::ShowWindow(int bShow)
{
    setVisible(bShow != 0);
}

void CVXQTPlayProgressPanel::MoveWindow(RECT* lpRect)
{
    if (!lpRect)
        return;
    // Here right and bottom count as inside: 0 to 799 gives a width of 800.
    const int w = lpRect->right - lpRect->left + 1;
    const int h = lpRect->bottom - lpRect->top + 1;
    qDebug("MoveWindow:%d,%d,%d,%d", lpRect->left, lpRect->top, w, h);
    MoveWindow(lpRect->left, lpRect->top, w, h);
}

void CVXQTPlayProgressPanel::MoveWindow(int x, int y, int nWidth, int nHeight)
{
    setGeometry(QRect(QPoint(x, y), QPoint(x + nWidth - 1, y + nHeight - 1)));
}

// Channel -1 stands for the global position, which is taken without a range check. For a channel,
// a time up to 10 outside its span is accepted and stored as given: with a span of 1000 to 2000,
// 990 to 2010 pass and 2011 is ignored.
void CVXQTPlayProgressPanel::SetPosition(int nChannel, int nTime)
{
    if (m_bPressed)
        return;
    if (nChannel == -1) {
        m_model.m_nGlobalPos = nTime;
        m_pTimeLine->update();
        return;
    }
    long long lo = 0, hi = 0;
    if (WholeSpan(nChannel, lo, hi) && lo - 10 <= nTime && nTime <= hi + 10) {
        m_model.m_mapPositions[nChannel] = nTime;
        m_pTimeLine->update();
    }
}

// The result 0 can mean a position of 0 or a channel without a position.
int CVXQTPlayProgressPanel::GetPosition(int nChannel)
{
    if (nChannel == -1)
        return m_model.m_nGlobalPos;
    const int* pos = m_model.Position(nChannel);
    return pos ? *pos : 0;
}

// Takes the position relative to the start of the channel: with a span of 1000 to 2000, offset 300
// gives 1300, while 1001 or a negative offset is ignored. Unlike SetPosition, a press on another
// channel does not block it.
void CVXQTPlayProgressPanel::SetPositionOffset(int nChannel, int nOffset)
{
    if (m_bPressed && (nChannel == m_nPressedChannel || m_nPressedChannel == -1))
        return;
    long long lo = 0, hi = 0;
    if (WholeSpan(nChannel, lo, hi) && nOffset >= 0 && lo + nOffset <= hi) {
        m_model.m_mapPositions[nChannel] = static_cast<int>(lo + nOffset);
        m_pTimeLine->update();
    }
}

// Moves the highlight and the days with it. If the channel is not among the current rows, the
// first row is set to its row. An unknown channel clears the highlight. The sink is not told from
// here; it hears of highlights that the time line reports.
void CVXQTPlayProgressPanel::SetHighlightChannel(int nChannel)
{
    if (m_model.Info(nChannel)) {
        if (m_model.m_nHighlighted != nChannel) {
            m_model.m_nHighlighted = nChannel;
            m_model.SyncDaysTo(nChannel);
        }
        if (!m_model.IsRowChannel(nChannel)) {
            m_model.m_nFirstRow = m_model.RowOf(nChannel);
            m_model.RefreshRows();
        }
        OnPropertyChanged();
    } else {
        m_model.m_nHighlighted = -1;
        m_model.SyncDaysTo(-1);
    }
    m_pTimeLine->update();
}

void CVXQTPlayProgressPanel::SetSingleChannelMode(int nChannel, bool bOn)
{
    m_model.SetSingleChannelMode(nChannel, bOn);
    // Each mode has its own zoom, total width and offset, so the slider and scroll bar must be
    // loaded again.
    OnPropertyChanged();
    update();
}

void CVXQTPlayProgressPanel::ScrollDown()
{
    m_model.RowsDown();
    m_pTimeLine->update();
}

void CVXQTPlayProgressPanel::ScrollUp()
{
    m_model.RowsUp();
    m_pTimeLine->update();
}

// Reads rectangles from text items by fixed index: the model's areas first, then the child
// widgets. Later resizes shift these places by the change in size, so this sets the starting point
// for resizeEvent.
void CVXQTPlayProgressPanel::SetLayout(const PlayProgressLayout& layout, int)
{
    m_model.m_rcBar = RectFromText(layout.strItem[0]);
    m_model.m_rcRows = RectFromText(layout.strItem[1]);
    m_model.m_rcPrevDay = RectFromText(layout.strItem[2]);
    m_model.m_rcNextDay = RectFromText(layout.strItem[3]);
    m_model.ApplyWidthChange(0);
    m_pTimeLine->setGeometry(RectFromText(layout.strItem[4]));
    m_pTimeLine->update();
    m_pRowDownButton->setGeometry(RectFromText(layout.strItem[27]));
    m_pRowUpButton->setGeometry(RectFromText(layout.strItem[26]));
    m_rcPicture = RectFromText(layout.strItem[5]);
    m_pZoomInButton->setGeometry(RectFromText(layout.strItem[28]));
    m_pZoomOutButton->setGeometry(RectFromText(layout.strItem[29]));
    m_pZoomer->setGeometry(RectFromText(layout.strItem[13]));
    ImageSliderStyle slider;
    slider.strImage = layout.strItem[6];
    // Items 7 to 12 become the slider's six rectangles; item 13, used above, is its place in the
    // panel.
    for (int i = 0; i < 6; ++i)
        slider.strRect[i] = layout.strItem[7 + i];
    m_pZoomer->SetSkin(&slider);
    const QRect& bar = m_model.m_rcBar;
    // Sits directly under the bar: a bar ending at row 99 gives rows 100 to 120.
    m_pScrollBar->setGeometry(QRect(QPoint(bar.left(), bar.bottom() + 1), QPoint(bar.right(), bar.bottom() + 21)));
    // The signals are still connected, so a scrolled bar falls back to 0 and takes the current
    // mode's offset with it. OnPropertyChanged sets the real range at the end.
    m_pScrollBar->setRange(0, 0);
    m_pScrollBar->setPageStep(bar.width());
    m_pScrollBar->setSingleStep(bar.width() / 10);
    OnPropertyChanged();
}

// Builds each button's style from fixed items of the skin: 24, 25, 26 and 28 for row up, 29, 30,
// 31 and 33 for row down. The zoom buttons use one picture for all four states.
void CVXQTPlayProgressPanel::SetSkin(const PlayProgressSkin& skin)
{
    ImageButtonStyle rowUp;
    rowUp.strNormal = skin.strItem[24];
    rowUp.strHover = skin.strItem[25];
    rowUp.strPressed = skin.strItem[26];
    rowUp.strDisabled = skin.strItem[28];
    m_pRowUpButton->SetSkin(&rowUp);
    ImageButtonStyle rowDown;
    rowDown.strNormal = skin.strItem[29];
    rowDown.strHover = skin.strItem[30];
    rowDown.strPressed = skin.strItem[31];
    rowDown.strDisabled = skin.strItem[33];
    m_pRowDownButton->SetSkin(&rowDown);
    ImageButtonStyle zoomIn;
    zoomIn.strNormal = zoomIn.strHover = zoomIn.strPressed = zoomIn.strDisabled = skin.strItem[35];
    m_pZoomInButton->SetSkin(&zoomIn);
    ImageButtonStyle zoomOut;
    zoomOut.strNormal = zoomOut.strHover = zoomOut.strPressed = zoomOut.strDisabled = skin.strItem[37];
    m_pZoomOutButton->SetSkin(&zoomOut);
    m_pTimeLine->LoadPixmaps(skin);
    m_pixPicture.load(VXSkinFile(skin.strItem[49]));
    update();
}

void CVXQTPlayProgressPanel::SetGlobalCursor(bool bOn)
{
    m_model.m_bGlobalCursor = bOn;
    m_pTimeLine->update();
}

void CVXQTPlayProgressPanel::SetCutMode(bool bOn)
{
    m_model.m_bCutMode = bOn;
}

void CVXQTPlayProgressPanel::CenterOnTime(int nTime)
{
    m_model.CenterOnTime(nTime);
    // The model may have a new offset, which the scroll bar has to follow.
    OnPropertyChanged();
    m_pTimeLine->update();
}

void CVXQTPlayProgressPanel::SetCutPosition(unsigned nIndex, double dTime)
{
    // Needs cut mode switched on beforehand and an index of 0 or 1; otherwise the call has no
    // effect.
    if (m_bPressed || nIndex >= 2 || !m_model.m_bCutMode)
        return;
    m_model.m_nCut[nIndex] = playprogress::ToInt(dTime);
    m_pTimeLine->update();
}

void CVXQTPlayProgressPanel::OnSBDown()
{
    ScrollDown();
}

void CVXQTPlayProgressPanel::OnSBUp()
{
    ScrollUp();
}

void CVXQTPlayProgressPanel::OnBtnZoomIn()
{
    // The slider's signal does the zooming. At the end of its range setValue changes nothing, so
    // no signal comes and the zoom stays.
    m_pZoomer->setValue(m_pZoomer->value() - 1);
}

void CVXQTPlayProgressPanel::OnBtnZoomOut()
{
    m_pZoomer->setValue(m_pZoomer->value() + 1);
}

// Each mode keeps its own offset, so scrolling in one does not move the other.
void CVXQTPlayProgressPanel::OnHorizontalBarValueChanged(int nValue)
{
    if (m_model.m_bSingleMode)
        m_model.m_nOffset1 = nValue;
    else
        m_model.m_nOffset0 = nValue;
    m_pTimeLine->update();
}

void CVXQTPlayProgressPanel::OnPropertyChanged()
{
    // With the signals connected, the calls below would enter OnZoomerValueChanged, which calls
    // this method again, and a value clamped by a new range would overwrite the model's offset.
    ConnectValueSignals(false);
    if (m_model.m_bSingleMode) {
        m_pZoomer->setRange(0, m_model.m_nMaxZoom1);
        m_pZoomer->setValue(1);
        m_pScrollBar->setRange(0, m_model.m_nTotal1 - m_model.m_nVisibleWidth);
        m_pScrollBar->setValue(m_model.m_nOffset1);
    } else {
        m_pZoomer->setRange(1, 100);
        m_pZoomer->setValue(m_model.m_nZoom0);
        // The range goes before the value, because setValue clamps to the current range. A total
        // of 5000 with 800 visible scrolls from 0 to 4200; a total below the visible width gives 0
        // to 0, as Qt raises the maximum to the minimum.
        m_pScrollBar->setRange(0, m_model.m_nTotal0 - m_model.m_nVisibleWidth);
        m_pScrollBar->setValue(m_model.m_nOffset0);
    }
    ConnectValueSignals(true);
}

void CVXQTPlayProgressPanel::OnTimer()
{
    if (!m_model.m_bSingleMode)
        return;
    int* pos = m_model.Position(0);
    long long lo = 0, hi = 0;
    if (pos && WholeSpan(0, lo, hi)) {
        *pos += 1;
        // Past the end it starts over: with a span of 100 to 200, 200 is followed by 100.
        if (*pos > hi)
            *pos = static_cast<int>(lo);
    }
    m_pTimeLine->update();
}

// Passes the model the new zoom with an anchor, a pixel within the visible part. Where possible
// this is the place of the play position: pixel 1500 at offset 1200 gives 300. In single mode a
// channel without a position is not zoomed, and only the controls are refreshed.
void CVXQTPlayProgressPanel::OnZoomerValueChanged(int nValue)
{
    m_nZoomValue = nValue;
    PlayProgressModel& m = m_model;
    if (m.m_bSingleMode) {
        if (const int* pos = m.Position(m.m_nSingleChannel)) {
            int anchor = m.TimeToPixel(*pos) - m.m_nOffset1;
            if (anchor <= 0 || anchor >= m.m_nVisibleWidth)
                anchor = m.m_nTotal0 / 2;
            m.SetZoom(nValue, anchor);
        }
    } else {
        bool zoomed = false;
        if (m.m_nHighlighted != -1 && m.IsRowChannel(m.m_nHighlighted)) {
            const int* pos = m.Position(m.m_nHighlighted);
            // The global cursor needs no position of the channel itself, so pos may be null here
            // and is read only in the other case.
            if (m.m_bGlobalCursor || pos) {
                const int time = m.m_bGlobalCursor ? m.m_nGlobalPos : *pos;
                const int anchor = m.TimeToPixel(time) - m.m_nOffset0;
                if (0 < anchor && anchor < m.m_nVisibleWidth) {
                    m.SetZoom(nValue, anchor);
                    zoomed = true;
                }
            }
        }
        // Without a highlighted row, a position or a cursor in view, the middle of the visible
        // part is the anchor.
        if (!zoomed)
            m.SetZoom(nValue, m.m_nVisibleWidth / 2);
    }
    OnPropertyChanged();
    m_pTimeLine->update();
}

void CVXQTPlayProgressPanel::OnHighlightChannelChanged(int nChannel)
{
    if (m_pSink)
        m_pSink->OnSetHighlight(m_nID, nChannel);
}

// Starts the hold on SetPosition, SetPositionOffset and SetCutPosition, which lasts until
// OnMouseRelease.
void CVXQTPlayProgressPanel::OnMousePress(int nChannel)
{
    m_bPressed = true;
    m_nPressedChannel = nChannel;
}

void CVXQTPlayProgressPanel::OnMouseRelease(int)
{
    // m_nPressedChannel keeps its old value, which has no effect because it is read only while
    // m_bPressed is set.
    m_bPressed = false;
}

void CVXQTPlayProgressPanel::OnMouseOver(int nChannel, QPoint point, int nTime)
{
    if (m_pSink)
        m_pSink->OnMouseOverChannel(m_nID, nChannel, POINT{point.x(), point.y()}, nTime);
}

void CVXQTPlayProgressPanel::OnPositionChanged(int nChannel, int nType, int nPos, bool bFirst, bool bMoving)
{
    if (m_pSink)
        m_pSink->OnPositionChanged(m_nID, nChannel, nType, nPos, bFirst ? VIDEOCUT_START : VIDEOCUT_END, bMoving);
}

void CVXQTPlayProgressPanel::paintEvent(QPaintEvent* event)
{
    {
        QPainter painter(this);
        if (!m_pixBackground.isNull())
            painter.drawPixmap(rect(), m_pixBackground);
        if (!m_pixPicture.isNull())
            painter.drawPixmap(m_rcPicture, m_pixPicture);
    }
    QWidget::paintEvent(event);
}

void CVXQTPlayProgressPanel::resizeEvent(QResizeEvent* event)
{
    // The first resize event carries an invalid old size of -1, which fails this test, so the
    // places from SetLayout are not shifted by it.
    if (m_model.m_rcBar.width() < event->oldSize().width()) {
        const int dx = event->size().width() - event->oldSize().width();
        const int dy = event->size().height() - event->oldSize().height();
        // Growing from 800 to 900 gives dx = 100: the row buttons move right by 100 and the time
        // line widens by 100, while the zoom controls stay. The model goes first, because the
        // scroll bar then takes its width from m_rcBar.
        m_model.ApplyWidthChange(dx);
        m_pRowDownButton->move(m_pRowDownButton->pos() + QPoint(dx, dy));
        m_pRowUpButton->move(m_pRowUpButton->pos() + QPoint(dx, dy));
        m_pTimeLine->resize(m_pTimeLine->width() + dx, m_pTimeLine->height() + dy);
        m_pScrollBar->setGeometry(m_pScrollBar->x(), m_pScrollBar->y() + dy, m_model.m_rcBar.width(),
                                  m_pScrollBar->height());
    }
    QWidget::resizeEvent(event);
}

void CVXQTPlayProgressPanel::leaveEvent(QEvent* event)
{
    if (m_pSink)
        m_pSink->PPP_OnMouseLeave(m_nID);
    QWidget::leaveEvent(event);
}
