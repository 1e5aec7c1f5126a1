// The list control's table: columns, rows, texts, sorting by header, clicks and editing.
#include "ListFixture.h"
#include "SortArrow.h"

#include "ui/controls/ListNotify.h"
#include "tests/main/QtTestRegistry.h"

#include <QHeaderView>
#include <QImage>
#include <QTest>

#include <functional>

// Each test builds its own list, most of them through ListFixture, whose rows carry texts such as
// "camera-2" for column 2 of the row "camera". Actions go in through the list's calls or through
// clicks, and results are read from the Qt items and from the messages f.parent recorded. Tests
// that click or grab the picture call ShowActive first; sorting by header must also be enabled
// explicitly.
class ListCtrlTests : public QObject
{
    Q_OBJECT

private slots:
    void newListDefaults();
    void rowColoursFollowTextChanges();
    void cellsWithoutAnItemShowTheirRowsColour();
    void insertColumnRules();
    void insertItemRules();
    void textAndDataAccess();
    void cellTips_data();
    void cellTips();
    void columnAlignment_data();
    void columnAlignment();
    void headerSortsOnlyWhenEnabled();
    void headerToggleIsSharedByColumns();
    void forcedAscendingSort();
    void sortArrowPointsTheWayTheRowsAreOrdered();
    void rowClickNotifiesRowColumnAndData();
    void doubleClickAndItemChange();
    void selectionStyleIgnoresUnknownModes();
};

void ListCtrlTests::newListDefaults()
{
    ListFixture f;
    f.AddRow(L"a", 1);
    f.AddRow(L"b", 2);
    QCOMPARE(f.list->HeaderHeight(), 40);
    QCOMPARE(f.list->rowHeight(0), 30);
    QCOMPARE(f.list->item(0, 1)->background().color(), QColor(252, 252, 252));
    QCOMPARE(f.list->item(1, 1)->background().color(), QColor(246, 247, 250));
}

// A cell whose column holds only buttons has no item; it is drawn in its row's colour all the same,
// the alternating colours as well as a conflict's red.
void ListCtrlTests::cellsWithoutAnItemShowTheirRowsColour()
{
    ListFixture f;
    for (const wchar_t* n : {L"a", L"b", L"c", L"d"})
        f.AddRow(n, 0);
    // takeItem hands the item over to the caller, so it is deleted here. Afterwards column 7 has
    // no item in which a background colour could be kept.
    for (int r = 0; r < 4; ++r)
        delete f.list->takeItem(r, 7);
    f.list->SetRowColor(2);
    f.list->SetRowColor(3);
    QVERIFY(ShowActive(&f.parent));
    // The viewport is rendered rather than asking items for their colour, as there are none.
    // visualRect uses viewport coordinates as well, so its centre can be looked up in the image
    // directly.
    const QImage shown = f.list->viewport()->grab().toImage();
    const QColor conflict(230, 110, 100);
    // Rows 2 and 3 are an even and an odd row, so the conflict colour must win over both
    // alternating colours.
    const QColor expected[] = {f.list->EvenRowColour(), f.list->OddRowColour(), conflict, conflict};
    for (int r = 0; r < 4; ++r) {
        const QRect cell = f.list->visualRect(f.list->model()->index(r, 7));
        QCOMPARE(shown.pixelColor(cell.center()), expected[r]);
    }
}

