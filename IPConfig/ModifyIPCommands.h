// The search view's modify-IP commands, as functions the view calls: open the dialog for one
// device or for the checked rows, start the batch after the dialog's OK, and the text of a
// row's result button. GUI thread only.
#pragma once

#include "Main/device/DeviceInfo.h"

#include <functional>
#include <string>
#include <vector>

class CModifyIPFileDlg;
class CModifyIPUILogic;
class CVXListCtrl;

// One device handed to a batch, with the row that shows it.
struct MODIFYIP_TARGET {
    DEVICE_INFO_PTR spDevice;
    int nRow = -1;
};

// A device as the dialog was opened for it: its address and MAC when the button was pressed.
struct MODIFYIP_IDENTITY {
    std::string strIP;
    std::string strMac;
};

// For each wanted device, the row that shows it now (same address, MAC in any letter case), or
// -1 when no row does: the list may have been rebuilt while the dialog was open.
std::vector<int> FindRowsOfDevices(const std::vector<MODIFYIP_IDENTITY>& wanted, int rowCount,
                                   const std::function<MODIFYIP_IDENTITY(int row)>& rowDevice);

// The message naming the devices that left the list before OK and were not changed.
std::wstring ModifyIPGoneText(const std::vector<MODIFYIP_IDENTITY>& gone);

// Row button (single) or batch button: refuses with "Modifying,please wait..." over
// mainWindow while a batch runs and, for a batch without checked rows, with "Please select
// one device to modify ip at least." over viewWindow; otherwise prepares the dialog and shows
// it modal. The dialog's OK calls the view's ModifySelectedDevices. True when it was shown.
bool OpenModifyIPDialog(CModifyIPUILogic& logic, CModifyIPFileDlg& dialog, bool single, int deviceCount,
                        void* mainWindow, void* viewWindow);

// The batch after the dialog's OK: header sorting off, the parameters, the old result buttons
// of the targets' rows removed, one job per target in the given order, and the start.
void StartModifyIPBatch(CModifyIPUILogic& logic, CVXListCtrl* list, const std::vector<MODIFYIP_TARGET>& targets,
                        std::string startIp, std::string mask, std::string gateway, int sameIp, bool dhcp);

// The first row whose text in column equals text ignoring letter case, or -1: how the view
// finds the row that shows a device's MAC now.
int FindListRowOfText(const CVXListCtrl* list, int column, const std::string& text);

// The row's result: "Success" for item data 0, else the SDK error text of the value.
std::wstring ModifyIPResultText(unsigned long itemData);
