// Tree control: insertion order, text reads and checks carried down and up by mouse clicks.
#include "TestSupport.h"

#include "ui/controls/CVXQTTreeCtrl.h"
#include "tests/main/QtTestRegistry.h"

#include <QTest>

#include <functional>
#include <memory>

namespace {

// Drives the tree control through its own calls, which take and return items as void pointers, and
// through real mouse clicks on check boxes. TreeFixture builds a root with two children in a tree
// with check boxes and connects it to TreeSink, which records the reports in the order they come.
// Clicks need the parent shown first and the item's ancestors expanded, because the place to click
// is taken from the item's rectangle on screen. Tests that only concern order or text use a bare
// tree with no sink and no Create.
struct TreeSink : IVXTreeCtrlEvent {
    std::vector<std::pair<void*, int>> changes;
    std::vector<size_t> batches; // the size of every report of several changes
    int clicks = 0;
    void OnItemCheckStateChanged(void* item, int checked) override { changes.emplace_back(item, checked); }
    void OnItemsCheckStateChanged(const std::vector<std::pair<void*, int>>& batch) override
    {
        batches.push_back(batch.size());
        // The base implementation passes the changes on one at a time to OnItemCheckStateChanged,
        // so changes holds single and batched reports alike, while batches tells how they were
        // grouped.
        IVXTreeCtrlEvent::OnItemsCheckStateChanged(batch);
    }
    int OnItemClick(void*, UINT) override
    {
        // Clicks on a check box must not arrive here; checksCarryUpAndDown expects the count to
        // stay 0.
        ++clicks;
        return 1;
    }
};

struct TreeFixture {
    // Declared first and so destroyed last: the tree and its parent can still reach the sink while
    // they go down.
    TreeSink sink;
    RecordingParent parent;
    CVXQTTreeCtrl* tree = new CVXQTTreeCtrl(&sink);
    void* root = nullptr;
    void* c1 = nullptr;
    void* c2 = nullptr;

    TreeFixture()
    {
        // The last argument, 1, gives the items check boxes; treeWithoutCheckBoxes passes 0.
        tree->Create(0x10000000, RECT{0, 0, 300, 400}, &parent, 77, 1);
        root = tree->InsertItem(L"Devices", CVXQTTreeCtrl::kRoot, CVXQTTreeCtrl::kLast);
        c1 = tree->InsertItem(L"C1", root, CVXQTTreeCtrl::kLast);
        c2 = tree->InsertItem(L"C2", root, CVXQTTreeCtrl::kLast);
        // A child of a collapsed item has no visible rectangle, and ClickCheck could not hit it.
        tree->ExpangAll();
    }

    void ClickCheck(void* item)
    {
        // The item pointers are QTreeWidgetItem pointers. The rectangle is in viewport
        // coordinates, so the click goes to the viewport and not to the tree.
        const QRect r = tree->visualItemRect(static_cast<QTreeWidgetItem*>(item));
        // Ten pixels in from the item's left edge falls on the check box; further right would be
        // the text, which is an ordinary item click.
        const QPoint p(r.left() + 10, r.center().y());
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, p);
    }
    int Check(void* item) const { return tree->GetCheck(item); }
};

} // namespace

class TreeTests : public QObject
{
    Q_OBJECT

private slots:
    void insertionOrder();
    void textReadAndSearch();
    void checksCarryUpAndDown();
    void checkCarriesToGrandchildren();
    void programmaticCheckDoesNotPropagate();
    void treeWithoutCheckBoxes();
    void siblingWalksFollowChanges();
    void settingItemDataRaisesNoEvent();
    void checksSetTogetherAreReportedTogether();
};

namespace {
// Collects the texts from first to the end of its siblings, first included; a null first gives an
// empty list. The buffer holds 15 characters and the terminator, enough for the short texts used
// here.
std::vector<std::wstring> WalkForward(CVXQTTreeCtrl& tree, void* first)
{
    std::vector<std::wstring> texts;
    for (void* it = first; it; it = tree.GetNextSiblingItem(it)) {
        wchar_t buf[16] = {};
        tree.GetTreeItemText(it, buf, 16);
        texts.push_back(buf);
    }
    return texts;
}

std::vector<std::wstring> WalkBackward(CVXQTTreeCtrl& tree, void* last)
{
    std::vector<std::wstring> texts;
    for (void* it = last; it; it = tree.GetPrevSiblingItem(it)) {
        wchar_t buf[16] = {};
        tree.GetTreeItemText(it, buf, 16);
        // Inserting at the front turns the backward walk round, so both walks can be compared with
        // the same list.
        texts.insert(texts.begin(), buf);
    }
    return texts;
}
} // namespace

