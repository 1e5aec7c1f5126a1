// Picture: one skin image stretched over the control with a centred caption; the list control
// also uses it inside cells. Never calls its sink. GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QLabel>
#include <QPixmap>

class CVXQTPictureCtrl : public QLabel, public CVXPictureCtrl
{
    Q_OBJECT

public:
    explicit CVXQTPictureCtrl(IVXPictureCtrlEvent* sink);

    int Create(const wchar_t* text, ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override;
    int SetSkin() override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetImage(const wchar_t* name) override;
    void SetDrawPicture(int) override;
    void* GetHWnd() override;
    void SetWindowTextW(const wchar_t* text) override;

    const QPixmap& Image() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_nCtrlID = -1;
    QPixmap m_image;
};
