// Grabs the system-configuration page and the password dialog as PNGs for a look by eye.
// Run by hand:
//   KW_SYSCONFIG_SHOTS=/tmp/shots sysconfig_tests --gtest_also_run_disabled_tests --gtest_filter='*Screenshot*'
#include "SysConfig/CModifyPasswordDlg.h"
#include "SysConfig/CSysTabEventImp.h"
#include "SysConfig/CSysTreeEventImp.h"
#include "SysConfig/tests/SysConfigPageFixture.h"
#include "SysConfig/tests/SysConfigTestSupport.h"
#include "persist/LanguagePack.h"
#include "ui/VXDialog.h"
#include "ui/VXFramework.h"

#include <QDir>
#include <QPixmap>
#include <QTreeWidgetItem>
#include <QtTest/QTest>

namespace {

// Gives the folder for the shots, taken from the environment variable or from the fallback when it
// is unset. mkpath creates missing parent folders and accepts an existing one, so repeated runs
// overwrite the same files.
QString ShotDir()
{
    const QString dir = qEnvironmentVariable("KW_SYSCONFIG_SHOTS", QStringLiteral("/tmp/kw_sysconfig_shots"));
    QDir().mkpath(dir);
    return dir;
}

// Returns void because ASSERT_NE needs that. A null widget fails the test and leaves this helper,
// but the test body goes on to its next shot.
void Grab(QWidget* w, const char* name)
{
    ASSERT_NE(w, nullptr);
    // Runs the event loop for a moment so that pending layout and paint work is done before the
    // widget is grabbed.
    QTest::qWait(150);
    EXPECT_TRUE(w->grab().save(ShotDir() + QLatin1Char('/') + QLatin1String(name) + QStringLiteral(".png")));
}

}  // namespace

class SysConfigShots : public SysConfigPageTest {
protected:
    // Runs once, before the fixture of the first test exists, so the page is built with this style
    // sheet, skin and language already in place.
    static void SetUpTestSuite()
    {
        const std::wstring dir = QStringLiteral(KW_TEST_PROGRAM_DIR).toStdWString();
        SetVXStyleSheet(dir + L"/Style.css");
        SetVXSkinPath((dir + L"/Skin/").c_str());
        SetLanguagePackDir(dir);
        g_nLanguage = 0;
    }
};

TEST_F(SysConfigShots, DISABLED_Screenshot)
{
    for (const char* ip : {"10.1.0.1", "10.1.0.2"})
        AddDevice(ip, "IPC");
    AddDevice("10.1.0.3", "NVR4108");
    AddDevice("10.1.0.4", "ZEL-9");
    AddDevice("10.1.0.5", "SD6C");
    page->ExpandAll();
    const std::vector<void*> items = page->GetSysTree()->DeviceItems();
    static_cast<QTreeWidgetItem*>(items[0])->setCheckState(0, Qt::Checked);
    static_cast<QTreeWidgetItem*>(items[2])->setCheckState(0, Qt::Checked);
    // Gives the two checked devices different result codes, so a single shot shows both states in
    // the tree.
    page->SetItemResult(page->GetSysTree()->KeyOfItem(items[0]), 1);
    page->SetItemResult(page->GetSysTree()->KeyOfItem(items[2]), 10);
    page->SetRefreshTimer(true);
    QWidget* w = WidgetOf(page->GetView());
    QTest::qWait(600);
    Grab(w, "sysconfig_timing");
    CSysTabEventImp& tab = *page->GetSysTab();
    QTest::mouseClick(WidgetOf(tab.Radio(CSysTabEventImp::ID_RADIO_WEEK)), Qt::LeftButton);
    Grab(w, "sysconfig_timing_week");
    QTest::mouseClick(WidgetOf(tab.Radio(CSysTabEventImp::ID_TAB_REBOOT)), Qt::LeftButton);
    Grab(w, "sysconfig_reboot");
    QTest::mouseClick(WidgetOf(tab.Radio(CSysTabEventImp::ID_TAB_RESTORE)), Qt::LeftButton);
    Grab(w, "sysconfig_restore");
    CModifyPasswordDlg& dlg = *page->GetPasswordDlg();
    dlg.SetDeviceCount(2);
    QWidget* d = WidgetOf(dlg.GetDialog());
    // Uses show instead of a modal run, which would block here before the grab.
    d->show();
    Grab(d, "sysconfig_password");
    d->hide();
}
