// Model only: the bare list control without the application style sheet or the program around
// it. What the user waits for is measured by bench/wholeprogram (scale_bench) on the real program.
// Times the list control with 5,000 device rows: filling them with their check boxes and
// operate buttons, sorting by a header, checking and deleting half of them. Prints the times
// and the peak resident memory.
#include "ui/controls/CVXQTListCtrl.h"

#include <QApplication>
#include <QtGlobal>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QImage>
#include <QTemporaryDir>
#include <QWidget>

#include <cstdio>
#include <set>
#include <string>

namespace {

// Read during static initialisation, before main runs. A value that is not a number gives 0, and
// the row loops then do no passes.
const int kRows = qEnvironmentVariableIsSet("KW_BENCH_ROWS") ? qEnvironmentVariableIntValue("KW_BENCH_ROWS") : 5000;

long PeakRssKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    // Files under /proc report a size of 0, so the text is read whole and then split, not walked
    // by file size.
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The key is six characters, hence mid(6): "VmHWM:   51200 kB" becomes "51200 kB" after
        // trimming and 51200 after the split.
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toLong();
    }
    return -1;
}

void Settle()
{
    // Handling one round of events can post more, such as layout followed by paint, so a single
    // pass could leave work outside the measured time.
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

void Report(const char* what, qint64 ns)
{
    // The peak is a high-water mark that never falls, so each line shows the largest size since
    // the process started, not the cost of its own step.
    std::printf("%-40s %9.1f ms   peak RSS %ld kB\n", what, ns / 1e6, PeakRssKb());
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir skinDir;
    for (const char* name : {"chk_on.png", "chk_off.png", "btn_nor.png", "btn_over.png", "btn_down.png"}) {
        QImage image(16, 16, QImage::Format_ARGB32);
        // A new QImage holds uninitialised pixels, so it is filled before it is saved.
        image.fill(Qt::gray);
        image.save(skinDir.path() + QLatin1Char('/') + QLatin1String(name));
    }
    SetVXSkinPath((skinDir.path() + QLatin1Char('/')).toStdWString().c_str());

    ImageRadioBox check;
    check.strCheckedNormal = check.strCheckedHover = check.strCheckedPressed = L"chk_on.png";
    check.strUncheckedNormal = check.strUncheckedHover = check.strUncheckedPressed = L"chk_off.png";
    ImageButtonStyle button;
    button.strNormal = L"btn_nor.png";
    button.strHover = L"btn_over.png";
    button.strPressed = L"btn_down.png";

    QWidget window;
    window.resize(1280, 800);
    auto* list = new CVXQTListCtrl(nullptr);
    list->Create(0x10000000, RECT{0, 0, 1280, 800}, &window, 1, false);
    list->ShowWindow(1);
    window.show();
    list->InsertColumnCheck(0, check);
    static const wchar_t* const kHeads[] = {L"", L"Name", L"IP", L"Port", L"Type", L"Tools", L"Version", L"Operate"};
    for (int c = 0; c < 8; ++c)
        list->InsertColumn(c, kHeads[c], 0, 0, 0);
    list->SetHeaderSortEnable(1);
    Settle();
    std::printf("rows: %d (check box, three tool buttons, one operate button each)\n", kRows);
    // Gives the memory baseline with the window and columns in place but no rows; its time is a
    // fixed 0.
    Report("start", 0);

    QElapsedTimer t;
    t.start();
    for (int r = 0; r < kRows; ++r) {
        const int row = list->InsertItem(list->GetItemCount(), L"");
        // Scatters the names so that sorting has work to do: with 5,000 rows, r = 1 gives 2919 and
        // r = 2 gives 838. 7919 is prime, so no n repeats unless kRows is a multiple of it.
        const int n = (r * 7919) % kRows;
        list->SetItemText(row, 1, (L"Device-" + std::to_wstring(n)).c_str());
        // Dividing by 250 keeps the last part below 250: n = 2919 gives 192.168.11.169.
        list->SetItemText(row, 2, (L"192.168." + std::to_wstring(n / 250) + L"." + std::to_wstring(n % 250)).c_str());
        list->SetItemText(row, 3, L"8000");
        list->SetItemText(row, 4, L"IPC");
        list->SetItemText(row, 6, L"V2.1.0");
        list->SetItemData(row, static_cast<ULONG>(r));
        list->SetItemCheckWidget(row, 0, check);
        list->SetItemWidget(row, 5, L"Web", L"Details", L"Log", button, button, button);
        list->AddOperateBtn(row, 7, L"Upgrade", 1205, button, 60, 24);
    }
    Settle();
    Report("fill 5,000 rows", t.nsecsElapsed());

    t.restart();
    list->EmitHeadClickFun(1);
    Settle();
    Report("sort by the name header", t.nsecsElapsed());

    t.restart();
    // Starts from the order the name sort left, not from the insertion order.
    list->EmitHeadClickFun(2);
    Settle();
    Report("sort by the address header", t.nsecsElapsed());

    t.restart();
    // Here r is a position in the sorted list, so checked and unchecked rows alternate: 0, 2, up
    // to 4998, or 2,500 of 5,000.
    for (int r = 0; r < kRows; r += 2)
        list->SetCheck(r, 1);
    Report("check every second row", t.nsecsElapsed());

    t.restart();
    std::set<int> rows;
    list->DeleteCheckedRows(rows);
    Settle();
    Report("delete the 2,500 checked rows", t.nsecsElapsed());

    t.restart();
    // The timer covers this loop as well as the check loop below.
    for (int r = 0; r < list->GetItemCount(); ++r)
        list->SetProgress(r, 50);
    int checked = 0;
    // Summing works as a count as long as IsCheck returns 1 for a checked row and 0 otherwise.
    for (int r = 0; r < list->GetItemCount(); ++r)
        checked += list->IsCheck(r);
    Report("read every row's check after deleting", t.nsecsElapsed());
    std::printf("rows left: %d, checked left: %d\n", list->GetItemCount(), checked);
    return 0;
}