// Walks over siblings, forward and back, at the top level and under a parent, give the order of
// the moment after items were inserted in the middle and deleted.
void TreeTests::siblingWalksFollowChanges()
{
    CVXQTTreeCtrl tree(nullptr);
    void* g = tree.InsertItem(L"G", CVXQTTreeCtrl::kRoot, CVXQTTreeCtrl::kLast);
    // Placed after g by name, because kLast at the top level puts an item in front of the others,
    // as insertionOrder shows.
    void* top2 = tree.InsertItem(L"T2", CVXQTTreeCtrl::kRoot, g);
    std::vector<void*> kids;
    for (const wchar_t* t : {L"a", L"b", L"c", L"d"})
        kids.push_back(tree.InsertItem(t, g, CVXQTTreeCtrl::kLast));
    using Texts = std::vector<std::wstring>;
    QCOMPARE(WalkForward(tree, tree.GetChildItem(CVXQTTreeCtrl::kRoot)), (Texts{L"G", L"T2"}));
    QCOMPARE(WalkBackward(tree, top2), (Texts{L"G", L"T2"}));
    QCOMPARE(WalkForward(tree, kids[0]), (Texts{L"a", L"b", L"c", L"d"}));
    QCOMPARE(WalkBackward(tree, kids[3]), (Texts{L"a", L"b", L"c", L"d"}));
    // A step forward, then an insertion behind the item reached, then the next step.
    QCOMPARE(tree.GetNextSiblingItem(kids[0]), kids[1]);
    // The order becomes a, x, b, c, d, and b moves from place 1 to place 2. A walk that relied on
    // b's old place would now return b itself as the next item instead of c.
    void* x = tree.InsertItem(L"x", g, kids[0]);
    QCOMPARE(tree.GetNextSiblingItem(kids[1]), kids[2]);
    QCOMPARE(WalkForward(tree, kids[0]), (Texts{L"a", L"x", L"b", L"c", L"d"}));
    QCOMPARE(tree.GetNextSiblingItem(kids[1]), kids[2]);
    // From here on kids[1] is a deleted item and must not be passed to the tree again. The
    // neighbours x and c have to find each other across the gap.
    QCOMPARE(tree.DeleteItem(kids[1]), 1);
    QCOMPARE(tree.GetNextSiblingItem(x), kids[2]);
    QCOMPARE(tree.GetPrevSiblingItem(kids[2]), x);
    QCOMPARE(WalkBackward(tree, kids[3]), (Texts{L"a", L"x", L"c", L"d"}));
    // Both ends of the list, and a null item, give null, which is what stops the walk loops.
    QCOMPARE(tree.GetNextSiblingItem(kids[3]), nullptr);
    QCOMPARE(tree.GetPrevSiblingItem(kids[0]), nullptr);
    QCOMPARE(tree.GetNextSiblingItem(nullptr), nullptr);
}

// The program's own SetItemData is no check change for the sink; a check change after it is.
void TreeTests::settingItemDataRaisesNoEvent()
{
    TreeFixture f;
    QCOMPARE(f.tree->SetItemData(f.c1, 7), 1);
    QCOMPARE(f.tree->GetItemData(f.c1), ULONG(7));
    QCOMPARE(f.tree->SetItemData(f.c1, 9), 1);
    QCOMPARE(f.tree->GetItemData(f.c1), ULONG(9));
    // QTreeWidget signals itemChanged for a change of data as well as of check state, so the
    // control has to tell the two apart.
    QVERIFY(f.sink.changes.empty());
    // The data goes with a copy of the item and gives way to data of another type.
    auto* item = static_cast<QTreeWidgetItem*>(f.c1);
    // A clone belongs to no tree, so the test has to free it. Changing the copy must leave the
    // original's value at 9.
    std::unique_ptr<QTreeWidgetItem> copy(item->clone());
    QCOMPARE(copy->data(0, Qt::UserRole), QVariant(9));
    copy->setData(0, Qt::UserRole, QStringLiteral("x"));
    QCOMPARE(copy->data(0, Qt::UserRole), QVariant(QStringLiteral("x")));
    QCOMPARE(item->data(0, Qt::UserRole), QVariant(9));
    // Set on the Qt item directly and not through SetCheck, this counts as a change and is
    // reported once. The root stays unchecked because C2 is, so no second report follows.
    static_cast<QTreeWidgetItem*>(f.c1)->setCheckState(0, Qt::Checked);
    QCOMPARE(f.sink.changes.size(), size_t(1));
    QCOMPARE(f.sink.changes[0], std::make_pair(f.c1, 1));
}

