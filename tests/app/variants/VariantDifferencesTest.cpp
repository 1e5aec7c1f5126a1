// The points in which QOMConfig differs from ZELConfig, as one table that both programs run
// over the same fleet: each row names what is looked at and the answer each program gives.
// Start-up finds a stored address-range search in the settings file.
#include "tests/app/WholeProgram.h"

#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/CToolBarLeftEventImp.h"
#include "Main/CUserSearchSettingEventImp.h"
#include "IPConfig/ModifyIPFamilySteps.h"
#include "Main/device/DeviceSdk.h"
#include "SysConfig/CSysConfigEventImp.h"
#include "SysConfig/CSysTabEventImp.h"
#include "SysConfig/RestoreDefaults.h"
#include "Upgrade/UpgradeFamilyRules.h"
#include "persist/UIConfig.h"
#include "ui/VXControls.h"
#include "ui/controls/CVXQTButton.h"
#include "ui/controls/CVXQTListCtrl.h"
#include "ui/controls/ListNotify.h"
#include "runtime/ProgramFamily.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <map>

namespace {

const char kRangeSettings[] =
    "<SearchBoadcast value=\"1\"/>\n<SearchByIp value=\"1\"/>\n"
    "<SearchIpS value=\"10.3.0.1\"/>\n<SearchIpE value=\"10.3.0.40\"/>\n"
    "<User value=\"admin\"/>\n<Password value=\"61646d696e\"/>\n";

QString Shown(const QWidget* w)
{
    return w && w->isVisible() ? "shown" : "hidden";
}

// Runs open(), which shows a modal dialog; once it is up, look() reads it and the dialog is
// closed as its close button would.
QString WithModal(const std::function<void()>& open, const std::function<QString(QWidget*)>& look)
{
    QString seen;
    bool done = false;
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || done || !w->isVisible())
            return;
        done = true;
        seen = look(w);
        if (auto* dialog = qobject_cast<QDialog*>(w))
            dialog->reject();
    });
    poll.start();
    open();
    poll.stop();
    return done ? seen : QString("no dialog");
}

QStringList VisibleTexts(QWidget* root)
{
    QStringList texts;
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            texts << l->text();
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->isVisible() && !b->text().isEmpty())
            texts << b->text();
    for (QLineEdit* e : root->findChildren<QLineEdit*>())
        if (e->isVisible() && !e->text().isEmpty())
            texts << e->text();
    return texts;
}

// The widget under root that shows text, or null.
QWidget* WithText(QWidget* root, const QString& text)
{
    for (QLabel* l : root->findChildren<QLabel*>())
        if (l->text() == text)
            return l;
    for (QAbstractButton* b : root->findChildren<QAbstractButton*>())
        if (b->text() == text)
            return b;
    return nullptr;
}

// Device controls seen on their way to the SDK.
QStringList g_controls;
PFN_KW_ControlDevice g_forwardControl = nullptr;

BOOL RecordControl(KW_HANDLE handle, int type, void* param, int wait)
{
    g_controls << (type == KW_CTRL_RESTORE_BY_MASK && param
                       ? QString("110:%1").arg(static_cast<KWDEV_RESTORE_BY_MASK*>(param)->dwMask)
                       : QString::number(type));
    return g_forwardControl ? g_forwardControl(handle, type, param, wait) : TRUE;
}

BOOL RecordControlWithWait(KW_HANDLE, int type, void* param, int wait)
{
    g_controls << QString("%1%2 %3").arg(type).arg(param ? " param" : "").arg(wait);
    return TRUE;
}

} // namespace