void ListCtrlTests::rowColoursFollowTextChanges()
{
    const QColor even(252, 252, 252);
    const QColor odd(246, 247, 250);
    const QColor marked(230, 110, 100);
    ListFixture f;
    for (const wchar_t* n : {L"c", L"a", L"b"})
        f.AddRow(n, 0);
    f.list->SetHeaderSortEnable(1);
    QVERIFY(ShowActive(&f.parent));
    struct Step {
        const char* what;
        std::function<void()> change;
        QColor rows[3]; // the colour of every item of each row afterwards
    };
    // The steps build on each other. Before the sort c, a, b are coloured even, odd, even.
    // Descending order is c, b, a, and as the colours travel along this gives even, even, odd.
    // Setting a text in row 1 then recolours it by its present position, to odd. A text also
    // removes the mark of its row, whichever column it is set in.
    const Step steps[] = {
        {"listed", [] {}, {even, odd, even}},
        {"row marked", [&] { f.list->SetRowColor(1); }, {even, marked, even}},
        {"text set in the marked row", [&] { f.list->SetItemText(1, 3, L"x"); }, {even, odd, even}},
        {"marked again", [&] { f.list->SetRowColor(2); }, {even, odd, marked}},
        {"first text of the marked row replaced", [&] { f.list->SetItemText(2, 0, L"x"); }, {even, odd, even}},
        // Sorting moves the rows with their colours; a text set afterwards colours its row anew.
        {"sorted", [&] { f.ClickHeader(1); }, {even, even, odd}},
        {"text set in a moved row", [&] { f.list->SetItemText(1, 2, L"y"); }, {even, odd, odd}},
    };
    for (const Step& s : steps) {
        s.change();
        for (int r = 0; r < 3; ++r) {
            // All eight columns are checked, because a change in one cell has to recolour the
            // whole row.
            for (int c = 0; c < 8; ++c) {
                const QTableWidgetItem* it = f.list->item(r, c);
                QVERIFY2(it, s.what);
                QVERIFY2(it->background().color() == s.rows[r],
                         qPrintable(QString("%1: row %2 column %3").arg(s.what).arg(r).arg(c)));
            }
        }
    }
}

void ListCtrlTests::insertColumnRules()
{
    RecordingParent parent;
    CVXQTListCtrl* list = new CVXQTListCtrl(nullptr);
    list->Create(0, RECT{0, 0, 600, 300}, &parent, 1, false);
    QCOMPARE(list->InsertColumn(0, L"A", 0, 0, 0), 0);
    QCOMPARE(list->InsertColumn(1, L"B", 0, 0, 0), 1);
    // With two columns present, index 3 would leave a gap and -1 is no position; both are refused
    // with -1 and add nothing.
    QCOMPARE(list->InsertColumn(3, L"D", 0, 0, 0), -1);
    QCOMPARE(list->InsertColumn(-1, L"X", 0, 0, 0), -1);
    // Inserting at an occupied index pushes the columns behind it to the right, so "B" moves from
    // 1 to 2. The third argument is 1 here, and the new column comes out hidden.
    QCOMPARE(list->InsertColumn(1, L"C", 1, 0, 0), 1);
    QCOMPARE(list->columnCount(), 3);
    QVERIFY(list->isColumnHidden(1));
    QCOMPARE(list->columnWidth(0), 200);
    QCOMPARE(list->horizontalHeaderItem(2)->text(), QStringLiteral("B"));
}

void ListCtrlTests::insertItemRules()
{
    ListFixture f;
    QCOMPARE(f.list->InsertItem(0, L"first"), 0);
    // The current row count is a valid index and appends. Negative indexes and those beyond the
    // count answer -1 and leave the table as it was.
    QCOMPARE(f.list->InsertItem(f.list->GetItemCount(), L"second"), 1);
    QCOMPARE(f.list->InsertItem(-1, L"bad"), -1);
    QCOMPARE(f.list->InsertItem(5, L"bad"), -1);
    QCOMPARE(f.list->GetItemCount(), 2);
}

