// What the main frame does when the device SDK reports that an upgrading device dropped
// off or came back: plain rules over a copy of the upgrade task list, so the SDK callback
// only copies the list under its lock and then posts the actions. Any thread.
#pragma once

#include "platform/WinTypes.h"

#include <string>
#include <vector>

// The fields of one upgrade task that the rules read.
struct UpgradeLinkTask {
    LONG lLoginID = 0;
    int bSucceeded = 0;
    int nState = 0;         // 0 waiting, 1 running, 2 finished
    int bDevicePhase = 0;   // the device reports progress after the file was sent
    int nRow = 0;
};

struct UpgradeLinkAction {
    enum Kind {
        MSG_OFFLINE_CHECK_VERSION, // "Device is offline,please check device version."
        MSG_OFFLINE_ADDRESS,       // "Device is offline:" followed by the address; value: the login
        DISCONNECT,                // the upgrade view's DisConnect(task index)
        SET_BTN_STATE,             // the upgrade view's SetBtnState(row)
        SET_START_STATE,           // the upgrade view's SetStartState(1)
        START_UPGRADE,             // the upgrade logic's StartUpgrade(login handle, 1)
        CLOSE_OFFLINE_MESSAGE,     // closes the "Device is offline:" box of that login handle
    };
    Kind kind;
    int nValue; // task index, row, 1 or the login handle
};

class CUpgradeLinkRules {
public:
    // Tasks in list order. A device that reboots after a successful upgrade is expected to
    // drop, so the walk ends at the first succeeded task of that login.
    static std::vector<UpgradeLinkAction> OnDisconnect(const std::vector<UpgradeLinkTask>& tasks, LONG lLoginID);
    // Every unfinished task of that login still in its transfer is restarted once, and the
    // offline message of that login is closed. A task that has ended is never restarted.
    static std::vector<UpgradeLinkAction> OnReconnect(const std::vector<UpgradeLinkTask>& tasks, LONG lLoginID);
};
