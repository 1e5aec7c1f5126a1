// The modify-IP dialog's checks, and the dialog itself driven through its real controls.
#include "IPConfig/CModifyIPFileDlg.h"
#include "IPConfig/CModifyIPUILogic.h"
#include "IPConfig/ModifyIPChecks.h"
#include "IPConfig/ModifyIPCommands.h"
#include "ui/VXFactory.h"
#include "ui/VXListCtrl.h"
#include "IPConfig/tests/IPTestSupport.h"
#include "runtime/MessageBox.h"
#include "ui/VXButton.h"
#include "ui/VXIPAddressCtrl.h"
#include "ui/VXRadioBox.h"
#include "ui/VXStatic.h"

#include <QAbstractButton>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

TEST(ModifyIPChecks, RefusesWhatNoNetworkAccepts)
{
    struct Case {
        const char* start;
        const char* mask;
        const char* gateway;
        int sameIp;
        int devices;
        ModifyIPCheck code;
        int fit;
    };
    const Case cases[] = {
        // Ten devices from .250 in a /24: .250 to .254 fit, .255 is the broadcast address.
        {"192.168.1.250", "255.255.255.0", "192.168.1.1", 0, 10, ModifyIPCheck::SegmentFull, 5},
        {"192.168.1.250", "255.255.255.0", "192.168.1.1", 1, 10, ModifyIPCheck::Ok, 0},
        {"192.168.1.250", "255.255.255.0", "192.168.1.1", 0, 5, ModifyIPCheck::Ok, 0},
        {"192.168.1.254", "255.255.255.0", "192.168.1.1", 0, 1, ModifyIPCheck::Ok, 0},
        // Across a .255 boundary inside a /16 every address is a host address.
        {"10.40.1.250", "255.255.0.0", "10.40.0.1", 0, 12, ModifyIPCheck::Ok, 0},
        // The gateway lies in the consecutive range: it is skipped, .2 to .254 less the gateway fit.
        {"192.168.1.2", "255.255.255.0", "192.168.1.5", 0, 10, ModifyIPCheck::Ok, 0},
        {"192.168.1.2", "255.255.255.0", "192.168.1.5", 0, 252, ModifyIPCheck::Ok, 0},
        {"192.168.1.2", "255.255.255.0", "192.168.1.5", 0, 253, ModifyIPCheck::SegmentFull, 252},
        {"192.168.1.250", "255.255.255.0", "192.168.1.252", 0, 10, ModifyIPCheck::SegmentFull, 4},
        {"192.168.2.10", "255.255.255.0", "192.168.1.1", 0, 1, ModifyIPCheck::NotMatch, 0},
        {"192.168.1.1", "255.255.255.0", "192.168.1.1", 1, 3, ModifyIPCheck::NotMatch, 0},
        {"192.168.1.0", "255.255.255.0", "192.168.1.1", 1, 1, ModifyIPCheck::NotValid, 0},
        {"192.168.1.255", "255.255.255.0", "192.168.1.1", 1, 1, ModifyIPCheck::NotValid, 0},
        {"192.168.1.10", "255.0.255.0", "192.168.1.1", 0, 1, ModifyIPCheck::NotValid, 0},
        {"192.168.1.10", "255.255.255.1", "192.168.1.1", 0, 1, ModifyIPCheck::NotValid, 0},
        {"192.168.1.10", "0.0.0.0", "192.168.1.1", 0, 1, ModifyIPCheck::NotValid, 0},
        {"10.0.0.10", "255.0.0.0", "10.0.0.1", 0, 1, ModifyIPCheck::Ok, 0},
        {"10.0.0.10", "255.255.255.252", "10.0.0.9", 0, 1, ModifyIPCheck::Ok, 0},
        {"10.0.0.10", "255.255.255.252", "10.0.0.9", 0, 2, ModifyIPCheck::SegmentFull, 1},
        {"10.0.0.10", "255.255.255.255", "10.0.0.10", 0, 1, ModifyIPCheck::NotMatch, 0},
        {"10.0.0", "255.0.0.0", "10.0.0.1", 0, 1, ModifyIPCheck::NotValid, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.start) + " " + c.mask + " " + c.gateway + " x" + std::to_string(c.devices));
        const ModifyIPCheckResult r = CheckModifyIPInput(c.start, c.mask, c.gateway, c.sameIp, c.devices);
        EXPECT_EQ(r.code, c.code);
        if (c.code == ModifyIPCheck::SegmentFull) {
            EXPECT_EQ(r.nFit, c.fit);
        }
    }
}

