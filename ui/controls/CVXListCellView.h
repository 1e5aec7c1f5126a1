// The transparent panel a list cell hosts its controls on. Controls added by kind line up from
// x = 10 in steps of their width + 10 at the view's vertical offset; a press is reported to the
// view's sink in the table viewport's coordinates. GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class CVXListCellView;
class QTableWidgetItem;

// One control of a list cell: its state, kept here until the control is built, and the control
// once it is. A built control holds its own state from then on.
struct CListCellControl {
    int kind = 0; // CVXListCellView::Kind
    int id = 0;
    bool shown = true;
    bool enabled = true;
    bool registered = true; // reached by row-addressed operations
    int check = 0;
    int pos = 0;
    QWidget* widget = nullptr;
};

// One cell that holds controls. Its view and controls are built when the row comes into view or
// a caller asks for them; build creates the controls into the view and records them.
struct CListCell {
    int column = -1;
    IVXViewEvent* sink = nullptr;
    int topOffset = 0;
    std::vector<CListCellControl> controls;
    std::function<void(CVXListCellView*, CListCell&)> build;
    CVXListCellView* view = nullptr;
};

// The cells of one list row. The row's column-0 item carries it, so it moves with the row when
// the table sorts and goes with the row when it is removed.
struct CListRowCells {
    QTableWidgetItem* anchor = nullptr; // the row's column-0 item
    std::vector<std::unique_ptr<CListCell>> cells;
    std::vector<CVXListCellView*> views; // the views built so far
};

class CVXListCellView : public QWidget
{
    Q_OBJECT

public:
    enum Kind { KindButton = 0, KindRadio = 1, KindProgress = 2 };

    CVXListCellView(QWidget* parent, IVXViewEvent* sink, int topOffset);

    void SetCell(CListRowCells* row, int column)
    {
        m_pRow = row;
        m_nColumn = column;
    }
    CListRowCells* Row() const { return m_pRow; }
    int Column() const { return m_nColumn; }

    void SetTopOffset(int offset) { m_nTopOffset = offset; }
    int TopOffset() const { return m_nTopOffset; }
    // Makes control a child of the view and places it after the last control of its kind.
    void AddWidget(QWidget* control, Kind kind);

    // The list's registry of this cell's controls: what row-addressed operations reach.
    void Register(QWidget* control, Kind kind) { m_registered[kind].push_back(control); }
    void Unregister(QWidget* control);
    const std::vector<QWidget*>& Registered(Kind kind) const { return m_registered[kind]; }
    bool IsRegistered(const QWidget* control, Kind kind) const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void customEvent(QEvent* event) override;

private:
    IVXViewEvent* m_pSink;
    int m_nTopOffset;
    CListRowCells* m_pRow = nullptr;
    int m_nColumn = -1;
    std::vector<QWidget*> m_placed[3];
    std::vector<QWidget*> m_registered[3];
};
