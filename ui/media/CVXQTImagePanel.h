// A horizontal strip of picture thumbnails with a scroll bar and, on the right, a detail area
// with the texts of the thumbnail under the mouse. A double click selects a thumbnail and
// reports its image path. GUI thread only.
#pragma once

#include "ui/VXImagePanel.h"

#include <QColor>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QScrollBar;

class CVXQTImagePanel : public QWidget, public CVXImagePanel
{
    Q_OBJECT

public:
    struct Item {
        QString path;
        QString name;
        QString type;
        QString startTime;
        QString endTime;
        QPixmap picture;
    };

    explicit CVXQTImagePanel(IVXImagePanelEvent* sink = nullptr);

    int Create(const wchar_t* text, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override {}
    int SetSkin(UIImagePanelStyle* style) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int GetCount() const override { return static_cast<int>(m_items.size()); }
    int AddItem(const wchar_t* path, const wchar_t* name, const wchar_t* type, const wchar_t* startTime,
                const wchar_t* endTime) override;
    void ClearItems() override;
    void DelByItemName(const wchar_t* name) override;
    void SetScrollType(DISPLAY_TYPE) override {}
    const wchar_t* GetHotImagePath() override;

    int HotIndex() const { return m_nHot; }
    int SelectedIndex() const { return m_nSelected; }
    QScrollBar* ScrollBar() const { return m_pScroll; }
    QRect ItemArea() const { return m_itemArea; }
    // Where item i is drawn (not grown); the same rule as the hit test.
    QRect ThumbRect(int i) const;
    int HitTest(QPoint p) const;
    // Texts shown in the detail area: type, name, start time, end time of the hot item.
    QStringList ValueTexts() const;

public slots:
    void OnScrollBarChanged(int);
    void OnDoubleClick() {}

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void LayoutParts();
    void UpdateScrollRange();
    int StripOffset() const;
    // Shifts an index past a removed item.
    static int AfterRemoval(int index, int removed);

    std::vector<Item> m_items;
    int m_nHot = -1;
    int m_nSelected = -1;
    QColor m_bkColor{255, 255, 255};
    int m_nSpacing = 3;
    int m_nMargin = 3;
    int m_nTopOffset = 3;
    QRect m_thumb{QPoint(0, 0), QPoint(-1, -1)};
    QRect m_labelRects[4];
    QRect m_valueRects[4];
    QString m_values[4];
    int m_nDetailWidth = 200;
    QScrollBar* m_pScroll = nullptr;
    QRect m_itemArea;
    QRect m_detailArea;
    std::wstring m_strHotPath;
};
