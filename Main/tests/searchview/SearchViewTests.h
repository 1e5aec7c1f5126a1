// Shared pieces of the search view tests: the registry of test objects, the main frame the
// run created, the recorded message boxes and small helpers on the view's list.
#pragma once

#include "runtime/tests/LoopTestSupport.h"
#include "tests/main/QtTestRegistry.h"

#include "Main/device/DeviceInfo.h"

#include <QObject>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

class CMainFrameEventImp;
class CSearchDevEventImp;
class CDeviceListUILogic;
class CVXQTListCtrl;

#define SEARCHVIEW_TEST(T, order) KW_QTEST_ORDERED(T, order)

struct RecordedBox {
    std::wstring text;
    std::wstring title;
    int type = 0;
};

// Every message box shown since the last ClearBoxes; a type 1 box is answered with
// the answer set by SetQuestionAnswer (1 OK unless told).
std::vector<RecordedBox>& Boxes();
void ClearBoxes();
void SetQuestionAnswer(int answer);
bool HasBox(const std::wstring& text);

std::shared_ptr<CMainFrameEventImp> Frame();
std::shared_ptr<CSearchDevEventImp> SearchView();
std::shared_ptr<CDeviceListUILogic> DeviceList();
CVXQTListCtrl* QtList();

// Waits until no search or manual add runs and the loops are drained.
bool WaitIdle();

// The list's IP column, top to bottom.
std::vector<std::string> ListIPs();
int RowOfIP(const std::string& ip);
// A record as a search callback makes it.
DEVICE_INFO_PTR MakeRecord(const std::string& mac, const std::string& ip, const std::string& type,
                           const std::string& model, int ipVersion = 4);
// Starts the search with the run's range parameters and waits for its end.
bool SearchAgain();
// Checks exactly the rows that show the given addresses.
void CheckRows(const std::vector<std::string>& ips);
// The row click that the list sends before a row button's command.
void ClickRow(int row);
// The directory of the SDK stand-ins, the skins and the language packs.
std::string ProgramDir();
