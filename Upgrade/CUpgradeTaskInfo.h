// One device of the upgrade list. Thread affinity: written on the GUI thread by the upgrade UI
// logic; the main frame's SDK callbacks read lLoginID, bSucceeded, nState, bDevicePhase and nRow
// on SDK threads, under the UI logic's task-list lock (CUpgradeUILogic::VisitTasks).
#pragma once

#include "platform/WinTypes.h"

#include <string>

// States of a task.
enum UpgradeTaskState { UPGRADE_WAITING = 0, UPGRADE_RUNNING = 1, UPGRADE_FINISHED = 2 };
// Transfer states of a task.
enum UpgradeTransferState { TRANSFER_NONE = 0, TRANSFER_SENDING = 1, TRANSFER_DONE = 2 };

struct CUpgradeTaskInfo {
    int nPort = 0;             // 0 means 37777
    char szIP[64] = {};
    char szMac[40] = {};       // as listed; empty stays empty
    char szUser[16] = {};
    char szPassword[16] = {};
    LONG lLoginID = 0;         // 0 until logged in, and again after a logout here
    LONG lUpgradeID = 0;       // 0 until the upgrade was started
    int nLastPercent = 0;      // last percentage shown in the row
    int nIndex = 0;            // position in the task list
    int bSucceeded = 0;        // the success report was handled
    int nMinutes = 0;          // minute ticks counted while running
    int nState = UPGRADE_WAITING;
    int nTransferState = TRANSFER_NONE;
    int nRow = 0;              // the device's row in the upgrade list
    std::string strPath;       // firmware file (local code page)
    int bDevicePhase = 0;      // the whole file was sent (transfer at 100 % or success reported)
    int bInFlight = 0;         // handed to the worker and not yet ended: counted in flight
};
