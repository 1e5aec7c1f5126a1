/*
 * Places a frame widget two pixels inside its pane and passes size, proportion, colour, video
 * state and focus on to the inner video pane. That pane does not exist until Create runs, so the
 * other calls test the pointer first. m_rect keeps the full rectangle rather than the inset one,
 * so GetRect still covers the border.
 */
#include "ui/media/CVXQTVideoWindowSubWnd.h"

#include "ui/VXFramework.h"
#include "ui/media/CVXQTVideoWindowPlayWnd.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

CVXQTVideoWindowSubWnd::CVXQTVideoWindowSubWnd() { setMouseTracking(true); }

void CVXQTVideoWindowSubWnd::PlaceInset()
{
    // A QRect built from two points includes both corners: a pane of 0..99 gives a frame of 2..97,
    // 96 pixels wide, and right - left - 4 = 95 is then the last column inside the frame.
    setGeometry(QRect(QPoint(m_rect.left + 2, m_rect.top + 2), QPoint(m_rect.right - 2, m_rect.bottom - 2)));
}

int CVXQTVideoWindowSubWnd::Create(const wchar_t* title, int left, int top, int right, int bottom, QWidget* parent,
                                   int id, int propWidth, int propHeight)
{
    m_rect = Box{left, top, right, bottom};
    setParent(parent);
    setWindowTitle(QStringFromWide(title));
    PlaceInset();
    m_nID = id;
    m_pPlayWnd = new CVXQTVideoWindowPlayWnd(0, 0, right - left - 4, bottom - top - 4, propWidth, propHeight);
    m_pPlayWnd->Create(L"VideoWindow_PlayWnd", this, 200);
    m_pPlayWnd->show();
    return 1;
}

void CVXQTVideoWindowSubWnd::MoveTo(int left, int top, int right, int bottom)
{
    m_rect = Box{left, top, right, bottom};
    PlaceInset();
    if (m_pPlayWnd)
        m_pPlayWnd->MoveVideo(0, 0, right - left - 4, bottom - top - 4);
}

void CVXQTVideoWindowSubWnd::SetProportion(int width, int height)
{
    if (m_pPlayWnd)
        m_pPlayWnd->SetProportion(width, height);
}

void CVXQTVideoWindowSubWnd::GetProportion(int& width, int& height) const
{
    width = height = 0;
    if (m_pPlayWnd)
        m_pPlayWnd->GetProportion(width, height);
}

void CVXQTVideoWindowSubWnd::SetBkColor(const QColor& colour)
{
    m_bkColor = colour;
    if (m_pPlayWnd)
        m_pPlayWnd->SetBkColor(colour);
    update();
}

void CVXQTVideoWindowSubWnd::SetVideo(int on)
{
    m_nVideo = on;
    if (m_pPlayWnd)
        m_pPlayWnd->SetVideo(on);
    update();
}

void CVXQTVideoWindowSubWnd::SetUpdatesEnabled(int on)
{
    if (m_pPlayWnd)
        m_pPlayWnd->SetUpdatesEnabledFlag(on);
}

void CVXQTVideoWindowSubWnd::SetFocus()
{
    setFocus(Qt::OtherFocusReason);
    if (m_pPlayWnd)
        m_pPlayWnd->SetFocusOther();
}

void CVXQTVideoWindowSubWnd::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The margin that the video pane leaves uncovered shows this fill, black while video is on.
    painter.fillRect(rect(), m_nVideo ? QColor(0, 0, 0) : m_bkColor);
}

// Qt hands an ignored mouse event on to the parent widget, which is how the video window gets to
// see it.
void CVXQTVideoWindowSubWnd::mousePressEvent(QMouseEvent* event) { event->ignore(); }
void CVXQTVideoWindowSubWnd::mouseReleaseEvent(QMouseEvent* event) { event->ignore(); }
void CVXQTVideoWindowSubWnd::mouseMoveEvent(QMouseEvent* event) { event->ignore(); }
void CVXQTVideoWindowSubWnd::wheelEvent(QWheelEvent* event) { event->ignore(); }
