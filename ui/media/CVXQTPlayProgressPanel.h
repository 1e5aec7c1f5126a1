// The Qt play-progress panel: four channel rows on a time line with a scroll bar, a zoom
// slider, row-scroll and zoom buttons and day arrows; reports input to IPlayProgressEvent.
// GUI thread only.
#pragma once

#include "ui/VXPlayProgressPanel.h"
#include "ui/media/PlayProgressModel.h"

#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

// Forward declarations are enough because the class holds only pointers to these types; a source
// that calls into them needs their full headers.
class CVXQTButton;
class CVXQTSliderCtrl;
class QScrollBar;
class QTimer;
class VXQtPlayProgressPanel;

// QWidget has to stand first among the bases, since moc expects the QObject-derived base there.
// Input handlers are slots on the widget side, while the overrides below serve the
// CVXPlayProgressPanel interface.
class CVXQTPlayProgressPanel : public QWidget, public CVXPlayProgressPanel {
    Q_OBJECT

public:
    explicit CVXQTPlayProgressPanel(IPlayProgressEvent* pSink);
    ~CVXQTPlayProgressPanel() override;

    void SetChannelInfo(const PlayProgressChannelInfo& info) override;
    void RemoveAllChannels() override;
    void RemoveChannel(int nChannel) override;
    // The pointer is to const data, so a caller can read the record but has to hand changes in
    // through SetChannelInfo.
    const PlayProgressChannelInfo* GetChannelInfo(int nChannel) override;
    void SetBkImage(const wchar_t* pszName) override;
    void SetZoom(int nValue) override;
    void SetRecordTypeFilter(int nMask) override;
    // pParent arrives as void*, so the compiler cannot check what is passed; the caller must hand
    // over the kind of parent the implementation expects.
    int Create(ULONG dwExStyle, ULONG dwStyle, ULONG dwReserved, const RECT& rect, void* pParent, UINT nID) override;
    void ShowWindow(int bShow) override;
    // Both overloads are overridden together. Overriding just one would hide the other from calls
    // made through this class.
    void MoveWindow(RECT* lpRect) override;
    void MoveWindow(int x, int y, int nWidth, int nHeight) override;
    void SetPosition(int nChannel, int nTime) override;
    int GetPosition(int nChannel) override;
    void SetPositionOffset(int nChannel, int nOffset) override;
    void SetHighlightChannel(int nChannel) override;
    void SetSingleChannelMode(int nChannel, bool bOn) override;
    void ScrollDown() override;
    void ScrollUp() override;
    void SetLayout(const PlayProgressLayout& layout, int nReserved) override;
    void SetSkin(const PlayProgressSkin& skin) override;
    void SetGlobalCursor(bool bOn) override;
    void SetCutMode(bool bOn) override;
    void CenterOnTime(int nTime) override;
    void SetCutPosition(unsigned nIndex, double dTime) override;

    int GetNameLeft() const { return m_rcPicture.left(); }
    // moveLeft shifts the whole rectangle and keeps its width: left 10 and right 109 moved to 30
    // give right 129. No repaint is requested here.
    void SetNameLeft(int nLeft) { m_rcPicture.moveLeft(nLeft); }

    // For tests and the snapshot tool.
    const PlayProgressModel& Model() const { return m_model; }
    // Though the method is const, the pointer is not, so calls through it act on the panel's own
    // control; Model() gives read access only.
    VXQtPlayProgressPanel* TimeLine() const { return m_pTimeLine; }
    CVXQTSliderCtrl* Zoomer() const { return m_pZoomer; }
    QScrollBar* ScrollBar() const { return m_pScrollBar; }

public slots:
    void OnSBDown();
    void OnSBUp();
    void OnBtnZoomIn();
    void OnBtnZoomOut();
    void OnHorizontalBarValueChanged(int nValue);
    void OnPropertyChanged();
    void OnTimer();
    void OnZoomerValueChanged(int nValue);
    void OnHighlightChannelChanged(int nChannel);
    void OnMousePress(int nChannel);
    void OnMouseRelease(int nChannel);
    void OnMouseOver(int nChannel, QPoint point, int nTime);
    void OnPositionChanged(int nChannel, int nType, int nPos, bool bFirst, bool bMoving);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void ConnectValueSignals(bool on);
    // The bounds come back through the references as long long, which also holds the distance
    // between two far-apart int times, such as 4,000,000,000.
    bool WholeSpan(int nChannel, long long& nMin, long long& nMax) const;

    // The control pointers, the timer and the time line have no default value, so the constructor
    // must set them before anything reads them.
    CVXQTButton* m_pRowDownButton;
    CVXQTButton* m_pRowUpButton;
    QScrollBar* m_pScrollBar;
    CVXQTSliderCtrl* m_pZoomer;
    CVXQTButton* m_pZoomInButton;
    CVXQTButton* m_pZoomOutButton;
    QPixmap m_pixBackground;
    QPixmap m_pixPicture;
    QRect m_rcPicture;
    // The cast turns -1 into the largest UINT.
    UINT m_nID = static_cast<UINT>(-1);
    QTimer* m_pTimer;
    int m_nZoomValue = 1;
    bool m_bPressed = false;
    int m_nPressedChannel = -1;
    // Held by value, so a reference obtained from Model() is valid only as long as the panel
    // lives.
    PlayProgressModel m_model;
    VXQtPlayProgressPanel* m_pTimeLine;
};