void ListCtrlTests::textAndDataAccess()
{
    ListFixture f;
    f.AddRow(L"camera", 7);
    wchar_t buf[8] = {};
    // The limit of 3 is the number of characters copied and also the answer. The buffer starts
    // zeroed, so the comparison finds the end of the string in any case.
    QCOMPARE(f.list->GetItemText(0, 1, buf, 3), 3);
    QCOMPARE(std::wstring(buf), std::wstring(L"cam"));
    QCOMPARE(f.list->GetItemText(0, 9, buf, 3), -1);
    QCOMPARE(f.list->GetItemData(0), ULONG(7));
    // Setting the text of column 0 resets the row's item data from 7 to 0, so data has to be set
    // after that text.
    QCOMPARE(f.list->SetItemText(0, 0, L"x"), 1);
    QCOMPARE(f.list->GetItemData(0), ULONG(0));
    // A missing row answers ULONG(-1), which keeps it apart from a row whose data is 0.
    QCOMPARE(f.list->GetItemData(3), ULONG(-1));
    QCOMPARE(f.list->SetItemText(2, 0, L"x"), 0);
}

// A tip is the text it was given, whether or not it repeats the cell's text, and stays so when
// the cell's text is edited or the tip is set again.
void ListCtrlTests::cellTips_data()
{
    QTest::addColumn<QString>("tip");
    QTest::addColumn<QString>("editedText"); // empty: the text is not edited
    QTest::addColumn<QString>("secondTip");  // empty: no second tip
    QTest::addColumn<QString>("expected");
    QTest::newRow("the cell's text") << "camera-2" << "" << "" << "camera-2";
    QTest::newRow("another text") << "firmware" << "" << "" << "firmware";
    QTest::newRow("the text, then the text edited") << "camera-2" << "edited" << "" << "camera-2";
    QTest::newRow("the text, then another tip") << "camera-2" << "" << "other" << "other";
    QTest::newRow("another tip, then the text") << "other" << "" << "camera-2" << "camera-2";
    QTest::newRow("empty") << "" << "" << "" << "";
}

void ListCtrlTests::cellTips()
{
    QFETCH(QString, tip);
    QFETCH(QString, editedText);
    QFETCH(QString, secondTip);
    QFETCH(QString, expected);
    ListFixture f;
    f.AddRow(L"camera", 7);
    // The wide string is a temporary that ends with this statement, while the tip is read later,
    // so the list needs its own copy of the text.
    f.list->SetToolTipText(0, 2, tip.toStdWString().c_str());
    // The text is changed on the item itself, past SetItemText, as an edit in the table would do.
    if (!editedText.isEmpty())
        f.list->item(0, 2)->setText(editedText);
    if (!secondTip.isEmpty())
        f.list->SetToolTipText(0, 2, secondTip.toStdWString().c_str());
    QCOMPARE(f.list->item(0, 2)->toolTip(), expected);
    // A tip must not alter the cell's text, and the neighbouring cell must not get a tip.
    QCOMPARE(f.list->item(0, 2)->text(), editedText.isEmpty() ? QStringLiteral("camera-2") : editedText);
    QCOMPARE(f.list->item(0, 3)->toolTip(), QString());
    // The tip goes with its item when the table sorts.
    f.AddRow(L"abc", 8);
    // "abc" sorts before "camera", so the row with the tip moves from 0 to 1.
    f.list->sortItems(1);
    QCOMPARE(f.list->item(1, 2)->toolTip(), expected);
}

void ListCtrlTests::columnAlignment_data()
{
    QTest::addColumn<uint>("format");
    QTest::addColumn<int>("alignment");
    QTest::newRow("centre, vertical centre") << 0x05u << int(Qt::AlignHCenter | Qt::AlignVCenter);
    // 0x22 is 0x02 and 0x20; the single-line bit is kept next to the alignment in the same number.
    QTest::newRow("right, single line") << 0x22u << int(Qt::AlignRight | Qt::TextSingleLine);
    QTest::newRow("left") << 0x00u << int(Qt::AlignLeft);
}

void ListCtrlTests::columnAlignment()
{
    QFETCH(uint, format);
    QFETCH(int, alignment);
    ListFixture f;
    // The alignment is set before the row exists, so it has to be applied to items created later
    // in that column.
    f.list->SetColumnTextAlign(2, format);
    f.AddRow(L"a", 0);
    QCOMPARE(f.list->item(0, 2)->data(Qt::TextAlignmentRole).toInt(), alignment);
}