class VariantDifferencesTest : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        QString error;
        WholeProgramOptions options;
        options.fleetFile = QStringLiteral(KW_VARIANT_FLEET);
        options.nSpeed = 20;
        options.extraSettings = kRangeSettings;
        QVERIFY2(m_program.Start(options, &error), qPrintable(error));
        // The search settings as start-up left them, before any dialog touched them.
        m_startSettings = QString("%1 %2-%3")
                              .arg(g_UIConfig.SearchByIp ? 1 : 0)
                              .arg(QString::fromStdWString(g_UIConfig.SearchIpS))
                              .arg(QString::fromStdWString(g_UIConfig.SearchIpE));
        QVERIFY(CWholeProgram::WaitFor([this] { return List()->GetItemCount() >= 3; }, 20000));
        CWholeProgram::Pump(300);
        m_program.SaveScreenshot(QString("%1_search_view").arg(ProgramName()));
    }

    void differences_data()
    {
        QTest::addColumn<QString>("zel");
        QTest::addColumn<QString>("qom");
        QTest::newRow("stored address range after start-up") << "1 10.3.0.1-10.3.0.40" << "0 0.0.0.0-0.0.0.0";
        QTest::newRow("search type at start-up") << "3" << "1";
        QTest::newRow("search-method dialog's range box") << "checked enabled" << "unchecked disabled";
        QTest::newRow("listed devices") << "10.3.0.10 10.3.0.11 10.3.0.12" << "10.3.0.20 10.3.0.21 10.3.0.22";
        QTest::newRow("Manual Add button") << "shown" << "hidden";
        QTest::newRow("Export button's left edge") << "cx-348" << "cx-218";
        QTest::newRow("row's Web Login button") << "shown" << "hidden";
        QTest::newRow("row's address-change tip") << "IP Modification" << "IP Modify";
        QTest::newRow("details of a version starting with v") << "Vv" << "v";
        QTest::newRow("modify-IP dialog's modes") << "Static DHCP" << "Static";
        QTest::newRow("device control after the Network write") << "" << "0 3000";
        QTest::newRow("pressed image of a changed row") << "ok.png" << "ok_press.png";
        QTest::newRow("firmware file of two bytes without signature") << "refused" << "accepted";
        QTest::newRow("Upgrade button width") << "76" << "85";
        QTest::newRow("a queued upgrade counts as transferring") << "no" << "yes";
        QTest::newRow("Reboot tab's Auto Reboot section") << "shown" << "hidden";
        QTest::newRow("DST Enable box") << "enabled" << "disabled";
        QTest::newRow("restore controls sent for an nvr device") << "407 110:296" << "110:12271";
    }
    void differences()
    {
        QFETCH(QString, zel);
        QFETCH(QString, qom);
        const QString name = QString::fromUtf8(QTest::currentDataTag());
        const auto it = Looks().find(name);
        QVERIFY2(it != Looks().end(), qPrintable("no look for " + name));
        QCOMPARE((this->*(it->second))(), QString::fromUtf8(FamilyWord()) == "QOM" ? qom : zel);
    }

    void closeButtonEndsTheProgram() { QVERIFY(m_program.Close()); }

