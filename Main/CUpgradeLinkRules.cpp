#include "Main/CUpgradeLinkRules.h"

namespace {
constexpr int kStateFinished = 2;
}

std::vector<UpgradeLinkAction> CUpgradeLinkRules::OnDisconnect(const std::vector<UpgradeLinkTask>& tasks,
                                                               LONG lLoginID)
{
    std::vector<UpgradeLinkAction> actions;
    for (size_t i = 0; i < tasks.size(); ++i) {
        const UpgradeLinkTask& task = tasks[i];
        if (task.lLoginID != lLoginID)
            continue;
        if (task.bSucceeded)
            break;
        if (task.bDevicePhase) {
            actions.push_back({UpgradeLinkAction::MSG_OFFLINE_CHECK_VERSION, 0});
            if (task.nState != kStateFinished)
                actions.push_back({UpgradeLinkAction::DISCONNECT, static_cast<int>(i)});
        } else {
            actions.push_back({UpgradeLinkAction::MSG_OFFLINE_ADDRESS, static_cast<int>(lLoginID)});
        }
    }
    return actions;
}

std::vector<UpgradeLinkAction> CUpgradeLinkRules::OnReconnect(const std::vector<UpgradeLinkTask>& tasks,
                                                              LONG lLoginID)
{
    std::vector<UpgradeLinkAction> actions;
    for (const UpgradeLinkTask& task : tasks) {
        if (task.lLoginID != lLoginID || task.bDevicePhase || task.bSucceeded || task.nState == kStateFinished)
            continue;
        actions.push_back({UpgradeLinkAction::CLOSE_OFFLINE_MESSAGE, static_cast<int>(lLoginID)});
        actions.push_back({UpgradeLinkAction::SET_BTN_STATE, task.nRow});
        actions.push_back({UpgradeLinkAction::SET_START_STATE, 1});
        actions.push_back({UpgradeLinkAction::START_UPGRADE, static_cast<int>(lLoginID)});
    }
    return actions;
}
