/*
 * Reaches the search view, its list and the device list through the main frame, and gives the
 * tests ways to wait, search, read rows, check them and click them. The accessors pass a missing
 * frame or view on as null, and reading the list then yields no addresses. SearchAgain waits for
 * idle both before and after it starts the search, so a test continues with a finished result.
 * Rows are found by their IP text, as a search may change their numbers.
 */
#include "Main/CDeviceListUILogic.h"
#include "Main/CMainFrameEventImp.h"
#include "Main/CSearchDevEventImp.h"
#include "Main/device/RecordText.h"
#include "runtime/CVXMessageLoopManager.h"
#include "runtime/CVXTask.h"
#include "Main/tests/searchview/SearchViewTests.h"
#include "ui/controls/CVXQTListCtrl.h"
#include "ui/controls/ListNotify.h"

#include <QApplication>
#include <QElapsedTimer>

#include <atomic>

bool HasBox(const std::wstring& text)
{
    for (const RecordedBox& box : Boxes())
        if (box.text == text)
            return true;
    return false;
}

std::shared_ptr<CSearchDevEventImp> SearchView()
{
    return Frame() ? Frame()->GetSearchDevEventImp() : nullptr;
}

std::shared_ptr<CDeviceListUILogic> DeviceList()
{
    return Frame() ? Frame()->GetDeviceListUILogic() : nullptr;
}

CVXQTListCtrl* QtList()
{
    auto view = SearchView();
    return view ? dynamic_cast<CVXQTListCtrl*>(view->GetListCtrl()) : nullptr;
}

bool WaitIdle()
{
    auto list = DeviceList();
    if (!list)
        return false;
    // A search is raised only once its pre-start result has come back through both loops.
    return DrainLoops() && WaitFor([list] { return !list->IsSearching() && !list->IsManualAdding(); }) &&
           DrainLoops();
}

std::vector<std::string> ListIPs()
{
    std::vector<std::string> ips;
    CVXQTListCtrl* list = QtList();
    // A null list ends the loop before its first step, so the result is then empty.
    for (int row = 0; list && row < list->GetItemCount(); ++row) {
        wchar_t text[64] = {};
        list->GetItemText(row, CSearchDevEventImp::COL_IP, text, 64);
        ips.push_back(QString::fromWCharArray(text).toStdString());
    }
    return ips;
}

// Gives the first row when an address is listed twice, and -1 when it is not listed.
int RowOfIP(const std::string& ip)
{
    const std::vector<std::string> ips = ListIPs();
    for (size_t i = 0; i < ips.size(); ++i)
        if (ips[i] == ip)
            return static_cast<int>(i);
    return -1;
}

DEVICE_INFO_PTR MakeRecord(const std::string& mac, const std::string& ip, const std::string& type,
                           const std::string& model, int ipVersion)
{
    auto dev = std::make_shared<DEVICE_INFO>();
    dev->stSearchInfo.nIPVersion = ipVersion;
    SetFieldText(dev->stSearchInfo.szMac, mac);
    SetFieldText(dev->stSearchInfo.szIP, ip);
    SetFieldText(dev->stSearchInfo.szDeviceType, type);
    SetFieldText(dev->stSearchInfo.szDetailType, model);
    SetFieldText(dev->stSearchInfo.szSoftwareVersion, "1.0.0");
    dev->stSearchInfo.nPort = 37777;
    return dev;
}

bool SearchAgain()
{
    if (!WaitIdle())
        return false;
    SearchView()->SetSearchParam(2, 40, "10.1.0.1");
    SearchView()->StartSearch();
    return WaitIdle();
}

void CheckRows(const std::vector<std::string>& ips)
{
    CVXQTListCtrl* list = QtList();
    // Clears every row first, so that checks left by an earlier step do not add to the new set.
    for (int row = 0; list && row < list->GetItemCount(); ++row)
        list->SetCheck(row, 0);
    for (const std::string& ip : ips) {
        // An address that is not in the list is passed over without an error.
        const int row = RowOfIP(ip);
        if (row >= 0)
            list->SetCheck(row, 1);
    }
    SearchView()->UpdateCheckedCount();
}

void ClickRow(int row)
{
    VX_LISTNOTIFY record;
    record.iItem = row;
    SearchView()->OnDeviceRowClick(&record);
}
