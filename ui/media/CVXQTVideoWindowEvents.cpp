// Mouse, wheel, leave and paint handling of the video window.
#include "ui/media/CVXQTVideoWindow.h"

#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTRadioBox.h"
#include "ui/media/CVXQTVideoWindowPlayWnd.h"
#include "ui/media/CVXQTVideoWindowSubWnd.h"

#include <QCursor>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

constexpr int kControlBarHeight = 24;

// The layout's edges are inclusive, which the two-point QRect constructor matches: left 10 and
// right 19 give a width of 10.
QRect ToQRect(const CQTVideoWindowLayout::Rect& r) { return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom)); }

QRect SubRect(const CVXQTVideoWindowSubWnd* sub)
{
    const auto r = sub->GetRect();
    return QRect(QPoint(r.left, r.top), QPoint(r.right, r.bottom));
}

// The frame ring of a pane: its rectangle minus the rectangle inset by 2.
QRegion FrameRing(const CVXQTVideoWindowSubWnd* sub)
{
    if (!sub)
        return QRegion();
    const QRect r = SubRect(sub);
    return QRegion(r).subtracted(QRegion(r.adjusted(2, 2, -2, -2)));
}

} // namespace

// Starts a left-button gesture in mode 0 by noting which sub-window was hit and where. Focus and
// exchange are decided on release, when it is known whether the cursor went to another sub-window.
void CVXQTVideoWindow::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        if (m_nDragMode)
            setCursor(Qt::ClosedHandCursor);
        if (m_nMode == 0) {
            const QPoint p = event->position().toPoint();
            int id = -1;
            m_nPressedIndex = HitTest(p, &id);
            m_bButtonDown = true;
            CVXQTVideoWindowSubWnd* sub = SubWin(m_nPressedIndex);
            if (sub && sub->IsVideo()) {
                if (m_nDragMode && sub->GetPlayWnd())
                    m_panePress = sub->GetPlayWnd()->mapFrom(this, p);
                if (m_nActiveCheckMode || m_nFrameZoomMode)
                    m_subPress = sub->mapFrom(this, p);
            }
            if (m_pSink) {
                POINT pt{m_panePress.x(), m_panePress.y()};
                m_pSink->VideoWidow_OnLButtonDown(m_nPressedIndex, id, pt);
            }
        }
    }
    QWidget::mousePressEvent(event);
}

// Runs with or without a button down. Mode 1 highlights layout segments; mode 0 moves a zoomed
// pane, marks a rectangle or brings up the control bar. The two drags need the press to have been
// on the focused sub-window.
void CVXQTVideoWindow::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint p = event->position().toPoint();
    if (m_nDragMode)
        setCursor(m_bButtonDown ? Qt::ClosedHandCursor : Qt::OpenHandCursor);
    else
        setCursor(Qt::ArrowCursor);

    if (m_nMode == 1) {
        QWidget::setUpdatesEnabled(true);
        m_layout.HighlightAt(p);
        QRegion region;
        for (const auto& entry : m_layout.Highlights())
            region += ToQRect(entry.second);
        // Skips the repaint while the highlighted area stays the same. The old area is included
        // because its segments must return to their normal colour.
        if (region != m_lastHighlight) {
            update(region + m_lastHighlight);
            m_lastHighlight = region;
        }
    }

    CVXQTVideoWindowSubWnd* pressed = SubWin(m_nPressedIndex);
    if (m_nDragMode && m_nFocusIndex == m_nPressedIndex && m_bButtonDown && pressed && pressed->GetPlayWnd()) {
        CVXQTVideoWindowPlayWnd* pane = pressed->GetPlayWnd();
        // The pane moves with the cursor, so this is the step since the last move, not the whole
        // distance. After a press at x 100, a cursor 8 further reads 108 and the pane shifts by 8;
        // the cursor then reads 100 again.
        const QPoint travel = pane->mapFrom(this, p) - m_panePress;
        QRect g = pane->geometry().translated(travel);
        const auto fit = pane->GetFitRect();
        // Keeps the pane covering its fitted box, so that no gap opens at an edge. The far edges
        // use right - 1 and bottom - 1 because the pane is right - left wide: a box from 0 to 200
        // gives a QRect whose right() is 199.
        if (g.left() > fit.left)
            g.moveLeft(fit.left);
        if (g.top() > fit.top)
            g.moveTop(fit.top);
        if (g.right() < fit.right - 1)
            g.moveRight(fit.right - 1);
        if (g.bottom() < fit.bottom - 1)
            g.moveBottom(fit.bottom - 1);
        pane->setGeometry(g);
    }

    if (m_bButtonDown && (m_nFrameZoomMode || m_nActiveCheckMode) && m_nFocusIndex == m_nPressedIndex && pressed &&
        pressed->IsVideo() && pressed->GetPlayWnd()) {
        CVXQTVideoWindowPlayWnd* pane = pressed->GetPlayWnd();
        const QRect spanned = QRect(m_subPress, pressed->mapFrom(this, p)).normalized();
        const QRect area = pane->geometry().adjusted(1, 1, -1, -1);
        // Goes from sub-window to pane coordinates: with the pane at x 10, a marked left edge of
        // 30 becomes 20.
        const QRect osd = spanned.intersected(area).translated(-pane->geometry().topLeft());
        m_osdRect = RECT{osd.left(), osd.top(), osd.right(), osd.bottom()};
    }

    if (m_nMode == 0)
        HoverAt(p);
    QWidget::mouseMoveEvent(event);
}

