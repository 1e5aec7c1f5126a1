/*
 * Checks messages that are queued for a window instead of being handled at once, including those
 * sent from another thread. A small sink records what its handler received and on which thread it
 * ran. The last test drives a whole progress dialog, from creation through its modal loop to
 * destruction.
 */
#include "tests/TestRegistry.h"

#include "ui/ProgressDlgEventImp.h"
#include "ui/VXCustomEvent.h"
#include "ui/VXFactory.h"
#include "ui/VXQTDialog.h"

#include <QLabel>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <memory>
#include <thread>

namespace {

class CPostedSink : public IVXDialogEvent {
    VX_DECLARE_MSGMAP()

public:
    void Dlg_OnInit(int) override {}
    void OnPayload(void* data, LPARAM id)
    {
        std::unique_ptr<int> owned(static_cast<int*>(data));  // the handler owns the payload
        // The payload is read without a null check, so each message 1117 posted to this sink must
        // carry an int allocated with new.
        lastValue = *owned;
        lastId = static_cast<int>(id);
        onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
        ++calls;
    }
    int calls = 0;
    int lastValue = 0;
    int lastId = 0;
    bool onGuiThread = false;
};

VX_BEGIN_MSGMAP(CPostedSink)
    VX_ON_UIMESSAGE(1117, OnPayload)
VX_END_MSGMAP()

}  // namespace

class PostMessageTest : public QObject {
    Q_OBJECT

private slots:
    void messagePostedFromWorkerRunsOnGuiThread()
    {
        CPostedSink sink;
        CVXQTDialog dialog(&sink);
        std::atomic<bool> posted{false};
        std::thread worker([&] { posted = PostVXMessage(&dialog, 1117, new int(42)); });
        // Joining first makes the result of the post final. The count is still 0 afterwards
        // because the GUI thread has not processed events yet; QTRY_COMPARE then runs the loop
        // until the handler has been called.
        worker.join();
        QVERIFY(posted);
        QCOMPARE(sink.calls, 0);
        QTRY_COMPARE(sink.calls, 1);
        QCOMPARE(sink.lastValue, 42);
        QCOMPARE(sink.lastId, 1117);
        QVERIFY(sink.onGuiThread);
    }

    void postingReturnsBeforeTheHandlerRuns()
    {
        CPostedSink sink;
        CVXQTDialog dialog(&sink);
        QVERIFY(PostVXMessage(&dialog, 1117, new int(7)));
        QCOMPARE(sink.calls, 0);
        QCoreApplication::processEvents();
        QCOMPARE(sink.calls, 1);
    }

    void receiversThatAreNotWidgetsGetNothing()
    {
        QObject notAWidget;
        // A stack variable will do as payload, because both posts are refused and no handler takes
        // ownership.
        int payload = 0;
        QVERIFY(!PostVXMessage(&notAWidget, 1117, &payload));
        QVERIFY(!PostVXMessage(nullptr, 1117, &payload));
    }

    void progressDialogClosesOnMessageTwoOnly()
    {
        CProgressDlgEventImp sink(L"update_p.gif", 32, 31);
        CVXDialog* pDialog = CreateVXDialog(&sink, nullptr, 0);
        QVERIFY(pDialog);
        sink.SetDialog(pDialog);
        pDialog->Create(L"", nullptr);
        QVERIFY(sink.Label() == nullptr);  // nothing is built by the call from Create

        auto* pWidget = static_cast<QWidget*>(sink.GetUIWnd());
        bool stillOpenAfterOne = false;
        // The timer can fire only once DoModalDlg runs its event loop, so both messages reach a
        // dialog that is already open.
        QTimer::singleShot(0, [&] {
            PostVXMessage(pWidget, 1, nullptr);
            // Delivers message 1 right away; without this the visibility check would run before
            // the handler.
            QCoreApplication::sendPostedEvents(pWidget, CVXCustomEvent::EventType());
            stillOpenAfterOne = pWidget->isVisible();
            // Waiting for the worker here cannot deadlock, since posting does not wait for the GUI
            // thread to handle the message.
            std::thread([pWidget] { PostVXMessage(pWidget, 2, nullptr); }).join();
        });
        QCOMPARE(pDialog->DoModalDlg(), 2);
        QVERIFY(stillOpenAfterOne);
        QVERIFY(sink.Label() != nullptr);
        // The label is centred in the 100 by 100 window: (100-32)/2 is 34, and (100-31)/2 is 34.5,
        // cut to 34.
        QCOMPARE(sink.Label()->geometry(), QRect(34, 34, 32, 31));
        QCOMPARE(pWidget->size(), QSize(100, 100));
        DestroyVXDialog(pDialog);
        // Destroying the dialog also clears the sink's window pointer, so pWidget must not be used
        // from here on.
        QVERIFY(sink.GetUIWnd() == nullptr);
    }
};

UI_REGISTER_TEST(PostMessageTest);
#include "PostMessageTest.moc"
