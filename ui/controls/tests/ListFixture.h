// A list control of eight columns on a recording parent, filled with named rows.
#pragma once

#include "TestSupport.h"

#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTListCtrl.h"
#include "ui/controls/CVXQTProgressCtrl.h"
#include "ui/controls/CVXQTRadioBox.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTest>

#include <string>
#include <utility>
#include <vector>

// The cell view Qt shows over (row, col) now, found by position on the viewport, not through
// the list's own bookkeeping.
inline QWidget* ShownCell(CVXQTListCtrl* list, int row, int col)
{
    QCoreApplication::processEvents();
    const QRect r = list->visualRect(list->model()->index(row, col));
    for (QWidget* w = list->viewport()->childAt(r.topLeft() + QPoint(1, 1)); w; w = w->parentWidget()) {
        if (w->parentWidget() == list->viewport())
            return w;
    }
    return nullptr;
}

struct ListSink : IVXListCtrlEvent {
    std::vector<std::pair<int, int>> buttons; // id, row
    std::vector<int> releases;
    void Selection_OnMouseRelease(int any) override { releases.push_back(any); }
    void OnButton(int id, int row) override { buttons.emplace_back(id, row); }
};

struct ListFixture {
    TestSkin skin;
    ListSink sink;
    RecordingParent parent;
    CVXQTListCtrl* list;

    explicit ListFixture(bool withSink = true)
        : list(new CVXQTListCtrl(withSink ? &sink : nullptr))
    {
        list->Create(0x10000000, RECT{0, 0, 780, 580}, &parent, 4000, false);
        list->ShowWindow(1);
        static const wchar_t* const kHeads[] = {L"", L"Name", L"IP", L"Port", L"Type", L"Tools", L"Progress", L"Operate"};
        for (int c = 0; c < 8; ++c)
            list->InsertColumn(c, kHeads[c], 0, 80, 0);
        for (int c = 0; c < 8; ++c)
            list->SetColumnWidth(c, 95);
    }

    // Appends a row named name with item data data; returns its row.
    int AddRow(const std::wstring& name, int data)
    {
        const int row = list->InsertItem(list->GetItemCount(), L"");
        list->SetItemText(row, 1, name.c_str());
        for (int c = 2; c < 8; ++c)
            list->SetItemText(row, c, (name + L"-" + std::to_wstring(c)).c_str());
        list->SetItemData(row, static_cast<ULONG>(data));
        return row;
    }

    // Rows with a check box, a progress bar and an operate button (id 1205) each.
    void AddCellRows(const std::vector<std::wstring>& names)
    {
        list->InsertColumnCheck(0, TestSkin::Check());
        for (size_t i = 0; i < names.size(); ++i) {
            const int row = AddRow(names[i], static_cast<int>(100 + i));
            list->SetItemCheckWidget(row, 0, TestSkin::Check());
            list->SetItemProgress(row, 6, 1300, TestSkin::Progress());
            list->AddOperateBtn(row, 7, L"Upgrade", 1205, TestSkin::Button(), 60, 24);
        }
    }

    std::wstring Name(int row) const
    {
        wchar_t buf[64] = {};
        list->GetItemText(row, 1, buf, 63);
        return buf;
    }

    // The controls Qt shows in row row now, found through the table, not the list's registries.
    template <typename T>
    T* Shown(int row, int col) const
    {
        QWidget* cell = ShownCell(list, row, col);
        return cell ? cell->findChild<T*>() : nullptr;
    }
    CVXQTRadioBox* ShownBox(int row) const { return Shown<CVXQTRadioBox>(row, 0); }
    CVXQTProgressCtrl* ShownBar(int row) const { return Shown<CVXQTProgressCtrl>(row, 6); }
    CVXQTButton* ShownButton(int row) const { return Shown<CVXQTButton>(row, 7); }

    // What a mouse sends for a double click: press, release, double click, release.
    void DoubleClick(QPoint p)
    {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, p);
        QTest::mouseRelease(list->viewport(), Qt::LeftButton, {}, p);
    }

    void ClickHeader(int col)
    {
        QHeaderView* header = list->horizontalHeader();
        const int x = header->sectionViewportPosition(col) + 5;
        QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(x, 5));
    }
};
