// Animated picture: a QLabel playing a movie file (an animated GIF) from the skin folder.
// GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QLabel>

class QMovie;

class CVXQTPictureEx : public QLabel, public CVXPictureEx
{
    Q_OBJECT

public:
    explicit CVXQTPictureEx(IVXPictureExEvent* sink = nullptr);

    int Create(const wchar_t* text, ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override;
    int SetSkin() override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int Draw() override;
    int Load(const wchar_t* path, int) override;
    int SetAnimation(int on) override;

    QMovie* Movie() const { return m_pMovie; }

private:
    QMovie* m_pMovie;
};