void TreeTests::insertionOrder()
{
    CVXQTTreeCtrl tree(nullptr);
    void* a = tree.InsertItem(L"A", CVXQTTreeCtrl::kRoot, CVXQTTreeCtrl::kLast);
    void* b = tree.InsertItem(L"B", CVXQTTreeCtrl::kRoot, CVXQTTreeCtrl::kLast);
    // At the top level kLast puts the new item first, so B comes before A. Under a parent it
    // appends: x, then y, with z placed behind x by name.
    QCOMPARE(tree.GetRootItem(), b);
    QCOMPARE(tree.GetNextSiblingItem(b), a);
    void* x = tree.InsertItem(L"x", a, CVXQTTreeCtrl::kLast);
    void* y = tree.InsertItem(L"y", a, CVXQTTreeCtrl::kLast);
    void* z = tree.InsertItem(L"z", a, x);
    QCOMPARE(tree.GetChildItem(a), x);
    QCOMPARE(tree.GetNextSiblingItem(x), z);
    QCOMPARE(tree.GetNextSiblingItem(z), y);
    // A null parent is refused, and the count below shows that nothing was added: A, B, x, y and z
    // make 5.
    QCOMPARE(tree.InsertItem(L"n", nullptr, CVXQTTreeCtrl::kLast), nullptr);
    QCOMPARE(tree.GetCount(), UINT(5));
}

void TreeTests::textReadAndSearch()
{
    CVXQTTreeCtrl tree(nullptr);
    void* r = tree.InsertItem(L"Device", CVXQTTreeCtrl::kRoot, CVXQTTreeCtrl::kLast);
    void* c = tree.InsertItem(L"Child", r, CVXQTTreeCtrl::kLast);
    void* g = tree.InsertItem(L"Grand", c, CVXQTTreeCtrl::kLast);
    tree.InsertItem(L"Great", g, CVXQTTreeCtrl::kLast);
    wchar_t buf[4];
    // The return value is the full text length, 6, although only three characters and the
    // terminator fit into the buffer. A caller can see from it that the text was cut.
    QCOMPARE(tree.GetTreeItemText(r, buf, 4), 6);
    QCOMPARE(std::wstring(buf), std::wstring(L"Dev"));
    QCOMPARE(tree.GetTreeItemText(nullptr, buf, 4), -1);
    // The search reaches children and grandchildren of the start item but goes no deeper: "Great"
    // lies three levels down and is not found.
    QCOMPARE(tree.FindChildItem(L"Grand", r), g);
    QCOMPARE(tree.FindChildItem(L"Great", r), nullptr);
    // A null item gives all bits set, so stored data of the same value could not be told from it.
    QCOMPARE(tree.GetItemData(nullptr), ULONG(0xFFFFFFFFu));
}

void TreeTests::checksCarryUpAndDown()
{
    TreeFixture f;
    QVERIFY(ShowActive(&f.parent));
    // One click and the check states expected after it. The item is a pointer to member, so the
    // table names a field of the fixture and f.*s.item fetches the handle.
    struct Step {
        void* TreeFixture::*item;
        int root, c1, c2;
        size_t changes;
    };
    // The steps build on each other and must keep their order: the second click completes the
    // group only because C1 is still checked from the first.
    const Step steps[] = {
        {&TreeFixture::c1, 0, 1, 0, 1}, // C1 only
        {&TreeFixture::c2, 1, 1, 1, 2}, // C2, then the root whose children are all checked
        {&TreeFixture::c1, 0, 0, 1, 2}, // C1 and the root; C2 stays
    };
    for (const Step& s : steps) {
        f.sink.changes.clear();
        f.ClickCheck(f.*s.item);
        QCOMPARE(f.Check(f.root), s.root);
        QCOMPARE(f.Check(f.c1), s.c1);
        QCOMPARE(f.Check(f.c2), s.c2);
        QCOMPARE(f.sink.changes.size(), s.changes);
    }
    QCOMPARE(f.sink.clicks, 0);
}

