// Language-pack keys of the configuration result dialog's type and result rows.
#pragma once

// "Sync PC" ... "Modify Password" for types 0..7; "" for any other type.
const wchar_t* ConfigTypeKey(int type);

// "Success" (1), "Login Error" (2), the login texts of 10..17, and "Fail" for every
// other value, also for codes past the login table.
const wchar_t* ConfigResultKey(int result);
