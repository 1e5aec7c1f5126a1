// Progress bar: a QProgressBar skinned by a style sheet with a background and a chunk image.
// The list control places one in each row that shows progress. Never calls its sink.
// GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QProgressBar>

class CVXQTProgressCtrl : public QProgressBar, public CVXProgressCtrl
{
    Q_OBJECT

public:
    explicit CVXQTProgressCtrl(IVXProgressCtrlEvent* sink);

    int Create(ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override;
    int SetSkin(ImageProgressCtrlStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int ModifyStyleEx(ULONG, ULONG, UINT) override;
    int GetPos() override;
    void GetRange(int& minimum, int& maximum) override;
    void SetPos(int pos) override;
    void SetRange(int minimum, int maximum) override;
    int SetStep(int) override;
    int StepIt() override;
    void SetTextVisible(int visible) override;
    virtual int GetCtrlID() const { return m_nCtrlID; }

private:
    int m_nCtrlID = -1;
};