void TreeTests::checkCarriesToGrandchildren()
{
    TreeFixture f;
    void* g1 = f.tree->InsertItem(L"G1", f.c1, CVXQTTreeCtrl::kLast);
    void* g2 = f.tree->InsertItem(L"G2", f.c1, CVXQTTreeCtrl::kLast);
    void* g3 = f.tree->InsertItem(L"G3", f.c2, CVXQTTreeCtrl::kLast);
    f.tree->ExpangAll();
    QVERIFY(ShowActive(&f.parent));
    // The root's new state has to reach two levels down; the second click takes it back from the
    // same items.
    f.ClickCheck(f.root);
    for (void* item : {f.c1, f.c2, g1, g2, g3})
        QCOMPARE(f.Check(item), 1);
    f.ClickCheck(f.root);
    for (void* item : {f.c1, f.c2, g1, g2, g3})
        QCOMPARE(f.Check(item), 0);
}

void TreeTests::programmaticCheckDoesNotPropagate()
{
    TreeFixture f;
    // SetCheck answers 1 for a real item and 0 for null. Unlike a click, it changes the one item
    // and tells the sink nothing.
    QCOMPARE(f.tree->SetCheck(f.c1, 1), 1);
    QCOMPARE(f.tree->SetCheck(nullptr, 1), 0);
    QCOMPARE(f.Check(f.c1), 1);
    QCOMPARE(f.Check(f.root), 0);
    QVERIFY(f.sink.changes.empty());
}

void TreeTests::treeWithoutCheckBoxes()
{
    RecordingParent parent;
    auto* tree = new CVXQTTreeCtrl(nullptr);
    tree->Create(0, RECT{0, 0, 100, 100}, &parent, 1, 0);
    void* a = tree->InsertItem(L"A", CVXQTTreeCtrl::kRoot, CVXQTTreeCtrl::kLast);
    // The call still answers 1 in a tree without check boxes, but the item's state stays 0.
    QCOMPARE(tree->SetCheck(a, 1), 1);
    QCOMPARE(tree->GetCheck(a), 0);
    QVERIFY(!(static_cast<QTreeWidgetItem*>(a)->flags() & Qt::ItemIsUserCheckable));
}

// A group's click and check-all report the changes they make in one report, each change once and
// only the items that changed; the item clicked is reported on its own, as the user changed it.
void TreeTests::checksSetTogetherAreReportedTogether()
{
    TreeFixture f;
    void* c3 = f.tree->InsertItem(L"C3", f.root, CVXQTTreeCtrl::kLast);
    QVERIFY(ShowActive(&f.parent));
    using Changes = std::vector<std::pair<void*, int>>;
    struct Step {
        const char* what;
        std::function<void()> act;
        Changes changes;
        std::vector<size_t> batches;
    };
    // The steps share one tree. C2 is already checked when the group is clicked, so the root is
    // reported alone and C1 and C3 follow as a batch of 2. Unchecking C1 sends the root as a batch
    // of 1. Check-all then finds only the root and C1 to change, and when nothing changes there is
    // no report, not even an empty batch.
    const Step steps[] = {
        {"click C2", [&] { f.ClickCheck(f.c2); }, {{f.c2, 1}}, {}},
        {"click the group", [&] { f.ClickCheck(f.root); }, {{f.root, 1}, {f.c1, 1}, {c3, 1}}, {2}},
        {"click C1", [&] { f.ClickCheck(f.c1); }, {{f.c1, 0}, {f.root, 0}}, {1}},
        {"check all", [&] { f.tree->SetAllItemCheck(1); }, {{f.root, 1}, {f.c1, 1}}, {2}},
        {"check all again", [&] { f.tree->SetAllItemCheck(1); }, {}, {}},
        {"uncheck all", [&] { f.tree->SetAllItemCheck(0); }, {{f.root, 0}, {f.c1, 0}, {f.c2, 0}, {c3, 0}}, {4}},
    };
    for (const Step& s : steps) {
        f.sink.changes.clear();
        f.sink.batches.clear();
        s.act();
        // The step's name goes into the failure message, since the line number is the same for all
        // steps.
        QVERIFY2(f.sink.changes == s.changes, s.what);
        QVERIFY2(f.sink.batches == s.batches, s.what);
    }
}

KW_QTEST(TreeTests);

#include "tst_TreeTests.moc"
