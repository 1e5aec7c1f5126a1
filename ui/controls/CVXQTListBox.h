// List box: a thin QListWidget wrapper whose mouse goes to its sink only. GUI thread only.
#pragma once

#include "ui/controls/ControlsApi.h"

#include <QListWidget>

class CVXQTListBox : public QListWidget, public CVXListBox
{
    Q_OBJECT

public:
    explicit CVXQTListBox(IVXListBoxEvent* sink);

    int Create(ULONG style, const RECT& rect, void* parent, UINT id) override;
    void SetCursor() override;
    int SetSkin() override;
    void ShowWindow(int show) override;
    void MoveWindow(RECT* rect) override;
    void MoveWindow(int x, int y, int width, int height) override;
    int GetCount() const override;
    // As the combo box: the interface's read is bounded by kTextLimit.
    static constexpr int kTextLimit = MAX_PATH;
    int GetText(int index, wchar_t* buf) const override;
    int GetText(int index, wchar_t* buf, int size) const override;
    int GetCurSel() const override;
    int SetCurSel(int index) override;
    int AddString(const wchar_t* text) override;
    int DeleteString(UINT index) override;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
};
