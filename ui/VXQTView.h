// The Qt view behind CVXView: a frameless child panel with a background image or
// colour, an optional one-pixel frame, rounded corners and its own sink and
// message map. GUI thread only; other threads reach it through PostVXMessage.
#pragma once

#include "ui/VXView.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

#include <vector>

class CVXQTView : public QWidget, public CVXView {
    Q_OBJECT

public:
    // Widgets placed side by side by AddWidget, one row per kind.
    enum WidgetKind { ButtonKind, RadioBoxKind, ProgressKind };

    explicit CVXQTView(IVXViewEvent* pSink);
    ~CVXQTView() override;

    int Create(const wchar_t* pszClassName, const wchar_t* pszTitle, ULONG dwStyle, const RECT& rect, void* pParent,
               UINT nID) override;
    void ShowWindow(int bShow) override;
    void SetBackground(const wchar_t* pszImage) override;
    void MoveWindow(RECT* lpRect) override;
    void MoveWindow(int x, int y, int nWidth, int nHeight) override;
    void GetViewClientRect(RECT* lpRect) override;
    void GetViewWindowRect(RECT* lpRect) override;
    void Screen2Client(POINT* lpPoint) override;
    void Screen2Client(RECT* lpRect) override;
    int isShow() override;
    int isWindow() override;
    int SubclassWindow() override;
    void* UnsubclassWindow() override;
    void SetRoundCornerRadius(UINT nRadius) override;
    void SetBGClr(UINT clr) override;
    void SetFrameClr(UINT clr, int bShow) override;

    // Makes the view the widget's parent and places it 10 pixels right of the
    // last widget of its kind (the first at x 10), at the top offset.
    void AddWidget(QWidget* pWidget, WidgetKind kind);

    QColor BackgroundColor() const { return m_bgColor; }
    QColor FrameColor() const { return m_frameColor; }
    bool HasFrame() const { return m_nFrame != 0; }

protected:
    void paintEvent(QPaintEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void mouseDoubleClickEvent(QMouseEvent* pEvent) override;
    void customEvent(QEvent* pEvent) override;

private:
    // Qt paints nothing behind a view that covers itself fully.
    void UpdateOpaque();
    const QPixmap& ScaledBackground();

    int m_nTopOffset = 0;
    QColor m_bgColor{92, 101, 118};
    QPixmap m_bgImage;
    QPixmap m_scaledBg; // m_bgImage at the view's size, made on the first paint at that size
    int m_nFrame = 0;
    QColor m_frameColor{128, 128, 128};
    UINT m_nRadius = 0;
    UINT m_nID = 0;
    std::vector<QWidget*> m_buttons;
    std::vector<QWidget*> m_radios;
    std::vector<QWidget*> m_progress;
};