void ListCtrlTests::headerSortsOnlyWhenEnabled()
{
    ListFixture f;
    f.AddRow(L"b", 1);
    f.AddRow(L"a", 2);
    QVERIFY(ShowActive(&f.parent));
    // With sorting disabled a header click is silent too: the order stays and the parent gets no
    // message.
    f.ClickHeader(1);
    QCOMPARE(f.Name(0), std::wstring(L"b"));
    QVERIFY(f.parent.messages.empty());

    f.list->SetHeaderSortEnable(1);
    // Column 0 is not sorted even when sorting is enabled, and it shows no arrow.
    f.ClickHeader(0);
    QVERIFY(!f.list->horizontalHeader()->isSortIndicatorShown());
    QCOMPARE(f.Name(0), std::wstring(L"b"));
    QVERIFY(f.parent.messages.empty());
}

void ListCtrlTests::headerToggleIsSharedByColumns()
{
    ListFixture f;
    for (const wchar_t* n : {L"delta", L"alpha", L"charlie", L"bravo"})
        f.AddRow(n, 0);
    f.list->SetHeaderSortEnable(1);
    QVERIFY(ShowActive(&f.parent));

    struct Step {
        int column;
        const wchar_t* first;
    };
    // First click descends; the toggle carries over from column to column.
    const Step steps[] = {{1, L"delta"}, {1, L"alpha"}, {2, L"delta"}, {1, L"alpha"}};
    for (const Step& s : steps) {
        f.ClickHeader(s.column);
        QCOMPARE(f.Name(0), std::wstring(s.first));
        // Take empties the record each time, so back() is the last message of this very click. It
        // needs at least one message to be there.
        const RecordedMessage m = f.parent.Take().back();
        QCOMPARE(m.message, 78);
        QCOMPARE(m.code, 9);
        QCOMPARE(m.column, s.column);
        QCOMPARE(m.id, 4000);
    }
}

void ListCtrlTests::forcedAscendingSort()
{
    ListFixture f;
    for (const wchar_t* n : {L"b", L"c", L"a"})
        f.AddRow(n, 0);
    f.list->SetHeaderSortEnable(1);
    QVERIFY(ShowActive(&f.parent));
    f.ClickHeader(1); // descending: c b a
    // EmitHeadClickFun sorts ascending whatever the toggle says, and leaves the toggle alone. The
    // first click descended, so the next click is still due to ascend and repeats the order a, b,
    // c; the one after it descends again.
    f.list->EmitHeadClickFun(1);
    QCOMPARE(f.Name(0), std::wstring(L"a"));
    f.ClickHeader(1); // the toggle continues: ascending again
    QCOMPARE(f.Name(0), std::wstring(L"a"));
    f.ClickHeader(1);
    QCOMPARE(f.Name(0), std::wstring(L"c"));
}

// Descending rows show an arrow pointing down, ascending ones an arrow pointing up, however the
// order came about.
void ListCtrlTests::sortArrowPointsTheWayTheRowsAreOrdered()
{
    ListFixture f;
    for (const wchar_t* n : {L"b", L"c", L"a"})
        f.AddRow(n, 0);
    f.list->SetHeaderSortEnable(1);
    QVERIFY(ShowActive(&f.parent));
    QHeaderView* header = f.list->horizontalHeader();
    struct Step {
        const char* what;
        std::function<void()> sort;
        const wchar_t* first;
        // -1 stands for an arrow pointing down and 1 for one pointing up, as ArrowDirection
        // answers them. Order and arrow are checked after every step so that they cannot drift
        // apart.
        int arrow;
    };
    const Step steps[] = {
        {"first click", [&] { f.ClickHeader(1); }, L"c", -1},
        {"second click", [&] { f.ClickHeader(1); }, L"a", 1},
        {"third click", [&] { f.ClickHeader(1); }, L"c", -1},
        {"forced ascending", [&] { f.list->EmitHeadClickFun(1); }, L"a", 1},
    };
    for (const Step& s : steps) {
        s.sort();
        QCOMPARE(f.Name(0), std::wstring(s.first));
        QVERIFY2(ArrowDirection(header, 1) == s.arrow, s.what);
    }
}

