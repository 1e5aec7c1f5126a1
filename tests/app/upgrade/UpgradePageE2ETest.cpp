// The Upgrade page of the real program on the built-in fleet, as a user drives it: five
// devices checked, among them the one that fails at 60 %, the one that falls silent and the
// one that drops off at 40 % and comes back. Progress moves, each ends with its own result,
// the silent one stays without progress until Stop ends it as stopped. Screenshots at the
// start, in the middle and at the end.
#include "tests/app/WholeProgram.h"
#include "tests/app/upgrade/ModalWatch.h"

#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CToolBarEventImp.h"
#include "Main/CToolBarLeftEventImp.h"
#include "Upgrade/CUpgradeEventImp.h"
#include "Upgrade/CUpgradeFileDlg.h"
#include "Upgrade/CUpgradeUILogic.h"
#include "persist/UIConfig.h"
#include "ui/VXControls.h"
#include "ui/controls/CVXQTFileDialog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

QString& Firmware()
{
    static QString path;
    return path;
}

template <class T>
QWidget* AsWidget(T* control)
{
    return dynamic_cast<QWidget*>(control);
}

const char* const kFailing = "192.168.1.90";
const char* const kSilent = "192.168.1.91";
const char* const kDropping = "192.168.1.92";

} // namespace

class UpgradePageE2ETest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        Firmware() = m_dir.filePath("ZEL_2.600.0.R.bin");
        QVERIFY(CWholeProgram::WriteFirmwareImage(Firmware()));
        SetVXFileChooser([](QWidget*, bool, bool, const QString&, const QString&) { return Firmware(); });

        QString error;
        WholeProgramOptions options;
        options.nSpeed = 10;
        QVERIFY2(m_program.Start(options, &error), qPrintable(error));
        auto model = m_program.Frame()->GetDeviceListUILogic();
        QVERIFY(CWholeProgram::WaitFor([&] { return !model->IsSearching(); }, 20000));
        // The fleet's account, as set in the settings, then Refresh.
        g_UIConfig.User = L"admin";
        g_UIConfig.Password = L"61646d696e";
        QTest::mouseClick(AsWidget(m_program.Frame()->GetToolBarEventImp()->GetRefreshButton()),
                          Qt::LeftButton);
        m_page = m_program.Frame()->GetUpgradeEventImp();
        m_logic = m_page->GetUpgradeUILogic();
        QVERIFY(CWholeProgram::WaitFor(
            [&] { return !model->IsSearching() && Row(kDropping) >= 0 && m_page->GetListCtrl()->GetItemCount() >= 5; },
            20000));
    }

    void upgradeFiveDevicesWithTheFaultDevices()
    {
        QTest::mouseClick(AsWidget(m_program.Frame()->GetToolBarLeftEventImp()->GetTab(CToolBarLeftEventImp::ID_TAB_UPGRADE)),
                          Qt::LeftButton);
        QVERIFY(CWholeProgram::WaitFor([&] { return m_program.Frame()->GetCurrentView() == MAINVIEW_UPGRADE; }));

        // Five rows: the three fault devices and the first two others.
        CVXListCtrl* list = m_page->GetListCtrl();
        m_hosts = {kFailing, kSilent, kDropping};
        for (int row = 0; row < list->GetItemCount() && m_hosts.size() < 5; ++row)
            if (!m_hosts.contains(Cell(row, CUpgradeEventImp::COL_IP)))
                m_hosts << Cell(row, CUpgradeEventImp::COL_IP);
        QCOMPARE(m_hosts.size(), 5);
        for (const QString& ip : m_hosts) {
            list->SetCheck(Row(ip), 1);
            m_page->Dlg_OnCommand(2133);  // what the check box sends
        }
        CWholeProgram::Pump(300);
        QVERIFY(!m_program.SaveScreenshot("upgrade_start").isEmpty());

        // Batch Upgrade, Browse, OK.
        QTest::mouseClick(AsWidget(m_page->GetBatchButton()), Qt::LeftButton);
        std::shared_ptr<CUpgradeFileDlg> dialog = m_page->GetFileDlg();
        QVERIFY(CWholeProgram::WaitFor([&] { return dialog->GetDialog()->IsDlgVisible(); }));
        dialog->OnBtnBrowse();
        QVERIFY(dialog->GetOKButton()->IsEnabled());
        QTest::mouseClick(AsWidget(dialog->GetOKButton()), Qt::LeftButton);
        QVERIFY(m_logic->IsUpgrading());

        // The drop's offline message is up for a while and goes when the device returns.
        CModalWatch watch;
        qApp->installEventFilter(&watch);

        // Middle: progress moves on some row while others still run.
        QVERIFY(CWholeProgram::WaitFor(
            [&] {
                const CUpgradeTaskInfo t = Task(kDropping);
                return t.bSucceeded == 0 && t.nLastPercent > 0 && t.nLastPercent < 100 && t.nState == UPGRADE_RUNNING;
            },
            30000));
        QVERIFY(!m_program.SaveScreenshot("upgrade_middle").isEmpty());

        // Everyone but the silent one ends; the silent one stays at the end of its transfer.
        QVERIFY(CWholeProgram::WaitFor(
            [&] {
                for (const QString& ip : m_hosts)
                    if (ip != kSilent && Task(ip).nState != UPGRADE_FINISHED)
                        return false;
                return true;
            },
            60000));
        qApp->removeEventFilter(&watch);
        QVERIFY(watch.m_bSeen);
        QVERIFY(!watch.m_bClosedByTest);
        QVERIFY(watch.m_box.isNull() || !watch.m_box->isVisible());
        QCOMPARE(Result(kFailing), int(UPGRADE_RESULT_FAILED));
        QCOMPARE(Result(kDropping), int(UPGRADE_RESULT_SUCCESS));
        for (const QString& ip : m_hosts)
            if (ip != kFailing && ip != kSilent && ip != kDropping)
                QCOMPARE(Result(ip), int(UPGRADE_RESULT_SUCCESS));
        const int silentPercent = Task(kSilent).nLastPercent;
        CWholeProgram::Pump(1000);
        QCOMPARE(Task(kSilent).nState, int(UPGRADE_RUNNING));
        QCOMPARE(Task(kSilent).nLastPercent, silentPercent);
        QVERIFY(m_logic->IsUpgrading());

        // Stop, answered OK.
        QTimer::singleShot(0, [] { AnswerOK(); });
        QTest::mouseClick(AsWidget(m_page->GetBatchButton()), Qt::LeftButton);
        QVERIFY(CWholeProgram::WaitFor([&] { return !m_logic->IsUpgrading(); }, 20000));
        QCOMPARE(Result(kSilent), int(UPGRADE_RESULT_CANCELLED));
        QCOMPARE(Cell(Row(kSilent), CUpgradeEventImp::COL_NOTE), QString("Cannot stop the upgrade"));
        CWholeProgram::Pump(300);
        QVERIFY(!m_program.SaveScreenshot("upgrade_end").isEmpty());
    }

    void closeButtonEndsTheProgram() { QVERIFY(m_program.Close()); }

