#include "tests/TestRegistry.h"
#include "tests/TestSupport.h"

#include "ui/VXCustomEvent.h"
#include "ui/VXFactory.h"
#include "ui/VXQTDialog.h"
#include "ui/VXQTMainWindow.h"

#include <QAction>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QScreen>
#include <QUrl>
#include <QTest>
#include <QTimer>

#include <functional>

using DialogAction = std::function<void(CVXQTDialog&, QPushButton& ok, QPushButton& cancel)>;
Q_DECLARE_METATYPE(DialogAction)

class DialogTest : public QObject {
    Q_OBJECT

private slots:
    void modalRunReturnsHowItEnded_data()
    {
        QTest::addColumn<DialogAction>("action");
        QTest::addColumn<int>("result");
        QTest::addColumn<int>("oks");
        QTest::addColumn<int>("cancels");
        QTest::newRow("OK button") << DialogAction([](CVXQTDialog&, QPushButton& ok, QPushButton&) {
            QTest::mouseClick(&ok, Qt::LeftButton);
        }) << 1 << 1 << 0;
        QTest::newRow("Cancel button") << DialogAction([](CVXQTDialog&, QPushButton&, QPushButton& cancel) {
            QTest::mouseClick(&cancel, Qt::LeftButton);
        }) << 2 << 0 << 1;
        QTest::newRow("Escape handled by the sink") << DialogAction([](CVXQTDialog& d, QPushButton&, QPushButton&) {
            QTest::keyClick(&d, Qt::Key_Escape);
        }) << 2 << 0 << 1;
        QTest::newRow("Return handled by the sink") << DialogAction([](CVXQTDialog& d, QPushButton&, QPushButton&) {
            QTest::keyClick(&d, Qt::Key_Return);
        }) << 1 << 1 << 0;
        QTest::newRow("MFCOK") << DialogAction([](CVXQTDialog& d, QPushButton&, QPushButton&) { d.MFCOK(); })
                               << 1 << 1 << 0;
        QTest::newRow("MFCCancel") << DialogAction([](CVXQTDialog& d, QPushButton&, QPushButton&) { d.MFCCancel(); })
                                   << 2 << 0 << 1;
        QTest::newRow("WM_CLOSE") << DialogAction([](CVXQTDialog& d, QPushButton&, QPushButton&) {
            d.SendDlgMessage(16, 0, 0);
        }) << 2 << 0 << 1;
        QTest::newRow("closed without the reject path") << DialogAction([](CVXQTDialog& d, QPushButton&, QPushButton&) {
            d.close();
        }) << 2 << 0 << 0;
        QTest::newRow("done with 5") << DialogAction([](CVXQTDialog& d, QPushButton&, QPushButton&) { d.done(5); })
                                     << 5 << 0 << 0;
    }
    void modalRunReturnsHowItEnded()
    {
        QFETCH(DialogAction, action);
        QFETCH(int, result);
        QFETCH(int, oks);
        QFETCH(int, cancels);

        CRecordingDialogSink sink;
        CVXQTDialog dialog(&sink);
        // The sink treats Escape as Cancel and Return as OK, as the message box does.
        sink.onKey = [&dialog](UINT key) {
            if (key == 27)
                dialog.MFCCancel();
            else if (key == 13)
                dialog.MFCOK();
        };
        dialog.Create(L"Test", nullptr);
        dialog.MoveWindow(0, 0, 300, 200);
        QPushButton ok("OK", &dialog);
        QPushButton cancel("Cancel", &dialog);
        ok.setGeometry(10, 150, 80, 30);
        cancel.setGeometry(100, 150, 80, 30);
        QObject::connect(&ok, &QPushButton::clicked, [&dialog] { VXSendCommand(&dialog, 1); });
        QObject::connect(&cancel, &QPushButton::clicked, [&dialog] { VXSendCommand(&dialog, 2); });

        QTimer::singleShot(0, &dialog, [&] { action(dialog, ok, cancel); });
        QCOMPARE(dialog.DoModalDlg(), result);
        QCOMPARE(sink.inits, (std::vector<int>{1, 0}));
        QCOMPARE(sink.oks, oks);
        QCOMPARE(sink.cancels, cancels);
    }