private:
    using Look = QString (VariantDifferencesTest::*)();
    static const std::map<QString, Look>& Looks()
    {
        static const std::map<QString, Look> looks = {
            {"stored address range after start-up", &VariantDifferencesTest::StartSettings},
            {"search type at start-up", &VariantDifferencesTest::SearchType},
            {"search-method dialog's range box", &VariantDifferencesTest::RangeBox},
            {"listed devices", &VariantDifferencesTest::ListedDevices},
            {"Manual Add button", &VariantDifferencesTest::ManualAddButton},
            {"Export button's left edge", &VariantDifferencesTest::ExportLeftEdge},
            {"row's Web Login button", &VariantDifferencesTest::WebLoginButton},
            {"row's address-change tip", &VariantDifferencesTest::ModifyTip},
            {"details of a version starting with v", &VariantDifferencesTest::DetailsVersion},
            {"modify-IP dialog's modes", &VariantDifferencesTest::ModifyDialogModes},
            {"device control after the Network write", &VariantDifferencesTest::ControlAfterNetworkWrite},
            {"pressed image of a changed row", &VariantDifferencesTest::SuccessPressedImage},
            {"firmware file of two bytes without signature", &VariantDifferencesTest::TwoByteFirmware},
            {"Upgrade button width", &VariantDifferencesTest::UpgradeButtonWidth},
            {"a queued upgrade counts as transferring", &VariantDifferencesTest::QueuedIsTransferring},
            {"Reboot tab's Auto Reboot section", &VariantDifferencesTest::AutoRebootSection},
            {"DST Enable box", &VariantDifferencesTest::DstEnableBox},
            {"restore controls sent for an nvr device", &VariantDifferencesTest::RestoreControls},
        };
        return looks;
    }

    CSearchDevEventImp* View() const { return m_program.Frame()->GetSearchDevEventImp().get(); }
    CVXQTListCtrl* List() const { return dynamic_cast<CVXQTListCtrl*>(View()->GetListCtrl()); }
    QString Cell(int row, int col) const
    {
        wchar_t text[64] = {};
        List()->GetItemText(row, col, text, 64);
        return QString::fromWCharArray(text);
    }
    int RowOfModel(const QString& part) const
    {
        for (int row = 0; row < List()->rowCount(); ++row)
            if (Cell(row, CSearchDevEventImp::COL_MODEL).contains(part))
                return row;
        return -1;
    }
    // The family's NVR row (its version starts with "v").
    int NvrRow() const { return RowOfModel("NVR8"); }
    void ClickRow(int row)
    {
        VX_LISTNOTIFY click;
        click.iItem = row;
        View()->OnDeviceRowClick(&click);
    }
    QWidget* SysTabWidget() const
    {
        auto tab = m_program.Frame()->GetSysConfigEventImp()->GetSysTab();
        return tab && tab->GetView() ? static_cast<QWidget*>(tab->GetView()->GetUIWnd()) : nullptr;
    }
    void ShowSysTab(int tabId)
    {
        CToolBarLeftEventImp* left = m_program.Frame()->GetToolBarLeftEventImp().get();
        QTest::mouseClick(dynamic_cast<QWidget*>(left->GetTab(CToolBarLeftEventImp::ID_TAB_SYSCONFIG)),
                          Qt::LeftButton);
        m_program.Frame()->GetSysConfigEventImp()->GetSysTab()->RADIO_OnClicked(1, tabId, POINT{0, 0});
        CWholeProgram::Pump(200);
    }

    QString StartSettings() { return m_startSettings; }
    QString SearchType()
    {
        int type = -1;
        View()->GetSearchParam(&type, nullptr, nullptr);
        return QString::number(type);
    }
    QString RangeBox()
    {
        auto dialog = CUserSearchSettingEventImp::CreateInstance(m_program.FramePtr());
        CVXCheckBox* range = dialog->GetCheckBox(CUserSearchSettingEventImp::IDC_RANGE);
        int checked = -1;
        range->GetCheck(&checked);
        return QString("%1 %2").arg(checked ? "checked" : "unchecked",
                                    dynamic_cast<QWidget*>(range)->isEnabled() ? "enabled" : "disabled");
    }
    QString ListedDevices()
    {
        QStringList ips;
        for (int row = 0; row < List()->rowCount(); ++row)
            ips << Cell(row, CSearchDevEventImp::COL_IP);
        ips.sort();
        return ips.join(' ');
    }
    QString ManualAddButton()
    {
        return Shown(dynamic_cast<QWidget*>(View()->GetButton(CSearchDevEventImp::IDC_MANUAL_ADD)));
    }
    QString ExportLeftEdge()
    {
        auto* view = static_cast<QWidget*>(View()->GetView()->GetUIWnd());
        auto* exportButton = dynamic_cast<QWidget*>(View()->GetButton(CSearchDevEventImp::IDC_EXPORT));
        return QString("cx-%1").arg(view->width() - exportButton->x());
    }
    QString WebLoginButton() { return Shown(List()->RowButton(0, CSearchDevEventImp::IDC_ROW_WEB_LOGIN)); }
    QString ModifyTip()
    {
        CVXQTButton* modify = List()->RowButton(0, CSearchDevEventImp::IDC_ROW_MODIFY_IP);
        return modify ? modify->toolTip() : QString("no button");
    }
    QString DetailsVersion()
    {
        ClickRow(NvrRow());
        return WithModal([this] { View()->OnBtnDetails(); },
                         [](QWidget* dialog) {
                             for (const QString& text : VisibleTexts(dialog))
                                 if (text.endsWith("2.0.1") || text.endsWith("4.1.0"))
                                     return text.left(text.indexOf(QRegularExpression("[0-9]")));
                             return QString("no version");
                         });
    }
    QString ModifyDialogModes()
    {
        ClickRow(0);
        return WithModal([this] { View()->OnBtnModifyIP(); },
                         [](QWidget* dialog) {
                             dialog->grab().save(QString("%1/screenshots/%2_modify_ip_dialog.png")
                                                     .arg(QCoreApplication::applicationDirPath(), ProgramName()));
                             QStringList modes;
                             for (const char* mode : {"Static", "DHCP"})
                                 if (QWidget* w = WithText(dialog, mode); w && w->isVisible())
                                     modes << mode;
                             return modes.join(' ');
                         });
    }
    QString ControlAfterNetworkWrite()
    {
        g_controls.clear();
        KWNETSDK_API net;
        net.ControlDevice = &RecordControlWithWait;
        ModifyIPAfterNetworkSet(net, 7);
        return g_controls.join(';');
    }
    QString SuccessPressedImage() { return QString::fromStdWString(ModifyIPSuccessSkin().strPressed); }
    QString TwoByteFirmware()
    {
        QTemporaryDir dir;
        QFile file(dir.filePath("fw.bin"));
        if (!file.open(QIODevice::WriteOnly))
            return "no file";
        file.write("XY");
        file.close();
        return CheckFirmwareFile(file.fileName().toLocal8Bit().toStdString()) == FIRMWARE_OK ? "accepted" : "refused";
    }
    QString UpgradeButtonWidth() { return QString::number(UpgradeFamilyRules().nUpgradeBtnWidth); }
    QString QueuedIsTransferring() { return UpgradeFamilyRules().bTransferringUntilSent ? "yes" : "no"; }
    QString AutoRebootSection()
    {
        ShowSysTab(CSysTabEventImp::ID_TAB_REBOOT);
        m_program.SaveScreenshot(QString("%1_system_reboot_tab").arg(ProgramName()));
        QWidget* tab = SysTabWidget();
        return tab ? Shown(WithText(tab, "Auto Reboot")) : QString("no tab");
    }
    QString DstEnableBox()
    {
        ShowSysTab(CSysTabEventImp::ID_TAB_TIMING);
        m_program.SaveScreenshot(QString("%1_system_timing_tab").arg(ProgramName()));
        QWidget* box = SysTabWidget() ? WithText(SysTabWidget(), "DST Enable") : nullptr;
        return box ? (box->isEnabled() ? "enabled" : "disabled") : QString("no box");
    }
    QString RestoreControls()
    {
        const QByteArray address = Cell(NvrRow(), CSearchDevEventImp::COL_IP).toLatin1();
        KWDEV_LOGIN_DEVICE_INFO info{};
        int error = 0;
        const KW_HANDLE login = CDeviceSdk::Net().Login(address.constData(), 37777, "admin", "admin", &info, &error);
        if (login <= 0)
            return "login failed";
        // The restore goes through the program's bound table; its device controls are recorded
        // on the way for this one call (no other device work runs now).
        auto& net = const_cast<KWNETSDK_API&>(CDeviceSdk::Net());
        g_controls.clear();
        g_forwardControl = net.ControlDevice;
        net.ControlDevice = &RecordControl;
        RestoreDefaults(login, "nvr-8");
        net.ControlDevice = g_forwardControl;
        CDeviceSdk::Net().Logout(login);
        return g_controls.join(' ');
    }

    CWholeProgram m_program;
    QString m_startSettings;
};

QTEST_MAIN(VariantDifferencesTest)
#include "VariantDifferencesTest.moc"
