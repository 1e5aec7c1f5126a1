// Image button: a QPushButton drawn from the normal, hover, pressed and disabled skin images,
// with a caption, reporting to IVXButtonEvent and sending command 273 to its Qt parent.
// GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QPixmap>
#include <QPushButton>

class QPropertyAnimation;

class CVXQTButton : public QPushButton, public CVXButton
{
    Q_OBJECT
    Q_PROPERTY(float picTransparence READ picTransparence WRITE setPicTransparence)

public:
    explicit CVXQTButton(IVXButtonEvent* sink = nullptr);
    ~CVXQTButton() override;

    int Create(const wchar_t* text, ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override;
    int SetSkin(ImageButtonStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void EnableWindow(int enable) override;
    void SetTextColor(ULONG colour) override;
    void SetTextOffset(int x, int y) override;
    void SetTextAlign(UINT flags) override;
    void SetTooltipEnable(int on) override;
    void SetToolTipText(const wchar_t* text) override;
    int GetWindowTextW(wchar_t* buf, int size) const override;
    void SetWindowTextW(const wchar_t* text) override;
    void GetBTNWindowRect(RECT* rect) override;
    void EnableAnimation(int on) override;
    bool IsEnabled() override;
    void SetBtnState(int state) override;
    void SetIconPos(ICON_POS pos) override;
    void SetBoldHeavy(int bold) override;
    virtual void SetImageMode(int mode);

    int GetCtrlID() const { return m_nCtrlID; }
    // For tests: the skin image of a state, 0 normal, 1 hover, 2 pressed, 3 disabled.
    const QPixmap& StateImage(int state) const;
    int BtnState() const { return m_nState; }
    float picTransparence() const { return m_fPicTransparence; }
    void setPicTransparence(float value);

public slots:
    void OnClicked();
    void OnAnimationPicTransFinished();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetState(int state);
    void StartFade();
    const QPixmap& CurrentImage() const;

    int m_nState = 2; // 0 hover, 1 pressed, 2 normal, 4 clicked
    int m_nCtrlID = -1;
    QColor m_textColor = Qt::black;
    int m_nTextOffsetX = 0;
    int m_nTextOffsetY = 0;
    int m_nTextFlags = Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine;
    bool m_bElideRight = false;
    int m_nTooltipOn = 1;
    QPixmap m_normal;
    QPixmap m_hover;
    QPixmap m_pressed;
    QPixmap m_disabled;
    QPixmap m_clicked;
    QPropertyAnimation* m_pFade = nullptr;
    float m_fPicTransparence = 1.0f;
    int m_nAnimation = 0;
    int m_nImageMode = 0;
};
