// Helpers of the search-view tests of IP modification: the run's main frame, recorded message
// boxes, the fleet, and the view's list.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CMainFrameEventImp;
class CSearchDevEventImp;
class CVXQTListCtrl;

struct ViewBox {
    std::wstring text;
    std::wstring title;
};

std::shared_ptr<CMainFrameEventImp> Frame();
std::shared_ptr<CSearchDevEventImp> View();
CVXQTListCtrl* ViewList();
std::vector<ViewBox>& ViewBoxes();
std::string ViewFleetPath();
// Three family devices at 10.1.0.10, .11 and .12.
bool WriteViewFleet(const std::string& path);
// The address the fleet file holds for a MAC, empty when none.
std::string ViewFleetAddress(const std::string& mac);

bool ViewWaitFor(const std::function<bool()>& pred, int timeoutMs = 30000);
// No search, manual add or address change runs and the loops are drained.
bool WaitViewIdle();
// A new address-list search over 10.1.0.1 - 10.1.0.40, waited for.
bool SearchViewAgain();
int RowOfIP(const std::string& ip);
std::string CellText(int row, int col);
void CheckOnly(const std::vector<std::string>& ips);
void ClickViewRow(int row);
