// Controls in list cells: check boxes with the check-all box, progress bars and operate buttons,
// acting on the row they stand in now after header sorts and row deletions.
#include "ListFixture.h"

#include "ui/controls/ListNotify.h"
#include "tests/main/QtTestRegistry.h"

#include <QHeaderView>
#include <QTest>

#include <functional>
#include <set>

namespace {

// Deletes the checked rows from inside the parent's command handler, as a view would.
class DeletingParent : public RecordingParent
{
public:
    // Stays null while the list is being filled, so nothing is deleted before the test sets it.
    CVXQTListCtrl* list = nullptr;
    std::set<int> deleted;

protected:
    // The base class records the message first, so the usual bookkeeping is done before rows
    // disappear. The deletion then happens while the clicked check box is still handling its
    // click.
    void customEvent(QEvent* event) override
    {
        RecordingParent::customEvent(event);
        const CVXCustomEvent* e = AsVXCustomEvent(event);
        if (list && e && e->m_nMessage == 273 && e->m_nID == kListIdRowCheck)
            list->DeleteCheckedRows(deleted);
    }
};

// Neither ascending nor descending, so after a sort most rows stand somewhere else than where they
// were inserted, and a control addressed by its old row shows up as an error.
const std::vector<std::wstring> kFive = {L"e", L"c", L"a", L"d", L"b"};

} // namespace

// Most tests use ListFixture and compare two views of a row: the list's own calls, such as IsCheck
// and SetProgress, and the control found in the cell shown there through ShownBox, ShownBar and
// ShownButton. Clicks are followed into f.parent, which records messages, and f.sink, which
// records button id and row. Take empties the message record, so tests call it before an action
// whose messages they count.
class ListCellTests : public QObject
{
    Q_OBJECT

private slots:
    void checkAllFollowsRowBoxes();
    void checkAllSetsEveryRow();
    void rowsWithoutBoxAnswerZero();
    void cellsActOnTheirRowAfterSort();
    void deleteCheckedRowsDeletesExactlyThem();
    void cellsActOnTheirRowAfterDeletion();
    void deletingFromACheckHandlerIsSafe();
    void deleteSelectedRow();
    void buttonGroupPlacementAndClick();
    void operateButtonSwitchesToProgress();
    void removedButtonReportsNothing();
    void cellControlsSitCentred();
    void cellColumnsAreNotSorted();
    void rowsOutOfViewKeepTheirCellState();
    void checkAllCountsRowsOutOfView();
    void controlsOfRowsOutOfViewOnRequest();
    void rowsLeavingTheViewKeepTheirState();
    void cellsStayOverTheirRowsAsRowsArrive();
};

