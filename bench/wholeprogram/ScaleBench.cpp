// The real program (CAppStartup, main frame, views, shipped Style.css and skins) on generated
// fleets of 500, 2,000, 5,000 and 10,000 family devices that answer after 10 ms: a site's fleet
// (the kinds IPC, SD, DVR, NVR and the family's own in turn, addresses in one /16) and, as a
// second line, a fleet of the family's own kind alone. For each size it prints the broadcast
// search's time until every device is listed on the search view, the Upgrade page and the
// system-configuration tree, the longest GUI stall, the peak memory and the cost per device above
// the program without devices, a header click on the IP, model and type columns (press to rows in
// their new order, and to the list drawn), an import of the whole list from a workbook, a new
// search with the list full, and checking one or all devices on the three pages.
// Without arguments it runs itself once per size and fleet (the harness allows one program per
// process); "scale_bench N site|single" runs one.
#include "tests/app/WholeProgram.h"
#include "bench/wholeprogram/ResidentSize.h"
#include "Main/tests/search/SearchFleet.h"

#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "SysConfig/CSysConfigEventImp.h"
#include "SysConfig/CSysTreeEventImp.h"
#include "Upgrade/CUpgradeEventImp.h"
#include "runtime/MessageBox.h"
#include "ui/VXControls.h"
#include "ui/controls/CVXQTListCtrl.h"
#include "ui/controls/CVXQTRadioBox.h"
#include "ui/controls/CVXQTTreeCtrl.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QPointer>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {

// The longest time the GUI thread spent away from Qt's event loop, seen by a zero-interval timer.
class StallProbe {
public:
    StallProbe()
    {
        m_clock.start();
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            const qint64 now = m_clock.nsecsElapsed();
            m_longestNs = std::max(m_longestNs, now - m_lastNs);
            m_lastNs = now;
        });
        m_timer.start(0);
    }
    void Reset()
    {
        m_lastNs = m_clock.nsecsElapsed();
        m_longestNs = 0;
    }
    double LongestMs() const { return std::max(m_longestNs, m_clock.nsecsElapsed() - m_lastNs) / 1e6; }

private:
    QElapsedTimer m_clock;
    QTimer m_timer;
    qint64 m_lastNs = 0;
    qint64 m_longestNs = 0;
};

int TreeDeviceCount(CVXQTTreeCtrl* tree)
{
    int n = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        n += tree->topLevelItem(i)->childCount();
    return n;
}

struct Pages {
    CVXQTListCtrl* search = nullptr;
    CVXQTListCtrl* upgrade = nullptr;
    CVXQTTreeCtrl* tree = nullptr;
    int upgradeRows = 0; // the Upgrade page lists the kind its type filter shows
    bool AllListed(int n) const
    {
        return search->rowCount() >= n && upgrade->rowCount() >= upgradeRows && TreeDeviceCount(tree) >= n;
    }
};

// Runs work, then pumps until done holds; returns the milliseconds from the start of work.
double Timed(StallProbe& probe, const std::function<void()>& work, const std::function<bool()>& done,
             int timeoutMs, bool* ok)
{
    probe.Reset();
    QElapsedTimer t;
    t.start();
    work();
    *ok = CWholeProgram::WaitFor(done, timeoutMs);
    return t.nsecsElapsed() / 1e6;
}

// A row's check box or the list's check-all box, as drawn now.
CVXQTRadioBox* VisibleRowCheck(CVXQTListCtrl* list)
{
    for (CVXQTRadioBox* box : list->viewport()->findChildren<CVXQTRadioBox*>())
        if (box->isVisible())
            return box;
    return nullptr;
}

CVXQTRadioBox* CheckAllBox(CVXQTListCtrl* list)
{
    // The check-all box sits on a panel of the list itself; row boxes are on the viewport or parked.
    for (CVXQTRadioBox* box : list->findChildren<CVXQTRadioBox*>())
        if (box->parentWidget() && box->parentWidget()->parentWidget() == list)
            return box;
    return nullptr;
}

void Click(QWidget* widget)
{
    if (widget)
        QTest::mouseClick(widget, Qt::LeftButton);
    else
        std::printf("    (nothing to click)\n");
}

void ClickTreeCheck(CVXQTTreeCtrl* tree, QTreeWidgetItem* item)
{
    if (!item)
        return;
    tree->scrollToItem(item);
    const QRect r = tree->visualItemRect(item);
    const QPoint p(r.left() + 10, r.center().y());
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, p);
}

