// The tab area: its field rules, its pages and the records it builds from its controls.
#include "SysConfig/CConfigUILogic.h"
#include "SysConfig/CSysTabEventImp.h"
#include "variant/tests/ScopedFamily.h"
#include "SysConfig/SysTabRules.h"
#include "SysConfig/tests/SysConfigPageFixture.h"

#include <QLineEdit>
#include <QtTest/QTest>

// Limits are 30 for the period and 65535 for the port. Text with a stray character becomes 0, and
// empty text stays empty so a field can be cleared. Length counts as well as value: 07 becomes 7,
// yet the three characters of 007 give 30.
TEST(SysTabRules, NtpEditsAreCorrectedAsTyped)
{
    const struct {
        int field;  // 0 period, 1 port, 2 server
        const wchar_t* typed;
        const wchar_t* shown;
    } cases[] = {
        {0, L"", L""},          {0, L"45", L"30"},        {0, L"007", L"30"},      {0, L"07", L"7"},
        {0, L"ab", L"0"},       {0, L"30", L"30"},        {0, L"3x", L"0"},        {1, L"70000", L"65535"},
        {1, L"123456", L"65535"}, {1, L"65535", L"65535"}, {1, L"00080", L"80"},   {1, L"-1", L"0"},
        {1, L"", L""},
    };
    for (const auto& c : cases) {
        const std::wstring shown = c.field == 0 ? CorrectPeriodText(c.typed) : CorrectPortText(c.typed);
        // Narrows the wide text character by character for the failure message, which is enough
        // because the typed samples are plain ASCII.
        EXPECT_EQ(shown, c.shown) << "field " << c.field << " typed " << std::string(c.typed, c.typed + wcslen(c.typed));
    }
    // The server text is cut to 64 characters, so 70 letters lose their last six. Which characters
    // a name may hold is a separate check, tested next.
    EXPECT_EQ(CorrectServerText(std::wstring(70, L'a')), std::wstring(64, L'a'));
    EXPECT_EQ(CorrectServerText(L"pool.ntp.org"), L"pool.ntp.org");
}

TEST(SysTabRules, ServerNamesAllowLettersDigitsDotsHyphensAndUnderscores)
{
    const struct {
        const char* name;
        bool valid;
    } cases[] = {{"pool.ntp.org", true}, {"ntp_1-a.B9", true}, {"", false}, {"my server", false}, {"a/b", false}};
    for (const auto& c : cases)
        EXPECT_EQ(IsValidNtpServerName(c.name), c.valid) << c.name;
}

// Months count from 0, so 1 is February and 3 is April. No year is passed in, and February
// therefore offers 29 days.
TEST(SysTabRules, DayListsFollowTheMonthOrTheWeek)
{
    const struct {
        int month;
        size_t days;
    } cases[] = {{0, 31}, {1, 29}, {3, 30}, {11, 31}};
    for (const auto& c : cases) {
        const std::vector<std::wstring> days = DayComboTexts(false, c.month);
        ASSERT_EQ(days.size(), c.days) << c.month;
        EXPECT_EQ(days.front(), L"1");
        EXPECT_EQ(days.back(), std::to_wstring(c.days));
    }
    // In week mode the list holds weekdays from Sunday to Saturday, so the combo index is also the
    // weekday number, with 0 for Sunday.
    const std::vector<std::wstring> week = DayComboTexts(true, 1);
    ASSERT_EQ(week.size(), 7u);
    EXPECT_EQ(week.front(), Shown(L"Sunday"));
    EXPECT_EQ(week.back(), Shown(L"Saturday"));
}

