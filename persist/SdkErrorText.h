// The translated message for an error code of the device SDK.
#pragma once

#include <functional>
#include <string>

// The text of an error code in the active language.
std::wstring SdkErrorText(unsigned code);
// The same with the texts of the given lookup (the text a language pack gives for a key).
std::wstring SdkErrorText(unsigned code, const std::function<std::wstring(const wchar_t* key)>& lookup);