// Moves the control bar to the sub-window under p and shortens that sub-window's video to make
// room. A point outside the sub-windows leaves the bar where it is.
void CVXQTVideoWindow::HoverAt(QPoint p)
{
    const int index = HitTest(p);
    CVXQTVideoWindowSubWnd* candidate = SubWin(index);
    if (!candidate || !m_pClose || !m_pSnap || !m_pProperty || !m_pRecord)
        return;
    const QRect rc = SubRect(candidate);
    const QPoint closeTopRight(rc.right() - 6, rc.top() + 3);
    // A visible close button already at its target place means that the bar is on this sub-window,
    // so further moves inside it do no work. The bar also stays put while the left button is down.
    if (m_bButtonDown || (!m_pClose->isHidden() && m_pClose->geometry().topRight() == closeTopRight))
        return;
    QRect closeRect = m_pClose->geometry();
    closeRect.moveTopRight(closeTopRight);
    m_pClose->setGeometry(closeRect);
    QRect snapRect = m_pSnap->geometry();
    // The buttons are chained from right to left, 4 pixels apart: a close button whose left edge
    // is at 374 puts the right edge of this one at 370.
    snapRect.moveTopRight(QPoint(closeRect.left() - 4, closeRect.top()));
    m_pSnap->setGeometry(snapRect);
    QRect propertyRect = m_pProperty->geometry();
    propertyRect.moveTopRight(QPoint(snapRect.left() - 4, closeRect.top()));
    m_pProperty->setGeometry(propertyRect);
    // With the controls switched off the buttons are placed but not shown, and the video keeps its
    // full height.
    if (!m_nCtrlsVisible)
        return;
    const auto state = m_recordStates.find(candidate->ID());
    m_pRecord->SetCheck(state != m_recordStates.end() && state->second != 0 ? 1 : 0);
    m_pSnap->show();
    m_pClose->show();
    m_pProperty->show();
    m_pRecord->raise();
    m_pSnap->raise();
    m_pClose->raise();
    m_pProperty->raise();
    if (candidate->IsVideo() && candidate->GetPlayWnd()) {
        // The box is relative to the sub-window: one of 400 by 300 gives 0, 24, 395, 295. The sink
        // is told after the move, so it can read the new size.
        candidate->GetPlayWnd()->MoveVideo(0, kControlBarHeight, rc.width() - 5, rc.height() - 5);
        if (m_pSink)
            m_pSink->OnSubWinBoundChanged(candidate->ID());
    }
    // The same sub-window is left out, or it would get back the height just taken from it.
    if (m_pHovered && m_pHovered != candidate)
        RestoreHovered();
    m_pHovered = candidate;
}

// Gives the hovered sub-window's video its full height again and tells the sink. m_pHovered stays
// set, so the caller must replace or clear it afterwards.
void CVXQTVideoWindow::RestoreHovered()
{
    if (!m_pHovered)
        return;
    const QRect rc = SubRect(m_pHovered);
    if (m_pHovered->GetPlayWnd())
        m_pHovered->GetPlayWnd()->MoveVideo(0, 0, rc.width() - 5, rc.height() - 5);
    if (m_pSink)
        m_pSink->OnSubWinBoundChanged(m_pHovered->ID());
}

