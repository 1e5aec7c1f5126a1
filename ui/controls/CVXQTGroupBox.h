// Group box: a thin QGroupBox wrapper with a title; it never calls its sink. GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QGroupBox>

class CVXQTGroupBox : public QGroupBox, public CVXGroupBox
{
    Q_OBJECT

public:
    explicit CVXQTGroupBox(IVXGroupBoxEvent* sink);

    int Create(const wchar_t* text, ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override;
    int SetSkin() override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void SetWindowTextW(const wchar_t* text) override;
    int GetWindowTextW(wchar_t* buf, int size) const override;
};
