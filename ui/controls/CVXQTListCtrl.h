// Report list: a QTableWidget with a column header, one row per record, whole-row single
// selection, sorting by header click, and controls in cells (row check boxes with a check-all
// box in the header, progress bars, operate buttons, pictures). Reports to IVXListCtrlEvent
// and sends 78 / 273 to its Qt parent. Cell controls always act on the row they stand in now,
// across sorts and row removals. Only the cells of the rows in view are placed on the viewport;
// the others wait, hidden, on a parking widget. A row's cell views and controls are built only
// when the row first comes into view or a caller asks for them; until then the row keeps the
// controls' state (check, shown, enabled, progress) itself, and rows far from the view give
// their controls up again, so thousands of rows stay fast and small. GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QTableWidget>

#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

class CVXListCellView;
class QTimer;
struct CListButtonPart;
struct CListCell;
struct CListCellControl;
struct CListRowCells;
class CVXQTButton;
class CVXQTProgressCtrl;
class CVXQTRadioBox;

class CVXQTListCtrl : public QTableWidget,
                      public CVXListCtrl,
                      public IVXRadioBoxEvent,
                      public IVXProgressCtrlEvent,
                      public IVXViewEvent
{
    Q_OBJECT

public:
    explicit CVXQTListCtrl(IVXListCtrlEvent* sink);
    ~CVXQTListCtrl() override;

    // CVXListCtrl
    int Create(ULONG style, const RECT& rect, void* parent, UINT id, bool flag) override;
    void SetCursor() override;
    int SetSkin(ListCtrlStyle* style) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int GetCheck(int row) const override;
    int GetColumn(int col, void* column) const override;
    int GetItemCount() const override;
    ULONG GetItemData(int row) const override;
    int GetItemText(int row, int col, wchar_t* buf, int len) const override;
    void* GetFirstSelectedItemPosition() const override;
    int GetNextSelectedItem(void*& pos) const override;
    ULONG GetExtendedStyle() override;
    int SetCheck(int row, int check) override;
    int SetItemData(int row, ULONG data) override;
    int SetItemText(int row, int col, const wchar_t* text) override;
    int SubItemHitTest(void* info) override;
    int InsertColumn(int col, const wchar_t* heading, int hide, int width, int subItem) override;
    int InsertColumnCheck(int col, ImageRadioBox skin) override;
    int InsertItem(int row, const wchar_t* text) override;
    ULONG SetExtendedStyle(ULONG style) override;
    int DeleteAllItems() override;
    void DeleteSelectedItems(std::set<int>& rows) override;
    void SetItemSelected(int* rows, int count, bool select) override;
    int SetColumnWidth(int col, int width) override;
    void SetColumnTextAlign(int col, UINT format) override;
    void SetItemWidget(int row, int col, const wchar_t* text1, const wchar_t* text2, const wchar_t* text3,
                       ImageButtonStyle skin1, ImageButtonStyle skin2, ImageButtonStyle skin3) override;
    void SetItemProgress(int row, int col, UINT id, ImageProgressCtrlStyle skin) override;
    void SetItemCheckWidget(int row, int col, ImageRadioBox skin) override;
    void SetItemIcon(int row, int col, const wchar_t* path) override;
    void SetObjectName(const wchar_t* name) override;
    void SetHorizontalHeaderVisible(int visible) override;
    void ScrollToBottom() override;
    void SetToolTipText(int row, int col, const wchar_t* text) override;
    void SetShowGrid(int show) override;
    void SetColumnHeaderText(int col, const wchar_t* text) override;
    void EnableWindow(int enable) override;
    void SetSelectionStyle(UINT mode) override;
    void EditorMode(int col) override;
    int IsSelected(int row) override;
    int IsCheck(int row) override;
    void GetSelectRow(std::set<int>& rows) override;
    void SetHeaderSortEnable(int enable) override;
    void SetColumnHidden(int col, bool hide) override;
    void SetVerticalHeaderHide() override;
    void SetSortIndicatorShown(int show) override;
    void SetItemEditable(int row, int col) override;
    void SetItemEdit(int row, int col) override;
    void SetRowColor(int row) override;
    void EmitHeadClickFun(int col) override;
    void AddOperateBtn(int row, int col, const wchar_t* text, int id, ImageButtonStyle skin, int width,
                       int height) override;
    void SetBtnEnable(int row, bool enable) override;
    void SetAllCheck(int check) override;
    void SetItemShow(int row, int col, UINT id, bool show) override;
    void SetProgress(int row, int pos) override;
    void SetItemPicture(int row, int col, const wchar_t* name) override;
    void DeleteCheckedRows(std::set<int>& rows) override;
    void AddOneOperateBtn(int row, int col, int id, const wchar_t* tooltip, ImageButtonStyle skin, int width,
                          int height, int x) override;
    void DeleteOneOperateBtn(int row, int col, UINT id) override;

    // IVXRadioBoxEvent: the row check boxes and the check-all box
    void RADIO_OnClicked(int checked, int id, POINT point) override;
    // IVXProgressCtrlEvent
    void PROGRESS_OnReserved0() override {}
    void PROGRESS_OnReserved1() override {}
    void PROGRESS_OnReserved2() override {}
    // IVXViewEvent: picture and single-button cells
    void OnLButtonDown(UINT flags, POINT point) override;

    // For tests and benchmarks: the cell controls by the row they stand in now.
    CVXQTRadioBox* RowCheckBox(int row) const;
    CVXQTRadioBox* CheckAllBox() const { return m_pCheckAllBox; }
    CVXQTProgressCtrl* RowProgress(int row, int id) const;
    CVXQTButton* RowButton(int row, int id) const;
    // The cell view standing in (row, col) now, or null.
    CVXListCellView* CellView(int row, int col) const;
    int HeaderHeight() const { return m_nHeaderHeight; }
    int RowHeight() const { return m_nRowHeight; }
    QColor EvenRowColour() const { return m_evenColour; }
    QColor OddRowColour() const { return m_oddColour; }

public slots:
    void OnAllCheckClicked();
    void OnItemDBClicked(QTableWidgetItem* item);
    void OnClicked();
    void OnCheckClicked(BOOL checked);
    void OnCellChanged(int row, int col, int);
    void OnHeaderClicked(int col);
    void OnWidgetItemDBClicked(QModelIndex index);
    void OnWidgetItemChanged(QTableWidgetItem* item);
    void OnrangeChanged(int minimum, int maximum);
    void OnHeaderPosChanged(int pos);
    void OnVerPosBarChanged(int pos);
    void OnHeaderPosChanged1(int pos);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void updateGeometries() override;
    void scrollContentsBy(int dx, int dy) override;
    void showEvent(QShowEvent* event) override;
    void HoldPainting();
    void DestroyRemovedViews();
    void StartReaper();

private:
    struct SkinPart {
        QRect rect;
        bool present = false;
        bool stretch = false;
    };

    QTableWidgetItem* NewItem(const QString& text);
    QString SharedText(const wchar_t* text);
    void PaintRow(int row);
    void AddCell(int row, int col, IVXViewEvent* sink, int topOffset, std::vector<CListCellControl> controls,
                 std::function<void(CVXListCellView*, CListCell&)> build);
    void BuildCells(CListRowCells* cells);
    void DropCells(CListRowCells* cells);
    void DropFarRows(int first, int last);
    void RemoveCell(CListRowCells* cells, CListCell* cell);
    void RemoveCellView(CVXListCellView* view);
    void ForgetRowCells(CListRowCells* cells);
    void OnRowsAboutToBeRemoved(const QModelIndex& parent, int first, int last);
    void SchedulePlacement();
    void InvalidatePlacement(); // the cells in view must be placed again
    void OnSectionsChanged();
    void PlaceVisibleCells();
    QRect CellRect(int row, int col) const;
    void Park(CVXListCellView* view);
    const std::vector<CVXListCellView*>& ViewsAt(int row) const;
    CVXListCellView* BuiltView(int row, int col) const;
    bool HasCell(int row, int col) const;
    CListRowCells* RowCells(int row, bool create) const;
    int RowOfView(const CVXListCellView* view) const;
    std::vector<QWidget*> Registered(int row, int kind) const;
    CListCellControl* Control(int row, int kind, int id) const;
    std::vector<CListCellControl*> Controls(int row, int kind) const;
    std::vector<CListCellControl*> AllControls(int kind) const;
    static int CheckOf(const CListCellControl& control);
    int RowOfControl(const QWidget* control, int kind) const;
    std::shared_ptr<const ImageButtonStyle> Shared(const ImageButtonStyle& skin);
    std::shared_ptr<const ImageRadioBox> Shared(const ImageRadioBox& skin);
    std::shared_ptr<const ImageProgressCtrlStyle> Shared(const ImageProgressCtrlStyle& skin);
    CVXQTButton* NewCellButton(CVXListCellView* view, const wchar_t* text, int id, const ImageButtonStyle& skin,
                               int width, int height);
    void RunClick(int row, int col, int data);
    void SendNotify(int code, QTableWidgetItem* item);
    void CloseEditorCell();
    bool InRange(int row, int col) const;
    void RemoveRows(const std::set<int>& rows);
    void OnRowsMoved();
    void ReseatMovedItems();
    void SortByColumn(int col, Qt::SortOrder order);

    SkinPart m_skinParts[20];
    QPixmap m_skinImage;
    QStringList m_headerLabels;
    int m_nCtrlID = -1;
    QColor m_evenColour{252, 252, 252};
    QColor m_oddColour{246, 247, 250};
    int m_nRowHeight = 30;
    int m_nHeaderHeight = 40;
    int m_nEditorRow = -1;
    int m_nEditorCol = -1;
    bool m_bLastSortDescending = false;
    bool m_bForceAscending = false;
    bool m_bItemsMoved = false; // rows sorted or removed since the items last took their places
    std::vector<int> m_editorColumns;
    // The cell views of each row ride on the row's column-0 item; each view keeps the registry
    // of its own controls.
    mutable std::unordered_set<CListRowCells*> m_rowCells;
    std::unordered_set<CListRowCells*> m_builtRows; // rows whose cell views are built
    static constexpr int kKeptRows = 200;
    // Rows of a list share a few skins; cells not built yet keep them once here.
    std::vector<std::shared_ptr<const ImageButtonStyle>> m_buttonSkins;
    std::vector<std::shared_ptr<const ImageRadioBox>> m_radioSkins;
    std::vector<std::shared_ptr<const ImageProgressCtrlStyle>> m_progressSkins;
    std::vector<std::pair<std::wstring, QString>> m_texts; // see SharedText
    std::shared_ptr<const std::vector<CListButtonPart>> m_pLastButtonParts; // rows' button groups share it
    std::map<QString, QIcon> m_icons; // by file
    static constexpr size_t kKeptIcons = 32;
    QWidget* m_pParking = nullptr;
    std::unordered_set<CVXListCellView*> m_shownViews;
    bool m_bPlacementPending = false;
    bool m_bPlacementDirty = true;
    // The rows in view and the scroll offsets and viewport size they were placed for.
    struct Placement {
        int first = -1;
        int last = -1;
        int top = 0;
        int left = 0;
        QSize viewport;
        bool operator==(const Placement& o) const
        {
            return first == o.first && last == o.last && top == o.top && left == o.left && viewport == o.viewport;
        }
    };
    Placement m_placed;
    bool m_bPlacing = false;
    bool m_bPaintHeld = false;                 // the viewport is not painted until the interval ends
    static constexpr int kPaintIntervalMs = 100;
    std::vector<CVXListCellView*> m_removedViews; // views of removed rows, destroyed a share per pass
    std::vector<CListRowCells*> m_removedCells;   // cells of removed rows, destroyed after the views
    std::vector<QTableWidgetItem*> m_removedItems; // items of removed rows, destroyed a share per pass
    QTimer* m_pReaper = nullptr;
    static constexpr qint64 kDestroyMsPerPass = 15;
    std::map<int, int> m_columnAlign;
    QString m_strSavedEditText;
    CVXListCellView* m_pCheckAllView = nullptr;
    CVXQTRadioBox* m_pCheckAllBox = nullptr;
    int m_nSortEnabled = 0;
    bool m_bHeaderClickConnected = false;
    bool m_bWidgetDblClickConnected = false;
    bool m_bEditArmed = false;
    int m_nHScrollMax = 0;
};
