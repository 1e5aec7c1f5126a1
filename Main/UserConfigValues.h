// The three values of the user configuration dialog and their check.
#pragma once

#include <string>

struct UserConfigValues {
    unsigned port = 0;        // BroadcastPort, 0..65535
    unsigned timeoutMin = 0;  // nUpdateTimeout_Minute, 5..30
    unsigned waitSec = 0;     // nUpdateWaittime_Sec, 5..30
};

enum class UserConfigCheck {
    Ok,          // all three parsed and in range
    Empty,       // at least one field is empty ("Parameter can't be empty.")
    OutOfRange,  // a value is outside its range or not a number ("Parameter out of rang.")
};

// Checks the typed texts: emptiness first, then the ranges. out is written only when Ok.
UserConfigCheck CheckUserConfigInput(const std::wstring& port, const std::wstring& timeoutMin,
                                     const std::wstring& waitSec, UserConfigValues* out);