// A boundary holds combo indices, while the record holds calendar numbers. Month index 2 is stored
// as 3, and week index 1 as 2, but week index 4 means the last week and is stored as -1.
TEST(SysTabRules, LocalesRecordByDateOrByWeek)
{
    DstBoundary start{2, 4, 0, 2, 30};   // March, last week, Sunday, 02:30
    DstBoundary end{9, 1, 13, 3, 0};     // October, 2nd week / day 14, 03:00
    KW_LOCALES_CFG week{};
    FillLocalesRecord(&week, true, false, start, end);
    EXPECT_EQ(week.dwSize, 96);
    EXPECT_EQ(week.bDSTEnable, 1);
    EXPECT_EQ(week.stuDSTStart.dwSize, 28);
    EXPECT_EQ(week.stuDSTStart.nMonth, 3);
    EXPECT_EQ(week.stuDSTStart.nWeek, -1);
    // In week mode the day index goes in unchanged, as a weekday counted from 0. That is also why
    // the end boundary's 13 stays 13 here and turns into 14 in date mode below.
    EXPECT_EQ(week.stuDSTStart.nDay, 0);
    EXPECT_EQ(week.stuDSTStart.nHour, 2);
    EXPECT_EQ(week.stuDSTStart.nMinute, 30);
    EXPECT_EQ(week.stuDSTEnd.nWeek, 2);
    EXPECT_EQ(week.stuDSTEnd.nDay, 13);
    EXPECT_EQ(week.nTimeFormat, 0) << "the device's own fields stay zero";

    // The same boundaries in date mode, with daylight saving off. They are written even when it is
    // disabled: the week becomes 0, and the day index gains one, so 0 gives day 1.
    KW_LOCALES_CFG date{};
    FillLocalesRecord(&date, false, true, start, end);
    EXPECT_EQ(date.bDSTEnable, 0);
    EXPECT_EQ(date.stuDSTStart.nWeek, 0);
    EXPECT_EQ(date.stuDSTStart.nDay, 1);
    EXPECT_EQ(date.stuDSTEnd.nDay, 14);
}

// The port text 123 is stored as a number, while x5 is not all digits and leaves the period at 0.
// The zone goes in as its list index, so 13 must keep naming GMT+08:00; inserting a zone ahead of
// it would shift the stored numbers.
TEST(SysTabRules, NtpRecordTakesNumbersOnlyWhenTheyAreDigits)
{
    KW_NTP_CFG r{};
    FillNtpRecord(&r, true, 13, "time.test", L"123", L"x5");
    EXPECT_EQ(r.bEnable, 1);
    EXPECT_EQ(r.nTimeZone, 13);
    EXPECT_STREQ(r.szAddress, "time.test");
    EXPECT_EQ(r.nPort, 123);
    EXPECT_EQ(r.nUpdatePeriod, 0);
    EXPECT_EQ(NtpZoneNames().size(), 33u);
    EXPECT_EQ(NtpZoneNames()[13], L"GMT+08:00");
}

using SysTabTest = SysConfigPageTest;

TEST_F(SysTabTest, PasswordTabNeverShowsAndTabsSwitchPages)
{
    CSysTabEventImp& tab = *page->GetSysTab();
    RECT rc = {0, 0, 800, 600};
    // Runs a layout before the checks, since placing the controls must not reveal the hidden
    // password tab. The move to 900 wide at the end repeats this after the tabs have been
    // switched.
    tab.GetView()->MoveWindow(&rc);
    EXPECT_TRUE(WidgetOf(tab.Radio(CSysTabEventImp::ID_TAB_PASSWORD))->isHidden());
    EXPECT_TRUE(WidgetOf(tab.Button(CSysTabEventImp::ID_BTN_PASSWORD))->isHidden());
    EXPECT_FALSE(WidgetOf(tab.Button(CSysTabEventImp::ID_BTN_SYNC_PC))->isHidden());
    EXPECT_TRUE(WidgetOf(tab.Button(CSysTabEventImp::ID_BTN_REBOOT))->isHidden());

    QTest::mouseClick(WidgetOf(tab.Radio(CSysTabEventImp::ID_TAB_REBOOT)), Qt::LeftButton);
    EXPECT_TRUE(WidgetOf(tab.Button(CSysTabEventImp::ID_BTN_SYNC_PC))->isHidden());
    EXPECT_FALSE(WidgetOf(tab.Button(CSysTabEventImp::ID_BTN_REBOOT))->isHidden());
    EXPECT_FALSE(WidgetOf(tab.Button(CSysTabEventImp::ID_BTN_AUTO_REBOOT))->isHidden());
    EXPECT_EQ(tab.Radio(CSysTabEventImp::ID_TAB_TIMING)->GetCheck(), 0);

    // A second click on the current tab could toggle it off like a check box and leave no tab
    // selected, so it has to end up checked.
    QTest::mouseClick(WidgetOf(tab.Radio(CSysTabEventImp::ID_TAB_REBOOT)), Qt::LeftButton);
    EXPECT_EQ(tab.Radio(CSysTabEventImp::ID_TAB_REBOOT)->GetCheck(), 1) << "the current tab stays on";

    QTest::mouseClick(WidgetOf(tab.Radio(CSysTabEventImp::ID_TAB_RESTORE)), Qt::LeftButton);
    EXPECT_FALSE(WidgetOf(tab.Button(CSysTabEventImp::ID_BTN_DEFAULT))->isHidden());
    EXPECT_TRUE(WidgetOf(tab.Button(CSysTabEventImp::ID_BTN_REBOOT))->isHidden());
    RECT wider = {0, 0, 900, 600};
    tab.GetView()->MoveWindow(&wider);
    EXPECT_TRUE(WidgetOf(tab.Radio(CSysTabEventImp::ID_TAB_PASSWORD))->isHidden());
}

