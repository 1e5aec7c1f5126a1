// The focus-value curve: a black panel that plots recorded values as a green curve (mode 1),
// compares a current value with the curve around its maximum (mode 2) or shows a message
// (mode 0). GUI thread only.
#pragma once

#include "ui/VXVideoInFocus.h"

#include <QString>
#include <QVector>
#include <QWidget>

class CVXQTVideoInFocus : public QWidget, public CVXVideoInFocus
{
    Q_OBJECT

public:
    explicit CVXQTVideoInFocus(QWidget* parent = nullptr);

    int Create(const wchar_t* name, ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override {}
    int SetSkin(ImageButtonStyle*) override { return 1; }
    void ShowWindow(int) override {}
    void MoveWindow(RECT*) override {}
    void MoveWindow(int, int, int, int) override {}
    int AddPointY(int value) override;
    void SetMode(int mode) override;
    void ClearPointY() override;
    void SetString(const wchar_t* text, int which) override;

    const QVector<int>& Points() const { return m_points; }
    int Mode() const { return m_nMode; }
    int MaxValue() const { return m_nMaxValue; }
    int MaxIndex() const { return m_nMaxIndex; }

    static constexpr int kMaxPoints = 1001;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVector<int> m_points;
    int m_nMode = 0;
    int m_nMaxValue = 0;
    int m_nMaxIndex = -1;
    int m_nCurrentValue = 0;
    bool m_bHasCurrent = false;
    QString m_text0;
    QString m_text1;
};
