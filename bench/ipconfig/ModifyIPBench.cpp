// One batch of 250 devices with consecutive addresses at the SDK stand-in's own speed: the time
// from the start of the batch until its last device has reported, and the share that were
// changed.
#include "IPConfig/CModifyIPUILogic.h"
#include "IPConfig/tests/IPTestSupport.h"
#include "Main/device/DeviceSdk.h"
#include "runtime/CVXMessageLoopManager.h"
#include "tests/main/TestLoops.h"

#include <QApplication>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>

namespace {

constexpr int kDevices = 250;

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    unsetenv("KWSDK_SPEED");

    CTestLoops loops;
    const std::string error = loops.Start(ProgramDir());
    if (!error.empty()) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }

    BatchFixture batch(FamilyDevices(kDevices, "10.40.0.10"));
    if (!batch.started) {
        std::fprintf(stderr, "cannot start the SDK with the fleet\n");
        return 1;
    }
    QElapsedTimer clock;
    clock.start();
    batch.Start("10.41.0.250", "255.255.0.0", "10.41.0.1", 0, false);
    if (!batch.WaitDone(10 * 60 * 1000)) {
        std::fprintf(stderr, "the batch did not end\n");
        return 1;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    int changed = 0;
    for (int i = 0; i < kDevices; ++i)
        if (const CRecordingListCtrl::Row* row = batch.RowOf(i))
            changed += row->itemData == 0 ? 1 : 0;

    std::printf("modify IP, %d devices, consecutive addresses: %.2f s (%.1f ms per device), %d changed\n",
                kDevices, seconds, seconds * 1000.0 / kDevices, changed);
    DrainLoops();
    loops.Stop();
    return changed == kDevices ? 0 : 1;
}
