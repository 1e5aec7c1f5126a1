// Grabs every dialog as a PNG for a look by eye. Run by hand:
//   KW_DIALOG_SHOTS=/tmp/shots dialogs_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshots*'
// KW_DIALOG_SHOTS_LANG=1 takes the Simplified Chinese pack.
#include "Main/CAboutDlgEventImp.h"
#include "Main/CDetialsDlgEventImp.h"
#include "Main/CDetialsResDlgEventImp.h"
#include "Main/CMessageNotifier.h"
#include "Main/CUserConfigSettingEventImp.h"
#include "Main/MessageBoxImp.h"
#include "Main/tests/dialogs/DialogTestSupport.h"
#include "persist/LanguagePack.h"
#include "persist/SdkErrorText.h"
#include "persist/UIConfig.h"
#include "ui/VXFramework.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QPixmap>

#include <cstring>

namespace {

using namespace dlgtest;

// mkpath also succeeds when the directory already exists, so this can be called for each picture.
QString ShotDir()
{
    const QString dir = qEnvironmentVariable("KW_DIALOG_SHOTS", QStringLiteral("/tmp/kw_dialog_shots"));
    QDir().mkpath(dir);
    return dir;
}

// For dialogs that can be shown without a modal loop. A failed null check returns from this
// function only, and the remaining dialogs are still grabbed. The widget is hidden again so that
// it does not stay open beside the next one.
void Grab(QWidget* w, const QString& name)
{
    ASSERT_NE(w, nullptr);
    w->show();
    QTest::qWait(100);  // item views lay out on a timer
    const QPixmap shot = w->grab();
    EXPECT_TRUE(shot.save(ShotDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
    w->hide();
}

// ShowVXMessageBox does not return until the box is answered, so the picture is taken from the
// step while the box is open. Closing it afterwards lets the call return.
void GrabMessageBox(const wchar_t* text, int type, const QString& name)
{
    RunWithStep([&] { return ShowVXMessageBox(text, L"Attention", nullptr, type, nullptr); },
                [&](QWidget* box) {
                    EXPECT_TRUE(box->grab().save(ShotDir() + QLatin1Char('/') + name + QStringLiteral(".png")));
                    box->close();
                });
}

// The DISABLED_ prefix keeps this out of normal runs; GoogleTest runs it only when asked to
// include disabled tests.
TEST(Dialogs, DISABLED_Screenshots)
{
    // An unset variable reads as 0, which is the English pack. Language, pack directory and style
    // sheet are set before the first dialog is built.
    g_nLanguage = qEnvironmentVariableIntValue("KW_DIALOG_SHOTS_LANG");
    SetLanguagePackDir(QStringLiteral(KW_BIN_DIR).toStdWString());
    // The program's look: its style sheet.
    SetVXStyleSheet(QStringLiteral(KW_BIN_DIR "/Style.css").toStdWString());
    GrabMessageBox(L"Parameter out of rang.", 0, QStringLiteral("msgbox_ok"));
    GrabMessageBox(L"Program is sending file, Are you sure to close software ?", 1, QStringLiteral("msgbox_okcancel"));
    GrabMessageBox(L"Searching, please wait...", 5, QStringLiteral("msgbox_nobutton"));

    // Set before the dialog is created, so that its three fields have values to show in the
    // picture.
    g_UIConfig.BroadcastPort = 5050;
    g_UIConfig.nUpdateTimeout_Minute = 20;
    g_UIConfig.nUpdateWaittime_Sec = 30;
    auto user = CUserConfigSettingEventImp::CreateInstance({});
    Grab(WidgetOf(user->GetDialog()), QStringLiteral("user_config"));

    // The braces zero the whole structure, so fields not filled below are empty rather than
    // random. The texts are sample data.
    DEVICE_NET_INFO_EX r{};
    std::strcpy(r.szIP, "192.168.1.64");
    r.nPort = 37777;
    std::strcpy(r.szSubmask, "255.255.255.0");
    std::strcpy(r.szGateway, "192.168.1.1");
    std::strcpy(r.szMac, "00:12:34:56:78:9a");
    std::strcpy(r.szDeviceType, "IPC");
    std::strcpy(r.szSerialNo, "SN20170112A");
    std::strcpy(r.szSoftwareVersion, "2.420.0000.0.R");
    std::strcpy(r.szDetailType, "ZEL-IPC4300S");
    auto details = CDetialsDlgEventImp::CreateInstance({});
    details->SetDetails(r, 0x07E1010C);
    Grab(WidgetOf(details->GetDialog()), QStringLiteral("details"));

    auto result = CDetialsResDlgEventImp::CreateInstance({});
    result->SetConfigResult(L"192.168.1.64", 7, 12);
    Grab(WidgetOf(result->GetDialog()), QStringLiteral("config_result"));
    // The longest result text: a login refused for an unknown user.
    result->SetResultText("192.168.1.64", Translate(L"Modify IPs"), SdkErrorText(0x80000065u));
    Grab(WidgetOf(result->GetDialog()), QStringLiteral("config_result_longest"));

    auto about = CAboutDlgEventImp::CreateInstance({});
    Grab(WidgetOf(about->GetDialog()), QStringLiteral("about"));

    auto notifier = std::make_shared<CMessageNotifier>();
    notifier->InitDialogSkin();
    notifier->Create();
    // With 0 the lines are added while the window stays hidden; Grab shows it.
    notifier->Notify(L"Upgrade of 192.168.1.64 finished", 0);
    notifier->Notify(L"Device is offline:192.168.1.65", 0);
    Grab(WidgetOf(notifier->GetDialog()), QStringLiteral("notifier"));
}

} // namespace
