#include "SysConfig/RestoreDefaults.h"

#include "Main/device/DeviceSdk.h"

#include <cstring>

namespace {
constexpr int kRestoreWaitMs = 15000;
} // namespace

int RestoreDefaults(KW_HANDLE handle, const std::string& deviceType, const CRestoreRules& rules)
{
    int named = 0;
    if (rules.szBlockNames) {
        KWDEV_RESTORE_BY_NAME byName;
        byName.nLength = static_cast<int>(std::strlen(rules.szBlockNames));
        byName.szNames = rules.szBlockNames;
        named = CDeviceSdk::Net().ControlDevice(handle, KW_CTRL_RESTORE_BY_NAME, &byName, kRestoreWaitMs);
    }
    KWDEV_RESTORE_BY_MASK byMask;
    std::memset(&byMask, 0, sizeof byMask);
    byMask.dwMask = RestoreMaskForType(rules, deviceType);
    const int masked = CDeviceSdk::Net().ControlDevice(handle, KW_CTRL_RESTORE_BY_MASK, &byMask, kRestoreWaitMs);
    if (!rules.szBlockNames)
        return masked;
    return (named != 0 || masked != 0) ? 1 : 0;
}

int RestoreDefaults(KW_HANDLE handle, const std::string& deviceType)
{
    return RestoreDefaults(handle, deviceType, Family().restore);
}
