// The largest device-list imports, each in a process of its own that prints its time and peak
// resident size:
// - 100,000 rows read as the device-list views read them (workbook to records), once as
//   openpyxl writes them (inline strings) and once as the program's own export writes them
//   (shared strings);
// - 30,000 rows imported through the search view of the real program (CAppStartup, main frame,
//   views, shipped Style.css and skins), with no device answering the search, timed from the
//   command until every row is listed, in both forms.
// openpyxl comes from /usr/bin/python3; without it the inline-strings lines are skipped.
#include "tests/app/WholeProgram.h"
#include "bench/wholeprogram/ResidentSize.h"
#include "Main/tests/search/SearchFleet.h"

#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "persist/SaveToExcel.h"
#include "runtime/MessageBox.h"
#include "ui/controls/CVXQTListCtrl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

// Device i of a generated list: family devices in 10.1.0.0 and up, every field distinct where
// a site's list has it distinct.
void FillDevice(int i, DEVICE_NET_INFO_EX& r)
{
    std::memset(&r, 0, sizeof(r));
    std::snprintf(r.szDeviceType, sizeof(r.szDeviceType), "ZEL");
    std::snprintf(r.szDetailType, sizeof(r.szDetailType), "ZEL-B100-%02d", i % 97);
    std::snprintf(r.szIP, sizeof(r.szIP), "10.%d.%d.%d", i / 65536 + 1, (i / 256) % 256, i % 256);
    r.nPort = 37777;
    std::snprintf(r.szMac, sizeof(r.szMac), "aa:bb:cc:%02x:%02x:%02x", i >> 16, (i >> 8) & 0xFF, i & 0xFF);
    std::snprintf(r.szSerialNo, sizeof(r.szSerialNo), "SN%010d", i);
    std::snprintf(r.szSoftwareVersion, sizeof(r.szSoftwareVersion), "2.800.%07d.1.R", i);
    std::snprintf(r.szSubmask, sizeof(r.szSubmask), "255.255.0.0");
    std::snprintf(r.szGateway, sizeof(r.szGateway), "10.0.0.1");
}

// The program's own export: shared strings.
bool WriteShared(const std::string& path, int rows)
{
    CSaveToExcel xl;
    bool ok = xl.OpenNew(path) && xl.WriteHeader();
    DEVICE_NET_INFO_EX r;
    for (int i = 0; i < rows && ok; ++i) {
        FillDevice(i, r);
        ok = xl.WriteDevice(&r);
    }
    ok = ok && xl.SaveAs(path);
    xl.Close();
    return ok;
}

