// Model only: the device list against recording views, no real views and no style sheet. What
// the user waits for is measured by bench/wholeprogram (scale_bench) on the real program.
// One broadcast search over a fleet of 5,000 family devices: the time from the first device row
// until every device is in the model and in a recording view, and the longest time the GUI
// thread went without returning to Qt's event loop (a zero-interval timer probe).
#include "Main/CDeviceListUILogic.h"
#include "Main/device/DeviceSdk.h"
#include "runtime/CVXMessageLoopManager.h"
#include "tests/main/TestLoops.h"
#include "Main/tests/search/FakeDeviceListHost.h"
#include "Main/tests/search/SearchFleet.h"
#include "Main/tests/search/SearchTestSupport.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kDevices = 5000;

// Records when the first row arrives and when the last one does.
class TimedSearchView : public FakeSearchView {
public:
    explicit TimedSearchView(const QElapsedTimer& clock) : m_clock(clock) {}
    void AddDeviceRow(const DEVICE_NET_INFO_EX* record, bool highlight) override
    {
        if (rows.empty())
            firstRowNs = m_clock.nsecsElapsed();
        FakeSearchView::AddDeviceRow(record, highlight);
        lastRowNs = m_clock.nsecsElapsed();
    }
    qint64 firstRowNs = -1;
    qint64 lastRowNs = -1;

private:
    const QElapsedTimer& m_clock;
};

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    const std::string fleetPath = dir.filePath("fleet.json").toStdString();
    if (!dir.isValid() || !WriteFleetFile(fleetPath, LargeFleet(kDevices))) {
        std::fprintf(stderr, "cannot write the fleet file\n");
        return 1;
    }
    setenv("KWSDK_FLEET", fleetPath.c_str(), 1);

    CTestLoops loops;
    const std::string error = loops.Start(ProgramDir());
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    CDeviceSdk::Net().Init(nullptr, nullptr);

    QElapsedTimer clock;
    clock.start();
    auto host = std::make_shared<FakeDeviceListHost>();
    auto view = std::make_shared<TimedSearchView>(clock);
    host->searchView = view;
    auto model = CDeviceListUILogic::CreateInstance(host);

    // The probe fires on every pass of the event loop; the gap between two firings is the time
    // the GUI thread spent elsewhere.
    qint64 lastTickNs = clock.nsecsElapsed();
    qint64 longestGapNs = 0;
    QTimer probe;
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGapNs = std::max(longestGapNs, now - lastTickNs);
        lastTickNs = now;
    });
    probe.start();

    const qint64 startNs = clock.nsecsElapsed();
    model->StartSearch(SEARCH_TYPE_BROADCAST);
    const bool all = WaitFor([&] { return model->GetDeviceList()->size() >= static_cast<size_t>(kDevices); }, 120000);
    const qint64 doneNs = clock.nsecsElapsed();
    probe.stop();

    model->StopSearch(0);
    DrainLoops();

    std::printf("devices listed: %zu of %d (rows %zu)\n", model->GetDeviceList()->size(), kDevices,
                view->rows.size());
    std::printf("first row to all listed: %.1f ms\n", (view->lastRowNs - view->firstRowNs) / 1e6);
    std::printf("search start to all listed: %.1f ms\n", (doneNs - startNs) / 1e6);
    std::printf("longest GUI stall: %.2f ms\n", longestGapNs / 1e6);
    loops.Stop();
    return all ? 0 : 1;
}
