// The skin of a frameless window: frame pieces cut from one image and put
// together at any size, title-bar buttons in three states, the drag strip,
// the caption label and the rounded-corner mask. Shared by the dialog and the
// main window. GUI thread only.
#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QSize>

#include <array>

class QBitmap;
class QLabel;
class QMouseEvent;
class QRegion;
class QWidget;
struct DialogStyle;

// Rounded-corner window mask of W x H with radii rx, ry (0, 0: the whole rectangle).
QBitmap VXRoundCornerMask(int nWidth, int nHeight, int rx, int ry);

// Top-left corner that centres a window of the remembered size in placeArea; an
// unknown remembered size (negative) counts as the actual size. A window larger
// than workArea goes to placeArea's top-left corner.
QPoint VXCenterPoint(QSize remembered, QSize actual, QSize skin, const QRect& workArea, const QRect& placeArea);

class CVXWindowSkin {
public:
    enum Kind { DialogKind, MainWindowKind };
    // Title buttons, numbered as the hot-button field holds them.
    enum Button { NoButton = 0, CloseButton = 1, MaxButton = 2, MinButton = 3, FourthButton = 4 };
    enum State { StateNormal = 0, StateHover = 1, StatePressed = 2 };
    // What a mouse release on the title bar asks the window to do.
    enum Action { NoAction, CloseAction, MaximizeAction, MinimizeAction, NormalAction };

    CVXWindowSkin(QWidget* pWindow, Kind kind);
    ~CVXWindowSkin();
    CVXWindowSkin(const CVXWindowSkin&) = delete;
    CVXWindowSkin& operator=(const CVXWindowSkin&) = delete;

    // Everything of SetSkin except the window size (the window applies that first).
    void Load(const DialogStyle& style, bool bHasWindowSize, QSize windowSize);

    // Resize steps up to the composition; false when there is no frame image.
    bool Resize(int nWidth, int nHeight, int nOldWidth);
    void Paint();
    // Whether a repaint of region reaches a title button.
    bool TouchesButtons(const QRegion& region) const;
    void ApplyMask();

    // Caption label, created as a child of the window on first use.
    void SetCaption(const QString& strText);
    QLabel* CaptionLabel() const { return m_pCaption; }

    // Title bar. allowDrag is false while the window counts as maximised.
    void MousePress(const QMouseEvent& event, bool bAllowDrag);
    void MouseMoveWithLeft(const QMouseEvent& event, bool bAllowDrag);
    void MouseMoveWithoutButton(const QMouseEvent& event);
    Action MouseRelease(const QMouseEvent& event);
    void ResetButtons();

    // Skin size for centring: the skin's window size or the frame image's size.
    QSize SkinSize() const { return m_skinSize; }
    void SetRadii(int rx, int ry);
    bool HasFrame() const { return m_pFrame && !m_pFrame->isNull(); }
    const QPixmap& Composed() const { return m_composed; }
    QRect ButtonRect(Button b) const;
    QRect TitleBarRect() const { return m_titleBar; }
    int HotButton() const { return m_nHot; }
    int ButtonState() const { return m_nState; }
    bool IsDragging() const { return m_bDragging; }

private:
    int ButtonIndex(Button b) const;
    Button ButtonAt(const QPoint& pos) const;
    void RepaintButton(Button b);
    void Compose(int nWidth, int nHeight);
    void CorrectDragEnd();

    QWidget* m_pWindow;
    Kind m_kind;
    QPixmap* m_pFrame = nullptr;
    QPixmap* m_pFill = nullptr;
    QSize m_skinSize{-1, -1};
    int m_rx = -1;
    int m_ry = -1;
    QColor m_bgColor;
    // TL, T, TR, LU, LM, LL, RU, RM, RL, BL, B, BR.
    std::array<QRect, 12> m_frameRects;
    // Per button (fourth, min, max, close): normal, hover, pressed in the frame image.
    std::array<QRect, 12> m_btnSource;
    // Fourth, min, max, close in window coordinates.
    std::array<QRect, 4> m_btnRects;
    QRect m_titleBar;
    int m_nAlign = 0;
    QColor m_captionColor{0, 0, 0};
    // Per button (close, min, max, fourth): normal, hover, pressed images.
    std::array<QPixmap*, 12> m_btnImages{};
    QPixmap m_composed;
    QLabel* m_pCaption = nullptr;
    bool m_bDragging = false;
    QPoint m_dragOffset;
    int m_nHot = NoButton;
    int m_nState = StateNormal;
};