void ListCtrlTests::rowClickNotifiesRowColumnAndData()
{
    // Run with and without a sink: the message to the parent has to be the same either way.
    for (bool withSink : {true, false}) {
        ListFixture f(withSink);
        f.AddRow(L"a", 11);
        f.AddRow(L"b", 12);
        // The row's data is 12, yet the click below reports 0, since it reads the data of the
        // clicked cell in column 2.
        f.list->SetItemData(1, 12);
        QVERIFY(ShowActive(&f.parent));
        const QRect cell = f.list->visualItemRect(f.list->item(1, 2));
        // visualItemRect is in viewport coordinates, so the click goes to the viewport and not to
        // the list around it, whose headers would shift the point.
        QTest::mouseClick(f.list->viewport(), Qt::LeftButton, {}, cell.center());
        const std::vector<RecordedMessage> got = f.parent.Take();
        QCOMPARE(got.size(), size_t(1));
        QCOMPARE(got[0].code, 2);
        QCOMPARE(got[0].row, 1);
        QCOMPARE(got[0].column, 2);
        QCOMPARE(got[0].data, 0); // the clicked cell's own data: a plain text cell
        if (withSink)
            QCOMPARE(f.sink.releases, std::vector<int>{1});
    }
}

void ListCtrlTests::doubleClickAndItemChange()
{
    ListFixture f;
    f.AddRow(L"a", 3);
    f.list->SetItemEditable(0, 5);
    QVERIFY(ShowActive(&f.parent));
    const QPoint p1 = f.list->visualItemRect(f.list->item(0, 0)).center();
    f.DoubleClick(p1);
    bool sawDouble = false;
    // A double click may produce other messages too, so the expected one is searched for. It
    // carries 3, the data stored with column 0, because that is the cell clicked here.
    for (const RecordedMessage& m : f.parent.Take())
        sawDouble = sawDouble || (m.code == 3 && m.row == 0 && m.column == 0 && m.data == 3);
    QVERIFY(sawDouble);

    const QPoint p5 = f.list->visualItemRect(f.list->item(0, 5)).center();
    // The editable cell is double-clicked before its text changes, and the messages of the click
    // are thrown away so that only those of the change are counted. The change itself must be
    // reported once, with code 10.
    f.DoubleClick(p5);
    f.parent.Take();
    f.list->item(0, 5)->setText(QStringLiteral("renamed"));
    int changes = 0;
    for (const RecordedMessage& m : f.parent.Take())
        changes += (m.code == 10 && m.row == 0 && m.column == 5) ? 1 : 0;
    QCOMPARE(changes, 1);

    // SetItemEdit brings back the text from before the change, "a-5", and does so without
    // reporting another change to the parent.
    f.list->SetItemEdit(0, 5);
    QCOMPARE(f.list->item(0, 5)->text(), QStringLiteral("a-5"));
    QVERIFY(f.parent.Take().empty());
}

void ListCtrlTests::selectionStyleIgnoresUnknownModes()
{
    ListFixture f;
    f.list->SetSelectionStyle(2);
    // 2 selects multiple selection; the unknown 7 must leave that in force instead of falling back
    // to some default.
    f.list->SetSelectionStyle(7);
    QCOMPARE(f.list->selectionMode(), QAbstractItemView::MultiSelection);
}

KW_QTEST(ListCtrlTests);

#include "tst_ListCtrlTests.moc"