double ClickMs(StallProbe& probe, const std::function<void()>& click, double* stall)
{
    probe.Reset();
    QElapsedTimer t;
    t.start();
    click();
    const double ms = t.nsecsElapsed() / 1e6;
    CWholeProgram::Pump(20);
    *stall = probe.LongestMs();
    return ms;
}

// The first paint of a widget after a moment, seen by an event filter.
class PaintProbe : public QObject {
public:
    explicit PaintProbe(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintProbe() override
    {
        if (m_widget) // gone once the program has closed
            m_widget->removeEventFilter(this);
    }
    void Arm(const QElapsedTimer* clock)
    {
        m_clock = clock;
        m_paintedMs = -1;
    }
    double PaintedMs() const { return m_paintedMs; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object == m_widget && event->type() == QEvent::Paint && m_clock && m_paintedMs < 0)
            m_paintedMs = m_clock->nsecsElapsed() / 1e6;
        return false;
    }

private:
    QPointer<QWidget> m_widget;
    const QElapsedTimer* m_clock = nullptr;
    double m_paintedMs = -1;
};

Fleet MakeFleet(int n, bool site)
{
    if (site)
        return SiteFleet(n);
    Fleet fleet = LargeFleet(n);
    // Devices of the family's own kind, which all three pages list.
    for (FleetDevice& d : fleet.devices) {
        d.type = "ZEL";
        d.model = "ZEL-B100";
        d.answerDelayMs = 10;
    }
    return fleet;
}

