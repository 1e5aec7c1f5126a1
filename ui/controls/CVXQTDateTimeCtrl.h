// Date-time picker: a spin-box editor for a date or a time of day, skinned by border images,
// reporting every change of its value to IVXDateTimeCtrlEvent. GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QDateTimeEdit>

class CVXQTDateTimeCtrl : public QDateTimeEdit, public CVXDateTimeCtrl
{
    Q_OBJECT

public:
    CVXQTDateTimeCtrl(IVXDateTimeCtrlEvent* sink, int format);

    int Create(ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override;
    int SetSkin(ImageDateTimeStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    void EnableWindow(int enable) override;
    void GetWindowRect(RECT* rect) override;
    int GetTime(_VX_SYSTEMTIME* rec) const override;
    int GetDate(_VX_SYSTEMTIME* rec) const override;
    int SetTime(_VX_SYSTEMTIME* rec) override;
    int SetDate(_VX_SYSTEMTIME* rec) override;
    void SetOriginStyle(int origin) override;
    void SetDateRange(_VX_SYSTEMTIME* const& minimum, _VX_SYSTEMTIME* const& maximum) override;

public slots:
    void OnDateTimeChanged(const QDateTime& value);

private:
    int m_nFormat;
    int m_nCtrlID = -1;
    int m_nOriginStyle = 0;
};