private:
    // Clicks OK of the question box once it is up.
    static void AnswerOK()
    {
        auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!modal) {
            QTimer::singleShot(20, [] { AnswerOK(); });
            return;
        }
        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
            if (button->isVisible() && button->text() == "OK") {
                QTest::mouseClick(button, Qt::LeftButton);
                return;
            }
        modal->done(1);
    }

    int Row(const QString& ip) const
    {
        CVXListCtrl* list = m_page->GetListCtrl();
        for (int row = 0; row < list->GetItemCount(); ++row)
            if (Cell(row, CUpgradeEventImp::COL_IP) == ip)
                return row;
        return -1;
    }
    QString Cell(int row, int col) const
    {
        wchar_t text[300] = {};
        m_page->GetListCtrl()->GetItemText(row, col, text, 299);
        return QString::fromWCharArray(text);
    }
    int Result(const QString& ip) const { return int(m_page->GetListCtrl()->GetItemData(Row(ip))); }
    CUpgradeTaskInfo Task(const QString& ip) const
    {
        CUpgradeTaskInfo task;
        const int row = Row(ip);
        m_logic->VisitTasks([&](int, const CUpgradeTaskInfo& t) {
            if (t.nRow == row)
                task = t;
            return true;
        });
        return task;
    }

    CWholeProgram m_program;
    QTemporaryDir m_dir;
    std::shared_ptr<CUpgradeEventImp> m_page;
    std::shared_ptr<CUpgradeUILogic> m_logic;
    QStringList m_hosts;
};

QTEST_MAIN(UpgradePageE2ETest)
#include "UpgradePageE2ETest.moc"
