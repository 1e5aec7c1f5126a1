// The texts of the configuration result dialog's type and result rows, looked up in a
// language pack. Stateless; any thread the lookup allows.
#pragma once

#include <functional>
#include <string>

// The text a language pack gives for a key.
using PackLookup = std::function<std::wstring(const wchar_t* key)>;

// The pack's "Sync PC" ... "Modify Password" for types 0..7; empty for any other type.
std::wstring ConfigTypeText(int type, const PackLookup& lookup);

// The pack's "Success" (1), "Login Error" (2), the login texts of 10..17, and "Fail" for
// every other value, also for codes past the login table.
std::wstring ConfigResultText(int result, const PackLookup& lookup);
