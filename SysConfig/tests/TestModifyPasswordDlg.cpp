// The password dialog's checks and its 15-byte fields.
#include "SysConfig/CModifyPasswordDlg.h"
#include "SysConfig/tests/SysConfigPageFixture.h"
#include "ui/VXDialog.h"

#include <QLineEdit>
#include <QTimer>
#include <QtTest/QTest>

#include <cstring>

using ModifyPasswordDlgTest = SysConfigPageTest;

TEST_F(ModifyPasswordDlgTest, EntriesAreCheckedInOrder)
{
    const struct {
        const wchar_t* oldText;
        const wchar_t* newText;
        const wchar_t* confirm;
        const wchar_t* message;  // null: accepted
        const wchar_t* title;
    } cases[] = {
        {L"", L"abc1", L"abc2", L"New passwords do not match.", L"Error"},
        {L"old", L"Abc", L"abc", L"New passwords do not match.", L"Error"},
        {L"old", L"", L"", L"Password can't be empty.", L"Attention"},
        {L"", L"new1", L"new1", L"Password can't be empty.", L"Attention"},
        {L"o ld", L"new1", L"new1", L"Password shall only contain numbers and letters.", L"Attention"},
        {L"old", L"new-1", L"new-1", L"Password shall only contain numbers and letters.", L"Attention"},
        // All fifteen characters are compared.
        {L"old1", L"abcdefghijklmnX", L"abcdefghijklmnY", L"New passwords do not match.", L"Error"},
        {L"old1", L"New2", L"New2", nullptr, nullptr},
    };
    CModifyPasswordDlg* dlg = page->GetPasswordDlg().get();
    for (const auto& c : cases) {
        boxes.clear();
        dlg->Edit(CModifyPasswordDlg::ID_EDIT_OLD)->SetWindowTextW(c.oldText);
        dlg->Edit(CModifyPasswordDlg::ID_EDIT_NEW)->SetWindowTextW(c.newText);
        dlg->Edit(CModifyPasswordDlg::ID_EDIT_CONFIRM)->SetWindowTextW(c.confirm);
        const bool accepted = dlg->Validate();
        EXPECT_EQ(accepted, c.message == nullptr);
        if (c.message) {
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, Shown(c.message));
            EXPECT_EQ(boxes[0].title, Shown(c.title));
        } else {
            EXPECT_TRUE(boxes.empty());
        }
    }
    char newPassword[16];
    char oldPassword[16];
    dlg->GetPasswords(newPassword, oldPassword);
    EXPECT_STREQ(newPassword, "New2");
    EXPECT_STREQ(oldPassword, "old1");
}

TEST_F(ModifyPasswordDlgTest, FieldsKeepAtMostFifteenBytes)
{
    CModifyPasswordDlg* dlg = page->GetPasswordDlg().get();
    auto* edit = dynamic_cast<QLineEdit*>(WidgetOf(dlg->Edit(CModifyPasswordDlg::ID_EDIT_NEW)));
    ASSERT_TRUE(edit);
    edit->setText(QString(20, QLatin1Char('a')));
    EXPECT_EQ(edit->text(), QString(15, QLatin1Char('a')));
    QTest::keyClicks(edit, "b");
    EXPECT_EQ(edit->text().size(), 15);

    EXPECT_EQ(CutToUtf8Bytes(L"abcdefghijklmnopq", 15), L"abcdefghijklmno");
    EXPECT_EQ(CutToUtf8Bytes(L"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9", 15), L"\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9\u00e9")
        << "two-byte characters are never split";
    dlg->SetDeviceCount(4);
    EXPECT_TRUE(edit->text().isEmpty());
    EXPECT_EQ(dlg->DeviceCountText(), L"4");
}

TEST_F(ModifyPasswordDlgTest, AllFifteenCharactersAreTakenAndHandedOverOnce)
{
    CModifyPasswordDlg* dlg = page->GetPasswordDlg().get();
    dlg->Edit(CModifyPasswordDlg::ID_EDIT_OLD)->SetWindowTextW(L"OLDabcdefghijk1");
    dlg->Edit(CModifyPasswordDlg::ID_EDIT_NEW)->SetWindowTextW(L"NEWabcdefghijk2");
    dlg->Edit(CModifyPasswordDlg::ID_EDIT_CONFIRM)->SetWindowTextW(L"NEWabcdefghijk2");
    ASSERT_TRUE(dlg->Validate());
    char newPassword[16];
    char oldPassword[16];
    dlg->GetPasswords(newPassword, oldPassword);
    EXPECT_STREQ(newPassword, "NEWabcdefghijk2");
    EXPECT_STREQ(oldPassword, "OLDabcdefghijk1");
    dlg->GetPasswords(newPassword, oldPassword);
    EXPECT_STREQ(newPassword, "") << "the dialog keeps no copy";
    EXPECT_STREQ(oldPassword, "");
}

TEST_F(ModifyPasswordDlgTest, TypedPasswordsAreClearedWhenTheDialogEnds)
{
    CModifyPasswordDlg* dlg = page->GetPasswordDlg().get();
    const int ids[] = {CModifyPasswordDlg::ID_EDIT_OLD, CModifyPasswordDlg::ID_EDIT_NEW,
                       CModifyPasswordDlg::ID_EDIT_CONFIRM};
    for (bool accept : {true, false}) {
        for (int id : ids)
            dlg->Edit(id)->SetWindowTextW(L"Typed1");
        QTimer::singleShot(0, [dlg, accept] { accept ? dlg->OnBtnOK() : dlg->OnBtnClose(); });
        dlg->GetDialog()->DoModalDlg();
        for (int id : ids) {
            auto* edit = dynamic_cast<QLineEdit*>(WidgetOf(dlg->Edit(id)));
            ASSERT_TRUE(edit);
            EXPECT_TRUE(edit->text().isEmpty()) << (accept ? "accepted" : "cancelled") << " " << id;
        }
    }
}