// Finishes what the press began: layout toggle, zoom to the marked rectangle, then exchange or
// focus change. The press data is cleared after these steps because they read it. A right release
// in mode 0 puts the pane back to its fitted size.
void CVXQTVideoWindow::mouseReleaseEvent(QMouseEvent* event)
{
    if (m_nDragMode)
        setCursor(Qt::OpenHandCursor);
    if (event->button() == Qt::LeftButton) {
        const QPoint p = event->position().toPoint();
        if (m_nMode == 1 && m_layout.ToggleHighlighted() == 1) {
            if (m_pSink)
                m_pSink->OnLayoutChanged();
            QWidget::setUpdatesEnabled(true);
            update();
        }
        CVXQTVideoWindowSubWnd* pressed = SubWin(m_nPressedIndex);
        if ((m_nActiveCheckMode || m_nFrameZoomMode) && m_nFocusIndex == m_nPressedIndex && pressed &&
            pressed->IsVideo() && pressed->GetPlayWnd()) {
            CVXQTVideoWindowPlayWnd* pane = pressed->GetPlayWnd();
            const QRect spanned = QRect(m_subPress, pressed->mapFrom(this, p)).normalized();
            // Clips a drag that ended outside the pane. A click without movement spans 1 by 1,
            // which ZoomToRect refuses.
            const QRect sel = spanned.intersected(pane->geometry());
            if (m_nFrameZoomMode) {
                pane->ZoomToRect(sel.left(), sel.top(), sel.right(), sel.bottom());
                m_osdRect = RECT{0, 0, 0, 0};
            }
        }
        if (m_nMode == 0) {
            int releasedId = -1;
            const int released = HitTest(p, &releasedId);
            CVXQTVideoWindowSubWnd* releasedSub = SubWin(released);
            if (m_pSink) {
                QPoint local = p;
                if (releasedSub && releasedSub->GetPlayWnd())
                    local = releasedSub->GetPlayWnd()->mapFrom(this, p);
                POINT pt{local.x(), local.y()};
                m_pSink->VideoWidow_OnLButtonUp(released, releasedId, pt);
            }
            if (!m_nFrameZoomMode && !m_nDragMode && m_nExchange && pressed && released >= 0 &&
                released != m_nPressedIndex && releasedSub) {
                // Both rectangles are copied before either move, or the second MoveTo could get a
                // place that has already changed. The map entries are swapped as well, so that an
                // index keeps naming the same grid position.
                const auto pr = pressed->GetRect();
                const auto rr = releasedSub->GetRect();
                pressed->MoveTo(rr.left, rr.top, rr.right, rr.bottom);
                releasedSub->MoveTo(pr.left, pr.top, pr.right, pr.bottom);
                m_subWins[m_nPressedIndex] = releasedSub;
                m_subWins[released] = pressed;
                pressed->update();
                releasedSub->update();
                const int pressedId = pressed->ID();
                if (m_pSink) {
                    m_pSink->OnSubWndExchanged(pressedId, releasedId);
                    // The focus stays at its grid position, so a swap that touches it changes the
                    // focused sub-window. With pressed ID 5, released ID 7 and the focus at the
                    // released place, the sink gets 5 as the new ID and 7 as the old one.
                    if (released == m_nFocusIndex)
                        m_pSink->OnFocusWndChanged(pressedId, releasedId);
                    if (m_nPressedIndex == m_nFocusIndex)
                        m_pSink->OnFocusWndChanged(releasedId, pressedId);
                }
            } else if (released >= 0 && released == m_nPressedIndex && released != m_nFocusIndex) {
                // Press and release on the same unfocused sub-window move the focus there. Both
                // frames are repainted, the old one to erase it and the new one to draw it.
                CVXQTVideoWindowSubWnd* old = SubWin(m_nFocusIndex);
                update(FrameRing(old));
                update(FrameRing(releasedSub));
                m_nFocusIndex = released;
                if (m_pSink && old)
                    m_pSink->OnFocusWndChanged(releasedId, old->ID());
            }
            m_nPressedIndex = -1;
        }
        m_panePress = QPoint();
        m_subPress = QPoint();
        m_bButtonDown = false;
    } else if (event->button() == Qt::RightButton && m_nMode == 0) {
        CVXQTVideoWindowSubWnd* sub = SubWin(HitTest(event->position().toPoint()));
        if (sub && sub->GetPlayWnd())
            sub->GetPlayWnd()->RestoreFit();
    }
    QWidget::mouseReleaseEvent(event);
}

