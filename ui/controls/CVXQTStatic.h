// Static: the text label of dialogs and views, painting its own font weight, pixel size, colour,
// optional background and alignment, growing to fit its text. Never calls its sink. GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QLabel>

class CVXQTStatic : public QLabel, public CVXStatic
{
    Q_OBJECT

public:
    explicit CVXQTStatic(IVXStaticEvent* sink = nullptr);

    int Create(const wchar_t* text, ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override;
    int SetSkin() override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int GetStaticText(wchar_t* buf, int size) const override;
    void SetStaticText(const wchar_t* text) override;
    void SetTextAlignFlag(UINT flags) override;
    UINT GetTextAlignFlag() override;
    void SetTextColor(UINT colour) override;
    void SetTextBold(int bold) override;
    void GetTextSize(int& width, int& height) override;
    void SetBgColor(UINT colour, int fill) override;
    void SetTextSize(int size) override;
    void GetStaticCtrolPos(RECT& rect) override;
    void SetTextOffset(int offset) override;
    void SetWordWrap(int wrap) override;
    int GetWordWrap() override;
    void SetWrapAnywhere(int wrap) override;
    int GetWrapAnywher() override;
    void SetToolTipText(const wchar_t* text) override;
    void SetTooltipEnable(int on) override;
    RECT GetGeometry() override;
    void EnableWindow(int enable) override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void FitText(const QRect& start, const QFont& font);
    QFont PaintFont() const;

    int m_nCtrlID = -1;
    int m_nBold = 0;
    QColor m_textColor;
    QColor m_bgColor = Qt::white;
    int m_nTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine;
    int m_nPixelSize = 12;
    int m_nBgFill = 0;
    int m_nTextOffset = 0;
    int m_nWordWrap = 0;
    int m_nWrapAnywhere = 0;
    int m_nTooltipOn = 1;
    QFont m_fittedFont; // the font, flags and geometry of the last fit to the text
    int m_nFittedFlags = -1;
    QRect m_fitted;
};
