// The translated message for an error code of the device SDK.
#pragma once

#include <string>

std::wstring SdkErrorText(unsigned code);