TEST(ModifyIPChecks, ConsecutiveAddressesSkipTheGateway)
{
    struct Case {
        const char* start;
        int index;
        const char* gateway;
        const char* address;
    };
    const Case cases[] = {
        {"192.168.1.2", 0, "192.168.1.5", "192.168.1.2"},
        {"192.168.1.2", 2, "192.168.1.5", "192.168.1.4"},
        {"192.168.1.2", 3, "192.168.1.5", "192.168.1.6"},
        {"192.168.1.2", 9, "192.168.1.5", "192.168.1.12"},
        {"192.168.1.10", 3, "192.168.1.1", "192.168.1.13"},
        {"10.40.1.250", 10, "10.40.0.1", "10.40.2.4"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ConsecutiveHostAddress(c.start, c.index, "255.255.255.0", c.gateway), c.address)
            << c.start << " +" << c.index;
}

TEST(ModifyIPChecks, MessagesNameTheProblem)
{
    ModifyIPCheckResult full;
    full.code = ModifyIPCheck::SegmentFull;
    full.nFit = 5;
    EXPECT_EQ(ModifyIPCheckMessage(full), L"This network segment can only set up 5 devices");
    full.code = ModifyIPCheck::NotMatch;
    EXPECT_EQ(ModifyIPCheckMessage(full), L"The IP address, the gateway and the mask do not match!");
    full.code = ModifyIPCheck::NotValid;
    EXPECT_EQ(ModifyIPCheckMessage(full), L"The IP address, the gateway or the mask is not valid!");
}

namespace {

struct Box {
    std::wstring text;
    std::wstring title;
    void* parent;
};

// The dialog over a recording view, shown without a modal loop; message boxes recorded.
class DialogFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        view = std::make_shared<CFakeModifyIPView>();
        dialog = CModifyIPFileDlg::CreateInstance(view);
        ASSERT_NE(dialog->GetDialog(), nullptr);
        previous = SetMessageBoxHandler([this](const wchar_t* text, const wchar_t* title, void* parent, int, char*) {
            boxes.push_back(Box{text ? text : L"", title ? title : L"", parent});
            return 1;
        });
        dialog->SetDeviceCount(10);
        dialog->SetSameIPMode(false);
        dialog->GetDialog()->ShowWindow(1);
    }
    void TearDown() override
    {
        SetMessageBoxHandler(previous);
        dialog.reset();
    }

    QWidget* Window() const { return static_cast<QWidget*>(dialog->GetUIWnd()); }
    template <class T>
    static QWidget* AsWidget(T* control)
    {
        return dynamic_cast<QWidget*>(control);
    }
    static void Set(CVXIPAddressCtrl* ctrl, const char* text)
    {
        unsigned a = 0, b = 0, c = 0, d = 0;
        if (std::sscanf(text, "%u.%u.%u.%u", &a, &b, &c, &d) == 4)
            ctrl->SetAddress(uchar(a), uchar(b), uchar(c), uchar(d));
        else
            ctrl->ClearAddress();
    }
    void Fill(const char* start, const char* mask, const char* gateway)
    {
        Set(dialog->GetStartIPCtrl(), start);
        Set(dialog->GetMaskCtrl(), mask);
        Set(dialog->GetGatewayCtrl(), gateway);
    }
    void ClickOK()
    {
        QWidget* ok = nullptr;
        for (QAbstractButton* b : Window()->findChildren<QAbstractButton*>())
            if (b->text() == QStringLiteral("OK"))
                ok = b;
        ASSERT_NE(ok, nullptr);
        QTest::mouseClick(ok, Qt::LeftButton);
    }

    std::shared_ptr<CFakeModifyIPView> view;
    std::shared_ptr<CModifyIPFileDlg> dialog;
    std::vector<Box> boxes;
    MessageBoxHandler previous;
};

}  // namespace

