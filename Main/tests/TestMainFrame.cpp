#include "Main/CDetialsResDlgEventImp.h"
#include "Main/CMainFrameChildren.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CToolBarEventImp.h"
#include "Main/CToolBarLeftEventImp.h"
#include "Main/tests/ShellTests.h"
#include "platform/ShellOpen.h"
#include "runtime/MessageBox.h"
#include "ui/VXControls.h"

#include <thread>
#include <utility>
#include <vector>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>
#include <QUrl>

namespace {
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls.append(url); }
};

bool Shown(CVXView* view)
{
    return view && view->isShow();
}

template <class T>
QWidget* AsWidget(T* control)
{
    return dynamic_cast<QWidget*>(control);
}

// Tests of the bars' controls skip while the control library is not part of the build.
bool ControlsBuilt(const CMainFrameEventImp& frame)
{
    return frame.GetToolBarLeftEventImp()->GetTab(CToolBarLeftEventImp::ID_TAB_MODIFY_IPS) != nullptr;
}

RECT ClientRect(CVXView* view)
{
    RECT rc = {0, 0, 0, 0};
    if (view)
        view->GetViewClientRect(&rc);
    return rc;
}
} // namespace

class TestMainFrame : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        m_frame = ShellMainFrame();
        if (!m_frame || !m_frame->GetMainWindow())
            QSKIP("the main frame was not created");
    }

    void startsOnTheSearchViewWithTheModifyIPsTab()
    {
        if (!ControlsBuilt(*m_frame))
            QSKIP("no controls in this build");
        QCOMPARE(m_frame->GetCurrentView(), int(MAINVIEW_SEARCH));
        QVERIFY(Shown(m_frame->GetSearchDevEventImp()->GetView()));
        QVERIFY(!Shown(m_frame->GetUpgradeEventImp()->GetView()));
        QVERIFY(!Shown(m_frame->GetSysConfigEventImp()->GetView()));
        auto left = m_frame->GetToolBarLeftEventImp();
        QCOMPARE(left->GetTab(CToolBarLeftEventImp::ID_TAB_MODIFY_IPS)->GetCheck(), 1);
        QCOMPARE(left->GetTab(CToolBarLeftEventImp::ID_TAB_HOME)->IsWindowVisible(), 0);
    }

    void resizePlacesBarsAndViews_data()
    {
        QTest::addColumn<int>("w");
        QTest::addColumn<int>("h");
        QTest::newRow("start size") << 1000 << 700;
        QTest::newRow("larger") << 1200 << 800;
    }
    void resizePlacesBarsAndViews()
    {
        QFETCH(int, w);
        QFETCH(int, h);
        m_frame->GetMainWindow()->MoveWindow(0, 0, w, h);
        QApplication::processEvents();
        QCOMPARE(m_frame->GetViewsRect(), (RECT{69, 82, w - 2, h - 2}));
        // Views take right and bottom inclusive.
        QCOMPARE(ClientRect(m_frame->GetToolBarLeftEventImp()->GetView()), (RECT{0, 0, 68, h - 1}));
        QCOMPARE(ClientRect(m_frame->GetToolBarEventImp()->GetView()), (RECT{0, 0, w - 2 - 68, 80}));
        for (CVXView* view : {m_frame->GetSearchDevEventImp()->GetView(), m_frame->GetUpgradeEventImp()->GetView(),
                              m_frame->GetSysConfigEventImp()->GetView()})
            QCOMPARE(ClientRect(view), (RECT{0, 0, w - 2 - 69, h - 2 - 82}));
    }

    void switchingViews()
    {
        struct Step {
            int view;
            bool search, sysConfig, upgrade, refreshTimer;
        };
        const Step steps[] = {
            {MAINVIEW_SYSCONFIG, false, true, false, true},
            {MAINVIEW_SYSCONFIG, false, true, false, true}, // the same view again changes nothing
            {MAINVIEW_SEARCH, true, false, false, false},   // leaving it stops the refresh timer
            {MAINVIEW_UPGRADE, false, false, true, false},
            {7, false, false, false, false},                // an unknown view shows nothing
            {MAINVIEW_SEARCH, true, false, false, false},
        };
        for (const Step& s : steps) {
            QCOMPARE(m_frame->SwitchView(s.view), 1);
            QCOMPARE(m_frame->GetCurrentView(), s.view);
            QCOMPARE(Shown(m_frame->GetSearchDevEventImp()->GetView()), s.search);
            QCOMPARE(Shown(m_frame->GetSysConfigEventImp()->GetView()), s.sysConfig);
            QCOMPARE(Shown(m_frame->GetUpgradeEventImp()->GetView()), s.upgrade);
            QCOMPARE(m_frame->GetSysConfigEventImp()->IsRefreshTimerOn(), s.refreshTimer);
        }
    }

    void tabsSwitchViewsAndStayChecked()
    {
        if (!ControlsBuilt(*m_frame))
            QSKIP("no controls in this build");
        auto left = m_frame->GetToolBarLeftEventImp();
        struct Click {
            int tab;
            int checked;
            int view;
        };
        const Click clicks[] = {
            {CToolBarLeftEventImp::ID_TAB_UPGRADE, 1, MAINVIEW_UPGRADE},
            {CToolBarLeftEventImp::ID_TAB_UPGRADE, 0, MAINVIEW_UPGRADE}, // clicking the current tab again
            {CToolBarLeftEventImp::ID_TAB_SYSCONFIG, 1, MAINVIEW_SYSCONFIG},
            {CToolBarLeftEventImp::ID_TAB_MODIFY_IPS, 1, MAINVIEW_SEARCH},
        };
        for (const Click& c : clicks) {
            left->RADIO_OnClicked(c.checked, c.tab, POINT{0, 0});
            QCOMPARE(m_frame->GetCurrentView(), c.view);
            for (int tab : {CToolBarLeftEventImp::ID_TAB_MODIFY_IPS, CToolBarLeftEventImp::ID_TAB_SYSCONFIG,
                            CToolBarLeftEventImp::ID_TAB_UPGRADE})
                QCOMPARE(left->GetTab(tab)->GetCheck(), tab == c.tab ? 1 : 0);
        }
    }

    void foundCountAndSearchingPicture()
    {
        if (!ControlsBuilt(*m_frame))
            QSKIP("no controls in this build");
        auto bar = m_frame->GetToolBarEventImp();
        bar->SetFoundCount(1234);
        wchar_t text[64] = {};
        bar->GetCountStatic()->GetStaticText(text, 64);
        QCOMPARE(QString::fromWCharArray(text), QString("1234"));

        QWidget* refresh = AsWidget(bar->GetRefreshButton());
        QWidget* busy = AsWidget(bar->GetBusyPicture());
        QVERIFY(refresh && busy);
        struct Step {
            bool refreshEnabled, searching, busyShown, refreshShown;
        };
        const Step steps[] = {
            {true, true, true, false},
            {true, false, false, true},
            {true, true, true, false},
            {false, false, true, false}, // Refresh disabled: nothing changes
            {true, false, false, true},
        };
        for (const Step& s : steps) {
            bar->GetRefreshButton()->EnableWindow(s.refreshEnabled ? 1 : 0);
            bar->SetSearching(s.searching);
            QCOMPARE(!busy->isHidden(), s.busyShown);
            QCOMPARE(!refresh->isHidden(), s.refreshShown);
        }
    }

    // A count of any size up to 100,000 stands beside its caption, and the search buttons make
    // room after the caption; a short count puts everything back.
    void foundCountPushesItsCaptionAndTheSearchButtons_data()
    {
        QTest::addColumn<int>("count");
        QTest::newRow("one digit") << 7;
        QTest::newRow("2000") << 2000;
        QTest::newRow("100000") << 100000;
    }
    void foundCountPushesItsCaptionAndTheSearchButtons()
    {
        if (!ControlsBuilt(*m_frame))
            QSKIP("no controls in this build");
        auto bar = m_frame->GetToolBarEventImp();
        QFETCH(int, count);
        bar->SetFoundCount(count);
        auto* number = qobject_cast<QLabel*>(AsWidget(bar->GetCountStatic()));
        auto* caption = qobject_cast<QLabel*>(AsWidget(bar->GetCountCaption()));
        QWidget* refresh = AsWidget(bar->GetRefreshButton());
        QWidget* method = AsWidget(bar->GetSearchMethodButton());
        QVERIFY(number && caption && refresh && method);
        QFont big = number->font();
        big.setPixelSize(40);
        QVERIFY(number->width() >= QFontMetrics(big).horizontalAdvance(number->text()));
        QVERIFY(number->geometry().right() < caption->x());
        QFont small = caption->font();
        small.setPixelSize(20);
        QVERIFY(caption->x() + QFontMetrics(small).horizontalAdvance(caption->text()) < refresh->x());
        QVERIFY(refresh->geometry().right() < method->x());
        bar->SetFoundCount(0);
        QCOMPARE(caption->x(), 107);
        QCOMPARE(refresh->x(), 339);
    }

    // Counts come in bursts while a search lists devices; the label ends on the last count of the
    // burst however it ends: by waiting, by the end of the search, or by a new search (zero), whose
    // zero no count of the old burst overwrites later.
    void foundCountEndsOnTheLastOfABurst_data()
    {
        QTest::addColumn<int>("ending");
        QTest::addColumn<QString>("shown");
        QTest::newRow("waiting") << 0 << "3000";
        QTest::newRow("search ends") << 1 << "3000";
        QTest::newRow("new search") << 2 << "0";
    }
    void foundCountEndsOnTheLastOfABurst()
    {
        if (!ControlsBuilt(*m_frame))
            QSKIP("no controls in this build");
        QFETCH(int, ending);
        QFETCH(QString, shown);
        auto deviceList = m_frame->GetDeviceListUILogic();
        QTRY_VERIFY_WITH_TIMEOUT(!deviceList->IsSearching(), 20000);
        auto bar = m_frame->GetToolBarEventImp();
        auto* number = qobject_cast<QLabel*>(AsWidget(bar->GetCountStatic()));
        QVERIFY(number);
        for (int n = 1; n <= 3000; ++n)
            bar->SetFoundCount(n);
        if (ending == 1)
            bar->SetSearching(false);
        if (ending == 2)
            bar->SetFoundCount(0);
        if (ending == 0)
            QTRY_COMPARE_WITH_TIMEOUT(number->text(), shown, 2000);
        else
            QCOMPARE(number->text(), shown);
        QTest::qWait(3 * CToolBarEventImp::kCountIntervalMs);
        QCOMPARE(number->text(), shown);
        QFont big = number->font();
        big.setPixelSize(40);
        QVERIFY(number->width() >= QFontMetrics(big).horizontalAdvance(shown));
    }

    void postedMessageBoxesShowOnlyWithTheShowFlag_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("shown");
        QTest::newRow("show") << 1 << true;
        QTest::newRow("show, high bits set") << 0x101 << true;
        QTest::newRow("show flag clear") << 0 << false;
        QTest::newRow("low byte clear") << 0x100 << false;
    }
    void postedMessageBoxesShowOnlyWithTheShowFlag()
    {
        QFETCH(int, kind);
        QFETCH(bool, shown);
        std::vector<std::pair<std::wstring, std::wstring>> boxes;
        void* parent = nullptr;
        MessageBoxHandler previous = SetMessageBoxHandler(
            [&](const wchar_t* text, const wchar_t* title, void* owner, int type, char*) {
                boxes.emplace_back(text, title);
                parent = owner;
                return type == 0 ? 1 : 2;
            });
        // Posted from another thread, as the SDK callbacks do.
        std::thread poster([this, kind] { m_frame->PostMsgBox(kind, L"Device is offline:10.0.0.9", L"Attention"); });
        poster.join();
        QTRY_COMPARE_WITH_TIMEOUT(boxes.size(), size_t(shown ? 1 : 0), 2000);
        // A marker behind the payload: once it has arrived, a box would have been shown.
        bool markerSeen = false;
        SetMessageBoxHandler([&](const wchar_t*, const wchar_t*, void*, int, char*) {
            markerSeen = true;
            return 1;
        });
        m_frame->PostMsgBox(1, L"marker", L"marker");
        QTRY_VERIFY_WITH_TIMEOUT(markerSeen, 2000);
        SetMessageBoxHandler(previous);
        QCOMPARE(boxes.size(), size_t(shown ? 1 : 0));
        if (shown) {
            QCOMPARE(QString::fromStdWString(boxes[0].first), QString("Device is offline:10.0.0.9"));
            QCOMPARE(QString::fromStdWString(boxes[0].second), QString("Attention"));
            QCOMPARE(parent, m_frame->GetMainWindow()->GetUIWnd());
        }
    }

    void aDisconnectOutsideTheUpgradeViewShowsNothing()
    {
        QCOMPARE(m_frame->GetCurrentView(), int(MAINVIEW_SEARCH));
        int boxes = 0;
        MessageBoxHandler previous = SetMessageBoxHandler([&](const wchar_t*, const wchar_t*, void*, int, char*) {
            ++boxes;
            return 1;
        });
        std::thread sdkThread([this] { CMainFrameEventImp::DeviceDisconnectCallback(7, "10.0.0.9", 37777, m_frame.get()); });
        sdkThread.join();
        bool markerSeen = false;
        SetMessageBoxHandler([&](const wchar_t*, const wchar_t*, void*, int, char*) {
            markerSeen = true;
            return 1;
        });
        m_frame->PostMsgBox(1, L"marker", L"marker");
        QTRY_VERIFY_WITH_TIMEOUT(markerSeen, 2000);
        SetMessageBoxHandler(previous);
        QCOMPARE(boxes, 0);
    }

    void refreshSearchesTheFleetAgain()
    {
        if (!ControlsBuilt(*m_frame))
            QSKIP("no controls in this build");
        auto bar = m_frame->GetToolBarEventImp();
        auto deviceList = m_frame->GetDeviceListUILogic();
        QVERIFY(deviceList);
        QTRY_VERIFY_WITH_TIMEOUT(!deviceList->IsSearching(), 20000);
        bar->SetFoundCount(99);
        bar->Dlg_OnCommand(CToolBarEventImp::ID_BTN_REFRESH);
        // The small fleet has two devices of the family and one of another maker.
        auto countText = [&bar] {
            wchar_t text[64] = {};
            bar->GetCountStatic()->GetStaticText(text, 64);
            return QString::fromWCharArray(text);
        };
        QTRY_COMPARE_WITH_TIMEOUT(countText(), QString("2"), 20000);
    }

    void minimiseButtonMinimisesTheMainWindow()
    {
        auto* window = dynamic_cast<QWidget*>(m_frame->GetMainWindow());
        QVERIFY(window);
        m_frame->GetToolBarEventImp()->Dlg_OnCommand(CToolBarEventImp::ID_BTN_MIN);
        QTRY_VERIFY_WITH_TIMEOUT(window->isMinimized(), 2000);
        m_frame->GetMainWindow()->MacShowMinimize(false);
        QTRY_VERIFY_WITH_TIMEOUT(!window->isMinimized(), 2000);
    }

    void menuRunsTheAboutAndSettingDialogsModally_data()
    {
        QTest::addColumn<int>("action");
        QTest::newRow("About") << int(CMainFrameEventImp::ID_MENU_ABOUT);
        QTest::newRow("Setting") << int(CMainFrameEventImp::ID_MENU_SETTING);
    }
    void menuRunsTheAboutAndSettingDialogsModally()
    {
        QFETCH(int, action);
        QWidget* shown = nullptr;
        // Closes the dialog from inside its modal run.
        QTimer::singleShot(0, [&shown] {
            shown = QApplication::activeModalWidget();
            if (shown)
                shown->close();
        });
        m_frame->Menu_OnAction(action);
        QVERIFY(shown);
        QVERIFY(shown != dynamic_cast<QWidget*>(m_frame->GetMainWindow()));
        QVERIFY(!shown->isVisible());
    }

    void resultDialogShowsTheTitleAsTypeAndTheTextAsResult()
    {
        auto dlg = m_frame->GetDetailsResDlg();
        if (!dlg || !dlg->GetDialog())
            QSKIP("no result dialog in this build");
        auto value = [&dlg](int row) {
            wchar_t buffer[256] = {};
            if (CVXStatic* s = dlg->GetValue(row))
                s->GetStaticText(buffer, 256);
            return QString::fromWCharArray(buffer);
        };
        QStringList seen;
        QTimer::singleShot(0, [&] {
            seen = {value(CDetialsResDlgEventImp::ROW_ADDRESS), value(CDetialsResDlgEventImp::ROW_TYPE),
                    value(CDetialsResDlgEventImp::ROW_RESULT)};
            if (QWidget* shown = QApplication::activeModalWidget())
                shown->close();
        });
        m_frame->ShowDetailsResDlg("192.168.1.10", L"user not exist", L"Modify IPs");
        QCOMPARE(seen, (QStringList{"192.168.1.10", "Modify IPs", "user not exist"}));
    }

    void helpAndF1OpenTheManual()
    {
        const QString manualDir = QCoreApplication::applicationDirPath() + "/Manual";
        QVERIFY(QDir().mkpath(manualDir));
        // Without a language pack the manual's name is the key itself.
        const QString manual = manualDir + "/ZELConfig_Operation Manual.pdf";
        QFile file(manual);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
        file.close();

        UrlRecorder recorder;
        SetShellOpener([&recorder](const QUrl& url) {
            recorder.open(url);
            return true;
        });
        m_frame->OnDlgKeyDown(0, 112);
        m_frame->Menu_OnAction(CMainFrameEventImp::ID_MENU_HELP);
        m_frame->OnDlgKeyDown(0, 113); // F2 opens nothing
        SetShellOpener(nullptr);
        QCOMPARE(recorder.urls.size(), 2);
        for (const QUrl& url : recorder.urls)
            QCOMPARE(url, QUrl::fromLocalFile(QFileInfo(manual).canonicalFilePath()));
    }

private:
    std::shared_ptr<CMainFrameEventImp> m_frame;
};
SHELL_TEST_ORDERED(TestMainFrame, 2);

#include "TestMainFrame.moc"
