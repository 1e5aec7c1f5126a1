// Combo box: a QComboBox drawn from one skin image cut into state rectangles; reports only the
// selections the user makes (IVXComboBoxEvent::SelectChanged). GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QComboBox>
#include <QPixmap>

class QCommonStyle;

class CVXQTComboBox : public QComboBox, public CVXComboBox
{
    Q_OBJECT

public:
    explicit CVXQTComboBox(IVXComboBoxEvent* sink);
    ~CVXQTComboBox() override;

    int Create(ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override;
    int SetSkin(ImageComboBoxStyle* skin) override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int AddString(const wchar_t* text) override;
    int DeleteString(UINT index) override;
    // The interface's read has no buffer size: it writes at most kTextLimit - 1 characters and
    // a zero. Callers that know their buffer use the sized form.
    static constexpr int kTextLimit = MAX_PATH;
    int GetLBText(int index, wchar_t* buf) const override;
    int GetLBText(int index, wchar_t* buf, int size) const override;
    int GetCurSel() const override;
    int SetCurSel(int index) override;
    int GetCount() const override;
    void EnableWindow(int enable) override;
    void SetOriginStyle(int origin) override;
    void Clear() override;
    void ResetContent() override;

    // Index of the state rectangle painting uses now (1, 3, 4 or 5).
    int PaintedRectIndex() const;

public slots:
    void OnSelectChanged(int index);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void showPopup() override;
    void hidePopup() override;

private:
    void Quiet(bool quiet);
    bool PopupActive() const;

    QRect m_rects[7];
    int m_nState = 0; // 0 normal, 1 hover, 2 pressed or list open, 3 disabled
    QPixmap m_skin;
    int m_nCtrlID = -1;
    int m_nListOpen = 0;
    int m_nOriginStyle = 0;
    QCommonStyle* m_pStyle = nullptr;
};
