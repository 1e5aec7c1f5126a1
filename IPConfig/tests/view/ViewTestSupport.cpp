#include "IPConfig/tests/view/ViewTestSupport.h"

#include "IPConfig/CModifyIPUILogic.h"
#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"
#include "ui/controls/CVXQTListCtrl.h"
#include "ui/controls/ListNotify.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>

#include <json/json.h>

#include <atomic>
#include <fstream>

namespace {

const char kFleet[] = R"({
  "devices": [
    {"ip": "10.1.0.10", "mac": "3c:ef:8c:40:00:10", "mask": "255.255.255.0", "gateway": "10.1.0.1",
     "type": "ZEL", "model": "ZEL-5200", "serial": "SN-10", "version": "2.1.0",
     "accounts": [{"user": "admin", "password": "admin"}]},
    {"ip": "10.1.0.11", "mac": "3c:ef:8c:40:00:11", "mask": "255.255.255.0", "gateway": "10.1.0.1",
     "type": "ZEL", "model": "ZEL-NVR8", "serial": "SN-11", "version": "3.0.1",
     "accounts": [{"user": "admin", "password": "admin"}]},
    {"ip": "10.1.0.12", "mac": "3c:ef:8c:40:00:12", "mask": "255.255.255.0", "gateway": "10.1.0.1",
     "type": "ZEL", "model": "ZEL-7100", "serial": "SN-12", "version": "1.9.9",
     "accounts": [{"user": "admin", "password": "admin"}],
     "faults": {"loginError": 1, "refuse": [204]}}
  ]
})";

bool Drain()
{
    using namespace CorvaneBase;
    auto done = std::make_shared<std::atomic<bool>>(false);
    auto onMain = MakeTask([done] { *done = true; });
    auto onSdk = MakeTask([onMain] { CVXMessageLoopManager::Instance()->GetLoop(ML_MAIN)->PostMessage(onMain); });
    CVXMessageLoopManager::Instance()->GetLoop(ML_SDK)->PostMessage(onSdk);
    onSdk.reset();
    return ViewWaitFor([done] { return done->load(); });
}

}  // namespace

std::shared_ptr<CSearchDevEventImp> View()
{
    return Frame() ? Frame()->GetSearchDevEventImp() : nullptr;
}

CVXQTListCtrl* ViewList()
{
    auto view = View();
    return view ? dynamic_cast<CVXQTListCtrl*>(view->GetListCtrl()) : nullptr;
}

bool WriteViewFleet(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(kFleet) > 0;
}

std::string ViewFleetAddress(const std::string& mac)
{
    std::ifstream in(ViewFleetPath());
    Json::Value root;
    Json::CharReaderBuilder reader;
    std::string error;
    if (!Json::parseFromStream(reader, in, &root, &error))
        return std::string();
    for (const Json::Value& d : root["devices"])
        if (d["mac"].asString() == mac)
            return d["ip"].asString();
    return std::string();
}

bool ViewWaitFor(const std::function<bool()>& pred, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents, 20);
    }
    return true;
}

bool WaitViewIdle()
{
    auto frame = Frame();
    auto view = View();
    auto list = frame ? frame->GetDeviceListUILogic() : nullptr;
    if (!list || !view)
        return false;
    return Drain() && ViewWaitFor([&] {
               return !list->IsSearching() && !list->IsManualAdding() && !view->IsModifying();
           }) &&
           Drain();
}

bool SearchViewAgain()
{
    if (!WaitViewIdle())
        return false;
    View()->SetSearchParam(2, 40, "10.1.0.1");
    View()->StartSearch();
    return WaitViewIdle();
}

std::string CellText(int row, int col)
{
    wchar_t text[64] = {};
    const int n = ViewList() ? ViewList()->GetItemText(row, col, text, 64) : 0;
    return QString::fromWCharArray(text, n > 0 ? n : 0).toStdString();
}

int RowOfIP(const std::string& ip)
{
    for (int row = 0; ViewList() && row < ViewList()->GetItemCount(); ++row)
        if (CellText(row, CSearchDevEventImp::COL_IP) == ip)
            return row;
    return -1;
}

void CheckOnly(const std::vector<std::string>& ips)
{
    CVXQTListCtrl* list = ViewList();
    for (int row = 0; list && row < list->GetItemCount(); ++row)
        list->SetCheck(row, 0);
    for (const std::string& ip : ips)
        if (RowOfIP(ip) >= 0)
            list->SetCheck(RowOfIP(ip), 1);
    View()->UpdateCheckedCount();
}

void ClickViewRow(int row)
{
    VX_LISTNOTIFY record;
    record.iItem = row;
    View()->OnDeviceRowClick(&record);
}