    void escapeAloneReportsTheKeyAndKeepsTheDialogOpen()
    {
        CRecordingDialogSink sink;
        CVXQTDialog dialog(&sink);
        dialog.show();
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QCOMPARE(sink.keys, (std::vector<std::pair<UINT, UINT>>{{0, 27}}));
        QCOMPARE(sink.cancels, 0);
    }

    void shownDialogSeesOnlyTheCreateInit()
    {
        CRecordingDialogSink sink;
        CVXQTDialog dialog(&sink);
        dialog.Create(L"", nullptr);
        dialog.ShowWindow(1);
        QVERIFY(dialog.isVisible());
        QCOMPARE(sink.inits, (std::vector<int>{1}));
    }

    void closeAskedOfTheSinkMayBeRefused()
    {
        CRecordingDialogSink sink;
        CVXQTDialog dialog(&sink);
        dialog.show();
        sink.closeAnswer = 1;
        dialog.close();
        QVERIFY(dialog.isVisible());
        sink.closeAnswer = 0;
        dialog.close();
        QVERIFY(!dialog.isVisible());
        QCOMPARE(sink.closes, 2);
        QCOMPARE(sink.cancels, 0);
    }

    void droppedFilesReportOnlyTheFirstLocalPath()
    {
        struct DropSink : CRecordingDialogSink {
            void OnDlgFileDrop(const wchar_t* pszPath) override { drops.push_back(pszPath); }
            std::vector<std::wstring> drops;
        } sink;
        CVXQTDialog dialog(&sink);
        QMimeData three;
        three.setUrls({QUrl::fromLocalFile("/tmp/a.bin"), QUrl::fromLocalFile("/tmp/b.bin"),
                       QUrl::fromLocalFile("/tmp/c.bin")});
        QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &three, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &three, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &drop);
        QMimeData remote;
        remote.setUrls({QUrl("http://192.168.1.10/")});
        QDragEnterEvent remoteEnter(QPoint(5, 5), Qt::CopyAction, &remote, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &remoteEnter);
        QVERIFY(remoteEnter.isAccepted());
        QDropEvent remoteDrop(QPointF(5, 5), Qt::CopyAction, &remote, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(&dialog, &remoteDrop);
        QCOMPARE(sink.drops, (std::vector<std::wstring>{L"/tmp/a.bin"}));
    }

    void windowPositionFlagsKeepPositionOrSize()
    {
        CVXQTDialog dialog(nullptr);
        dialog.setGeometry(10, 20, 300, 200);
        QCOMPARE(dialog.SetDlgWindowPos(nullptr, 99, 99, 400, 250, 0x2), 1);
        QCOMPARE(dialog.geometry(), QRect(10, 20, 400, 250));
        dialog.SetDlgWindowPos(nullptr, 30, 40, 1, 1, 0x1);
        QCOMPARE(dialog.geometry(), QRect(30, 40, 400, 250));
        RECT client{};
        dialog.GetDlgClientRect(&client);
        QVERIFY(client.left == 0 && client.top == 0 && client.right == 399 && client.bottom == 249);
        RECT inclusive{5, 6, 104, 55};
        dialog.MoveWindow(&inclusive);
        QCOMPARE(dialog.geometry(), QRect(5, 6, 100, 50));
    }

    void timersAreAddressedBySinkIds()
    {
        CRecordingDialogSink sink;
        CVXQTDialog dialog(&sink);
        const UINT first = dialog.SetDlgTimer(5, 1000);
        QVERIFY(first != 0);
        QCOMPARE(dialog.SetDlgTimer(5, 10), first);
        QCOMPARE(dialog.KillDlgTimer(5), 1);
        QCOMPARE(dialog.KillDlgTimer(5), 0);
        const UINT again = dialog.SetDlgTimer(5, 1);
        QVERIFY(again != 0);
        QTRY_VERIFY(!sink.timers.empty());
        QCOMPARE(sink.timers.front(), UINT(5));
        QCOMPARE(dialog.KillDlgTimer(5), 1);
    }