TEST_F(SysTabTest, WeekModeShowsTheWeekCombosAndWeekdays)
{
    CSysTabEventImp& tab = *page->GetSysTab();
    EXPECT_TRUE(WidgetOf(tab.Combo(CSysTabEventImp::ID_COMBO_START_WEEK))->isHidden());
    tab.Combo(CSysTabEventImp::ID_COMBO_START_MONTH)->SetCurSel(1);
    // Calls the handler directly with the new index, so the test does not depend on SetCurSel
    // sending a notification of its own.
    tab.SelectChanged(CSysTabEventImp::ID_COMBO_START_MONTH, 1);
    EXPECT_EQ(tab.Combo(CSysTabEventImp::ID_COMBO_START_DAY)->GetCount(), 29) << "February in date mode";

    QTest::mouseClick(WidgetOf(tab.Radio(CSysTabEventImp::ID_RADIO_WEEK)), Qt::LeftButton);
    EXPECT_EQ(tab.Radio(CSysTabEventImp::ID_RADIO_DATE)->GetCheck(), 0);
    EXPECT_FALSE(WidgetOf(tab.Combo(CSysTabEventImp::ID_COMBO_START_WEEK))->isHidden());
    EXPECT_EQ(tab.Combo(CSysTabEventImp::ID_COMBO_START_DAY)->GetCount(), 7);

    // The selections are made after the switch to week mode because the day list was refilled,
    // from 29 dates to 7 weekdays. Month index 1, chosen in date mode, is still in force and gives
    // nMonth 2.
    tab.Radio(CSysTabEventImp::ID_CHECK_DST)->SetCheck(1);
    tab.Combo(CSysTabEventImp::ID_COMBO_START_WEEK)->SetCurSel(4);
    tab.Combo(CSysTabEventImp::ID_COMBO_START_DAY)->SetCurSel(0);
    KW_LOCALES_CFG r{};
    tab.GetLocales(&r);
    EXPECT_EQ(r.bDSTEnable, 1);
    EXPECT_EQ(r.stuDSTStart.nMonth, 2);
    EXPECT_EQ(r.stuDSTStart.nWeek, -1);
    EXPECT_EQ(r.stuDSTStart.nDay, 0);
}

