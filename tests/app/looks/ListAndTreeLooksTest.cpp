// ZELConfig on the built-in fleet, as drawn: the rows of the address conflict at .60 are red
// under every column, the Operate column too; the IP header's arrow points the way the rows run;
// the configuration tree's rows keep one height after the batches of each tab.
#include "tests/app/WholeProgram.h"

#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/CToolBarLeftEventImp.h"
#include "SysConfig/CConfigUILogic.h"
#include "SysConfig/CSysConfigEventImp.h"
#include "SysConfig/CSysTabEventImp.h"
#include "SysConfig/CSysTreeEventImp.h"
#include "ui/VXControls.h"
#include "ui/controls/CVXQTListCtrl.h"
#include "ui/controls/CVXQTTreeCtrl.h"
#include "ui/controls/tests/SortArrow.h"

#include <QHeaderView>
#include <QImage>
#include <QTest>

#include <set>

namespace {

constexpr int kFamilyRows = 19;

template <class T>
QWidget* AsWidget(T* control)
{
    return dynamic_cast<QWidget*>(control);
}

void ClickCentre(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    CWholeProgram::Pump(100);
}

// The address as a number, for comparing rows.
quint32 Address(const QString& ip)
{
    quint32 n = 0;
    for (const QString& part : ip.split('.'))
        n = n * 256 + part.toUInt();
    return n;
}

} // namespace

class ListAndTreeLooksTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        WholeProgramOptions options;
        options.nSpeed = 20;
        QVERIFY2(m_program.Start(options, &error), qPrintable(error));
        m_list = dynamic_cast<CVXQTListCtrl*>(m_program.Frame()->GetSearchDevEventImp()->GetListCtrl());
        QVERIFY(CWholeProgram::WaitFor([this] { return m_list->GetItemCount() >= kFamilyRows; }, 20000));
        CWholeProgram::Pump(300);
    }

    // Each row is drawn in one colour from its first column to its last, between the buttons of
    // the Operate column as well; the two rows of the conflict in red.
    void conflictRowsAreRedUnderEveryColumn()
    {
        const QImage shown = m_list->viewport()->grab().toImage();
        int conflicts = 0;
        for (int row = 0; row < m_list->rowCount(); ++row) {
            const QRect name = m_list->visualRect(m_list->model()->index(row, CSearchDevEventImp::COL_MODEL));
            const QRect operate = m_list->visualRect(m_list->model()->index(row, CSearchDevEventImp::COL_OPERATE));
            if (!m_list->viewport()->rect().contains(operate))
                continue;
            const QColor rowColour = shown.pixelColor(name.right() - 2, name.top() + 3);
            const bool conflict = m_list->item(row, CSearchDevEventImp::COL_IP)->text() == "192.168.1.60";
            if (conflict) {
                ++conflicts;
                QCOMPARE(rowColour, QColor(230, 110, 100));
            }
            // Right of the last button and between the first two.
            for (const QPoint at : {QPoint(operate.right() - 3, operate.center().y()), QPoint(operate.left() + 38, operate.top() + 3)})
                QVERIFY2(shown.pixelColor(at) == rowColour,
                         qPrintable(QString("row %1 at x %2: %3, the row is %4")
                                        .arg(row)
                                        .arg(at.x())
                                        .arg(shown.pixelColor(at).name(), rowColour.name())));
        }
        QCOMPARE(conflicts, 2);
        m_program.SaveScreenshot("zel_conflict_rows");
    }

    // The search view orders the rows by address itself after the list's own sort.
    void ipSortArrowPointsTheWayTheRowsRun()
    {
        QHeaderView* header = m_list->horizontalHeader();
        for (int click = 0; click < 3; ++click) {
            QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                              QPoint(header->sectionViewportPosition(CSearchDevEventImp::COL_IP) + 10, 10));
            CWholeProgram::Pump(300);
            const quint32 first = Address(m_list->item(0, CSearchDevEventImp::COL_IP)->text());
            const quint32 last = Address(m_list->item(m_list->rowCount() - 1, CSearchDevEventImp::COL_IP)->text());
            QVERIFY(first != last);
            QCOMPARE(ArrowDirection(header, CSearchDevEventImp::COL_IP), first < last ? 1 : -1);
            m_program.SaveScreenshot(QString("zel_ip_sorted_%1").arg(click + 1));
        }
    }

    // A batch started on each tab marks its devices with result icons; every row of the tree keeps
    // the height of the others, and the icons are drawn whole.
    void configTreeKeepsOneRowHeightOnEveryTab()
    {
        ClickCentre(AsWidget(m_program.Frame()->GetToolBarLeftEventImp()->GetTab(CToolBarLeftEventImp::ID_TAB_SYSCONFIG)));
        auto page = m_program.Frame()->GetSysConfigEventImp();
        auto tree = page->GetSysTree();
        auto tab = page->GetSysTab();
        auto* view = dynamic_cast<CVXQTTreeCtrl*>(tree->GetTreeCtrl());
        tree->ExpandAll();
        CWholeProgram::Pump(200);
        const std::vector<void*> devices = tree->DeviceItems();
        QVERIFY(devices.size() >= 6);
        const struct {
            int tab;
            int button;
            size_t device;
        } batches[] = {
            {CSysTabEventImp::ID_TAB_TIMING, CSysTabEventImp::ID_BTN_SYNC_PC, 0},
            {CSysTabEventImp::ID_TAB_REBOOT, CSysTabEventImp::ID_BTN_AUTO_REBOOT, 2},
            {CSysTabEventImp::ID_TAB_RESTORE, CSysTabEventImp::ID_BTN_DEFAULT, 4},
        };
        for (const auto& b : batches) {
            ClickCentre(AsWidget(tab->Radio(b.tab)));
            // This tab's batch goes to two devices of its own, checked and unchecked again by hand.
            auto toggle = [&] {
                for (size_t d = b.device; d < b.device + 2; ++d) {
                    const QRect r = view->visualItemRect(static_cast<QTreeWidgetItem*>(devices[d]));
                    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, QPoint(r.left() + 10, r.center().y()));
                }
            };
            toggle();
            QCOMPARE(tree->GetCheckedCount(), 2);
            ClickCentre(AsWidget(tab->Button(b.button)));
            QVERIFY(CWholeProgram::WaitFor([&] { return !page->GetConfigUILogic()->IsConfiguring(); }, 30000));
            CWholeProgram::Pump(300);
            toggle();

            std::set<int> heights;
            for (QTreeWidgetItemIterator it(view); *it; ++it)
                heights.insert(view->visualItemRect(*it).height());
            QVERIFY2(heights.size() == 1, qPrintable(QString("tab %1: rows of %2 and %3 pixels")
                                                         .arg(b.tab)
                                                         .arg(*heights.begin())
                                                         .arg(*heights.rbegin())));
            const QTreeWidgetItem* marked = static_cast<QTreeWidgetItem*>(devices[b.device]);
            QVERIFY(!marked->icon(1).isNull());
            QVERIFY(*heights.begin() >= marked->icon(1).availableSizes().value(0).height());
            m_program.SaveScreenshot(QString("zel_config_tree_%1").arg(b.tab));
        }
    }

    void closeButtonEndsTheProgram() { QVERIFY(m_program.Close()); }

private:
    CWholeProgram m_program;
    CVXQTListCtrl* m_list = nullptr;
};

QTEST_MAIN(ListAndTreeLooksTest)
#include "ListAndTreeLooksTest.moc"