    void centringPlacesTheRememberedSizeInTheWorkArea()
    {
        CVXQTDialog dialog(nullptr);
        const QRect area = dialog.screen()->availableGeometry();
        dialog.MoveWindow(0, 0, 200, 100);
        dialog.CenterWindow(nullptr);
        QCOMPARE(dialog.pos(), QPoint(area.left() + (area.width() - 200) / 2, area.top() + (area.height() - 100) / 2));
        dialog.MoveWindow(0, 0, area.width() + 50, 100);
        dialog.CenterWindow(nullptr);
        QCOMPARE(dialog.pos(), area.topLeft());
    }

    void factoriesBindSinksAndAcceptNull()
    {
        CRecordingDialogSink sink;
        CVXDialog* pDialog = CreateVXDialog(&sink, nullptr, 0);
        QVERIFY(pDialog);
        QVERIFY(sink.GetUIWnd() != nullptr);
        QCOMPARE(pDialog->GetUIWnd(), sink.GetUIWnd());
        DestroyVXDialog(pDialog);
        QVERIFY(sink.GetUIWnd() == nullptr);
        DestroyVXDialog(nullptr);
        DestroyVXControl(static_cast<CVXButton*>(nullptr));
        QVERIFY(CreateVXTabCtrl() == nullptr);
        QVERIFY(CreateVXMonthCalCtrl() == nullptr);

        CVXDialog bare;
        QCOMPARE(bare.DoModalDlg(), -1);
        QVERIFY(bare.GetUIWnd() == nullptr);
        QVERIFY(bare.GetThisMessageIDs() == nullptr);
    }

    void mainWindowHasNoModalRunAndClosesOnCancel()
    {
        CRecordingDialogSink sink;
        auto* pWindow = new CVXQTMainWindow(&sink);
        QCOMPARE(pWindow->DoModalDlg(), -1);
        QVERIFY(sink.inits.empty());
        pWindow->show();
        VXSendCommand(pWindow, 2);
        QCOMPARE(sink.cancels, 1);
        QVERIFY(sink.GetUIWnd() == nullptr);
        QTRY_VERIFY(!pWindow->isVisible());
        QCOMPARE(sink.closes, 1);
        delete pWindow;
    }

    void mainWindowOwnMaximiseToggles()
    {
        CRecordingDialogSink sink;
        CVXQTMainWindow window(&sink);
        window.MoveWindow(10, 20, 300, 200);
        window.MacShowMaximize(true);
        QCOMPARE(window.IsDlgZoomed(), 1);
        QCOMPARE(window.geometry(), window.screen()->availableGeometry());
        window.MacShowMaximize(true);
        QCOMPARE(window.IsDlgZoomed(), 0);
        QCOMPARE(window.geometry(), QRect(10, 20, 300, 200));
    }

    void mainWindowMenuActionsReportTheirIds()
    {
        struct MenuSink : CRecordingDialogSink {
            void OnMacMenu(UINT id) override { menus.push_back(id); }
            std::vector<UINT> menus;
        } menuSink;
        CVXQTMainWindow window(&menuSink);
        window.AddMenuMac(L"Help", 7);
        window.AddMenuAction(L"Manual", 1093, 7);
        window.AddMenuAction(L"Ignored", 1, 99);
        QMenu* pMenu = window.findChild<QMenu*>();
        QVERIFY(pMenu);
        QCOMPARE(pMenu->actions().size(), 1);
        pMenu->actions().first()->trigger();
        QCOMPARE(menuSink.menus, (std::vector<UINT>{1093}));
    }
};

UI_REGISTER_TEST(DialogTest);
#include "DialogTest.moc"