int RunOne(int n, bool site)
{
    QTemporaryDir dir;
    const Fleet fleet = MakeFleet(n, site);
    const char* const label = site ? "site  " : "single";
    const QString fleetPath = dir.filePath("fleet.json");
    if (!WriteFleetFile(fleetPath.toStdString(), fleet)) {
        std::fprintf(stderr, "cannot write the fleet file\n");
        return 1;
    }

    StallProbe probe;
    CWholeProgram program;
    QString error;
    WholeProgramOptions options;
    options.fleetFile = fleetPath;
    options.nWidth = 1200;
    options.nHeight = 760;
    QElapsedTimer startClock;
    startClock.start();
    if (!program.Start(options, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // Creating the program's windows is one pass of the GUI thread; the search's stalls come after.
    const double createMs = startClock.nsecsElapsed() / 1e6;
    const double emptyMB = NowMB(); // the program before its first device
    probe.Reset();
    // Every question is answered OK at once (start-up installs the dialog's handler).
    SetMessageBoxHandler([](const wchar_t*, const wchar_t*, void*, int, char*) { return 1; });
    CMainFrameEventImp* frame = program.Frame();
    Pages pages;
    // The Upgrade page's type filter starts on the family's own kind.
    for (const FleetDevice& d : fleet.devices)
        pages.upgradeRows += d.type == "ZEL" ? 1 : 0;
    pages.search = dynamic_cast<CVXQTListCtrl*>(frame->GetSearchDevEventImp()->GetListCtrl());
    pages.upgrade = dynamic_cast<CVXQTListCtrl*>(frame->GetUpgradeEventImp()->GetListCtrl());
    pages.tree = dynamic_cast<CVXQTTreeCtrl*>(frame->GetSysConfigEventImp()->GetSysTree()->GetTreeCtrl());
    if (!pages.search || !pages.upgrade || !pages.tree) {
        std::fprintf(stderr, "the pages have no lists\n");
        return 1;
    }
    const int timeout = qEnvironmentVariableIntValue("KW_BENCH_TIMEOUT_MS") > 0 ? qEnvironmentVariableIntValue("KW_BENCH_TIMEOUT_MS") : 60000 + n * 40;
    auto deviceList = frame->GetDeviceListUILogic();
    auto searchDone = [&] { return pages.AllListed(n) && !deviceList->IsSearching(); };

    // The search at start-up.
    bool ok = CWholeProgram::WaitFor(searchDone, timeout);
    const double startupMs = startClock.nsecsElapsed() / 1e6;
    const double startupStall = probe.LongestMs();
    CWholeProgram::Pump(200);
    if (!ok)
        std::printf("    listed: search view %d, Upgrade page %d, tree %d, model %zu\n", pages.search->rowCount(),
                    pages.upgrade->rowCount(), TreeDeviceCount(pages.tree), deviceList->GetDeviceList()->size());
    std::printf("%6d %s  start-up search: program created in %.0f ms (%.0f MB), %s in %.0f ms from the start, "
                "longest stall after creation %.0f ms\n",
                n, label, createMs, emptyMB, ok ? "listed" : "NOT listed", startupMs, startupStall);

    // A new search with the list full: the stall of the start, then the whole listing.
    auto view = frame->GetSearchDevEventImp();
    double firstStall = 0;
    probe.Reset();
    QElapsedTimer t;
    t.start();
    view->StartSearch();
    CWholeProgram::Pump(1);
    firstStall = probe.LongestMs();
    StallProbe listingProbe; // the stalls after the start
    ok = CWholeProgram::WaitFor(searchDone, timeout);
    const double searchMs = t.nsecsElapsed() / 1e6;
    const double searchStall = probe.LongestMs();
    const double listingStall = listingProbe.LongestMs();
    const double peak = PeakMB();
    std::printf("%6d %s  new search: %s in %.0f ms (%.3f ms/device), stall at its start %.0f ms, "
                "longest stall %.0f ms (%.0f ms after the start), peak %.0f MB (%.1f KB/device above the "
                "program without devices), now %.0f MB\n",
                n, label, ok ? "listed" : "NOT listed", searchMs, searchMs / n, firstStall, searchStall, listingStall,
                peak, (peak - emptyMB) * 1024.0 / n, NowMB());

    // Header sort on the IP, model and type columns, twice each (descending, then ascending): the
    // press to the rows in their new order, and to the list's first paint after.
    PaintProbe painted(pages.search->viewport());
    const struct {
        const char* name;
        int section;
    } sorts[] = {{"IP", 4}, {"model", 3}, {"type", 2}};
    for (const auto& sort : sorts) {
        for (int click = 0; click < 2; ++click) {
            QHeaderView* header = pages.search->horizontalHeader();
            const int x = header->sectionViewportPosition(sort.section) + header->sectionSize(sort.section) / 2;
            probe.Reset();
            QElapsedTimer clock;
            clock.start();
            painted.Arm(&clock);
            QTest::mouseClick(header->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x, header->height() / 2));
            const double ms = clock.nsecsElapsed() / 1e6;
            CWholeProgram::WaitFor([&] { return painted.PaintedMs() >= 0; }, 2000);
            const double drawnMs = painted.PaintedMs();
            CWholeProgram::Pump(20);
            std::printf("%6d %s  %s header click %d: %.0f ms, drawn at %.0f ms, longest stall %.0f ms, %d rows, "
                        "peak %.0f MB\n",
                        n, label, sort.name, click + 1, ms, drawnMs, probe.LongestMs(), pages.search->rowCount(),
                        PeakMB());
        }
    }
    if (site && n == 10000)
        std::printf("    screenshot after the header clicks: %s\n",
                    qPrintable(program.SaveScreenshot(QString("scale_main_window_%1").arg(n))));

    // Checking on the three pages: one device, then all, then none.
    struct Check {
        const char* what;
        std::function<void()> click;
    };
    QTreeWidgetItem* group = pages.tree->topLevelItem(0);
    const Check checks[] = {
        {"search view: one", [&] { Click(VisibleRowCheck(pages.search)); }},
        {"search view: all", [&] { Click(CheckAllBox(pages.search)); }},
        {"search view: none", [&] { Click(CheckAllBox(pages.search)); }},
    };
    for (const Check& c : checks) {
        double stall = 0;
        const double ms = ClickMs(probe, c.click, &stall);
        std::printf("%6d %s  check %s: %.1f ms, longest stall %.0f ms\n", n, label, c.what, ms, stall);
    }
    frame->SwitchView(MAINVIEW_UPGRADE);
    CWholeProgram::Pump(100);
    const Check upgradeChecks[] = {
        {"Upgrade page: one", [&] { Click(VisibleRowCheck(pages.upgrade)); }},
        {"Upgrade page: all", [&] { Click(CheckAllBox(pages.upgrade)); }},
        {"Upgrade page: none", [&] { Click(CheckAllBox(pages.upgrade)); }},
    };
    for (const Check& c : upgradeChecks) {
        double stall = 0;
        const double ms = ClickMs(probe, c.click, &stall);
        std::printf("%6d %s  check %s: %.1f ms, longest stall %.0f ms\n", n, label, c.what, ms, stall);
    }
    frame->SwitchView(MAINVIEW_SYSCONFIG);
    if (group)
        group->setExpanded(true);
    // Longer than the double-click time, so the first tree click is not taken for the second
    // half of the last click on the Upgrade page.
    CWholeProgram::Pump(QApplication::doubleClickInterval() + 200);
    const Check treeChecks[] = {
        {"system configuration: one", [&] { ClickTreeCheck(pages.tree, group ? group->child(0) : nullptr); }},
        {"system configuration: all", [&] { ClickTreeCheck(pages.tree, group); }},
        {"system configuration: none", [&] { ClickTreeCheck(pages.tree, group); }},
    };
    for (const Check& c : treeChecks) {
        if (!group)
            break;
        double stall = 0;
        const double ms = ClickMs(probe, c.click, &stall);
        std::printf("%6d %s  check %s: %.1f ms, longest stall %.0f ms, %d checked\n", n, label, c.what, ms, stall,
                    frame->GetSysConfigEventImp()->GetSysTree()->GetCheckedCount());
    }
    frame->SwitchView(MAINVIEW_SEARCH);
    CWholeProgram::Pump(100);

    // Export every device, delete them all, import them back.
    const std::string stem = dir.filePath("devices").toStdString();
    view->SetFileChooser([&](bool save, std::string& path) {
        path = stem + (save ? "" : ".xls");
        return true;
    });
    Click(CheckAllBox(pages.search));
    view->OnBtnExport();
    view->OnBtnDelete();
    if (!CWholeProgram::WaitFor([&] { return pages.search->rowCount() == 0; }, 20000))
        std::printf("    delete left %d rows\n", pages.search->rowCount());
    CWholeProgram::Pump(100);
    ok = false;
    const double importMs = Timed(probe, [&] { view->OnBtnImport(); },
                                  [&] { return pages.search->rowCount() >= n; }, timeout, &ok);
    std::printf("%6d %s  import: %s in %.0f ms, longest stall %.0f ms, peak %.0f MB\n", n, label,
                ok ? "listed" : "NOT listed", importMs, probe.LongestMs(), PeakMB());
    view->SetFileChooser(nullptr);
    std::fflush(stdout);
    program.Close();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    bool isSize = false;
    const int size = first.toInt(&isSize);
    if (isSize) {
        QApplication app(argc, argv);
        return RunOne(size, argc < 3 || std::strcmp(argv[2], "single") != 0);
    }
    // Each size and fleet runs in a child; its lines are passed on and the new search's cost per
    // device kept. "scale_bench site" or "scale_bench single" runs that fleet alone.
    const QStringList fleets = first.isEmpty() ? QStringList{"site", "single"} : QStringList{first};
    int failures = 0;
    std::vector<std::pair<QString, std::vector<std::pair<int, double>>>> perDevice;
    for (const QString& fleet : fleets)
        perDevice.push_back({fleet, {}});
    for (int n : {500, 2000, 5000, 10000}) {
        for (int f = 0; f < fleets.size(); ++f) {
            QProcess child;
            child.setProcessChannelMode(QProcess::MergedChannels);
            child.start(QString::fromLocal8Bit(argv[0]), {QString::number(n), fleets[f]});
            QByteArray pending;
            auto passOn = [&] {
                pending += child.readAll();
                int end;
                while ((end = pending.indexOf('\n')) >= 0) {
                    const QByteArray line = pending.left(end);
                    pending.remove(0, end + 1);
                    std::printf("%s\n", line.constData());
                    const int at = line.indexOf(" ms/device)");
                    if (line.contains("new search: listed") && at > 0) {
                        const int from = line.lastIndexOf('(', at) + 1;
                        perDevice[static_cast<size_t>(f)].second.emplace_back(n, line.mid(from, at - from).toDouble());
                    }
                }
            };
            if (!child.waitForStarted(-1)) {
                ++failures;
                continue;
            }
            while (child.state() != QProcess::NotRunning) {
                child.waitForReadyRead(100);
                passOn();
            }
            passOn();
            if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
                ++failures;
        }
    }
    for (const auto& [fleet, costs] : perDevice) {
        if (costs.empty())
            continue;
        std::printf("cost per device of a new search, %s fleet:", qPrintable(fleet));
        for (const auto& p : costs)
            std::printf(" %d: %.3f ms", p.first, p.second);
        std::printf(", %d to %d: %.2fx\n", costs.front().first, costs.back().first,
                    costs.back().second / costs.front().second);
    }
    return failures ? 1 : 0;
}
