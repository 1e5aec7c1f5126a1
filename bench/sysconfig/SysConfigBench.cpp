// A clock sync of 100 devices on the system-configuration page of the real program: the time
// from the click on "Sync PC" until the batch has ended, against its ideal. The devices' tasks
// run one after another on the SDK loop, so the ideal is the sum of the devices' answer times
// (a login and the set-clock call, each one answer of the device).
#include "tests/app/WholeProgram.h"

#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/CToolBarEventImp.h"
#include "Main/CToolBarLeftEventImp.h"
#include "SysConfig/CConfigUILogic.h"
#include "SysConfig/CSysConfigEventImp.h"
#include "SysConfig/CSysTabEventImp.h"
#include "SysConfig/CSysTreeEventImp.h"
#include "persist/UIConfig.h"
#include "runtime/TextHelpers.h"
#include "ui/VXControls.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

namespace {

constexpr int kDevices = 100;
constexpr int kAnswersPerDevice = 2;  // login, set clock

// Answer time of device i, 10 to 50 ms.
int AnswerMs(int i)
{
    return 10 + (i % 5) * 10;
}

QString WriteFleet(const QString& path)
{
    QString json = "{\"devices\":[\n";
    for (int i = 0; i < kDevices; ++i) {
        json += QString("%1{\"ip\":\"10.60.0.%2\",\"mac\":\"02:60:00:00:00:%3\",\"type\":\"IPC\","
                        "\"model\":\"ZEL-IPC%4\",\"accounts\":[{\"user\":\"admin\",\"password\":\"admin\"}],"
                        "\"faults\":{\"answerDelayMs\":%5}}\n")
                    .arg(i ? "," : "")
                    .arg(i + 10)
                    .arg(i, 2, 16, QLatin1Char('0'))
                    .arg(i)
                    .arg(AnswerMs(i));
    }
    json += "]}\n";
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(json.toUtf8()) <= 0)
        return QString();
    return path;
}

template <class Control>
QWidget* WidgetOf(Control* control)
{
    return dynamic_cast<QWidget*>(control);
}

QRect CheckBoxRect(QTreeWidget* tree, QTreeWidgetItem* item)
{
    QStyleOptionViewItem option;
    option.initFrom(tree->viewport());
    option.rect = tree->visualItemRect(item);
    option.features = QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    option.text = item->text(0);
    option.font = tree->font();
    option.decorationSize = tree->iconSize();
    return tree->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, tree);
}

int Fail(const char* why)
{
    std::fprintf(stderr, "sysconfig_bench: %s\n", why);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QTemporaryDir temp;
    const QString fleet = WriteFleet(temp.filePath("fleet.json"));
    if (fleet.isEmpty())
        return Fail("cannot write the fleet");

    CWholeProgram program;
    WholeProgramOptions options;
    options.fleetFile = fleet;
    options.nSpeed = 1;
    QString error;
    if (!program.Start(options, &error))
        return Fail(qPrintable(error));
    CMainFrameEventImp* frame = program.Frame();

    // The account the devices take, as the search settings would store it; a new search gives
    // it to every found device.
    g_UIConfig.User = L"admin";
    char hex[40] = {};
    BytesToHexText("admin", hex, sizeof hex);
    g_UIConfig.Password = QString::fromLatin1(hex).toStdWString();
    CVXListCtrl* list = frame->GetSearchDevEventImp()->GetListCtrl();
    CWholeProgram::WaitFor([list] { return list->GetItemCount() >= kDevices; }, 60000);
    QTest::mouseClick(WidgetOf(frame->GetToolBarEventImp()->GetRefreshButton()), Qt::LeftButton);
    CWholeProgram::WaitFor([list] { return list->GetItemCount() < kDevices; }, 5000);
    if (!CWholeProgram::WaitFor([list] { return list->GetItemCount() >= kDevices; }, 60000))
        return Fail("the devices were not listed");

    QTest::mouseClick(WidgetOf(frame->GetToolBarLeftEventImp()->GetTab(CToolBarLeftEventImp::ID_TAB_SYSCONFIG)),
                      Qt::LeftButton);
    std::shared_ptr<CSysConfigEventImp> page = frame->GetSysConfigEventImp();
    auto* tree = dynamic_cast<QTreeWidget*>(page->GetSysTree()->GetTreeCtrl());
    if (!tree || tree->topLevelItemCount() != 1)
        return Fail("the tree does not hold one group");
    // The group's check box checks all its devices.
    QTreeWidgetItem* group = tree->topLevelItem(0);
    for (int tries = 0; tries < 10 && group->checkState(0) != Qt::Checked; ++tries)
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, CheckBoxRect(tree, group).center(), 600);
    if (page->GetSysTree()->GetCheckedCount() != kDevices)
        return Fail("not every device is checked");

    QElapsedTimer clock;
    clock.start();
    QTest::mouseClick(WidgetOf(page->GetSysTab()->Button(CSysTabEventImp::ID_BTN_SYNC_PC)), Qt::LeftButton);
    if (!page->IsConfiguring())
        return Fail("the batch did not start");
    if (!CWholeProgram::WaitFor([&page] { return !page->IsConfiguring(); }, 10 * 60 * 1000))
        return Fail("the batch did not end");
    const double seconds = clock.nsecsElapsed() / 1e9;

    int synced = 0;
    for (const CONFIG_INFO_PTR& task : page->GetConfigUILogic()->GetTasks())
        synced += task->finished && task->result == 1 ? 1 : 0;
    double idealMs = 0;
    for (int i = 0; i < kDevices; ++i)
        idealMs += kAnswersPerDevice * AnswerMs(i);
    const double ideal = idealMs / 1000.0;
    std::printf("system configuration, %d devices, Sync PC on the real page: %.2f s against the ideal %.2f s "
                "(sum of the devices' answer times), %.2fx, %.1f ms per device over the ideal, %d synced\n",
                kDevices, seconds, ideal, seconds / ideal, (seconds - ideal) * 1000.0 / kDevices, synced);
    program.Close();
    return synced == kDevices ? 0 : 1;
}
