// QOMConfig's IP modification against the SDK stand-in: a reboot follows each successful
// "Network" write and nothing else, the result button has its own pressed image, and the
// dialog offers static addressing only.
#include "IPConfig/CModifyIPFileDlg.h"
#include "IPConfig/CModifyIPUILogic.h"
#include "IPConfig/tests/IPTestSupport.h"
#include "ui/VXIPAddressCtrl.h"
#include "ui/VXRadioBox.h"
#include "ui/VXStatic.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char kMask[] = "255.255.0.0";
const char kGateway[] = "10.40.0.1";

std::vector<std::string> Events()
{
    std::lock_guard<std::mutex> lock(Recorder().lock);
    return Recorder().events;
}

}  // namespace

TEST(QomModifyIP, RebootFollowsOnlyASuccessfulNetworkWrite)
{
    struct Case {
        const char* name;
        int loginError;            // the login fails: the login-free change is the fallback
        std::vector<int> refuse;   // ordinals the device refuses
        bool conflict;             // the address is shared: changed without login
        bool changed;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {"the block is written", 0, {}, false, true,
         {"set 10.40.0.10 ok", "control 10.40.0.10 0", "row 0 ok.png"}},
        {"the login fails, the login-free change takes it", 1, {}, false, true, {"row 0 ok.png"}},
        {"an address conflict goes without login", 0, {}, true, true, {"row 0 ok.png"}},
        {"the device refuses the write and the fallback", 0, {162, 204}, false, false,
         {"set 10.40.0.10 failed", "row 0 error.png"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<IPFleetDevice> fleet = FamilyDevices(1, "10.40.0.10");
        fleet[0].loginError = c.loginError;
        fleet[0].refuse = c.refuse;
        BatchFixture f(fleet, c.conflict ? std::vector<int>{0} : std::vector<int>{});
        ASSERT_TRUE(f.started);
        f.Start("10.40.6.6", kMask, kGateway, 0, false);
        ASSERT_TRUE(f.WaitDone());

        EXPECT_EQ(Events(), c.events);
        std::string ip;
        ASSERT_TRUE(FleetAddressOf(fleet[0].mac, &ip));
        EXPECT_EQ(ip, c.changed ? "10.40.6.6" : "10.40.0.10");
        const CRecordingListCtrl::Row* row = f.RowOf(0);
        ASSERT_NE(row, nullptr);
        if (c.changed) {
            EXPECT_EQ(row->buttonPressed, L"ok_press.png");
        }
    }
}

TEST(QomModifyIP, DialogOffersStaticAddressingOnly)
{
    auto view = std::make_shared<CFakeModifyIPView>();
    auto dialog = CModifyIPFileDlg::CreateInstance(view);
    ASSERT_NE(dialog->GetDialog(), nullptr);
    dialog->SetDeviceCount(2);
    dialog->SetSameIPMode(false);
    dialog->GetDialog()->ShowWindow(1);

    auto* staticRadio = dynamic_cast<QWidget*>(dialog->GetStaticRadio());
    auto* dhcpRadio = dynamic_cast<QWidget*>(dialog->GetDHCPRadio());
    ASSERT_TRUE(staticRadio && dhcpRadio);
    EXPECT_EQ(dialog->GetStaticRadio()->GetCheck(), 1);
    EXPECT_FALSE(staticRadio->isEnabled());
    EXPECT_TRUE(dhcpRadio->isHidden());
    EXPECT_FALSE(dhcpRadio->isEnabled());
    // "Static" is a plain caption beside "Mode".
    auto* window = static_cast<QWidget*>(dialog->GetUIWnd());
    std::vector<QString> captions;
    for (QLabel* label : window->findChildren<QLabel*>())
        if (label->isVisible())
            captions.push_back(label->text());
    EXPECT_NE(std::find(captions.begin(), captions.end(), QStringLiteral("Static")), captions.end());
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        EXPECT_NE(button->text(), QStringLiteral("DHCP"));

    // OK always checks the three addresses and hands over a static batch.
    dialog->GetStartIPCtrl()->SetAddress(10, 40, 7, 7);
    dialog->GetMaskCtrl()->SetAddress(255, 255, 0, 0);
    dialog->GetGatewayCtrl()->SetAddress(10, 40, 0, 1);
    dialog->OnBtnOK();
    ASSERT_EQ(view->requests.size(), 1u);
    EXPECT_FALSE(view->requests[0].dhcp);
    EXPECT_EQ(view->requests[0].startIp, "10.40.7.7");
}
