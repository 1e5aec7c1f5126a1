// The search view's two modify-IP commands in the real main frame, against the SDK stand-in:
// the checked rows as a batch and one device from its row, each through the real dialog.
#include "IPConfig/CModifyIPFileDlg.h"
#include "IPConfig/CModifyIPUILogic.h"
#include "IPConfig/tests/view/ViewTestSupport.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "ui/VXIPAddressCtrl.h"
#include "ui/VXStatic.h"
#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTListCtrl.h"

#include <QApplication>
#include <QDir>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr int kResultId = CModifyIPUILogic::kResultButtonId;

struct DialogInput {
    const char* start;
    bool single;
};

// Fills the modal dialog as soon as it runs and presses OK; reports the address label.
void AnswerNextDialog(const DialogInput& input, std::wstring* label)
{
    QTimer::singleShot(0, [input, label] {
        auto dialog = View()->GetModifyIPDlg();
        unsigned a, b, c, d;
        std::sscanf(input.start, "%u.%u.%u.%u", &a, &b, &c, &d);
        dialog->GetStartIPCtrl()->SetAddress(uchar(a), uchar(b), uchar(c), uchar(d));
        dialog->GetMaskCtrl()->SetAddress(255, 255, 255, 0);
        dialog->GetGatewayCtrl()->SetAddress(10, 1, 0, 1);
        wchar_t text[64] = {};
        dialog->GetStartIPLabel()->GetStaticText(text, 64);
        *label = text;
        dialog->OnBtnOK();
    });
}

void SaveShot(const char* name)
{
    const QByteArray dir = qgetenv("KW_IPCONFIG_SHOT_DIR");
    if (dir.isEmpty())
        return;
    // Style sheets name their images relative to the program directory.
    const QString previous = QDir::currentPath();
    QDir::setCurrent(QString::fromUtf8(KW_TEST_PROGRAM_DIR));
    auto* window = static_cast<QWidget*>(Frame()->GetMainWindow()->GetUIWnd());
    window->show();
    // The list control does not show itself on creation yet; shown here so that the picture
    // holds the rows.
    ViewList()->show();
    QApplication::processEvents();
    window->grab().save(QDir(QString::fromLocal8Bit(dir)).filePath(name), "png");
    QDir::setCurrent(previous);
}

}  // namespace

TEST(SearchViewModifyIP, BatchOfTheCheckedRowsMarksEachRowAndANewSearchFindsTheNewAddresses)
{
    ASSERT_TRUE(WaitViewIdle());
    ASSERT_EQ(ViewList()->GetItemCount(), 3);
    CheckOnly({"10.1.0.10", "10.1.0.11", "10.1.0.12"});

    std::wstring label;
    AnswerNextDialog({"10.1.0.21", false}, &label);
    View()->OnBtnBatchModifyIP();
    EXPECT_EQ(label, L"Start IP");
    ASSERT_TRUE(WaitViewIdle());
    SaveShot("search_view_after_batch.png");

    // Each row shows the device's address now, with its result button; the device that
    // refuses every change keeps its address and carries the error value.
    struct Expect {
        const char* oldIp;
        const char* mac;
        const char* fleetIp;
        bool changed;
    };
    const Expect expects[] = {
        {"10.1.0.10", "3c:ef:8c:40:00:10", "10.1.0.21", true},
        {"10.1.0.11", "3c:ef:8c:40:00:11", "10.1.0.22", true},
        {"10.1.0.12", "3c:ef:8c:40:00:12", "10.1.0.12", false},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.oldIp);
        const int row = RowOfIP(e.fleetIp);
        ASSERT_GE(row, 0);
        CVXQTButton* button = ViewList()->RowButton(row, kResultId);
        ASSERT_NE(button, nullptr);
        EXPECT_FALSE(button->isHidden());
        EXPECT_EQ(ViewList()->GetItemData(row) == 0, e.changed);
        EXPECT_EQ(ViewFleetAddress(e.mac), e.fleetIp);
    }
    EXPECT_LT(RowOfIP("10.1.0.10"), 0);
    EXPECT_LT(RowOfIP("10.1.0.11"), 0);

    ASSERT_TRUE(SearchViewAgain());
    EXPECT_GE(RowOfIP("10.1.0.21"), 0);
    EXPECT_GE(RowOfIP("10.1.0.22"), 0);
    EXPECT_GE(RowOfIP("10.1.0.12"), 0);
    EXPECT_LT(RowOfIP("10.1.0.10"), 0);
}

TEST(SearchViewModifyIP, RowCommandChangesOnlyThatDeviceToTheTargetAddress)
{
    ASSERT_TRUE(SearchViewAgain());
    const int row = RowOfIP("10.1.0.22");
    ASSERT_GE(row, 0);
    CheckOnly({"10.1.0.21", "10.1.0.22"});
    ClickViewRow(row);

    std::wstring label;
    AnswerNextDialog({"10.1.0.30", true}, &label);
    View()->OnBtnModifyIP();
    EXPECT_EQ(label, L"Target IP");
    ASSERT_TRUE(WaitViewIdle());

    EXPECT_EQ(ViewFleetAddress("3c:ef:8c:40:00:11"), "10.1.0.30");
    EXPECT_EQ(ViewFleetAddress("3c:ef:8c:40:00:10"), "10.1.0.21");
    const int changedRow = RowOfIP("10.1.0.30");
    EXPECT_LT(RowOfIP("10.1.0.22"), 0);
    ASSERT_GE(changedRow, 0);
    ASSERT_NE(ViewList()->RowButton(changedRow, kResultId), nullptr);
    EXPECT_EQ(ViewList()->GetItemData(changedRow), 0u);
    EXPECT_EQ(ViewList()->RowButton(RowOfIP("10.1.0.21"), kResultId), nullptr);
}