TEST_F(DialogFixture, OkHandsValidInputToTheViewOrExplainsTheRefusal)
{
    struct Case {
        const char* start;
        const char* mask;
        const char* gateway;
        bool sameIp;
        const wchar_t* message;  // null: accepted
    };
    const Case cases[] = {
        {"192.168.1.250", "255.255.255.0", "192.168.1.1", false,
         L"This network segment can only set up 5 devices"},
        {"192.168.1.250", "255.255.255.0", "192.168.2.1", false,
         L"The IP address, the gateway and the mask do not match!"},
        {"192.168.1.250", "", "192.168.1.1", false, L"The IP address, the gateway or the mask is not valid!"},
        {"192.168.1.250", "255.255.0.255", "192.168.1.1", false,
         L"The IP address, the gateway or the mask is not valid!"},
        {"192.168.1.250", "255.255.255.0", "192.168.1.1", true, nullptr},
        {"10.40.1.250", "255.255.0.0", "10.40.0.1", false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.start + std::string(" ") + c.mask + " " + c.gateway);
        boxes.clear();
        view->requests.clear();
        dialog->GetDialog()->ShowWindow(1);
        dialog->GetSameIPBox()->SetCheck(c.sameIp ? 1 : 0);
        Fill(c.start, c.mask, c.gateway);
        ClickOK();
        if (c.message) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(boxes[0].title, L"Error");
            EXPECT_TRUE(view->requests.empty());
            EXPECT_TRUE(Window()->isVisible());
        } else {
            EXPECT_TRUE(boxes.empty());
            ASSERT_EQ(view->requests.size(), 1u);
            EXPECT_EQ(view->requests[0].startIp, c.start);
            EXPECT_EQ(view->requests[0].mask, c.mask);
            EXPECT_EQ(view->requests[0].gateway, c.gateway);
            EXPECT_EQ(view->requests[0].sameIp, c.sameIp ? 1 : 0);
            EXPECT_FALSE(view->requests[0].dhcp);
            EXPECT_FALSE(Window()->isVisible());
        }
    }
}

TEST_F(DialogFixture, DhcpGreysTheAddressesOutAndStartsWithoutReadingThem)
{
    QWidget* dhcp = AsWidget(dialog->GetDHCPRadio());
    ASSERT_NE(dhcp, nullptr);
    QTest::mouseClick(dhcp, Qt::LeftButton);
    EXPECT_EQ(dialog->GetStaticRadio()->GetCheck(), 0);
    EXPECT_FALSE(AsWidget(dialog->GetStartIPCtrl())->isEnabled());
    EXPECT_FALSE(AsWidget(dialog->GetMaskCtrl())->isEnabled());
    EXPECT_FALSE(AsWidget(dialog->GetGatewayCtrl())->isEnabled());
    EXPECT_FALSE(AsWidget(dialog->GetSameIPBox())->isEnabled());

    ClickOK();
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(view->requests.size(), 1u);
    EXPECT_TRUE(view->requests[0].dhcp);
    EXPECT_EQ(view->requests[0].startIp, "");

    // Static again: the pair switches back and the addresses can be typed.
    QTest::mouseClick(AsWidget(dialog->GetStaticRadio()), Qt::LeftButton);
    EXPECT_EQ(dialog->GetStaticRadio()->GetCheck(), 1);
    EXPECT_EQ(dialog->GetDHCPRadio()->GetCheck(), 0);
    EXPECT_TRUE(AsWidget(dialog->GetStartIPCtrl())->isEnabled());
}

TEST_F(DialogFixture, OneDeviceReadsTargetIPWithoutSameIP)
{
    dialog->SetDeviceCount(1);
    dialog->SetSameIPMode(true);
    EXPECT_FALSE(AsWidget(dialog->GetSameIPBox())->isVisible());
    wchar_t label[64] = {};
    dialog->GetStartIPLabel()->GetStaticText(label, 64);
    EXPECT_EQ(std::wstring(label), L"Target IP");
    dialog->SetSameIPMode(false);
    dialog->GetStartIPLabel()->GetStaticText(label, 64);
    EXPECT_EQ(std::wstring(label), L"Start IP");
    dialog->SetSameIPMode(true);
    // The one address may sit at the end of the segment.
    Fill("192.168.1.254", "255.255.255.0", "192.168.1.1");
    ClickOK();
    EXPECT_TRUE(boxes.empty());
    ASSERT_EQ(view->requests.size(), 1u);
    EXPECT_EQ(view->requests[0].startIp, "192.168.1.254");
}