TEST_F(SysTabTest, NtpFieldsAreCorrectedWhileTypingAndChecked)
{
    CSysTabEventImp& tab = *page->GetSysTab();
    auto* port = dynamic_cast<QLineEdit*>(WidgetOf(tab.Edit(CSysTabEventImp::ID_EDIT_NTP_PORT)));
    auto* period = dynamic_cast<QLineEdit*>(WidgetOf(tab.Edit(CSysTabEventImp::ID_EDIT_NTP_PERIOD)));
    auto* server = dynamic_cast<QLineEdit*>(WidgetOf(tab.Edit(CSysTabEventImp::ID_EDIT_NTP_SERVER)));
    // Stops the test here if an edit is not a QLineEdit, since the casts then give null and the
    // lines below would dereference it.
    ASSERT_TRUE(port && period && server);
    EXPECT_EQ(port->text(), "123");
    EXPECT_EQ(period->text(), "10");
    port->clear();
    // Keys arrive one at a time, so the correction runs on each partial text. The digits 7, 70,
    // 700 and 7000 pass, and the fifth one pushes the value over the limit and gives 65535.
    QTest::keyClicks(port, "70000");
    EXPECT_EQ(port->text(), "65535");
    period->clear();
    QTest::keyClicks(period, "45");
    EXPECT_EQ(period->text(), "30");

    KW_NTP_CFG r{};
    tab.GetNTPConfig(&r);
    EXPECT_EQ(r.nPort, 65535);
    EXPECT_EQ(r.nUpdatePeriod, 30);
    EXPECT_EQ(r.nTimeZone, 13);
    EXPECT_STREQ(r.szAddress, "pool.ntp.org");

    // The added device is left unchecked. A single box with the name error therefore shows that
    // the server name is tested before the device selection, and that the save ends there.
    AddDevice("10.1.0.1", "IPC");
    server->setText("bad name");
    tab.OnBtnSaveNTP();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, Shown(L"Error"));
    EXPECT_EQ(boxes[0].text, Shown(L"NTP server name can only consist of numbers,letters,dots,underline,crossed."));
    EXPECT_FALSE(page->IsConfiguring());
}

// Answer 2 cancels and 1 confirms. The cancelled try leaves one box, and the confirmed one adds
// its question and then the complaint about the unselected device, which makes three.
TEST_F(SysTabTest, RebootStartsOnlyAfterConfirmation)
{
    AddDevice("10.1.0.1", "IPC");
    boxAnswer = 2;
    page->GetSysTab()->OnBtnReboot();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, Shown(L"Are you sure to reboot?"));
    EXPECT_EQ(boxes[0].type, 1);
    EXPECT_EQ(boxes.size(), 1u) << "cancelled: not even the device check ran";
    boxAnswer = 1;
    page->GetSysTab()->OnBtnReboot();
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[2].text, Shown(L"Please select one device.")) << "confirmed: the start ran";
}

TEST_F(SysTabTest, QomOffersNoAutoRebootAndGreysTheDaylightSaving)
{
    // Starts from the current family and swaps in just the QOM system-configuration part, so the
    // other settings stay those of the linked program.
    CFamilyRecord qomTabs = Family();
    qomTabs.sysConfig = QOMFamily().sysConfig;
    CScopedFamily family(qomTabs);
    // The fixture's page was built under the former record. It is dropped and built anew while the
    // scoped family is active, so that the new page takes its choices from the QOM settings.
    page.reset();
    page = CSysConfigEventImp::CreateInstance(host);
    RECT rc = {0, 0, 929, 616};
    page->GetView()->MoveWindow(&rc);
    page->GetView()->ShowWindow(1);
    CSysTabEventImp& tab = *page->GetSysTab();
    QTest::mouseClick(WidgetOf(tab.Radio(CSysTabEventImp::ID_TAB_REBOOT)), Qt::LeftButton);
    // Lays the tab out again while the reboot page is current, because a resize must not bring the
    // auto-reboot controls back.
    RECT again = {0, 0, 700, 580};
    tab.GetView()->MoveWindow(&again);
    EXPECT_TRUE(WidgetOf(tab.Button(CSysTabEventImp::ID_BTN_AUTO_REBOOT))->isHidden());
    EXPECT_TRUE(WidgetOf(tab.Radio(CSysTabEventImp::ID_CHECK_AUTO_REBOOT))->isHidden());
    EXPECT_FALSE(WidgetOf(tab.Button(CSysTabEventImp::ID_BTN_REBOOT))->isHidden());
    // Daylight saving is disabled, not hidden, and the NTP save next to it stays usable.
    EXPECT_FALSE(WidgetOf(tab.Radio(CSysTabEventImp::ID_CHECK_DST))->isEnabled());
    EXPECT_FALSE(WidgetOf(tab.Button(CSysTabEventImp::ID_BTN_SAVE_DST))->isEnabled());
    EXPECT_TRUE(WidgetOf(tab.Button(CSysTabEventImp::ID_BTN_SAVE_NTP))->isEnabled());
}