void ListCellTests::checkAllFollowsRowBoxes()
{
    ListFixture f;
    f.AddCellRows({L"a", L"b", L"c"});
    QVERIFY(ShowActive(&f.parent));
    struct Step {
        int row;
        int all;
    };
    // The boxes start unchecked. The header box turns on with the third row, when the set is
    // complete, and off again as soon as row 1 is clicked a second time.
    const Step steps[] = {{0, 0}, {1, 0}, {2, 1}, {1, 0}};
    int commands = 0;
    for (const Step& s : steps) {
        QTest::mouseClick(f.ShownBox(s.row), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(f.list->CheckAllBox()->GetCheck(), s.all);
        // Every click adds exactly one row command, including those that also change the header
        // box.
        QCOMPARE(f.parent.CountCommands(kListIdRowCheck), ++commands);
    }
}

void ListCellTests::checkAllSetsEveryRow()
{
    ListFixture f;
    f.AddCellRows({L"a", L"b", L"c"});
    QVERIFY(ShowActive(&f.parent));
    // One click on the header box reaches all rows but reports a single check-all command.
    QTest::mouseClick(f.list->CheckAllBox(), Qt::LeftButton, {}, QPoint(8, 8));
    for (int r = 0; r < 3; ++r)
        QCOMPARE(f.list->IsCheck(r), 1);
    QCOMPARE(f.parent.CountCommands(kListIdCheckAll), 1);

    // SetAllCheck changes the header box alone: row 1 keeps its check. Clearing the rows takes a
    // click on the box or SetCheck per row.
    f.list->SetAllCheck(0);
    QCOMPARE(f.list->CheckAllBox()->GetCheck(), 0);
    QCOMPARE(f.list->IsCheck(1), 1);
}

void ListCellTests::rowsWithoutBoxAnswerZero()
{
    ListFixture f;
    f.AddRow(L"plain", 0);
    QCOMPARE(f.list->IsCheck(0), 0);
    // SetCheck answers 0 when the row has no box to set, and IsCheck gives the same 0 for a row
    // that does not exist. A caller cannot tell "unchecked" from "no box" by it.
    QCOMPARE(f.list->SetCheck(0, 1), 0);
    QCOMPARE(f.list->IsCheck(5), 0);
    f.list->SetProgress(0, 50); // no bar: nothing happens
}

void ListCellTests::cellsActOnTheirRowAfterSort()
{
    ListFixture f;
    f.AddCellRows(kFive);
    f.list->SetHeaderSortEnable(1);
    QVERIFY(ShowActive(&f.parent));
    f.ClickHeader(1); // descending: e d c b a
    QCOMPARE(f.Name(0), std::wstring(L"e"));
    QCOMPARE(f.Name(4), std::wstring(L"a"));

    // Row-addressed operations reach the controls Qt shows in that row now.
    QCOMPARE(f.list->SetCheck(4, 1), 1);
    // Row 4 now shows "a", which was inserted as row 2. ShownBox looks into the cell on display,
    // so it confirms that the check went to the present row.
    QCOMPARE(f.ShownBox(4)->GetCheck(), 1);
    QCOMPARE(f.ShownBox(2)->GetCheck(), 0);
    // Row 1 now shows "d", inserted as row 3; the bar now in row 3 must stay at 0.
    f.list->SetProgress(1, 40);
    QCOMPARE(f.ShownBar(1)->value(), 40);
    QCOMPARE(f.ShownBar(3)->value(), 0);

    // A click on the box shown in row 0 is that row's check.
    QTest::mouseClick(f.ShownBox(0), Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(f.list->IsCheck(0), 1);

    // The operate button shown in row 3 reports row 3 ("b").
    f.parent.Take();
    // click() reports with the row the button stands in at that moment, not the row it was created
    // for, which was 4 for "b".
    f.ShownButton(3)->click();
    QCOMPARE(f.sink.buttons.back(), std::make_pair(1205, 3));
    const std::vector<RecordedMessage> got = f.parent.Take();
    // A button click sends two messages in this order: a notification with code 2 carrying row and
    // item data, then command 273 with the button's id. The data 104 belongs to the fifth name
    // added, so it moved along with its row. The click also selects the row.
    QCOMPARE(got.size(), size_t(2));
    QCOMPARE(got[0].code, 2);
    QCOMPARE(got[0].row, 3);
    QCOMPARE(got[0].data, 104); // item data of "b"
    QCOMPARE(got[1].message, 273);
    QCOMPARE(got[1].id, 1205);
    QVERIFY(f.list->IsSelected(3));
}

void ListCellTests::deleteCheckedRowsDeletesExactlyThem()
{
    ListFixture f;
    f.AddCellRows(kFive);
    f.list->SetHeaderSortEnable(1);
    QVERIFY(ShowActive(&f.parent));
    f.ClickHeader(1); // e d c b a
    f.list->SetCheck(1, 1); // d
    f.list->SetCheck(3, 1); // b

    // The 0 put in beforehand must be gone afterwards: DeleteCheckedRows replaces the set's
    // content instead of adding to it. The numbers it returns are the rows as they stood before
    // the deletion, so removing row 1 does not turn 3 into 2.
    std::set<int> rows = {0};
    f.list->DeleteCheckedRows(rows);
    QCOMPARE(rows, (std::set<int>{1, 3}));
    QCOMPARE(f.list->GetItemCount(), 3);
    QCOMPARE(f.Name(0), std::wstring(L"e"));
    QCOMPARE(f.Name(1), std::wstring(L"c"));
    QCOMPARE(f.Name(2), std::wstring(L"a"));
    // The checks must go with the deleted rows and not pass to the rows that move up into their
    // places.
    for (int r = 0; r < 3; ++r)
        QCOMPARE(f.list->IsCheck(r), 0);
}

void ListCellTests::cellsActOnTheirRowAfterDeletion()
{
    ListFixture f;
    f.AddCellRows(kFive);
    QVERIFY(ShowActive(&f.parent));
    // Without a sort the order is still e c a d b, so these checks pick "e" and "a".
    f.list->SetCheck(0, 1);
    f.list->SetCheck(2, 1);
    std::set<int> rows;
    f.list->DeleteCheckedRows(rows); // left: c d b
    QCOMPARE(f.list->GetItemCount(), 3);
    QCOMPARE(f.Name(2), std::wstring(L"b"));

    // "b" was inserted as row 4 and has moved up to row 2, so both the progress and the later
    // button click must use its new number.
    f.list->SetProgress(2, 70);
    QCOMPARE(f.ShownBar(2)->value(), 70);
    f.list->SetCheck(1, 1);
    QCOMPARE(f.ShownBox(1)->GetCheck(), 1);
    f.list->SetProgress(3, 10); // beyond the rows: nothing
    f.list->SetProgress(4, 10);

    f.ShownButton(2)->click();
    QCOMPARE(f.sink.buttons.back(), std::make_pair(1205, 2));

    // The check-all box only counts the boxes that are left.
    f.list->SetCheck(0, 1);
    // Rows 0 and 1 are already checked, so this click completes the three that remain. If the
    // boxes of the two deleted rows still counted, the header box would stay off.
    QTest::mouseClick(f.ShownBox(2), Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(f.list->CheckAllBox()->GetCheck(), 1);
}

void ListCellTests::deletingFromACheckHandlerIsSafe()
{
    // The list is set up by hand because it needs DeletingParent as its parent.
    TestSkin skin;
    DeletingParent parent;
    auto* list = new CVXQTListCtrl(nullptr);
    list->Create(0x10000000, RECT{0, 0, 700, 400}, &parent, 1, false);
    list->ShowWindow(1);
    for (int c = 0; c < 3; ++c)
        list->InsertColumn(c, L"h", 0, 0, 0);
    for (int r = 0; r < 4; ++r) {
        list->InsertItem(r, L"");
        list->SetItemText(r, 1, std::to_wstring(r).c_str());
        list->SetItemCheckWidget(r, 0, TestSkin::Check());
    }
    // Set after the rows are built: from here on a row check deletes rows.
    parent.list = list;
    QVERIFY(ShowActive(&parent));
    auto* box = ShownCell(list, 2, 0)->findChild<CVXQTRadioBox*>();
    // The click checks row 2 and the handler deletes that very row, so the box loses its row in
    // the middle of its own click. The set filled by the handler is compared right after the click
    // returns.
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, 8));
    QCOMPARE(parent.deleted, std::set<int>{2});
    QCOMPARE(list->GetItemCount(), 3);
    // Objects passed to deleteLater are destroyed here on purpose. Ordinary event processing may
    // leave them alive, and the checks below are meant to run with the old controls gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (int r = 0; r < 3; ++r)
        QCOMPARE(list->IsCheck(r), 0);
    // This row was row 3 before the deletion; its number and its box must agree again.
    list->SetCheck(2, 1);
    QCOMPARE(ShownCell(list, 2, 0)->findChild<CVXQTRadioBox*>()->GetCheck(), 1);
}

void ListCellTests::deleteSelectedRow()
{
    ListFixture f;
    f.AddCellRows({L"a", L"b", L"c"});
    QVERIFY(ShowActive(&f.parent));
    f.ShownButton(1)->click(); // selects row 1
    std::set<int> rows;
    f.list->DeleteSelectedItems(rows);
    QCOMPARE(rows, std::set<int>{1});
    QCOMPARE(f.list->GetItemCount(), 2);
    QCOMPARE(f.Name(1), std::wstring(L"c"));
    // The button now in row 1 was created in row 2 and must report its new row.
    f.ShownButton(1)->click();
    QCOMPARE(f.sink.buttons.back(), std::make_pair(1205, 1));
}

void ListCellTests::buttonGroupPlacementAndClick()
{
    ListFixture f;
    for (int r = 0; r < 5; ++r)
        f.AddRow(L"row" + std::to_wstring(r), r);
    // The three texts stand for three buttons, and a null text leaves that button out. Here two
    // remain and keep the second and third ids.
    f.list->SetItemWidget(4, 5, nullptr, L"Web", L"Details", TestSkin::Button(), TestSkin::Button(),
                          TestSkin::Button());
    QVERIFY(ShowActive(&f.parent));
    const QList<CVXQTButton*> buttons = ShownCell(f.list, 4, 5)->findChildren<CVXQTButton*>();
    QCOMPARE(buttons.size(), 2);
    QCOMPARE(buttons[0]->GetCtrlID(), kListIdGroupSecond);
    QCOMPARE(buttons[0]->x(), 10);
    QCOMPARE(buttons[1]->GetCtrlID(), kListIdGroupThird);
    // The second button starts 33 pixels after the first. The list of children follows their
    // creation order, so the indexes match the order of the texts.
    QCOMPARE(buttons[1]->x(), 43);
    QCOMPARE(buttons[1]->toolTip(), QStringLiteral("Details"));

    f.parent.Take();
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    const std::vector<RecordedMessage> got = f.parent.Take();
    QCOMPARE(got.size(), size_t(2));
    QCOMPARE(got[0].code, 2);
    QCOMPARE(got[0].row, 4);
    QCOMPARE(got[1].id, kListIdGroupThird);
    // Buttons of a group report like operate buttons: a notification with the row, a command with
    // the button's own id, and the same id and row to the sink.
    QCOMPARE(f.sink.buttons.back(), std::make_pair(kListIdGroupThird, 4));
}

void ListCellTests::operateButtonSwitchesToProgress()
{
    ListFixture f;
    f.AddCellRows({L"a", L"b"});
    QVERIFY(ShowActive(&f.parent));
    CVXQTButton* button = f.ShownButton(1);
    // The button and this bar share the cell in column 7; SetItemShow tells them apart by id,
    // which is how one is swapped for the other.
    auto* bar = ShownCell(f.list, 1, 7)->findChild<CVXQTProgressCtrl*>();
    QVERIFY(bar);
    QCOMPARE(bar->GetCtrlID(), kListIdOperateProgress);
    f.list->SetItemShow(1, 7, 1205, false);
    f.list->SetItemShow(1, 7, kListIdOperateProgress, true);
    // isHidden() tells whether the widget itself was hidden, whatever its parents do, so it tests
    // exactly what SetItemShow changed.
    QVERIFY(button->isHidden());
    QVERIFY(!bar->isHidden());
    // Enabling works on a button that is hidden at the moment, and the button of the other row
    // must not be affected.
    f.list->SetBtnEnable(1, false);
    QVERIFY(!button->isEnabled());
    QVERIFY(f.ShownButton(0)->isEnabled());
}

void ListCellTests::removedButtonReportsNothing()
{
    ListFixture f;
    f.AddCellRows({L"a", L"b"});
    // The pointer is fetched before the removal so that the test can still press the button
    // afterwards.
    CVXQTButton* button = f.ShownButton(0);
    f.list->DeleteOneOperateBtn(0, 7, 1205);
    QVERIFY(button->isHidden());
    f.parent.Take();
    // Qt's click() also works on a hidden button, so hiding alone would not silence it: the
    // removed button must no longer report at all.
    button->click();
    QVERIFY(f.sink.buttons.empty());
    QCOMPARE(f.parent.CountCommands(1205), 0);
}

void ListCellTests::cellControlsSitCentred()
{
    ListFixture f;
    f.AddCellRows({L"a"});
    f.list->SetItemWidget(0, 5, L"a", nullptr, nullptr, TestSkin::Button(), TestSkin::Button(), TestSkin::Button());
    f.list->SetItemPicture(0, 4, L"picture.png");
    // Controls are centred vertically. The picture is 16 high in a 30-pixel row, (30 - 16) / 2 =
    // 7, and the button's 3 fits a height of 24. In the 40-pixel header a box 16 high sits at (40
    // - 16) / 2 = 12. None of this waits for the list to be shown.
    QCOMPARE(f.ShownBox(0)->y(), 7);
    QCOMPARE(ShownCell(f.list, 0, 5)->findChild<CVXQTButton*>()->y(), 3);
    QCOMPARE(ShownCell(f.list, 0, 4)->findChild<QLabel*>()->geometry(), QRect(100, 7, 16, 16));
    QCOMPARE(f.list->CheckAllBox()->y(), 12);
    QCOMPARE(f.list->item(0, 4)->data(Qt::UserRole).toInt(), 1);
}

void ListCellTests::cellColumnsAreNotSorted()
{
    ListFixture f;
    f.AddCellRows({L"b", L"a"});
    f.list->SetHeaderSortEnable(1);
    QVERIFY(ShowActive(&f.parent));
    // Column 6 holds progress bars, so a click on its header must change nothing even with sorting
    // enabled: no new order, no arrow and no message to the parent.
    f.ClickHeader(6);
    QCOMPARE(f.Name(0), std::wstring(L"b"));
    QVERIFY(!f.list->horizontalHeader()->isSortIndicatorShown());
    QVERIFY(f.parent.Take().empty());
}

namespace {

// Rows r000 ... r(n-1), far more than the list shows at once.
std::vector<std::wstring> ManyNames(int n)
{
    // Padding to three digits makes text order equal number order: 7 becomes r007, which sorts
    // before r010. It requires n to be at most 1000, because 3 - digits.size() is unsigned and
    // would wrap for a fourth digit.
    std::vector<std::wstring> names;
    for (int i = 0; i < n; ++i) {
        std::wstring digits = std::to_wstring(i);
        names.push_back(L"r" + std::wstring(3 - digits.size(), L'0') + digits);
    }
    return names;
}

// scrollToItem moves no further than needed, so a row below the view ends up at its lower edge
// with the rows before it visible too. The tests rely on that when they scroll to 152 and look at
// 149 to 151. Processing events afterwards lets the list build the controls of the rows now in
// view.
void ScrollTo(ListFixture& f, int row)
{
    f.list->scrollToItem(f.list->item(row, 1));
    QCoreApplication::processEvents();
}

} // namespace

void ListCellTests::rowsOutOfViewKeepTheirCellState()
{
    ListFixture f;
    f.AddCellRows(ManyNames(200));
    QVERIFY(ShowActive(&f.parent));
    // Only the rows in view have controls yet.
    QVERIFY(f.list->findChildren<CVXQTRadioBox*>().size() < 100);

    // A row without controls still takes a check and gives it back, so callers need not know which
    // rows are in view.
    QCOMPARE(f.list->SetCheck(150, 1), 1);
    QCOMPARE(f.list->IsCheck(150), 1);
    // Three neighbouring rows get different states before their controls exist: 150 shows progress
    // instead of its button, 151 is disabled, and 152 has its button removed. Scrolling there must
    // build controls that start out in these states.
    f.list->SetItemShow(150, 7, 1205, false);
    f.list->SetItemShow(150, 7, kListIdOperateProgress, true);
    f.list->SetProgress(150, 60);
    f.list->SetBtnEnable(151, false);
    f.list->DeleteOneOperateBtn(152, 7, 1205);

    ScrollTo(f, 152);
    QCOMPARE(f.ShownBox(150)->GetCheck(), 1);
    QCOMPARE(f.ShownBox(151)->GetCheck(), 0);
    QVERIFY(f.ShownButton(150)->isHidden());
    auto* bar = ShownCell(f.list, 150, 7)->findChild<CVXQTProgressCtrl*>();
    QVERIFY(!bar->isHidden());
    QCOMPARE(f.ShownBar(150)->value(), 60); // the row's first bar
    QVERIFY(!f.ShownButton(151)->isEnabled());
    // Row 149 was left alone and shows that the states did not spread to a neighbour.
    QVERIFY(f.ShownButton(149)->isEnabled());
    CVXQTButton* removed = f.ShownButton(152);
    QVERIFY(removed->isHidden());
    f.parent.Take();
    // The removal holds for a button built after it as well: it comes out hidden and reports
    // nothing.
    removed->click();
    QVERIFY(f.sink.buttons.empty());
}

void ListCellTests::checkAllCountsRowsOutOfView()
{
    ListFixture f;
    f.AddCellRows(ManyNames(200));
    QVERIFY(ShowActive(&f.parent));
    QTest::mouseClick(f.list->CheckAllBox(), Qt::LeftButton, {}, QPoint(8, 8));
    // Row 199 has not been scrolled to yet, so the check-all click must reach rows that have no
    // box on screen.
    QCOMPARE(f.list->IsCheck(199), 1);

    ScrollTo(f, 199);
    QCOMPARE(f.ShownBox(199)->GetCheck(), 1);
    struct Step {
        int row;
        int rowCheck;
        int all;
    };
    // Unchecking a box in view unchecks the header; checking it again checks it, rows out of
    // view included.
    const Step steps[] = {{199, 0, 0}, {199, 1, 1}, {190, 0, 0}};
    for (const Step& s : steps) {
        QTest::mouseClick(f.ShownBox(s.row), Qt::LeftButton, {}, QPoint(8, 8));
        QCOMPARE(f.list->IsCheck(s.row), s.rowCheck);
        QCOMPARE(f.list->CheckAllBox()->GetCheck(), s.all);
    }
    // After the steps every row but 190 is checked. Clearing row 0, now out of view, leaves 198
    // checked rows, and deleting them keeps r000 and r190.
    f.list->SetCheck(0, 0);
    std::set<int> rows;
    f.list->DeleteCheckedRows(rows);
    QCOMPARE(f.list->GetItemCount(), 2);
    QCOMPARE(f.Name(0), std::wstring(L"r000"));
    QCOMPARE(f.Name(1), std::wstring(L"r190"));
}

void ListCellTests::controlsOfRowsOutOfViewOnRequest()
{
    ListFixture f;
    f.AddCellRows(ManyNames(200));
    f.list->SetHeaderSortEnable(1);
    QVERIFY(ShowActive(&f.parent));
    f.list->SetCheck(0, 1);   // r000, in view
    f.list->SetCheck(198, 1); // r198, not built yet
    f.ClickHeader(1);         // descending: r199 ... r000
    QCOMPARE(f.Name(1), std::wstring(L"r198"));
    // Reversing 200 rows moves row n to 199 - n: r198 goes to row 1 and r000 to row 199. Row 198
    // now holds r001, which was not checked, so its 0 shows that the check went with the row and
    // not with its number.
    QCOMPARE(f.list->IsCheck(1), 1);
    QCOMPARE(f.list->IsCheck(199), 1);
    QCOMPARE(f.list->IsCheck(198), 0);

    // A caller asking for a control of a row out of view gets one that acts on that row.
    CVXQTButton* button = f.list->RowButton(120, 1205);
    // RowButton, RowCheckBox and RowProgress must not answer null for rows outside the view. The
    // button obtained this way behaves like a visible one: its click reports row 120 and selects
    // it.
    QVERIFY(button);
    f.parent.Take();
    button->click();
    QCOMPARE(f.sink.buttons.back(), std::make_pair(1205, 120));
    QVERIFY(f.list->IsSelected(120));
    QVERIFY(f.list->RowCheckBox(150));
    QCOMPARE(f.list->RowProgress(150, kListIdOperateProgress)->GetCtrlID(), kListIdOperateProgress);

    ScrollTo(f, 199);
    // The boxes shown after scrolling must agree with the checks set before the sort.
    QCOMPARE(f.ShownBox(199)->GetCheck(), 1);
    QCOMPARE(f.ShownBox(198)->GetCheck(), 0);
}

void ListCellTests::rowsLeavingTheViewKeepTheirState()
{
    ListFixture f;
    f.AddCellRows(ManyNames(600));
    QVERIFY(ShowActive(&f.parent));
    // Unlike the test with rows that had no controls yet, these states are set while the controls
    // exist, so they have to be kept when the controls are given up.
    QTest::mouseClick(f.ShownBox(2), Qt::LeftButton, {}, QPoint(8, 8));
    f.list->SetItemShow(3, 7, 1205, false);
    f.list->SetBtnEnable(4, false);
    f.list->SetProgress(5, 30);

    // Scrolling through every row does not leave every row's controls built.
    for (int r = 0; r < 600; r += 10)
        ScrollTo(f, r);
    // QTRY_VERIFY keeps the event loop running until the condition holds or its time is up, which
    // leaves room for controls that are removed later than the scrolling. With 600 rows, staying
    // below 400 boxes means that many were given up.
    QTRY_VERIFY(f.list->findChildren<CVXQTRadioBox*>().size() < 400);

    // Back at the top, rows 2 to 5 must show check, hidden button, disabled button and progress
    // again. Row 6 was not changed and must look ordinary.
    ScrollTo(f, 0);
    QCOMPARE(f.list->IsCheck(2), 1);
    QCOMPARE(f.ShownBox(2)->GetCheck(), 1);
    QVERIFY(f.ShownButton(3)->isHidden());
    QVERIFY(!f.ShownButton(4)->isEnabled());
    QCOMPARE(f.ShownBar(5)->value(), 30);
    QVERIFY(f.ShownButton(6)->isEnabled());
    QVERIFY(!f.ShownButton(6)->isHidden());
    f.ShownButton(5)->click();
    QCOMPARE(f.sink.buttons.back(), std::make_pair(1205, 5));
}

void ListCellTests::cellsStayOverTheirRowsAsRowsArrive()
{
    ListFixture f;
    // The check column and the controls are added one call at a time here, so that each row can be
    // completed and laid out before the next one arrives.
    f.list->InsertColumnCheck(0, TestSkin::Check());
    QVERIFY(ShowActive(&f.parent));
    // Rows arrive one per pass of the event loop, as a search lists them; most land below the view.
    for (const std::wstring& name : ManyNames(120)) {
        const int row = f.AddRow(name, 0);
        f.list->SetItemCheckWidget(row, 0, TestSkin::Check());
        f.list->SetItemProgress(row, 6, 1300, TestSkin::Progress());
        f.list->AddOperateBtn(row, 7, L"Upgrade", 1205, TestSkin::Button(), 60, 24);
        // Gives the view a full pass per row. Adding all rows first would lay them out together
        // and miss cells left in the wrong place by a single insertion.
        QCoreApplication::processEvents();
    }
    // The cases run in order on the same list and their changes add up: column 1 stays narrow and
    // column 2 hidden for all later ones.
    struct Case {
        const char* what;
        std::function<void()> change;
        int row;
        std::vector<int> columns; // the cells with controls to look at
    };
    const std::vector<int> kCells = {0, 6, 7};
    const Case cases[] = {
        {"rows listed first", [] {}, 0, kCells},
        {"scrolled to a row added below the view", [&] { ScrollTo(f, 100); }, 100, kCells},
        {"scrolled to the last row", [&] { ScrollTo(f, 119); }, 119, kCells},
        {"an earlier column narrowed", [&] { f.list->setColumnWidth(1, 60); }, 119, kCells},
        {"an earlier column hidden", [&] { f.list->setColumnHidden(2, true); }, 119, kCells},
        {"rows appended below the last", [&] { f.AddCellRows(ManyNames(3)); }, 118, kCells},
        {"back at the top", [&] { ScrollTo(f, 0); }, 1, kCells},
        {"a cell added to a row in view",
         [&] {
             f.list->SetItemWidget(1, 5, L"a", nullptr, nullptr, TestSkin::Button(), TestSkin::Button(),
                                   TestSkin::Button());
         },
         1, {0, 5, 6, 7}},
    };
    for (const Case& c : cases) {
        c.change();
        QCoreApplication::processEvents();
        for (int col : c.columns) {
            QWidget* cell = ShownCell(f.list, c.row, col);
            QVERIFY2(cell, c.what);
            // The cell widget must cover exactly the rectangle the table computes for that row and
            // column, which also catches cells left behind by a scroll or a column change.
            QCOMPARE(cell->geometry(), f.list->visualRect(f.list->model()->index(c.row, col)));
        }
        f.parent.Take();
        // A cell may be in the right place and still belong to another row, so its button has to
        // report the row as well.
        f.ShownButton(c.row)->click();
        QVERIFY2(f.sink.buttons.back() == std::make_pair(1205, c.row), c.what);
    }
}

KW_QTEST(ListCellTests);

#include "tst_ListCellTests.moc"