TEST_F(DialogFixture, CancelClearsTheAddressesAndEscapeCloses)
{
    Fill("192.168.1.20", "255.255.255.0", "192.168.1.1");
    QTest::keyClick(Window(), Qt::Key_Escape);
    EXPECT_FALSE(Window()->isVisible());
    uchar b[4];
    EXPECT_EQ(dialog->GetStartIPCtrl()->GetAddress(b[0], b[1], b[2], b[3]), 4);
    EXPECT_EQ(dialog->GetMaskCtrl()->GetAddress(b[0], b[1], b[2], b[3]), 4);
    EXPECT_EQ(dialog->GetGatewayCtrl()->GetAddress(b[0], b[1], b[2], b[3]), 4);
    EXPECT_TRUE(view->requests.empty());
}

TEST_F(DialogFixture, EnterRunsTheChecks)
{
    Fill("192.168.1.20", "255.255.255.0", "192.168.9.1");
    QTest::keyClick(Window(), Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"The IP address, the gateway and the mask do not match!");
}

TEST(ModifyIPCommands, FindsTheRowThatShowsAMacInAnyLetterCase)
{
    QWidget parent;
    std::unique_ptr<CVXListCtrl> list(CreateVXListCtrl(nullptr));
    ASSERT_NE(list, nullptr);
    list->Create(0x10000000, RECT{0, 0, 400, 200}, &parent, 1, false);
    list->InsertColumn(0, L"IP", 0, 100, 0);
    list->InsertColumn(1, L"MAC", 0, 100, 1);
    const wchar_t* macs[] = {L"02:40:00:00:00:01", L"02:40:00:00:00:0A", L"02:40:00:00:00:0b"};
    for (int i = 0; i < 3; ++i) {
        list->InsertItem(i, L"10.40.0.1");
        list->SetItemText(i, 1, macs[i]);
    }
    EXPECT_EQ(FindListRowOfText(list.get(), 1, "02:40:00:00:00:0a"), 1);
    EXPECT_EQ(FindListRowOfText(list.get(), 1, "02:40:00:00:00:0B"), 2);
    EXPECT_EQ(FindListRowOfText(list.get(), 1, "02:40:00:00:00:0"), -1);
    EXPECT_EQ(FindListRowOfText(list.get(), 5, "02:40:00:00:00:01"), -1);
    EXPECT_EQ(FindListRowOfText(nullptr, 1, "02:40:00:00:00:01"), -1);
}

TEST(ModifyIPCommands, ResultTextOfARow)
{
    EXPECT_EQ(ModifyIPResultText(0), L"Success");
    EXPECT_NE(ModifyIPResultText(0x80000000u + 1), L"Success");
    EXPECT_FALSE(ModifyIPResultText(0x80000000u + 1).empty());
}

TEST_F(DialogFixture, OpeningRefusesWhileABatchRunsOrWithoutCheckedRows)
{
    dialog->GetDialog()->ShowWindow(0);
    int mainWindow = 0, viewWindow = 0;
    BatchFixture running(FamilyDevices(1, "10.40.0.10"));
    ASSERT_TRUE(running.started);
    auto idle = CModifyIPUILogic::CreateInstance(view);

    struct Case {
        const char* name;
        bool busy;
        bool single;
        int count;
        const wchar_t* message;  // null: the dialog is shown
        void* parent;
    };
    const Case cases[] = {
        {"batch while modifying", true, false, 3, L"Modifying, please wait...", &mainWindow},
        {"row while modifying", true, true, 1, L"Modifying, please wait...", &mainWindow},
        {"batch without checked rows", false, false, 0, L"Please select at least one device to change its IP address.",
         &viewWindow},
        {"batch of four", false, false, 4, nullptr, nullptr},
        {"one row", false, true, 1, nullptr, nullptr},
    };
    running.Start("10.40.4.9", "255.255.0.0", "10.40.0.1", 0, false);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes.clear();
        bool shown = false;
        // A modal run ends when the dialog is cancelled from the event loop.
        if (!c.message)
            QTimer::singleShot(0, [&] {
                shown = Window()->isVisible();
                dialog->GetDialog()->MFCCancel();
            });
        CModifyIPUILogic& logic = c.busy ? *running.logic : *idle;
        const bool opened = OpenModifyIPDialog(logic, *dialog, c.single, c.count, &mainWindow, &viewWindow);
        EXPECT_EQ(opened, c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(boxes[0].parent, c.parent);
        } else {
            EXPECT_TRUE(boxes.empty());
            EXPECT_TRUE(shown);
            EXPECT_EQ(dialog->GetDeviceCount(), c.count);
            EXPECT_EQ(AsWidget(dialog->GetSameIPBox())->isVisibleTo(Window()), !c.single);
        }
    }
    EXPECT_TRUE(running.WaitDone());
}
