#include "ui/controls/CVXListCellView.h"

#include <QMouseEvent>

#include <algorithm>

CVXListCellView::CVXListCellView(QWidget* parent, IVXViewEvent* sink, int topOffset)
    : QWidget(parent), m_pSink(sink), m_nTopOffset(topOffset)
{
    setAttribute(Qt::WA_TranslucentBackground);
    setAutoFillBackground(false);
}

void CVXListCellView::AddWidget(QWidget* control, Kind kind)
{
    std::vector<QWidget*>& placed = m_placed[kind];
    if (control->parentWidget() != this) {
        const bool shown = !control->isHidden();
        control->setParent(this);
        control->setVisible(shown);
    }
    const int x = placed.empty() ? 10 : placed.back()->geometry().right() + 10;
    control->move(x, m_nTopOffset);
    placed.push_back(control);
}

void CVXListCellView::mousePressEvent(QMouseEvent* event)
{
    if (m_pSink) {
        const QPoint p = mapToParent(event->position().toPoint());
        m_pSink->OnLButtonDown(0, POINT{p.x(), p.y()});
    }
    QWidget::mousePressEvent(event);
}

// The commands of the controls on a cell are answered by the list itself.
void CVXListCellView::customEvent(QEvent*) {}

void CVXListCellView::Unregister(QWidget* control)
{
    for (std::vector<QWidget*>& list : m_registered)
        list.erase(std::remove(list.begin(), list.end(), control), list.end());
}

bool CVXListCellView::IsRegistered(const QWidget* control, Kind kind) const
{
    const std::vector<QWidget*>& list = m_registered[kind];
    return std::find(list.begin(), list.end(), control) != list.end();
}
