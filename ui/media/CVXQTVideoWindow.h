// The video-grid control: up to maxRows x maxCols sub-windows placed by a layout model, one of
// them focused, exchange of two by dragging, a control bar on the sub-window under the mouse,
// widget and frame zoom, and (in a mode other than 0) a layout editor whose segments are merged
// and split by clicking. Reports to an IVXVideoWindowEvent sink. GUI thread only.
//
// GetSubWinHandle gives the video pane's native window id for an outside renderer; on Linux
// nothing draws into it, frames reach the panes through RenderSubWin.
#pragma once

#include "ui/VXRadioBox.h"
#include "ui/VXVideoWindow.h"
#include "ui/media/CQTVideoWindowLayout.h"

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRegion>
#include <QWidget>

#include <map>

class CVXQTButton;
class CVXQTRadioBox;
class CVXQTVideoWindowSubWnd;

// Two numbers name a sub-window: the index is a grid position, the ID belongs to the sub-window
// itself. An exchange swaps two entries of m_subWins, so an ID moves to the other index; code that
// must follow a sub-window across an exchange has to hold its ID.
class CVXQTVideoWindow : public QWidget, public CVXVideoWindow, public IVXRadioBoxEvent
{
    Q_OBJECT

public:
    enum { kCloseId = 1000, kSnapId = 1001, kRecordId = 1002, kPropertyId = 1003 };

    CVXQTVideoWindow(int mode, IVXVideoWindowEvent* sink, int maxRows, int maxCols);
    ~CVXQTVideoWindow() override;

    int Create(const wchar_t* title, const RECT& rect, void* parent, UINT id) override;
    int SetSkin(ImageVideoWindowStyle* style) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void* GetLayoutOverView(int, int, ULONG, ULONG) override { return nullptr; }
    int GetLayoutOverView(void*, int, int, ULONG, ULONG) override { return 0; }
    VIDEOWINDOWMODE GetVideoWindowMode() override { return static_cast<VIDEOWINDOWMODE>(m_nMode); }
    int SetRows(int rows) override;
    int SetColumns(int cols) override;
    void SetSubWinProportion(int width, int height) override;
    int SetLayout(const char* text) override;
    int GetLayout(char* buffer, int length) override;
    int SetDefaultLayout(DEFAULT_LAYOUT type) override;
    HWND GetSubWinHandle(int index) override;
    int GetCurrentSubWinIndex() override;
    int GetSubWinID(int index) override;
    int GetSubWinIndexFromID(int id) override;
    int GetCurrentSubWinCount() override { return m_layout.PaneCount(); }
    void SetSubWinVideo(int index, int on) override;
    void SetSubWinVideoByID(int id, int on) override;
    void SetDragMode(int on) override { m_nDragMode = on; }
    void SetFrameZoomMode(int on) override { m_nFrameZoomMode = on; }
    int IsEnableFrameZoom() override { return m_nFrameZoomMode; }
    void SetDrawOSDHandle(int, void*) override {}
    // Gives the rectangle marked by the current left drag, in pane coordinates with inclusive
    // edges. mouseMoveEvent writes it, and a release in frame zoom mode sets it to zeros.
    void GetFrameOSDRect(RECT& rect) override { rect = m_osdRect; }
    void SetDragSubWinCursor(UINT, UINT) override {}
    void SetSubWinCtrlsVisible(int on) override { m_nCtrlsVisible = on; }
    void SetSubWinRecordState(int id, int state) override;
    void EableSubWinExchange(int on) override { m_nExchange = on; }
    void ResetSubWinSizeToMin(int index) override;
    void ResetSubWinSizeToMinByID(int id) override;
    int SetFocusSubWin(int id) override;
    void SetActiveCheckMode(int on) override;
    void SetUpdatesEnabled(int index, bool on) override;
    void SetFocus(int index) override;
    int RenderSubWin(int id, uchar* data, RENDER_DATA_TYPE type, int width, int height) override;

    void RADIO_OnClicked(int checked, int controlId, POINT point) override;

    int SetLayoutObject(const CQTVideoWindowLayout& other);
    const CQTVideoWindowLayout& Layout() const { return m_layout; }

