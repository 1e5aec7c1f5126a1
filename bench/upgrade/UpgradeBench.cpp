// A firmware batch of 100 devices in the real program: the main frame, its Upgrade page and
// the SDK stand-in at speed 50, a 1 MiB file. The batch keeps three devices in flight, so its
// ideal is 34 rounds of one device's upgrade; one device alone (a device outside the hundred)
// gives that time. Prints both and their ratio.
#include "tests/app/WholeProgram.h"

#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CToolBarEventImp.h"
#include "Upgrade/CUpgradeEventImp.h"
#include "Upgrade/CUpgradeUILogic.h"
#include "persist/UIConfig.h"
#include "ui/VXControls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int kDevices = 100;
constexpr int kSpeed = 50;
constexpr int kRounds = (kDevices + kUpgradeMaxInFlight - 1) / kUpgradeMaxInFlight;

QString Ip(int n)
{
    return QString("10.60.%1.%2").arg(n / 200).arg(10 + n % 200);
}

bool WriteFleet(const QString& path)
{
    QStringList rows;
    for (int n = 0; n <= kDevices; ++n)
        rows << QString("{\"ip\":\"%1\",\"mask\":\"255.255.0.0\",\"gateway\":\"10.60.0.1\","
                        "\"mac\":\"3c:ef:8c:60:%2:%3\",\"type\":\"ZEL\",\"model\":\"ZEL-X300\","
                        "\"accounts\":[{\"user\":\"admin\",\"password\":\"admin\"}]}")
                    .arg(Ip(n))
                    .arg(n / 256, 2, 16, QChar('0'))
                    .arg(n % 256, 2, 16, QChar('0'));
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(("{\"devices\":[\n" + rows.join(",\n") + "\n]}\n").toUtf8()) > 0;
}

bool WriteFirmware(const QString& path)
{
    QByteArray content(1024 * 1024, 'Z');
    content[0] = 'K';
    content[1] = 'W';
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(content) == content.size();
}

int RowOf(CVXListCtrl* list, const QString& ip)
{
    for (int row = 0; row < list->GetItemCount(); ++row) {
        wchar_t text[64] = {};
        list->GetItemText(row, CUpgradeEventImp::COL_IP, text, 63);
        if (QString::fromWCharArray(text) == ip)
            return row;
    }
    return -1;
}

// Checks the rows of these devices, starts the batch and returns its time in seconds; -1 when
// it did not end.
double RunBatch(CUpgradeEventImp& page, const QString& firmware, int first, int count)
{
    CVXListCtrl* list = page.GetListCtrl();
    list->SetAllCheck(0);
    for (int n = first; n < first + count; ++n)
        list->SetCheck(RowOf(list, Ip(n)), 1);
    QElapsedTimer clock;
    clock.start();
    page.StartBatch(firmware.toStdString());
    auto logic = page.GetUpgradeUILogic();
    if (!CWholeProgram::WaitFor([&] { return !logic->IsUpgrading(); }, 20 * 60 * 1000))
        return -1;
    return clock.nsecsElapsed() / 1e9;
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const QString fleet = dir.filePath("fleet.json");
    const QString firmware = dir.filePath("ZEL_2.600.0.R.bin");
    if (!dir.isValid() || !WriteFleet(fleet) || !WriteFirmware(firmware)) {
        std::fprintf(stderr, "cannot write the fleet or the firmware file\n");
        return 1;
    }
    CWholeProgram program;
    WholeProgramOptions options;
    options.fleetFile = fleet;
    options.nSpeed = kSpeed;
    QString error;
    if (!program.Start(options, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    auto model = program.Frame()->GetDeviceListUILogic();
    auto page = program.Frame()->GetUpgradeEventImp();
    CWholeProgram::WaitFor([&] { return !model->IsSearching(); }, 30000);
    // The fleet's account, as set in the settings, then a new search.
    g_UIConfig.User = L"admin";
    g_UIConfig.Password = L"61646d696e";
    program.Frame()->GetToolBarEventImp()->Dlg_OnCommand(CToolBarEventImp::ID_BTN_REFRESH);
    if (!CWholeProgram::WaitFor(
            [&] { return !model->IsSearching() && page->GetListCtrl()->GetItemCount() == kDevices + 1; }, 60000)) {
        std::fprintf(stderr, "%d of %d devices listed\n", page->GetListCtrl()->GetItemCount(), kDevices + 1);
        return 1;
    }
    program.Frame()->SwitchView(MAINVIEW_UPGRADE);

    const double one = RunBatch(*page, firmware, kDevices, 1);
    const double batch = RunBatch(*page, firmware, 0, kDevices);
    int succeeded = 0;
    for (int n = 0; n < kDevices; ++n)
        succeeded += page->GetListCtrl()->GetItemData(RowOf(page->GetListCtrl(), Ip(n))) == UPGRADE_RESULT_SUCCESS;
    program.Close();
    if (one <= 0 || batch <= 0) {
        std::fprintf(stderr, "a batch did not end\n");
        return 1;
    }
    const double ideal = kRounds * one;
    std::printf("upgrade, %d devices, 1 MiB, stand-in speed %d: %.2f s; ideal %d x %.3f s = %.2f s; ratio %.2f; "
                "%d succeeded\n",
                kDevices, kSpeed, batch, kRounds, one, ideal, batch / ideal, succeeded);
    return succeeded == kDevices ? 0 : 1;
}