// The same rows as openpyxl writes them: inline strings.
bool WriteInline(const std::string& path, int rows)
{
    const char* script =
        "import sys, openpyxl\n"
        "n = int(sys.argv[2])\n"
        "wb = openpyxl.Workbook(); ws = wb.active\n"
        "ws.append(['Type','Model','IP','Port','MAC','Serial No.','Version','Subnet Mask','Gateway'])\n"
        "for i in range(n):\n"
        "    ws.append(['ZEL', 'ZEL-B100-%02d' % (i % 97), '10.%d.%d.%d' % (i // 65536 + 1, (i // 256) % 256, i % 256),\n"
        "               37777, 'aa:bb:cc:%02x:%02x:%02x' % (i >> 16, (i >> 8) & 255, i & 255), 'SN%010d' % i,\n"
        "               '2.800.%07d.1.R' % i, '255.255.0.0', '10.0.0.1'])\n"
        "wb.save(sys.argv[1])\n";
    QProcess p;
    p.start("/usr/bin/python3", {"-c", script, QString::fromStdString(path), QString::number(rows)});
    return p.waitForFinished(600000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Child: the workbook read of the device-list views.
int ReadBook(const char* path)
{
    const double before = PeakMB();
    QElapsedTimer t;
    t.start();
    std::vector<DEVICE_INFO> devices;
    CSaveToExcel xl;
    xl.Open(path);
    xl.ReadDevices(&devices);
    const int state = xl.GetOpenState();
    xl.Close();
    const double ms = t.nsecsElapsed() / 1e6;
    static const char* const kStates[] = {"not open", "read", "created", "unreadable", "too many rows", "too large"};
    std::printf("%s, %zu devices in %.0f ms, peak %.0f MB (%.0f MB before)\n", kStates[state], devices.size(), ms,
                PeakMB(), before);
    return 0;
}

// Child: the real program, no device answering, imports the file through the search view.
int ImportInProgram(const char* path, int rows)
{
    QTemporaryDir dir;
    const QString fleetPath = dir.filePath("fleet.json");
    if (!WriteFleetFile(fleetPath.toStdString(), Fleet())) {
        std::fprintf(stderr, "cannot write the fleet file\n");
        return 1;
    }
    CWholeProgram program;
    QString error;
    WholeProgramOptions options;
    options.fleetFile = fleetPath;
    options.nWidth = 1200;
    options.nHeight = 760;
    if (!program.Start(options, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    SetMessageBoxHandler([](const wchar_t*, const wchar_t*, void*, int, char*) { return 1; });
    CMainFrameEventImp* frame = program.Frame();
    auto deviceList = frame->GetDeviceListUILogic();
    auto view = frame->GetSearchDevEventImp();
    auto* list = dynamic_cast<CVXQTListCtrl*>(view->GetListCtrl());
    if (!list) {
        std::fprintf(stderr, "the search view has no list\n");
        return 1;
    }
    CWholeProgram::WaitFor([&] { return !deviceList->IsSearching(); }, 60000);
    CWholeProgram::Pump(300);
    const double idlePeak = PeakMB(), idleNow = NowMB();
    view->SetFileChooser([&](bool, std::string& chosen) {
        chosen = path;
        return true;
    });
    QElapsedTimer t;
    t.start();
    view->OnBtnImport();
    const bool ok = CWholeProgram::WaitFor([&] { return list->rowCount() >= rows; }, 120000);
    const double ms = t.nsecsElapsed() / 1e6;
    std::printf("%s %d rows in %.0f ms, peak %.0f MB (the idle program: peak %.0f MB, resident %.0f MB)\n",
                ok ? "listed" : "NOT listed", list->rowCount(), ms, PeakMB(), idlePeak, idleNow);
    std::fflush(stdout);
    view->SetFileChooser(nullptr);
    program.Close();
    return ok ? 0 : 1;
}

// Runs this program again with args and passes its output on after the label.
bool RunChild(const char* self, const char* label, const QStringList& args)
{
    std::printf("%-58s ", label);
    std::fflush(stdout);
    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QString::fromLocal8Bit(self), args);
    if (!child.waitForFinished(600000)) {
        std::printf("did not finish\n");
        return false;
    }
    std::printf("%s", child.readAll().constData());
    return child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    if (argc == 3 && std::strcmp(argv[1], "book") == 0)
        return ReadBook(argv[2]);
    if (argc == 4 && std::strcmp(argv[1], "program") == 0) {
        QApplication app(argc, argv);
        return ImportInProgram(argv[2], std::atoi(argv[3]));
    }
    QTemporaryDir dir;
    struct File {
        int rows;
        bool inlineStrings;
        std::string path;
    };
    std::vector<File> files = {{100000, true, ""}, {100000, false, ""}, {30000, true, ""}, {30000, false, ""}};
    int failures = 0;
    for (File& f : files) {
        f.path = dir.filePath(QString("%1-%2.xlsx").arg(f.rows).arg(f.inlineStrings ? "inline" : "shared")).toStdString();
        if (!(f.inlineStrings ? WriteInline(f.path, f.rows) : WriteShared(f.path, f.rows))) {
            std::printf("%d rows with %s strings could not be written%s\n", f.rows,
                        f.inlineStrings ? "inline" : "shared", f.inlineStrings ? " (no openpyxl?)" : "");
            f.path.clear();
            ++failures;
        }
    }
    for (const File& f : files) {
        if (f.path.empty())
            continue;
        const std::string label = std::to_string(f.rows) + " rows, " +
                                  (f.inlineStrings ? "inline strings (openpyxl)" : "shared strings (own export)") +
                                  (f.rows == 100000 ? ", workbook to records:" : ", search view:");
        const QString path = QString::fromStdString(f.path);
        const bool ok = f.rows == 100000 ? RunChild(argv[0], label.c_str(), {"book", path})
                                         : RunChild(argv[0], label.c_str(), {"program", path, QString::number(f.rows)});
        failures += ok ? 0 : 1;
    }
    return failures ? 1 : 0;
}
