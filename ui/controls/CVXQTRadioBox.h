// Radio box: a QRadioButton drawn from eight skin images at their own size followed by a text.
// Behaves as a check box (never unchecks others); reports clicks with the new state to
// IVXRadioBoxEvent and sends command 273. The list control uses it for its row check boxes.
// GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QPixmap>
#include <QRadioButton>

class QPropertyAnimation;

class CVXQTRadioBox : public QRadioButton, public CVXRadioBox
{
    Q_OBJECT
    Q_PROPERTY(float picTransparence READ picTransparence WRITE setPicTransparence)

public:
    explicit CVXQTRadioBox(IVXRadioBoxEvent* sink);
    ~CVXQTRadioBox() override;

    int Create(const wchar_t* text, ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override;
    int SetSkin(ImageRadioBox* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetCheck(int check) override;
    int GetCheck() const override;
    int GetWindowTextW(wchar_t* buf, int size) const override;
    void SetWindowTextW(const wchar_t* text) override;
    void SetBoldHeavy(int bold) override;
    void SetTextColor(ULONG colour) override;
    void SetTextOffset(int offset) override;
    void SetTextAlign(ULONG flags) override;
    void GetRadioClientRect(RECT* rect) override;
    void GetRadioWindowRect(RECT* rect) override;
    void SetImageInfo(void*, void*) override;
    void SetBkColor(ULONG checked, ULONG unchecked) override;
    void SetBkRect(bool whole) override;
    void SetTooltipEnable(int on) override;
    void SetToolTipText(const wchar_t* text) override;
    int IsWindowVisible() override;
    int IsWindow() override;
    void Invalidate(int) override;
    void SetEnabled(int enable) override;
    void EnableAnimation(int on) override;
    void SetExpendBGImge(int tile) override;
    void SetIconAlign(ULONG align) override;

    int GetCtrlID() const { return m_nCtrlID; }
    float picTransparence() const { return m_fPicTransparence; }
    // Each write repaints at once, so a running animation of the property shows every step.
    void setPicTransparence(float value);

public slots:
    void OnClicked(bool checked, QPoint point);
    void OnAnimationPicTransFinished();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void SetState(int state);
    void StartFade();

    // The mouse handlers store 0 to 2 here; paintEvent takes 3 from isEnabled() instead.
    int m_nState = 0; // 0 normal, 1 hover, 2 pressed, 3 disabled
    // Changed by SetCheck and by a mouse release inside the box, not by Qt's setChecked.
    bool m_bChecked = false;
    // False limits the background colour to the part right of the image.
    bool m_bWholeBackground = true;
    // The font paintEvent uses, copied from the widget by the constructor and SetBoldHeavy; a
    // plain setFont does not reach it.
    QFont m_font;
    // An invalid colour, the state before SetBkColor, means no fill.
    QColor m_checkedBk;
    QColor m_uncheckedBk;
    QColor m_textColor;
    // Pixels between image and text, on top of a fixed gap of 2.
    int m_nTextOffset = 0;
    int m_nCtrlID = -1;
    int m_nTextFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;
    // 1 centres image and text together, unless tiling is on; other values keep the image at the
    // left edge.
    ULONG m_nIconAlign = 0;
    // 0 to 2 are checked and 3 to 5 unchecked, each as normal, hover, pressed; 6 is checked and
    // disabled, 7 unchecked and disabled.
    QPixmap m_images[8];
    // Owned by this box; null when no fade runs.
    QPropertyAnimation* m_pFade = nullptr;
    float m_fPicTransparence = 1.0f;
    int m_nAnimation = 0;
    // 1 repeats the image across the box, other values draw it once.
    int m_nTileBackground = 0;
};
