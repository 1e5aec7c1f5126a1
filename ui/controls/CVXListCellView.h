// The transparent panel a list cell hosts its controls on. Controls added by kind line up from
// x = 10 in steps of their width + 10 at the view's vertical offset; a press is reported to the
// view's sink in the table viewport's coordinates. GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QWidget>

#include <vector>

class CVXListCellView : public QWidget
{
    Q_OBJECT

public:
    enum Kind { KindButton = 0, KindRadio = 1, KindProgress = 2 };

    CVXListCellView(QWidget* parent, IVXViewEvent* sink, int topOffset);

    void SetTopOffset(int offset) { m_nTopOffset = offset; }
    int TopOffset() const { return m_nTopOffset; }
    // Makes control a child of the view and places it after the last control of its kind.
    void AddWidget(QWidget* control, Kind kind);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    IVXViewEvent* m_pSink;
    int m_nTopOffset;
    std::vector<QWidget*> m_placed[3];
};
