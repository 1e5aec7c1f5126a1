// Check box: a QPushButton drawn from eight skin images (checked or not, by mouse state, and
// disabled), stretched to the control by a corner-preserving stretch, its text centred over
// the image. Reports clicks to IVXCheckBoxEvent and sends command 273. GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QPixmap>
#include <QPushButton>

class CVXQTCheckBox : public QPushButton, public CVXCheckBox
{
    Q_OBJECT

public:
    explicit CVXQTCheckBox(IVXCheckBoxEvent* sink);

    int Create(const char* text, ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetCheck(int check) override;
    int GetCheck(int* out) const override;
    int GetWindowTextW(wchar_t* buf, int size) const override;
    void SetWindowTextW(const wchar_t* text) override;
    int SetSkin(ImageCheckBox* skin) override;
    void EnableWindow(int enable) override;

    const QPixmap& Image(int i) const { return m_images[i]; }

public slots:
    void OnCheckStateChanged();

protected:
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void SetState(int state);
    int ImageIndex() const;

    int m_nState = 2; // 0 hover, 1 pressed, 2 normal
    bool m_bChecked = false;
    UINT m_nCtrlID = 0;
    QPixmap m_images[8];
};
