#include "Main/CMainFrameEventImp.h"
#include "Main/CLoopDrain.h"
#include "Main/CToolBarEventImp.h"
#include "Main/tests/ShellTests.h"
#include "runtime/CVXMessageLoopManager.h"

#include <QApplication>

// Runs last: it closes the main frame the start-up test created.
class TestMainFrameClose : public QObject {
    Q_OBJECT
private slots:
    void aJobThatNeverAnswersDoesNotKeepTheProgramRunning()
    {
        auto frame = ShellMainFrame();
        if (!frame || !frame->GetMainWindow())
            QSKIP("the main frame was not created");
        CVXDialog* window = frame->GetMainWindow();
        QVERIFY(window->IsDlgVisible());

        // The upgrade job is asked to stop and never answers.
        int upgradeAsked = 0;
        frame->GetCloseProtocol().AddJob(CCloseProtocol::JOB_UPGRADE, [&upgradeAsked] { ++upgradeAsked; });
        frame->SetCloseTimeout(300);

        // The top bar's close button, through its message map.
        frame->GetToolBarEventImp()->Dlg_OnCommand(CToolBarEventImp::ID_BTN_CLOSE);
        QTRY_VERIFY_WITH_TIMEOUT(frame->GetCloseProtocol().IsClosing(), 5000);
        // First pass: hidden at once, every job asked, the window kept.
        QCOMPARE(window->IsDlgVisible(), 0);
        QCOMPARE(upgradeAsked, 1);
        QVERIFY(CorvaneBase::CVXMessageLoopManager::Instance()->GetLoop(CorvaneBase::ML_SDK));

        // The others report; the silent one is given up after the time-out.
        QTRY_VERIFY_WITH_TIMEOUT(frame->GetCloseProtocol().IsFinished(), 10000);
        QCOMPARE(frame->GetCloseProtocol().PendingJobs(), std::vector<int>{CCloseProtocol::JOB_UPGRADE});
        QTRY_VERIFY_WITH_TIMEOUT(frame->IsClosed(), 10000);

        // The device SDK was cleaned up after loop 3 had stopped: nothing posted now runs there.
        QVERIFY(!CLoopDrain::DrainAndShutdown(CorvaneBase::ML_SDK, 50));
    }
};
SHELL_TEST_ORDERED(TestMainFrameClose, 3);

#include "TestMainFrameClose.moc"