TEST(SearchViewModifyIP, BatchButtonWithoutCheckedRowsOpensNoDialog)
{
    ASSERT_TRUE(WaitViewIdle());
    CheckOnly({});
    ViewBoxes().clear();
    View()->OnBtnBatchModifyIP();
    ASSERT_EQ(ViewBoxes().size(), 1u);
    EXPECT_EQ(ViewBoxes()[0].text, L"Please select at least one device to change its IP address.");
    EXPECT_FALSE(static_cast<QWidget*>(View()->GetModifyIPDlg()->GetUIWnd())->isVisible());
}

namespace {

// Runs during the modal dialog, before AnswerNextDialog's OK: deletes the devices at ips
// through the view's Delete button, so the list is rebuilt under the open dialog.
void DeleteWhileTheDialogIsOpen(std::vector<std::string> ips)
{
    QTimer::singleShot(0, [ips] {
        CheckOnly(ips);
        View()->OnBtnDelete();
    });
}

bool AnyBoxSays(const std::wstring& part)
{
    for (const ViewBox& box : ViewBoxes())
        if (box.text.find(part) != std::wstring::npos)
            return true;
    return false;
}

}  // namespace

TEST(SearchViewModifyIP, RowCommandChangesTheChosenDeviceAfterTheListWasRebuiltUnderTheDialog)
{
    ASSERT_TRUE(SearchViewAgain());
    ASSERT_EQ(ViewList()->GetItemCount(), 3);
    // The chosen device is the changeable one on the lower row; a device above it is deleted
    // while the dialog is open, so the chosen row number then shows its lower neighbour.
    const char* macA = "3c:ef:8c:40:00:10";
    const char* macB = "3c:ef:8c:40:00:11";
    const bool aLower = RowOfIP(ViewFleetAddress(macA)) > RowOfIP(ViewFleetAddress(macB));
    const std::string chosenMac = aLower ? macA : macB;
    const std::string chosenIp = ViewFleetAddress(chosenMac);
    const int chosenRow = RowOfIP(chosenIp);
    ASSERT_GE(chosenRow, 1);
    const std::string deletedIp = CellText(chosenRow - 1, CSearchDevEventImp::COL_IP);
    std::vector<std::pair<std::string, std::string>> others;  // MAC, address
    for (const char* mac : {macA, macB, "3c:ef:8c:40:00:12"})
        if (mac != chosenMac)
            others.emplace_back(mac, ViewFleetAddress(mac));

    ClickViewRow(chosenRow);
    DeleteWhileTheDialogIsOpen({deletedIp});
    std::wstring label;
    AnswerNextDialog({"10.1.0.25", true}, &label);
    View()->OnBtnModifyIP();
    ASSERT_TRUE(WaitViewIdle());

    EXPECT_EQ(ViewFleetAddress(chosenMac), "10.1.0.25");
    for (const auto& other : others)
        EXPECT_EQ(ViewFleetAddress(other.first), other.second) << other.first;
    const int row = RowOfIP("10.1.0.25");
    ASSERT_GE(row, 0);
    EXPECT_NE(ViewList()->RowButton(row, kResultId), nullptr);
}

TEST(SearchViewModifyIP, BatchChangesTheDevicesStillListedAndReportsTheOneThatLeft)
{
    ASSERT_TRUE(SearchViewAgain());
    const std::string leaving = ViewFleetAddress("3c:ef:8c:40:00:10");
    const std::string staying = ViewFleetAddress("3c:ef:8c:40:00:11");
    ASSERT_GE(RowOfIP(leaving), 0);
    ASSERT_GE(RowOfIP(staying), 0);
    CheckOnly({leaving, staying});
    // The delete unchecks the staying device and removes the leaving one: neither the checks
    // nor the rows of the moment the dialog opened remain.
    DeleteWhileTheDialogIsOpen({leaving});
    ViewBoxes().clear();
    std::wstring label;
    AnswerNextDialog({"10.1.0.35", false}, &label);
    View()->OnBtnBatchModifyIP();
    ASSERT_TRUE(WaitViewIdle());

    EXPECT_EQ(ViewFleetAddress("3c:ef:8c:40:00:11"), "10.1.0.35");
    EXPECT_EQ(ViewFleetAddress("3c:ef:8c:40:00:10"), leaving);
    const std::wstring expected = L"These devices left the list before OK and were not changed:\n" +
                                  QString::fromStdString(leaving).toStdWString();
    EXPECT_TRUE(AnyBoxSays(expected));
    EXPECT_NE(ViewList()->RowButton(RowOfIP("10.1.0.35"), kResultId), nullptr);
}