    // What the video panes read of their window.
    const QPixmap& Logo() const { return m_logo; }
    // WheelZoom refuses a step past this size, while ZoomToRect scales its result down to it.
    int MaxZoomWidth() const { return m_nMaxZoomWidth; }
    int MaxZoomHeight() const { return m_nMaxZoomHeight; }
    int DragMode() const { return m_nDragMode; }

    // Callers pass it the -1 that HitTest returns for a miss, and test the result for null before
    // use.
    CVXQTVideoWindowSubWnd* SubWin(int index) const;
    int FocusIndex() const { return m_nFocusIndex; }
    CVXQTVideoWindowSubWnd* HoveredSubWin() const { return m_pHovered; }
    QWidget* ControlButton(int controlId) const;

signals:
    void LayoutChanged();

public slots:
    void OnBnClickedVideoClose();
    void OnBnClickedVideoSnap();
    void OnBnClickedVideoProperty();
    void CastLayoutChangedEvent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // The first visible sub-window whose rectangle holds p; index -1 when none.
    int HitTest(QPoint p, int* id = nullptr) const;
    void PlaceSubWindows(int oldPaneCount);
    void SendClick(QWidget* button, void (IVXVideoWindowEvent::*event)(int, int));
    void HoverAt(QPoint p);
    void RestoreHovered();
    QRect FocusFrameArea(int index) const;

    int m_nMode = 0;
    int m_nMaxRows = 0;
    int m_nMaxCols = 0;
    std::map<int, CVXQTVideoWindowSubWnd*> m_subWins;
    CQTVideoWindowLayout m_layout{1, 1, 400, 300};
    int m_nWindowId = -1;
    // Set by a left press in mode 0 and put back to -1 on release. Moving a pane and marking a
    // rectangle require it to equal m_nFocusIndex, so they act on the focused sub-window alone.
    int m_nPressedIndex = -1;
    // A grid position: an exchange leaves it unchanged, though another sub-window may then stand
    // there. paintEvent checks it against the pane count before drawing the frame.
    int m_nFocusIndex = 0;
    bool m_bButtonDown = false;
    int m_nLineWidth = 2;
    int m_nDashWidth = 4;
    int m_nMaxZoomWidth = 3840;
    int m_nMaxZoomHeight = 2160;
    QPixmap m_logo;
    QColor m_bkColor{54, 62, 77};
    QColor m_segColor{53, 59, 72};
    QColor m_segHotColor{250, 0, 0};
    QColor m_hiddenColor{88, 111, 27};
    QColor m_hiddenHotColor{0, 250, 0};
    QColor m_focusColor{70, 152, 237};
    ImageButtonStyle m_closeSkin;
    ImageButtonStyle m_snapSkin;
    ImageRadioBox m_recordSkin;
    ImageButtonStyle m_propertySkin;
    CVXQTButton* m_pClose = nullptr;
    CVXQTButton* m_pSnap = nullptr;
    CVXQTRadioBox* m_pRecord = nullptr;
    CVXQTButton* m_pProperty = nullptr;
    int m_nButtonWidth = 0;
    int m_nButtonHeight = 0;
    int m_nDragMode = 0;
    int m_nFrameZoomMode = 0;
    int m_nActiveCheckMode = 0;
    int m_nCtrlsVisible = 1;
    int m_nExchange = 1;
    // Where the left button went down, in the coordinates of the video pane. Recorded in drag mode
    // and subtracted from the cursor's place there to get the travel.
    QPoint m_panePress;
    // The same press in sub-window coordinates, the system of the pane's geometry, so that the
    // marked rectangle can be intersected with it directly.
    QPoint m_subPress;
    // Inclusive edges: left 0 with right -1 is a width of zero, so nothing is marked at the start.
    RECT m_osdRect{0, 0, -1, -1};
    // Keyed by sub-window ID, so a state stays with its sub-window after an exchange. A missing
    // entry counts as unchecked.
    std::map<int, int> m_recordStates;
    // The sub-window whose video was shortened for the control bar, or null. Call RestoreHovered
    // before changing it, or that video stays short.
    CVXQTVideoWindowSubWnd* m_pHovered = nullptr;
    // The highlight area last sent for repainting, kept so that segments losing the highlight are
    // repainted too.
    QRegion m_lastHighlight;
};