void CVXQTVideoWindow::wheelEvent(QWheelEvent* event)
{
    if (m_pSink && m_nMode == 0) {
        const int index = HitTest(event->position().toPoint());
        CVXQTVideoWindowSubWnd* sub = SubWin(index);
        if (sub && sub->IsVideo() && index == m_nFocusIndex && sub->GetPlayWnd()) {
            CVXQTVideoWindowPlayWnd* pane = sub->GetPlayWnd();
            pane->SetUpdatesEnabledFlag(0);
            const QPoint global = event->globalPosition().toPoint();
            pane->WheelZoom(event->angleDelta().y() > 0, global.x(), global.y(), 20);
        }
    }
    QWidget::wheelEvent(event);
}

void CVXQTVideoWindow::leaveEvent(QEvent* event)
{
    // The leave event has no position: the cursor tells whether the mouse left the window or
    // only went onto one of its children.
    if (m_nMode == 0 && !rect().contains(mapFromGlobal(QCursor::pos()))) {
        for (QWidget* w : {static_cast<QWidget*>(m_pClose), static_cast<QWidget*>(m_pSnap),
                           static_cast<QWidget*>(m_pRecord), static_cast<QWidget*>(m_pProperty)})
            if (w)
                w->hide();
        // Must come before the pointer is cleared, since it works on m_pHovered.
        RestoreHovered();
        m_pHovered = nullptr;
    }
    QWidget::leaveEvent(event);
}

void CVXQTVideoWindow::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.fillRect(rect(), m_bkColor);
    const auto& highlights = m_layout.Highlights();
    for (const auto& [id, seg] : m_layout.Segments()) {
        const auto& r = seg.rect;
        const bool vertical = CQTVideoWindowLayout::IsVertical(id);
        const bool hot = highlights.find(id) != highlights.end();
        if (seg.visible) {
            const QColor colour = hot ? m_segHotColor : m_segColor;
            const int w = m_nLineWidth;
            // Centres the line in its segment: left 100, right 107 and width 2 give x 103, so
            // pixels 103 and 104 are filled.
            if (vertical)
                painter.fillRect(r.left + (r.right - (w - 1) - r.left) / 2, r.top, w, r.bottom - r.top + 1, colour);
            else
                painter.fillRect(r.left, r.top + (r.bottom - (w - 1) - r.top) / 2, r.right - r.left + 1, w, colour);
        } else if (m_nMode != 0) {
            // Hidden segments are drawn as dashes of 6 pixels every 10, the last one cut at the
            // segment's end: 0 to 22 gives 0-5, 10-15 and 20-22.
            const QColor colour = hot ? m_hiddenHotColor : m_hiddenColor;
            const int w = m_nDashWidth;
            if (vertical) {
                const int x = r.left + (r.right - (w - 1) - r.left) / 2;
                for (int s = r.top; s <= r.bottom; s += 10)
                    painter.fillRect(x, s, w, std::min(s + 5, r.bottom) - s + 1, colour);
            } else {
                const int y = r.top + (r.bottom - (w - 1) - r.top) / 2;
                for (int s = r.left; s <= r.right; s += 10)
                    painter.fillRect(s, y, std::min(s + 5, r.right) - s + 1, w, colour);
            }
        }
    }
    if (m_nMode == 0 && m_nFocusIndex < m_layout.PaneCount()) {
        // A pane without a sub-window (a window made with no rows or columns) has no frame.
        if (CVXQTVideoWindowSubWnd* sub = SubWin(m_nFocusIndex)) {
            const auto r = sub->GetRect();
            // The brush fills the whole rectangle, but the child sub-window lies over the inside,
            // so what stays visible is a thin frame around it.
            painter.setBrush(m_focusColor);
            painter.drawRect(QRect(QPoint(r.left - 1, r.top - 1), QPoint(r.right, r.bottom)));
        }
    }
}
