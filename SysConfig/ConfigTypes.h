// Configuration types of a batch and the item result codes of its devices, with the tables
// that turn a worker's outcome into a code. Stateless; any thread.
#pragma once

enum ConfigType {
    CONFIG_PC_SYNC = 0,
    CONFIG_MANUAL_SYNC = 1,
    CONFIG_AUTO_REBOOT = 2,
    CONFIG_MANUAL_REBOOT = 3,
    CONFIG_RESTORE = 4,
    CONFIG_DST = 5,
    CONFIG_NTP = 6,
    CONFIG_PASSWORD = 7,
};

enum ConfigItemResult {
    CONFIG_RESULT_SUCCESS = 1,
    CONFIG_RESULT_LOGIN_ERROR = 2,
    // 3 to 9: the failure of a type; 10 to 17: a login error the device named.
};

// The code of a failed login: 10 + (error - 1) for errors 1 to 7, 17 for 8 and 9, else 2.
int LoginErrorResultCode(int error);
// The code of an operation's result: 1 when it succeeded (result non-zero), else the failure
// code of the type (3 for types 0 and 1, 5 for 2, 4 for 3, 6 for 4, 7 for 5, 8 for 6, 9 for 7).
int ConfigResultCode(int configType, int result);
